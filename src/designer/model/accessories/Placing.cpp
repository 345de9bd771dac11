// Putting accessories on the dress and taking them off.

#include <fmt/format.h>

#include "core/Input.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/accessories/AccessoriesMenager.h"
#include "designer/model/accessories/DescriptionForAccessories.h"
#include "designer/model/materials/MaterialMenager.h"
#include "designer/model/view/CameraMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

/// Above the cloth.
constexpr float lift = 0.0015F;

// In widths and heights of the accessory: how much room it needs around its middle, and how far away its copy lands.
constexpr float clearance = 0.55F;
// An unturned accessory 0.1 wide gets its copy about 0.14 from its middle. The copy's room reaches
// 0.055 back, to 0.085, which clears the source's edge at 0.05.
constexpr float copyDistance = 1.4F;

// Takes the text before the first underscore and adds one more than the highest number in use
// under root. For "Bow_2" beside "Bow_0" and "Bow_4" it gives "Bow_5": gaps are not filled, so a
// name never meets one that is still there. A sibling with no number at its end counts as -1 and
// does not raise the result.
std::string FreeName(const Node& root, const std::string& source) {
  const std::string base = Split(source, '_').front();
  int next = 0;
  for (const auto& sibling : root.OwnedChildren()) {
    const std::vector<std::string> pieces = Split(sibling->name, '_');
    if (pieces.front() == base) next = std::max(next, ParseInt(pieces.back()).value_or(-1) + 1);
  }
  return fmt::format("{}_{}", base, next);
}

// Every accessory gets a material of its own, so that recolouring one leaves the others alone. A
// copy clones its source's material; a new one clones the template for its kind. The model must
// already be renamed, because the material takes its name.
void GiveOwnMaterial(Accessories& accessory, bool copy) {
  const MaterialPtr source = accessory.refToMaterial;
  const bool finished = copy && accessory.refToDressMat->Finished();
  accessory.refToMaterial =
      (copy ? source : materials.At(accessory.isRhinestone ? "RhinestoneShader" : "StandardSpecularSetup"))->Copy();
  accessory.refToMaterial->name = accessory.refToModel->name;
  MaterialMenager::Calm(*accessory.refToMaterial, accessory.isRhinestone);
  accessory.Model()->Get<Renderer>()->SetFirstMaterial(accessory.refToMaterial);
  accessory.refToDressMat->material = accessory.refToMaterial;
  accessory.refToDressMat->idOfAccessory = accessory.instantiateId;
  // A finished copy already has its looks in the cloned material, so only the others have theirs
  // set here.
  if (!finished) accessory.SetMaterial();
}

}  // namespace

// The source may be the placing template or an accessory already on the dress. The part key must
// name a filled slot, since the part is used unchecked. The new node still has no position: the
// caller sets it, as ChangeAccesoriesPosition or MatchSleeveAccessories does.
AccessoryPtr AccessoriesMenager::PlaceQuietly(const Accessories& source, const std::string& partKey, bool copy) const {
  const auto placed = std::make_shared<Accessories>();
  placed->SetValues(source);
  placed->placedOnDressPart = partKey;

  const Ref<Node> root = Turntable()->Find("DecorationsCreated/" + source.Kind());
  // Chosen before the clone joins root, so that the clone is not counted among the siblings.
  const std::string name = FreeName(*root, source.refToModel->name);
  placed->refToModel = source.refToModel->Clone(root);
  placed->refToModel->name = name;
  placed->refToModel->SetLocalScale(Vec3{1});
  placed->Turn(source.rotationZ);
  placed->Resize(source.scale);
  GiveOwnMaterial(*placed, copy);
  // Stores the id and the name, so it has to follow the renaming.
  placed->Model()->GetOrAdd<DescriptionForAccessories>()->SetAccessories(*placed);
  placed->Model()->Get<Animator>()->SetBool("WrongPos", false);

  // The part's list, the dress's list and the dictionary by name must agree; Dress::Remove takes
  // an accessory out of the same three.
  dress->GetPartOfDress(partKey)->listOfAccessories.push_back(placed);
  dress->lisOfAccessories.push_back(placed);
  dress->dicOfAccessories.Add(name, placed);
  return placed;
}

// Needs a placing template, which it reads and leaves in place; PlaceAt clears it afterwards. A
// saved design is loaded without opening the editor.
void AccessoriesMenager::InstantiateCurrentAccessoriesForPlaceing(bool fromSavedDesign, bool copy) const {
  currentAccessories = PlaceQuietly(*dress->currentAccesoriesForPlaceing, typeOfDressPart, copy);
  if (!fromSavedDesign) OpenEditor();
}

// A hit on any part other than the current one counts as a miss, and so does everything while the
// current part is hidden or its slot is empty.
std::optional<RayHit> AccessoriesMenager::HitOnCurrentPart(const Vec2& screenPoint) {
  const PartPtr part = dress->Worn(typeOfDressPart);
  const auto hit = Physics::Raycast(StageCamera()->ScreenPointToRay(screenPoint), MaskOf(DesignerLayers::part));
  return hit && part && hit->node == part->refToModel ? hit : std::nullopt;
}

// Tests a grid of three by three points around the spot where the accessory would lie. A point off
// the current part also gives false, so callers must check for a hit on the part themselves.
bool AccessoriesMenager::HitAccessories(const Vec2& screenPoint) const {
  const std::optional<RayHit> hit = HitOnCurrentPart(screenPoint);
  if (!hit) return false;
  const Accessories& pending = *dress->currentAccesoriesForPlaceing;
  // A mesh 0.2 wide at scale 0.5 is 0.1 wide, so the outer points lie 0.055 to either side of the
  // middle.
  const Vec3 reach = pending.Model()->Get<Renderer>()->mesh->GetBounds().Size() * pending.scale * clearance;
  for (const int right : {-1, 0, 1}) {
    for (const int up : {-1, 0, 1}) {
      const Vec3 point = hit->point + reach * Vec3{right, up, 0};
      // The line runs from the camera, so an accessory anywhere in front of the point counts as
      // touched. The grid is spread along world x and y, whatever the slope of the cloth.
      if (Physics::Linecast(StageCamera()->node->Position(), point, MaskOf(DesignerLayers::accessory))) return true;
    }
  }
  return false;
}

// Needs a selected accessory. A move records the place being left before changing it; a new
// accessory has no earlier place, so its first one is recorded once it lies there.
void AccessoriesMenager::ChangeAccesoriesPosition(const RayHit& hit) {
  Accessories& accessory = *currentAccessories;
  const auto remember = [&] {
    accessory.SetLastPosition();
    accessory.SetLastGlobalRotation();
  };
  const bool firstPlace = accessory.historyOfPosition.entries.empty();
  if (!firstPlace) remember();
  accessory.refToModel->SetPosition(hit.point + hit.normal * lift);
  // Forward points into the cloth, so the accessory lies flat against the surface at the hit.
  accessory.refToModel->SetRotation(LookRotation(-hit.normal));
  if (firstPlace) remember();
}

void AccessoriesMenager::MoveAccessories(const Vec2& screenPoint) const {
  if (const auto hit = currentAccessories ? HitOnCurrentPart(screenPoint) : std::nullopt)
    ChangeAccesoriesPosition(*hit);
}

// The new accessory has to exist before it can be positioned, as positioning works on the
// selection. Clearing the template means one tap places one accessory.
void AccessoriesMenager::PlaceAt(const RayHit& hit, bool copy) {
  InstantiateCurrentAccessoriesForPlaceing(false, copy);
  ClearAccForInstantiate();
  ChangeAccesoriesPosition(hit);
  currentTypeOfOperation.clear();
  Manager<RotationOfModel>()->RotateModelToCurrentAccessories();
}

void AccessoriesMenager::PlaceByTap() {
  const bool placing = !typeOfAccessories.empty() && !changeMesh && dress->currentAccesoriesForPlaceing;
  // The order matters: HitAccessories reads the template, so it may run only after placing has
  // shown that there is one. While changeMesh is on, the template serves the shape swap and a tap
  // places nothing.
  if (clickedOnGUI || !placing || !Input::GetMouseButtonDown(0) || HitAccessories(Input::mousePosition)) return;
  if (const std::optional<RayHit> hit = HitOnCurrentPart(Input::mousePosition)) {
    PlaceAt(*hit, false);
  } else {
    Log::Info("MENA MESTAAAAA");
  }
}

void AccessoriesMenager::CopyCurrentAccessory() {
  if (!currentAccessories || Manager<RotationOfModel>()->rotateToFocusAcc) return;
  Log::Info(std::string(28, '*'));
  // The template is filled before the search, because HitAccessories measures the room by it.
  dress->currentAccesoriesForPlaceing = std::make_shared<Accessories>();
  dress->currentAccesoriesForPlaceing->SetValues(*currentAccessories);

  const Bounds bounds = currentAccessories->Model()->Get<Collider>()->WorldBounds();
  // Tries right, above, below and left, and takes the first side with cloth and room. For an
  // accessory 0.1 wide and 0.2 high these lie 0.14, 0.28, 0.28 and 0.14 away. Going through the
  // screen and back puts the copy on the part's surface, not beside it in the air.
  for (const Vec3& side : {worldRight, worldUp, -worldUp, -worldRight}) {
    const Vec2 point = StageCamera()->WorldToScreen(bounds.Center() + side * bounds.Size() * copyDistance);
    const std::optional<RayHit> hit = HitOnCurrentPart(point);
    if (!hit || HitAccessories(point)) continue;
    PlaceAt(*hit, true);
    Turntable()->Find("SelectionRingHolder/SelectionRing")->Get<Animator>()->SetTrigger("Click");
    return;
  }
  Manager<MenuMenager>()->ShowMessageOnPopup(Message::noSpaceAround);
  // Otherwise the next tap would place the copy that found no room.
  ClearAccForInstantiate();
}

void AccessoriesMenager::RemoveCurrentAccessories() {
  if (!currentAccessories || Manager<MaterialMenager>()->animateMaterial) return;
  const AccessoryPtr removed = currentAccessories;
  // Steps away first, because Dress::Remove clears the selection if it is still on the removed
  // accessory. With a single accessory there is nothing to step to, so the selection ends up null
  // and the menu is left below.
  if (dress->lisOfAccessories.size() > 1) PreviousAccessories();
  dress->Remove(removed);

  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  menus->HideNextPreviousAcc(dress->lisOfAccessories.size() < 2);
  if (currentAccessories) return;
  typeOfAccessories.clear();
  menus->BackToLastMenu();
}

// Turning it on fills the template from the selected accessory; turning it off, or having none
// selected, leaves no template.
void AccessoriesMenager::ChangeMesh(bool change) {
  changeMesh = change;
  ClearAccForInstantiate();
  if (!change || !currentAccessories) return;
  dress->currentAccesoriesForPlaceing = std::make_shared<Accessories>();
  dress->currentAccesoriesForPlaceing->SetValues(*currentAccessories);
}

void AccessoriesMenager::ClearAccForInstantiate() const { dress->currentAccesoriesForPlaceing = nullptr; }

}  // namespace sorvane::Kestrova
