/*
 * Starts a fresh dress, fills and reads the order panel, and carries a save from the button to the
 * final message. A save reads the fields, writes the design file, runs SaveDressOrder and ends in
 * Conclude; a design saved through SaveToShop has its picture taken in between. `currentOrder`
 * tells which listed order the panel edits, and the carousel's `fromLoad` tells whether a save
 * replaces a loaded design or makes a new one.
 */
#include "designer/model/export/ModelMenager.h"

#include "core/Lists.h"
#include "core/XmlFields.h"
#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/carousel/ScrollMenager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/DesignerParser.h"
#include "designer/model/Keys.h"
#include "designer/model/export/Orders.h"
#include "designer/model/materials/MaterialMenager.h"
#include "designer/model/view/RotationOfModel.h"
#include "engine/base/Strings.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

/// An input field, the value it sets, and the most that the shop reads.
struct OrderField {
  Ref<InputField> ModelMenager::*input;
  int ClothesOrder::*value;
  int most;
};

// SetUpPanel and ReadFields both walk this table, so a field added here is shown, checked and
// stored alike. The limit takes part in the check only: a stored value above `most` is still
// shown.
constexpr std::array<OrderField, 8> orderFields = {{
    {&ModelMenager::price, &ClothesOrder::buyPrice, XmlFields::largest},
    {&ModelMenager::sellPrice, &ClothesOrder::itemSellPrice, ClothesOrder::highestSellPrice},
    {&ModelMenager::sellExp, &ClothesOrder::itemSellExp, ClothesOrder::highestSellPrice},
    {&ModelMenager::unlockOnLvl, &ClothesOrder::level, XmlFields::largest},
    {&ModelMenager::designTime, &ClothesOrder::timeForLearning, XmlFields::longestDuration},
    {&ModelMenager::orderTime, &ClothesOrder::numOfSecToFinishOrder, XmlFields::longestDuration},
    {&ModelMenager::designPrice, &ClothesOrder::learningPrice, XmlFields::largest},
    {&ModelMenager::numOfClothes, &ClothesOrder::numberOfClothes, ClothesOrder::mostPieces},
}};

}  // namespace

void ModelMenager::OnStart() {
  dress = std::make_shared<Dress>();
  currentAccessories = nullptr;
}

void ModelMenager::Refresh3DSrolls(const std::string& partOfDress) { Carousel()->RefreshScroll(partOfDress); }

void ModelMenager::ResetSelection() {
  Carousel()->fromLoad = false;
  dress->RemoveDesign();
  dress = std::make_shared<Dress>();
  // ReadParts refuses an empty group, so each front() has an entry once the models are parsed. The
  // sleeves' materials are reset too, though only bottom, top and belt are set below.
  const std::array<PartPtr, 5> firstOfEach = {dressBottoms.list.front(), dressTops.list.front(),
                                              dressLeftSleeves.list.front(), dressRightSleeves.list.front(),
                                              dressBelts.list.front()};
  for (const PartPtr& part : firstOfEach) part->ResetMaterial();
  dress->SetDressBottom(dressBottoms.list.front());
  dress->SetDressTop(dressTops.list.front());
  dress->SetBelt(dressBelts.list.front());

  typeOfDressPart = Keys::belts;
  typeOfAccessories.clear();
  Manager<RotationOfModel>()->ResotreHorisontalRotation();
  Manager<RotationOfModel>()->SetAngleForRotation(Keys::startPosition);
  Manager<MenuMenager>()->DisableLeftRightSleeveButtons();
  SetCurrentOrder(nullptr);
}

void ModelMenager::SetCurrentOrder(ClothesOrderPtr order) {
  currentOrder = std::move(order);
  saveOrderBtn->SetActive(currentOrder != nullptr);
}

void ModelMenager::SetUpPanel(const SaveItem& s) {
  SetCurrentOrder(Orders::Find(s.indexName));
  if (!currentOrder) return;
  for (const OrderField& field : orderFields) {
    (this->*field.input)->SetValue(std::to_string(*currentOrder.*field.value));
    (this->*field.input)->node->Find("Wrong")->SetActive(false);
  }
}

bool ModelMenager::ReadFields(ClothesOrder& order) const {
  bool proper = true;
  for (const OrderField& field : orderFields) {
    const Ref<InputField> input = this->*field.input;
    // Text that is no number becomes -1 and fails like a negative one: with `most` at 50, "50"
    // fits, while "51", "-3" and "abc" do not.
    const int number = ParseInt(input->Value()).value_or(-1);
    const bool fits = number >= 0 && number <= field.most;
    input->node->Find("Wrong")->SetActive(!fits);
    // The value is stored even when it does not fit, so callers pass an order that is not listed
    // and drop it on false.
    order.*field.value = number;
    proper = proper && fits;
  }
  if (!proper && !Manager<MenuMenager>()->Shows("Order")) Manager<MenuMenager>()->ShowMenu("Order");
  return proper;
}

// A loaded design that has lost its order asks for a store like a new one.
void ModelMenager::OpenShopsMenu(bool open) {
  const ClothesOrderPtr loaded =
      open && Carousel()->fromLoad ? Orders::Find(Carousel()->currentSaveItem.indexName) : nullptr;
  // With `open` false nothing is looked up, so the call that SaveToShop makes to close the chooser
  // ends here and starts no second save.
  if (!loaded) {
    if (open) shopsAnimator->node->SetActive(true);
    shopsAnimator->SetBool("Open", open);
    return;
  }
  const StorePtr store = Orders::StoreOf(*loaded);
  SaveToShop(store ? store->nameOfStore : "");
}

void ModelMenager::SaveToShop(const std::string& nameOfShop) {
  OpenShopsMenu(false);
  const auto order = std::make_shared<ClothesOrder>();
  // The picture in progress is tested first, so the fields are not marked during it. On either
  // refusal nothing has been written and `fromLoad` still stands, so the save can be tried again.
  if (creatingTexture || !ReadFields(*order)) return;

  const StorePtr store = LastWhere(listOfStores, [&](const StorePtr& each) { return each->nameOfStore == nameOfShop; });
  const Ref<ScrollMenager> carousel = Carousel();
  // A loaded design keeps its id, so that its file, its picture and its order are replaced, even when the order is
  // gone and a store had to be chosen again.
  order->XML_ID = carousel->fromLoad ? carousel->currentSaveItem.indexName : Orders::FreeId(store != nullptr);
  order->idOfStore = store ? store->id : ClothesOrder::noStore;
  // The design goes first: when it fails, the order lists and the order's textures are still
  // untouched.
  if (!Parser::SaveCurrentDesign(order->XML_ID)) {
    Manager<MenuMenager>()->ShowMessageOnPopup(Message::notSaved);
    return;
  }
  const bool written = SaveDressOrder(order);
  carousel->fromLoad = false;
  StartRoutine(SaveFrame(order->XML_ID, written));
}

bool ModelMenager::SaveDressOrder(const ClothesOrderPtr& order) {
  Manager<MaterialMenager>()->FinishAll();
  const bool textured = Parser::SaveCurrentDressOrderParts(*order, createTextures->IsOn());
  Orders::Put(order);
  SetCurrentOrder(order);
  return Parser::SaveClothOrders() && textured;
}

void ModelMenager::SaveCurrentOrder() {
  // The fields are read into a copy, since `currentOrder` is the object in the list and a wrong
  // number would otherwise end up there.
  const ClothesOrderPtr order = currentOrder ? currentOrder->Copy() : nullptr;
  if (!order || !ReadFields(*order)) return;
  const bool written = SaveDressOrder(order);
  Manager<MenuMenager>()->BackToLastMenu();
  Conclude(order->XML_ID, written);
}

void ModelMenager::Conclude(int id, bool written) {
  // The thumbnail is made even when `written` is already false; a failure before or here is enough
  // for notSaved.
  if (createThumb->IsOn()) written = CreateThumbForCurrentElement(id) && written;
  Manager<MenuMenager>()->ShowMessageOnPopup(written ? Message::savedDesign : Message::notSaved);
}

}  // namespace sorvane::Kestrova
