/*
 * Runs the busy saved shop frame by frame, then four smaller set-ups, to check that people keep
 * out of furniture and out of each other. For the long run the outlines of the furniture are
 * gathered once. Each frame then compares everybody's position with those outlines, with everybody
 * else, and with where the same person was a frame before. Hits are counted in maps keyed by name,
 * so a failure prints who met what and for how many frames. The smaller tests look at how standing
 * spots are chosen, hidden and shown again.
 */
#include <map>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/Time.h"
#include "simulation/ShopTest.h"
#include "simulation/people/HumanManager.h"
#include "simulation/people/StandingSpots.h"
#include "world/building/Floor.h"
#include "world/building/House.h"

namespace sorvane {
namespace {

/// Feet are this there from the middle of a body.
constexpr float feet = 0.25F;

/// Bodies whose middles are nearer than this stand in each other.
constexpr float touching = 2;

/// The busy full shop, watched frame by frame.
class CrowdTest : public ShopTest {
 protected:
  // `lastSeen` is the position at the previous call of People, or `Vec3{unlimited}` for a name
  // that has not been met before.
  struct Person {
    Ref<Node> node;
    Vec3 lastSeen;
  };

  // The outlines are measured once after the start, so they hold only while no furniture is moved.
  void OpenBusyShop() {
    UseHome("full-shop");
    Start();
    for (const ElementPtr& element : GlobalVariables::house->listOfFloors.front()->listOfElements) {
      if (!element->elementForCustomer && !element->cashRegister) continue;
      const Ref<NavObstacle> obstacle = element->refToModel->Find("Obstacle")->Get<NavObstacle>();
      boxes.push_back(
          {Footprint::Of(*obstacle->node, obstacle->Size(), obstacle->Center(), feet), element->refToModel->name});
    }
  }

  // Refills only racks that have run empty, so that customers still find something to buy late in
  // the run.
  void Restock() const {
    for (const ElementPtr& rack : SC::storageManager->listOfRacks) {
      if (rack->refToRackManager->countOfClothes == 0) rack->refToRackManager->SetOrderToRack(Dress(1010), 20);
    }
  }

  // Each call also overwrites the remembered positions, so it must run once a frame. A second call
  // in the same frame would find everybody at distance 0 from where they were and take them all
  // for standing.
  std::vector<Person> People() {
    std::vector<Person> people;
    for (const Ref<CustomerManager>& customer : SC::customersManger->createdCustomers)
      people.push_back({customer->node});
    people.push_back({SC::humanManager->human->node});
    for (Person& person : people) {
      const auto seen = lastSeen.find(person.node->name);
      person.lastSeen = seen == lastSeen.end() ? Vec3{unlimited} : seen->second;
      lastSeen[person.node->name] = person.node->Position();
    }
    return people;
  }

  // On the first frame nobody has been seen before, so everybody counts as arriving and the
  // opening positions are checked in full.
  void Watch() {
    const std::vector<Person> people = People();
    for (const Person& person : people) {
      for (const auto& [box, name] : boxes) {
        if (box.Covers(person.node->Position())) ++inside[person.node->name + " in " + name];
      }
    }
    // Less than 0.02 in one frame counts as standing still.
    const auto stands = [](const Person& person) { return distance(person.node->Position(), person.lastSeen) < 0.02F; };
    for (std::size_t one = 0; one < people.size(); ++one) {
      for (std::size_t other = one + 1; other < people.size(); ++other) {
        const float apart = length(Flattened(people[one].node->Position() - people[other].node->Position()));
        const bool arrives = people[one].lastSeen == Vec3{unlimited} || people[other].lastSeen == Vec3{unlimited};
        // Two people may brush past each other while walking. Bodies 1.5 apart are counted if both
        // stand, or if one has just appeared, but not if one of them moved 0.05 since the last
        // frame.
        if (apart < touching && (arrives || (stands(people[one]) && stands(people[other])))) {
          ++overlapping[people[one].node->name + " and " + people[other].node->name];
        }
      }
    }
  }

  std::vector<std::pair<Footprint, std::string>> boxes;
  std::map<std::string, Vec3> lastSeen;
  std::map<std::string, int> inside;
  std::map<std::string, int> overlapping;
};

TEST_F(CrowdTest, NobodyStepsIntoARackOrARegisterOrStandsInAnother) {
  OpenBusyShop();
  for (int second = 0; second < 240; ++second) {
    Restock();
    for (int frame = 0; frame < Time::framesPerSecond; ++frame) {
      // One frame at a time, since an overlap lasting a single frame would slip through a longer
      // step.
      driver->Frames(1);
      Watch();
    }
  }
  EXPECT_THAT(inside, testing::IsEmpty());
  EXPECT_THAT(overlapping, testing::IsEmpty());
}

TEST_F(CrowdTest, OnlyThoseSpotsThatOtherFurnitureLeavesClearAreUsedWhileThereAreAny) {
  options.settings = {"tutorial=Finished"};
  Start();
  const Vec3 middle{40, 0, 40};
  const ElementPtr carousel = Buy("Racks", 2, middle);
  // Picks the spot nearest to a point ten units out from the middle of the rack on the given side.
  const auto spotTowards = [&](const Vec3& side) {
    return *std::ranges::min_element(carousel->positionForHuman, {}, [&](const Ref<Node>& spot) {
      return distance(spot->Position(), middle + side * 10.0F);
    });
  };
  const Ref<Node> east = spotTowards(worldRight);
  // With nothing else around, the nearest spot is the eastern one itself, so a different choice
  // further down is due to the plant.
  ASSERT_EQ(StandingSpots::Nearest(*carousel, east->Position()), east);

  Buy("Plants", 1, middle + worldRight * 10.0F);
  Wait(0.5F);
  EXPECT_FALSE(StandingSpots::IsClear(*carousel, east));
  const Ref<Node> chosen = StandingSpots::Nearest(*carousel, east->Position());
  ASSERT_TRUE(chosen);
  EXPECT_NE(chosen, east);
  EXPECT_TRUE(StandingSpots::IsClear(*carousel, chosen));

  // Walled in by palms, she stands where there is room for none.
  for (const Vec3& side : {-worldRight, worldForward, -worldForward}) Buy("Plants", 1, middle + side * 10.0F);
  Wait(0.5F);
  EXPECT_FALSE(StandingSpots::IsClear(*carousel, spotTowards(worldForward)));
  // With a plant on all four sides, a spot that is not clear is still better than none: Nearest
  // must not come back empty.
  EXPECT_TRUE(StandingSpots::Nearest(*carousel, east->Position()));
}

TEST_F(CrowdTest, NobodyComesInOnTopOfAnotherAtTheDoor) {
  OpenQuietFullShop();
  const Ref<CustomerManager> first = LetOneIn();
  const Ref<CustomerManager> second = LetOneIn();
  ASSERT_NE(first, second);
  // At two radii apart the bodies just touch, which is still allowed.
  EXPECT_GE(length(Flattened(first->node->Position() - second->node->Position())), 2 * StandingSpots::bodyRadius);
}

TEST_F(CrowdTest, ASpotIsShownAgainOnlyOnceSheHasSteppedOffIt) {
  options.settings = {"tutorial=Finished"};
  Start();
  const ElementPtr carousel = Buy("Racks", 2, {40, 0, 40});
  const Ref<Node> spot = carousel->positionForHuman.front();
  StandingSpots::Occupancy standing;
  standing.Take(spot);
  // Release alone leaves the spot hidden. Follow shows it again once the position it is given is
  // far enough away: one length is too near, three are enough.
  standing.Release();
  EXPECT_FALSE(spot->ActiveSelf());
  standing.Follow(spot->Position() + worldRight);
  EXPECT_FALSE(spot->ActiveSelf());
  standing.Take(spot);
  standing.Release();
  standing.Follow(spot->Position() + worldRight * 3.0F);
  EXPECT_TRUE(spot->ActiveSelf());
}

TEST_F(CrowdTest, NobodyIsSentToASpotThatWasShownAgainAfterItsRackMovedItOffTheFloor) {
  options.settings = {"tutorial=Finished"};
  Start();
  const ElementPtr carousel = Buy("Racks", 2, {40, 0, 40});
  // Looked up anew on each call, because the spots travel with the rack and the one with the
  // lowest x is wanted after the move too.
  const auto spotTowardsTheWall = [&] {
    return *std::ranges::min_element(carousel->positionForHuman, {},
                                     [](const Ref<Node>& spot) { return spot->Position().x; });
  };

  // One steps off her spot only after the rack has been moved to the wall, and her spot beyond it is shown again.
  StandingSpots::Occupancy standing;
  standing.Take(spotTowardsTheWall());
  standing.Release();
  Move(carousel, {10, 0, 40});
  const Ref<Node> beyond = spotTowardsTheWall();
  standing.Follow(beyond->Position() + worldRight * 10.0F);
  const std::size_t index = std::ranges::find(carousel->positionForHuman, beyond) - carousel->positionForHuman.begin();
  // The case needs a spot that is visible and yet marked as not free. Without both, the rest would
  // pass without having tried anything.
  ASSERT_TRUE(beyond->ActiveSelf());
  ASSERT_FALSE(carousel->freePositionForHuman[index]);
  // Others stand on every other spot.
  std::vector<StandingSpots::Occupancy> others(carousel->positionForHuman.size());
  for (std::size_t other = 0; other < others.size(); ++other) {
    // Only the spot beyond the wall is left untaken, so a choice made by visibility alone would
    // fall on it.
    if (other != index) others[other].Take(carousel->positionForHuman[other]);
  }

  ASSERT_TRUE(RunUntil([&] { return carousel->finishCreation; }, 30));
  const Ref<CustomerManager> customer = LetOneIn();
  ASSERT_TRUE(customer);
  // Her plan is cut down to this one rack, so her next walk can lead nowhere else.
  customer->listOfHouseElements = {carousel};
  customer->LookNextElement();
  bool sentBeyond = false;
  RunUntil(
      [&] {
        if (!customer) return true;
        // Once true it stays true, since she may be given another spot before the run ends. The
        // result of RunUntil is not needed: the walk may end by her leaving or by her ceasing to
        // move.
        sentBeyond = sentBeyond || customer->refToHumanPos == beyond;
        return !customer->moveCustomerToObj;
      },
      30);
  EXPECT_FALSE(sentBeyond);
}

}  // namespace
}  // namespace sorvane
