#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "engine/platform/Xml.h"

namespace sorvane {

/// A saved shop as plain values, read and checked whole before any of it reaches the game.
struct SavedShop {
  /// Names an entry of a catalogue.
  struct Kind {
    std::string category;
    int xmlId = 0;
  };

  struct Design {
    Kind kind;
    bool usedByHuman = false;
    std::optional<Moment> started;
  };

  struct Order {
    Kind kind;
    int slotId = 0;
    std::optional<Moment> ordered;
  };

  struct Tile {
    int id = 0;
    int matId = 0;
    int rotation = 0;
  };

  struct MainRoom {
    int floorMat = 0;
    int floorRotation = 0;
    int wallMat = 0;
    int roomsUnlocked = 0;
    std::vector<Tile> tiles;
  };

  struct Element {
    Kind kind;
    Vec3 position;
    int rotation = 0;
    std::optional<Moment> createdAt;

    // Of floor elements only.
    int id = 0;
    float yModelOffset = 0;
    int cash = 0;
    std::optional<Kind> clothes;
    int numOfClothes = 0;
    std::vector<int> carriedIds;
  };

  struct Storey {
    std::string name;
    std::optional<MainRoom> mainRoom;
    std::vector<Element> elements;
    std::vector<Element> wallElements;
  };

  Moment saved;

  Vec3 girlPosition;
  float girlRotation = 0;
  std::vector<Kind> girlClothes;

  int numOfUnlockedSlots = 0;
  std::vector<Design> designs;
  std::vector<Order> orders;

  std::vector<int> floorMaterials;
  std::vector<int> wallMaterials;
  std::vector<Storey> storeys;

  /// Throws `XmlError` when the document lacks something, or holds a value that no shop can have.
  static SavedShop Read(const XmlElement& root);
};

}  // namespace sorvane
