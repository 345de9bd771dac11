#pragma once

namespace sorvane {

/// How closely a model is seen, and so how finely it is built.
enum class Detail {
  Hanger,
  Shop,
  Close,  ///< The head, hands and shoes of the shop girl's double in the dress-up view.
  Designer,
};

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
      case Detail::Designer:
        break;
    }
    return designer;
  }
};

}  // namespace sorvane
