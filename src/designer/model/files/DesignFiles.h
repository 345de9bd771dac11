#pragma once

#include <fmt/format.h>

#include <limits>

#include "core/Parser.h"

/// Where a design's files are.
namespace sorvane::Kestrova::DesignFiles {

/// The ids of designs stay within this, either way, so that one more is always an int.
inline constexpr int largestId = std::numeric_limits<int>::max() / 2;

inline Path Folder() { return Files::DataFolder() / "KestrovaProject/Resources/SAVED_DESIGNS"; }
inline Path List() { return Folder() / "StartSave.xml"; }
inline Path Design(int id) { return Folder() / fmt::format("Design_{}.xml", id); }
/// The settings key that marks an everyday outfit deleted from the list: its files stay.
inline std::string DeletedKey(int id) { return fmt::format("Design_{}", id); }
inline constexpr std::string_view deletedMark = "deleted";

inline Path Picture(int id) { return Folder() / "thumbnails" / fmt::format("Design_{}.png", id); }

inline Path OrderThumb(int id) {
  return Parser::GetDataPath(true) / "OrderThumbs/Dresses" / fmt::format("Order_{}.png", id);
}

/// Nothing for a name that leads out of its folder.
inline std::optional<Path> PartTexture(const std::string& name) {
  return Files::Inside(Parser::GetDataPath(true) / "Orders/Dresses", name + ".png");
}

/// The clothes orders with the player's designs among them, until they are published.
inline Path ExportedOrders() { return Parser::GetDataPath(false) / "XML/ClothOrders.xml"; }

}  // namespace sorvane::Kestrova::DesignFiles
