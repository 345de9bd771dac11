#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// The nodes of a model that wear clothes, by kind of part.
using DressPartNodes = OrderedMap<std::string, Ref<Node>>;

/// The kinds of part.
namespace PartKind {
inline const std::string top = "DressTop";
inline const std::string bottom = "DressBottom";
inline const std::string belt = "DressBelt";
inline const std::string leftSleeve = "SleeveLeft";
inline const std::string rightSleeve = "SleeveRight";
inline const std::string leftHand = "LHand";
inline const std::string rightHand = "RHand";

inline bool IsHand(const std::string& kind) { return kind == leftHand || kind == rightHand; }
}  // namespace PartKind

/// The bare skin that shows beside the cloth of a part.
namespace Skin {

MaterialPtr Make(const Color& color);
bool Is(const MaterialPtr& material);

/// Gives it to the hands, and to the slot of the top, the sleeves and the bottom that is not cloth.
void PutOn(const DressPartNodes& parts, const MaterialPtr& skinMaterial);

/// A bottom has a second slot, for skin, only when its mesh has a second sub-mesh.
void PutOnBottom(const Ref<Node>& bottom, const MaterialPtr& skinMaterial);

/// The first slot of the shoes is the feet, and the third the leather.
void PutOnShoes(const Ref<Node>& shoes, const MaterialPtr& skinMaterial, const Color& shoeColor);

}  // namespace Skin
}  // namespace sorvane
