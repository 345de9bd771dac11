#pragma once

#include <string>

#include "designer/model/design/DressParts.h"

namespace sorvane::Kestrova {

/// What a card shows: one of the four, or the place of an advertisement.
struct CardEntry {
  PartPtr part;  ///< Or an accessory's template.
  ColorPtr color;
  PatternPtr pattern;
  std::shared_ptr<DressMaterial> dressMaterial;

  int id = -1;
  bool isAdPlace = false;
};

/// The entries for a kind of card; with advertisement places while there are advertisements to fill them.
std::vector<CardEntry> CardsOf(const std::string& type);

}  // namespace sorvane::Kestrova
