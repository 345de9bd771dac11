#pragma once

#include "core/Parser.h"
#include "core/records/ClothesOrder.h"
#include "designer/model/files/SaveItem.h"
#include "designer/model/materials/Pattern.h"
#include "engine/render/Camera.h"

/// The designer's readers and writers. Those that answer a bool say whether all went well.
namespace sorvane::Parser {

/// Loads the stores and orders, the catalogues and the list of designs. The material table must be filled. A catalogue
/// that cannot be read is a `FatalError`.
void ParseXMLSKestrova();

// The catalogues; each takes a path in the application data folder.
void ParseModels(std::string_view nameOfFIle);
void ParseColorsForDressPart(std::string_view nameOfFIle);
void ParseColorsForAccessories(std::string_view nameOfFIle);
void RemoveSleevesFromDressTop(std::string_view nameOfFIle);
void ParseMaterials(std::string_view nameOfFile);
void ParsePatterns(std::string_view nameOfFile);
void ParseAccesories(std::string_view nameOfFile);

/// The last that is named after a kind of part, or null.
MaterialPtr FindMaterial(const std::vector<MaterialPtr>& listOfMaterials);

// The list of designs. A bad entry is skipped, and a file that loses entries by that is first copied aside.
void ParseSaveItems();
/// Puts the entry at the end, in place of the last one with its id.
bool SaveSaveItems(const Kestrova::SaveItem& lastSaveItem);
bool UpadateSavedItems();

/// Writes the design being edited, and enters it in the list.
bool SaveCurrentDesign(int id);

/// Replaces the design being edited; one that cannot be loaded changes nothing.
bool GetCurrentDesign(const Kestrova::SaveItem& sItem);

/// Lists the worn parts in the order, and writes their textures when asked to.
bool SaveCurrentDressOrderParts(ClothesOrder& newOrder, bool genTextures);
bool GenrateDiffuseTexForDressOrder(const Material& tmpMat, const std::string& nameOfTex);

/// For translators: writes a trimmed copy of each language file to the persistent data folder.
void FixTranlations();

/// What a ray through a point of the screen hits on those layers.
Ref<Node> RaycastFunction(const Vec2& vector, LayerMask layer, const Camera& camera);

}  // namespace sorvane::Parser
