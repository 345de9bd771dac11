#pragma once

#include "core/records/ClothesOrder.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"
#include "world/Records.h"

namespace sorvane {

/// Writes the player's shop and quests when the game loses focus or quits. A write that fails warns and answers false.
class SaveManager final : public Component {
 public:
  /// The shop and its quests, to the persistent data folder.
  bool SaveAll();

  /// True writes among the resources, as the starting shop or quests; false to the persistent data folder.
  bool SaveCurrentHouseDesign(bool whareToSave);
  bool SaveCurrentActiveQuests(bool whereToSave);

  /// Asks the host to tell the player when the racks will be sold out.
  void SendNotificationForSellClothes();

  /// Writes the element and paint catalogue as it is now among the resources.
  bool SaveXml();

  /// The documents, as they would be written now.
  static XmlElement HouseDocument();
  static XmlElement QuestsDocument();

  static XmlElement ParseOrder(const ClothesOrder& order, bool learning);
  static void ParseRoom(XmlElement& xmlRoom, const Room& r);
  static XmlElement ParseHouseElement(const ElementObject& el);
  static XmlElement ParseWallElement(const ElementObject& el);

  /// Set once a shop is wholly loaded. Until then, and in the authoring scenes, nothing is saved: half a shop must
  /// never replace a whole one.
  bool loaded = false;

  void OnFocus(bool focused) override;
  void OnQuit() override;
};

}  // namespace sorvane
