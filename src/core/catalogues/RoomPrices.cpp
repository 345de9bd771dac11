// Reads what the rooms cost, and puts the first of them up for sale.

#include <ranges>

#include "core/GlobalVariables.h"
#include "core/Parser.h"
#include "core/SC.h"
#include "core/ShippedFile.h"
#include "core/XmlFields.h"
#include "simulation/tutorial/TutorialManager.h"
#include "world/building/House.h"

namespace sorvane::Parser {
namespace {

// Called for every storey, so an entry prices each room of that name, wherever it is. The panel is
// filled last, once the new values are set.
void ApplyPrice(const XmlElement& xml, const Floor& storey) {
  for (const RoomPtr& room : storey.listOfRooms) {
    if (room->name != xml.String("name")) continue;
    room->exp = XmlFields::Amount(xml, "exp");
    room->price = XmlFields::Amount(xml, "price");
    room->unlockAfterLvl = XmlFields::Amount(xml, "level");
    room->SetInfoToPannel(room->refToModel);
  }
}

// Hides all the panels first, then offers only the second room of the storey, and only after the
// tutorial. Rooms already unlocked are then unlocked through Unlock, from last to first, leaving
// out the main room.
void OfferFirstRoom(const Floor& storey) {
  const std::vector<RoomPtr>& rooms = storey.listOfRooms;
  for (const RoomPtr& room : rooms) room->ShowUpgradeRoomPanels(false);
  if (SC::tutorialManager->IsFinished() && rooms.size() > 1) rooms[1]->ShowUpgradeRoomPanels(true);
  for (const RoomPtr& room : rooms | std::views::reverse) {
    if (room->unlocked && room->name != GlobalVariables::house->mainRoom->name) room->Unlock();
  }
}

}  // namespace

// The house and its storeys must exist by now. Rooms are offered only after the whole file is
// read, so no panel is shown with an old price.
void ParseRooms(std::string_view nameOfFile) {
  const std::vector<FloorPtr>& storeys = GlobalVariables::house->listOfFloors;
  ShippedFile::Read(nameOfFile, [&](const XmlElement& root) {
    for (const XmlElement* room : root.Children("Room")) {
      for (const FloorPtr& storey : storeys) ApplyPrice(*room, *storey);
    }
  });
  for (const FloorPtr& storey : storeys) OfferFirstRoom(*storey);
}

}  // namespace sorvane::Parser
