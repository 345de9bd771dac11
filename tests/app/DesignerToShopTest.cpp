/*
 * Follows one dress from the designer into the shop: it is designed and published, then ordered,
 * delivered and hung there, until a customer wears it. The two halves run as separate scenes under
 * one fixture, so the published order and a copy of the pattern's pixels are what link them.
 */
#include "core/SC.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/export/Orders.h"
#include "simulation/customers/CustomerManager.h"
#include "simulation/customers/CustomersManager.h"
#include "support/DesignerTest.h"

namespace sorvane::Kestrova {
namespace {

using DesignerToShop = DesignerTest;

TEST_F(DesignerToShop, APublishedDressIsDesignedOrderedHungAndWornInItsOwnPattern) {
  Open();
  BeginDesign();
  OpenPart(Keys::tops);
  PickPattern(3);
  ShowWholeFigure();
  // A copy and not a reference, since the designer's scene is replaced before the comparison.
  const Texture print = *GlobalVariables::dress->dressTop->refToMaterial->GetTexture("_MainTex");
  // Unlocking at level 1 lets a shop that has only just begun order the dress.
  Manager<ModelMenager>()->unlockOnLvl->SetValue("1");
  Save();
  Orders::Publish();

  options.scene = "shop";
  options.settings = {"tutorial=Finished", "RewardedDay=1", "RewardedDate=2027-01-31T11:00:00+00:00"};
  Start();
  Drive(R"(
    until shown InsertElementBtn 8
    wait 1
    tap InsertElementBtn
    wait 1.5
    tap CategoryScroll/Inside/Racks
    wait 1
    tap Content/RailRack[1]
    wait 1.5
    tap Ring/Ok
    wait 1
    tap ElementScroll/Close
    wait 1.5
    tap InsertElementBtn
    wait 1.5
    tap CategoryScroll/Inside/DressingRooms
    wait 1
    tap Content/Booth[1]
    wait 1.5
    tap Ring/Ok
    wait 1
    tap ElementScroll/Close
    wait 1.5

    tap TryClothesBtn
    wait 1
    tap Order_1
    wait 0.5
    tap InfoPopUpBoss/Card/Buttons/OkBtn
    wait 31
    tap ChangeClothes/Card/Close
    wait 1

    tap StorageBtn
    wait 0.5
    tap FreeSlot_0
    wait 0.5
    tap "Petal & Pin"
    wait 0.5
    tap OrdersScroll/ScrollRect/Holder/Content/Order_1
    wait 0.5
    tap InfoPopSkipWaiting/Card/Buttons/OkBtn
    wait 20
    tap OrderedClothesScroll/ScrollRect/Holder/Content/_0
    wait 0.5
    tap PriceBtn
    wait 1
    tap OrderedClothesScroll/ScrollRect/Holder/Content/_0
    wait 1.5
    tap Clothes
    until shown Clothes/Hanger0 30)");

  // Compares pixels, as the shop loads a texture object of its own. A customer whose top has no
  // texture does not match.
  const auto wearsIt = [&](const Ref<CustomerManager>& customer) {
    const TexturePtr worn = customer->dressTopHolder->Get<Renderer>()->FirstMaterial()->GetTexture("_MainTex");
    return worn && std::ranges::equal(worn->Pixels(), print.Pixels());
  };
  // Customers come and go, so any one of those present at some moment will do.
  EXPECT_TRUE(RunUntil([&] { return std::ranges::any_of(SC::customersManger->createdCustomers, wearsIt); }, 300));
}

}  // namespace
}  // namespace sorvane::Kestrova
