#pragma once

#include <array>
#include <string>

/// The names of the dress's slots, of the kinds of accessory and of what makes up a material. They also name groups of
/// the scene and the kinds of card.
namespace sorvane::Kestrova::Keys {

inline const std::string tops = "DressTops";
inline const std::string bottoms = "DressBottoms";
inline const std::string belts = "DressBelts";
inline const std::string leftSleeves = "DressLeftSleeves";
inline const std::string rightSleeves = "DressRightSleeves";

inline const std::string rhinestones = "Rhinestones";
inline const std::string ribbons = "Ribbons";

inline const std::string redColor = "RedColor";
inline const std::string greenColor = "GreenColor";
inline const std::string blueColor = "BlueColor";
inline const std::string pattern = "Pattern";
inline const std::string detail = "Detail";

/// The view of the whole figure.
inline const std::string startPosition = "StartPosition";

inline bool IsSleeve(const std::string& key) { return key == leftSleeves || key == rightSleeves; }
inline bool IsPart(const std::string& key) { return key == tops || key == bottoms || key == belts || IsSleeve(key); }
inline bool IsAccessory(const std::string& key) { return key == rhinestones || key == ribbons; }
inline bool IsColor(const std::string& key) { return key == redColor || key == greenColor || key == blueColor; }
inline bool IsMaterial(const std::string& key) { return IsColor(key) || key == pattern || key == detail; }

/// What each slot is called in a design file and in a clothes order, in the order both list them.
struct SlotNames {
  const std::string& key;
  const char* inDesign;
  const char* inOrder;
};
inline const std::array<SlotNames, 5> slots = {{{tops, "DressTop", "DressTop"},
                                                {bottoms, "DressBottom", "DressBottom"},
                                                {belts, "Belt", "DressBelt"},
                                                {leftSleeves, "LeftSleeve", "SleeveLeft"},
                                                {rightSleeves, "RightSleeve", "SleeveRight"}}};

}  // namespace sorvane::Kestrova::Keys
