/*
 * Turns the catalogue behind a type key into entries for the carousel's cards. CardsOf picks the
 * catalogue, and Cards fills the one field that suits it. Sleeves and colours depend on the
 * current top and accessory, so their lists hold only until those change.
 */
#include "designer/interface/carousel/CardLists.h"

#include "designer/interface/carousel/FacebookNativeManager.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/Keys.h"

namespace sorvane::Kestrova {
namespace {

using namespace GlobalVariables;

template <class T, class Field>
std::vector<CardEntry> Cards(const Catalogue<T>& catalogue, Field CardEntry::*field) {
  const Ref<FacebookNativeManager> pool = FacebookNativeManager::Instance();
  std::vector<CardEntry> cards;
  // A missing pool counts as an empty one, and both give the plain list.
  for (const auto& entry : pool && !pool->IsEmptyPool() ? catalogue.listWithNative : catalogue.list) {
    CardEntry& card = cards.emplace_back(CardEntry{.id = entry->id, .isAdPlace = entry->name == adPlaceName});
    // An ad place keeps its id but gets no content, so test isAdPlace before reading the field.
    if (!card.isAdPlace) card.*field = entry;
  }
  return cards;
}

}  // namespace

std::vector<CardEntry> CardsOf(const std::string& type) {
  if (type == Keys::belts) return Cards(dressBelts, &CardEntry::part);
  if (type == Keys::bottoms) return Cards(dressBottoms, &CardEntry::part);
  if (type == Keys::tops) return Cards(dressTops, &CardEntry::part);
  // Sleeves belong to a top, so one has to be set before they are asked for.
  if (Keys::IsSleeve(type)) return Cards(dress->dressTop->SleevesOf(type), &CardEntry::part);
  if (type == Keys::ribbons) return Cards(ribbons, &CardEntry::part);
  if (type == Keys::rhinestones) return Cards(rhinestones, &CardEntry::part);
  if (type == Keys::pattern) return Cards(patterns, &CardEntry::pattern);
  if (type == Keys::detail) return Cards(detailMaps, &CardEntry::dressMaterial);
  if (!Keys::IsColor(type)) return {};
  return Cards(currentAccessories && currentAccessories->isRhinestone ? colorsForAccessories : colors,
               &CardEntry::color);
}

}  // namespace sorvane::Kestrova
