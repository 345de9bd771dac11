/*
 * Turns layer names into numbers and masks at compile time. A name's place in the table is its
 * layer number, and the constants, `Mask` and `Grid` all derive from that place. Moving or
 * inserting a row therefore renumbers the layers after it.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"

/// The layers of the shop's nodes, which cameras and rays choose by.
namespace sorvane::Layers {

// The empty entries hold unused numbers and keep "UI" at 5. The three grid entries must stay
// adjacent and in storey order, since `Grid` adds the storey to the place of "grid_0": 26 + 2
// gives 28, "grid_2".
inline constexpr std::array<std::string_view, 29> names = {
    "Default",   "",           "",           "",           "",
    "UI",        "dontRender", "boxes",      "element",    "wallElement",
    "holder",    "floor",      "floorCell",  "wall",       "move",
    "eptyRack",  "human",      "humanBtn",   "lockedRoom", "editElementBtns",
    "buildings", "roof",       "unlockRoom", "clothes",    "cash",
    "box",       "grid_0",     "grid_1",     "grid_2"};

/// -1 for a name that is no layer.
constexpr int Index(std::string_view name) {
  for (std::size_t index = 0; index < names.size(); ++index) {
    // Without the first test an empty name would match the unused entry at 1.
    if (!name.empty() && names[index] == name) return static_cast<int>(index);
  }
  return -1;
}

constexpr LayerMask Mask(std::string_view name) { return MaskOf(Index(name)); }

// A name missing from the table still compiles here and gives -1, so rename a layer in both
// places.
inline constexpr int standard = Index("Default");
inline constexpr int ui = Index("UI");
inline constexpr int dontRender = Index("dontRender");
inline constexpr int boxes = Index("boxes");
inline constexpr int element = Index("element");
inline constexpr int wallElement = Index("wallElement");
inline constexpr int holder = Index("holder");
inline constexpr int floor = Index("floor");
inline constexpr int floorCell = Index("floorCell");
inline constexpr int wall = Index("wall");
inline constexpr int human = Index("human");
inline constexpr int humanBtn = Index("humanBtn");
inline constexpr int lockedRoom = Index("lockedRoom");
inline constexpr int editElementBtns = Index("editElementBtns");
inline constexpr int buildings = Index("buildings");
inline constexpr int roof = Index("roof");
inline constexpr int unlockRoom = Index("unlockRoom");
inline constexpr int clothes = Index("clothes");
inline constexpr int cash = Index("cash");
inline constexpr int box = Index("box");

/// The placement grid of a storey.
constexpr int Grid(int storey) { return Index("grid_0") + storey; }

}  // namespace sorvane::Layers
