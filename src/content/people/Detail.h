#pragma once

namespace sorvane {

/// How closely a model is seen, and so how finely it is built.
enum class Detail {
  Hanger,
  Shop,
  Close,  ///< The head, hands and shoes of the shop girl's double in the dress-up view.
  Card,   ///< A designer's part on a card: all of its trimmings and folds, cut more coarsely.
  Designer,
};

/// Whether a part is built with every fold, trimming and rounded edge that the designer shows.
constexpr bool Fine(Detail detail) { return detail == Detail::Designer || detail == Detail::Card; }

/// Into how many pieces a curve is cut at each level of detail.
struct Steps {
  int hanger = 1;
  int shop = 1;
  int designer = 1;

  constexpr int At(Detail detail) const {
    switch (detail) {
      case Detail::Hanger:
        return hanger;
      case Detail::Shop:
        return shop;
      case Detail::Close:
        return 2 * shop < designer ? 2 * shop : designer;
      case Detail::Card:
        return designer / 2 > 2 * shop ? designer / 2 : Steps{hanger, shop, designer}.At(Detail::Close);
      case Detail::Designer:
        break;
    }
    return designer;
  }
};

}  // namespace sorvane
