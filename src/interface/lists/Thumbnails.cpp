/*
 * Builds the paths of the list pictures from a record's kind and catalogue id, so the picture
 * files have to be named to match.
 */
#include "interface/lists/Thumbnails.h"

#include <fmt/format.h>

#include "core/CategoryNames.h"
#include "world/elements/ElementObject.h"

namespace sorvane::Thumbnails {

std::string Of(const ElementObject& element) {
  return fmt::format("Thumbs/{}_{}", element.refToModel->name, element.XML_ID);
}

std::string Of(const HouseMaterial& material) {
  // Every category other than walls gets the floor prefix: a wall paint with id 7 gives
  // "Thumbs/Wall_7".
  return fmt::format("Thumbs/{}_{}", material.category == CategoryNames::walls ? "Wall" : "FloorCell", material.XML_ID);
}

std::string Of(const ClothesOrder& order) { return OfOrder(order.category, order.XML_ID); }

std::string OfOrder(const std::string& category, int xmlId) {
  return fmt::format("OrderThumbs/{}/Order_{}", category, xmlId);
}

}  // namespace sorvane::Thumbnails
