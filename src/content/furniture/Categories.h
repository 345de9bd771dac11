#pragma once

#include "engine/scene/Node.h"

/// Each adds the templates of one category of the catalogue to that category's node in the pool.
namespace sorvane::Categories {

void AddRacks(const Ref<Node>& category);
void AddCashRegisters(const Ref<Node>& category);
void AddDressingRooms(const Ref<Node>& category);
void AddMirrors(const Ref<Node>& category);
void AddStorageShelves(const Ref<Node>& category);
void AddSeating(const Ref<Node>& category);
void AddTables(const Ref<Node>& category);
void AddDecorations(const Ref<Node>& category);
void AddWallPieces(const Ref<Node>& category);
void AddPlants(const Ref<Node>& category);
void AddLamps(const Ref<Node>& category);
void AddRugs(const Ref<Node>& category);
void AddStaticElements(const Ref<Node>& category);

void AddDoors(const Ref<Node>& category);
void AddWindows(const Ref<Node>& category);
void AddFashionWindows(const Ref<Node>& category);

}  // namespace sorvane::Categories
