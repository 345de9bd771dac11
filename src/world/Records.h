#pragma once

#include <memory>

/// The building's records by name only, for headers that just hold them.
namespace sorvane {

class ElementObject;
class Floor;
class FloorCell;
class House;
class Room;
class Wall;
class WallCell;

using ElementPtr = std::shared_ptr<ElementObject>;
using FloorPtr = std::shared_ptr<Floor>;
using FloorCellPtr = std::shared_ptr<FloorCell>;
using RoomPtr = std::shared_ptr<Room>;
using WallPtr = std::shared_ptr<Wall>;
using WallCellPtr = std::shared_ptr<WallCell>;

}  // namespace sorvane
