/*
 * Carries the author's edits from the fields and the preview into the catalogue in memory and from
 * there to its file. Save reads the fields, stores the working copy, sorts the list and writes;
 * adding, moving and deleting work on the same lists. The order within a list matters to the
 * author, so it is tracked apart from the pick's own edits. RememberSaved takes a snapshot of the
 * fields and the look of the preview, and the question whether the window may close compares the
 * present state with it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "authoring/editor/CatalogueTables.h"
#include "authoring/editor/MaterialGenerator.h"
#include "core/SC.h"
#include "core/SaveManager.h"
#include "core/XmlFields.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

using namespace CatalogueTables;

/// -1 when there is none.
template <class Entry>
int LastPositionOf(const std::vector<Entry>& list, int id) {
  // Searched from the end, so the last of several equal ids is found. In a list with ids 1, 4, 2
  // the id 4 is at position 1.
  int position = static_cast<int>(list.size()) - 1;
  while (position >= 0 && list[position]->XML_ID != id) --position;
  return position;
}

// One more than the largest id, so gaps are not filled: 1, 4, 2 gives 5. An empty list gives 0.
template <class Entry>
int NextId(const std::vector<Entry>& list) {
  int next = 0;
  for (const Entry& entry : list) next = std::max(next, entry->XML_ID + 1);
  return next;
}

/// Gives the entry of that id the values of the working copy, or adds one that has them.
template <class Record>
void Enter(const Record& edited, std::vector<std::shared_ptr<Record>>& list,
           OrderedMap<int, std::shared_ptr<Record>>& byId) {
  if (LastPositionOf(list, edited.XML_ID) < 0) {
    // The list and the map share one record, so a later change to it shows in both.
    byId[edited.XML_ID] = list.emplace_back(std::make_shared<Record>(edited));
  }
  for (const auto& entry : list) {
    // The existing record is changed in place rather than replaced, which keeps the pointers to it
    // in the list and the map valid.
    if (entry->XML_ID == edited.XML_ID) entry->SetValues(edited);
  }
}

/// Takes the entry out for good when `write` succeeds; otherwise all stays as it was.
template <class Entry, class Write>
bool Erase(int id, std::vector<Entry>& list, OrderedMap<int, Entry>& byId, Write write) {
  // Copies the pointers only, which is enough to bring back both the entry and its position.
  const std::vector<Entry> before = list;
  if (const int position = LastPositionOf(list, id); position >= 0) list.erase(list.begin() + position);
  // The entry has already left the list while this runs. The map is touched only after success, so
  // a failure has just the list to restore.
  if (!write()) {
    list = before;
    return false;
  }
  byId.Remove(id);
  return true;
}

// Positions in the list before and after a move, and the last position there is. All stay at -1
// when the entry was not found.
struct Shift {
  int from = -1;
  int to = -1;
  int last = -1;
};

template <class Entry>
Shift ShiftEntry(std::vector<Entry>& list, int id, bool left) {
  const int from = LastPositionOf(list, id);
  if (from < 0) return {};
  const int last = static_cast<int>(list.size()) - 1;
  // At either end the entry is swapped with itself. With five entries, a move to the right from 4
  // would give 5 and is held at 4.
  const int to = std::clamp(left ? from - 1 : from + 1, 0, last);
  std::swap(list[from], list[to]);
  return {from, to, last};
}

template <class Entry>
void SortByLevel(std::vector<Entry>& list) {
  // Stable, so entries of the same level keep the order that the author gave them. Levels 3, 1, 3
  // become 1, 3, 3 with the two threes in their old order.
  std::ranges::stable_sort(list, {}, [](const Entry& entry) { return entry->unlockAfterLvl; });
}

/// Leaves the name and the tiling as they are when the material has no such texture.
void ReadTexture(const Material& material, std::string_view property, std::string& name, float& tileX, float& tileY) {
  const TexturePtr texture = material.GetTexture(property);
  if (!material.HasProperty(property) || !texture) return;
  name = texture->name;
  tileX = material.GetTextureScale(property).x;
  tileY = material.GetTextureScale(property).y;
  Log::Info(name);
}

// A property that the material lacks leaves the value that was passed in.
void ReadFinish(const Material& material, float& specular, Color& color) {
  if (material.HasProperty("_Specular")) specular = material.GetFloat("_Specular");
  if (material.HasProperty("_Color")) color = material.GetColor("_Color");
  Log::Info(fmt::format("{} RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", specular, color.r, color.g, color.b, color.a));
}

}  // namespace

// All four fields are read even after one has failed, so that every field at fault is marked at
// once and the marks of corrected ones disappear.
std::optional<MaterialGenerator::Numbers> MaterialGenerator::ReadFields() {
  bool sound = true;
  // Beyond its limits the catalogue's reader would refuse the whole file.
  const auto read = [&](const Ref<InputField>& field, int most = XmlFields::largest) {
    // Text that is not a number becomes -1 and is refused in the same way as a negative number.
    const int value = ParseInt(field->Value()).value_or(-1);
    const bool fits = value >= 0 && value <= most;
    field->node->Find("Invalid")->SetActive(!fits);
    sound = sound && fits;
    return value;
  };
  // The braces evaluate from left to right, so the order here must follow the order of the members
  // of Numbers.
  const Numbers numbers{read(price), read(exp), read(unlockAfterLvl), read(secForCreation, XmlFields::longestDuration)};
  if (sound) return numbers;
  Complain("The marked fields need whole numbers of zero or more, and not too large.");
  return std::nullopt;
}

void MaterialGenerator::StoreWorkingCopy(const Numbers& numbers) {
  // Generic because elements and paints are unrelated types that share these four names.
  const auto fill = [&](auto& entry) {
    entry.price = numbers.price;
    entry.exp = numbers.exp;
    entry.unlockAfterLvl = numbers.unlockAfterLvl;
    entry.numOfSecForCreation = numbers.secForCreation;
  };
  if (currentElementForEdit) {
    fill(*currentElementForEdit);
    SetMaterialPropertiesForModel();
  } else {
    fill(*currentHouseMaterialForEdit);
    SetMaterialPropertiesForHouseMaterial();
  }
}

// The slots are rebuilt from nothing, one for each material and in the order of the model's
// materials. The finished copy then goes into the catalogue in memory; the file is written by the
// caller.
void MaterialGenerator::SetMaterialPropertiesForModel() {
  ElementObject& element = *currentElementForEdit;
  element.listOfMaterials.clear();
  for (const MaterialPtr& material : element.GetMaterialsForModel()) {
    ElementObjectMaterial& slot = *element.listOfMaterials.emplace_back(std::make_shared<ElementObjectMaterial>());
    slot.nameOfShader = material->GetShader()->name;
    ReadTexture(*material, "_MainTex", slot.nameOfMainTex, slot.mainTileX, slot.mainTileY);
    ReadFinish(*material, slot.specular, slot.color);
  }
  Enter(element, ElementList(element.category), ElementsById(element.category));
}

void MaterialGenerator::SetMaterialPropertiesForHouseMaterial() {
  HouseMaterial& paint = *currentHouseMaterialForEdit;
  // A paint has a single set of values, so if several materials take part, the last one that has a
  // property decides it.
  for (const MaterialPtr& material : PaintPreviewMaterials()) {
    ReadTexture(*material, "_MainTex", paint.nameOfMainTex, paint.mainTileX, paint.mainTileY);
    ReadTexture(*material, "_AO", paint.nameOfAOTex, paint.aoTileX, paint.aoTileY);
    ReadFinish(*material, paint.specular, paint.mainColor);
  }
  Enter(paint, Paints::List(paint.category), Paints::ById(paint.category));
}

bool MaterialGenerator::WriteCatalogue() {
  if (SC::saveManager->SaveXml()) {
    // Cleared only after a successful write, so after a failure a moved entry still counts as
    // unsaved.
    orderMoved = false;
    return true;
  }
  Complain("HouseElements.xml could not be written. The old file is unchanged.");
  return false;
}

void MaterialGenerator::Save() {
  if (!HasPick()) return;
  // The routine does the saving as well as the picture, so nothing is stored here first.
  if (createThumb->IsOn()) {
    StartRoutine(CreateThumbForCurrentElement());
    return;
  }
  const std::optional<Numbers> numbers = ReadFields();
  // One bad field stops the save before the working copy or the catalogue has changed.
  if (!numbers) return;
  StoreWorkingCopy(*numbers);
  if (currentElementForEdit) {
    SortByLevel(ElementList(PickedCategory()));
  } else {
    SortByLevel(Paints::List(PickedCategory()));
  }
  if (WriteCatalogue()) {
    // Skipped when the write fails. The catalogue in memory then has the new values, but the edits
    // still count as unsaved and the window will ask before it closes.
    RememberSaved();
    Tell(fmt::format("Saved {}.", ThumbName()));
  }
  // Also after a failed write, as the sorting may already have changed the list.
  ShowList();
}

// Checks the fields but does not store them. The new entry gets the working copy's values from the
// pick or the last save, and the edits on the screen stay pending for the new id until Save is
// used.
void MaterialGenerator::SaveAsNew() {
  if (!HasPick() || !ReadFields()) return;
  const std::string category = PickedCategory();
  if (currentElementForEdit) {
    // From here on the working copy stands for the new entry. If the largest id was 7, it becomes
    // 8, and Save will no longer touch the entry that was picked.
    currentElementForEdit->XML_ID = NextId(ElementList(category));
    Enter(*currentElementForEdit, ElementList(category), ElementsById(category));
  } else {
    currentHouseMaterialForEdit->XML_ID = NextId(Paints::List(category));
    Enter(*currentHouseMaterialForEdit, Paints::List(category), Paints::ById(category));
  }
  ShowTitle();
  // The new entry was added at the end, so it has a neighbour to its left.
  moveLeftBtn->SetActive(true);
  if (createThumb->IsOn()) {
    StartRoutine(CreateThumbForCurrentElement());
    return;
  }
  if (WriteCatalogue()) Tell(fmt::format("Added {} as a plain copy. Save gives it your changes.", ThumbName()));
  ShowList();
}

void MaterialGenerator::MoveLeftRight(bool left) {
  if (!HasPick()) return;
  const std::string category = PickedCategory();
  const Shift shift = currentElementForEdit ? ShiftEntry(ElementList(category), PickedId(), left)
                                            : ShiftEntry(Paints::List(category), PickedId(), left);
  if (shift.from < 0) return;
  if (left && Paints::AreForWalls(category)) Log::Info(fmt::format("destinationId{}", shift.from));
  // A step to the left always makes room on the right, and the other way round. Going from 1 to 0
  // therefore turns the left button off and the right one on.
  moveLeftBtn->SetActive(!left || shift.to > 0);
  moveRightBtn->SetActive(left || shift.to < shift.last);
  Tell("Moved. The next save keeps the order.");
  orderMoved = true;

  // The list on the screen may show another category, and then its items must not be moved.
  if (SC::scrollManger->currentSelectedCategory != category) return;
  // The list's first child is the template of its items.
  const Ref<Node> content = SC::menuManager->elementScroll->Find("ScrollRect/Holder/Content");
  // Position 2 is child 3, so a step to the left takes child 3 to place 2. Moving the single item
  // spares rebuilding the list.
  if (const Ref<Node> item = content->Child(shift.from + 1)) item->SetSiblingIndex(shift.to + 1);
}

void MaterialGenerator::DeleteCurrenElement() {
  if (!HasPick()) return;
  const std::string category = PickedCategory();
  // The limit holds for paints alone; the last element of a category may go.
  if (currentHouseMaterialForEdit && Paints::List(category).size() <= 1) {
    Complain("The last paint of its kind cannot be deleted.");
  } else if (StartingShopUses(category, PickedId())) {
    Complain(fmt::format("{} cannot be deleted: the starting shop uses it.", ThumbName()));
  } else if (StartingQuestsUse(category, PickedId())) {
    Complain(fmt::format("{} cannot be deleted: a starting quest asks for it.", ThumbName()));
  } else {
    // The starting files are searched before this, so a refused deletion has changed neither the
    // lists nor the catalogue file.
    StartRoutine(currentElementForEdit ? DeleteSelecetedHouseElement() : DeleteSelecetedMaterial());
  }
}

Routine MaterialGenerator::DeleteSelecetedHouseElement() {
  const std::string category = PickedCategory();
  // When the write fails, the list is restored, the complaint is already on the status line, and
  // the entry stays picked.
  const bool erased =
      Erase(PickedId(), ElementList(category), ElementsById(category), [&] { return WriteCatalogue(); });
  if (erased) co_await FinishDeleting();
}

Routine MaterialGenerator::DeleteSelecetedMaterial() {
  const std::string category = PickedCategory();
  const bool erased =
      Erase(PickedId(), Paints::List(category), Paints::ById(category), [&] { return WriteCatalogue(); });
  if (erased) co_await FinishDeleting();
}

Routine MaterialGenerator::FinishDeleting() {
  // Taken while the pick is still there, since the name is made from it.
  const std::string name = ThumbName();
  Resources::Forget("Thumbs/" + name);
  // The entry is already gone from the catalogue file at this point, so a picture that stays
  // behind is reported but undoes nothing.
  if (Files::Remove(ThumbFile(name))) {
    Tell(fmt::format("Deleted {}.", name));
  } else {
    Complain(fmt::format("Deleted {}, but its picture could not be removed.", name));
  }
  co_await EndOfFrame{};
  ShowList();
  // Comes last because it clears the working copy that the steps before it rely on.
  PutPickAway();
}

std::vector<std::string> MaterialGenerator::FieldTexts() const {
  return {price->Value(), exp->Value(), unlockAfterLvl->Value(), secForCreation->Value()};
}

// Sums up the materials as text so that two states can be compared with one test. A material with
// a texture Silk tiled 2 by 2, no _AO, a specular of 0.5 and plain white gives "Silk 2 2 0.5 1 1 1
// 1|". Textures count by name, and the bar keeps the values of neighbouring materials apart.
std::string MaterialGenerator::PreviewLook() const {
  std::string look;
  for (const MaterialPtr& material :
       currentElementForEdit ? currentElementForEdit->GetMaterialsForModel() : PaintPreviewMaterials()) {
    for (const std::string_view property : {"_MainTex", "_AO"}) {
      if (!material->HasProperty(property)) continue;
      const TexturePtr texture = material->GetTexture(property);
      const Vec2 tiling = material->GetTextureScale(property);
      look += fmt::format("{} {} {} ", texture ? texture->name : "", tiling.x, tiling.y);
    }
    if (material->HasProperty("_Specular")) look += fmt::format("{} ", material->GetFloat("_Specular"));
    if (material->HasProperty("_Color")) {
      const Color color = material->GetColor("_Color");
      look += fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a);
    }
    look += '|';
  }
  return look;
}

// Without a pick both are emptied, so nothing of an earlier entry is left to compare with.
void MaterialGenerator::RememberSaved() {
  savedFields = HasPick() ? FieldTexts() : std::vector<std::string>{};
  savedLook = HasPick() ? PreviewLook() : "";
}

bool MaterialGenerator::HasUnsavedEdits() const {
  // A moved entry counts even when nothing is picked, because the changed order stays in the list
  // after the pick is gone.
  return orderMoved || (HasPick() && (FieldTexts() != savedFields || PreviewLook() != savedLook));
}

bool MaterialGenerator::MayClose() const {
  if (!HasUnsavedEdits()) return true;
  // Asking again while the card is up leaves it as it is, without starting its animation anew, and
  // the answer is still no.
  if (!unsavedCard->ActiveSelf()) {
    unsavedCard->SetActive(true);
    unsavedCard->Get<Animator>()->SetBool("IsOpen", true);
  }
  return false;
}

void MaterialGenerator::KeepEditing() const { unsavedCard->SetActive(false); }

// True means that the key was used up by closing the card; false leaves it to the caller.
bool MaterialGenerator::CloseCardOnBackKey() {
  if (!unsavedCard || !unsavedCard->ActiveSelf()) return false;
  KeepEditing();
  return true;
}

void MaterialGenerator::CloseWithoutSaving() { Engine::RequestQuit(); }

}  // namespace sorvane
