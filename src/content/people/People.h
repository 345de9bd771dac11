#pragma once

#include <string>
#include <vector>

#include "content/people/Detail.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// A rigged woman who faces +z and is 18.75 tall at scale 1. Her root carries the animator, and its first child "Model"
/// holds all that is seen of her. Whoever gives her a part to play adds the components for it.
///
/// The animator has the floats "Forward" and "Turn"; a "Forward" of 0.7 walks 12 units a second at the scale 0.8. On
/// layer 1 the bool "StartPicking" browses a rack, setting "PickClothes" takes a dress (events "GetClothes", then
/// "FinishPicking") and clearing it plays the state "PutBack" ("RemoveClothesss", then "FinishPicking"). Layer 2 holds
/// a bag. Both start at weight 0.
struct Person {
  Ref<Node> root;
  Ref<Animator> animator;

  /// Each with a skinned renderer. The clothes have no mesh until she is dressed.
  Ref<Node> top;
  Ref<Node> bottom;
  Ref<Node> belt;
  Ref<Node> leftSleeve;
  Ref<Node> rightSleeve;
  Ref<Node> leftHand;
  Ref<Node> rightHand;
  Ref<Node> face;
  Ref<Node> shoes;

  /// In her right hand: what she carries hangs from here. A box goes under the root's child "BoxPosition".
  Ref<Node> rightHandCloth;
};

/// The root also has the bubbles "Emoji" and "Needs", which pop up for two seconds at their animators' trigger "Show".
struct CustomerModel : Person {
  Ref<Node> rootOfHair;
  Ref<Node> rootToHats;
  Ref<Node> rootOfGlasses;
  Ref<Node> bag;  ///< Inactive.
};

/// The colours that suit the models.
namespace Looks {
inline constexpr Color shopGirlSkin = Color::Hex(0xFBD3BA);
inline constexpr Color shopGirlShoes = Color::Hex(0xE8638C);

std::vector<Color> SkinColors();
std::vector<Color> HairColors();
std::vector<Color> HatColors();
std::vector<Color> GlassesColors();
std::vector<Color> ShoeColors();
}  // namespace Looks

/// At the scale 0.8, and in her work dress until she is given another.
Person BuildShopGirl(const Ref<Node>& parent, std::string name, Detail detail);

/// The inactive templates of the customers, one for each face.
std::vector<CustomerModel> BuildCustomers(const Ref<Node>& parent);

/// The inactive template of the driver, in uniform and seated above her origin. The trigger "ExitTruck" takes her out
/// of the cab (event "MoveToStartPosition"), and "RemoveOrder" unloads ("GetBoxFromTruck", "SetBoxToFreeStoragePlace").
Person BuildDriver(const Ref<Node>& parent);

/// A shop window's mannequin, 15 tall and facing +z, with its "MannequinStand" shown and its "DressesReduct" hidden.
/// The name must contain "Mannequin".
Ref<Node> BuildMannequin(const Ref<Node>& parent, std::string name);

/// The paper of the shopping bags, by store id.
std::vector<MaterialPtr> BagMaterials();

/// Named "Skin".
MaterialPtr SkinMaterial(const Color& color = Looks::shopGirlSkin);

}  // namespace sorvane
