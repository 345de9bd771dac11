#include <fmt/format.h>

#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"

namespace sorvane {
namespace {

class EnduranceTest : public GameTest {
 protected:
  struct Load {
    int nodes = 0;
    double megabytes = 0;
  };

  /// Keeps trucks coming, the shop girl carrying and the racks stocked, with every dress in turn. What the shop holds
  /// is looked at a few times in the minute, and the least of it kept in `least`.
  void TradeForAMinute(Load& least) {
    const std::vector<ClothesOrderPtr>& dresses = GlobalVariables::dicOfClothOredersByCategories.At("Dresses");
    const std::vector<ElementPtr>& racks = SC::storageManager->listOfRacks;
    const ElementPtr& rack = racks.at(minutes % racks.size());
    const ClothesOrderPtr order = dresses.at(minutes++ % dresses.size())->Copy();
    order->numOfSecToFinishOrder = 20;
    SC::storageManager->AddOrderedClothes(order, true);
    Wait(21);

    rack->refToRackManager->SellSallClothesFromThisRack();
    SC::humanManager->SetOrderEndElement(order, rack);
    constexpr int looks = 3;
    for (int look = 0; look < looks; ++look) {
      Drive("wait 13");
      least = {std::min(least.nodes, Node::Count()), std::min(least.megabytes, ResidentMegabytes())};
    }
    driver->Stats() = {};
  }

  /// The least of both that the shop comes back to, since customers and trucks come and go.
  Load TradeFor(int duration) {
    Load least{std::numeric_limits<int>::max(), std::numeric_limits<double>::max()};
    for (int minute = 0; minute < duration; ++minute) TradeForAMinute(least);
    return least;
  }

  std::size_t minutes = 0;
};

TEST_F(EnduranceTest, TheFullShopStopsGrowing) {
  const int stretch = LongRun() ? 60 : 1;
  const int stretches = LongRun() ? 8 : 3;
  UseHome("full-shop");
  Start();

  std::vector<Load> loads;
  for (int index = 0; index < stretches; ++index) {
    loads.push_back(TradeFor(stretch));
    fmt::print("after {} minutes: {} nodes, {:.1f} MB\n", minutes, loads.back().nodes, loads.back().megabytes);
    std::fflush(stdout);
  }

  // A few customers more or less make this much of a difference.
  constexpr int comingAndGoing = 600;
  EXPECT_LT(loads.back().nodes, loads.at(1).nodes + comingAndGoing);
  EXPECT_THAT(SC::storageManager->listOfOrderedClothesInStorage, testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
