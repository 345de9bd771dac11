/*
 * Supplies the stock English questions, messages and quest tips that LanguageManager falls back
 * on. It takes a whole list when a resource has no entry of that kind, and adds single missing
 * questions and messages when it completes a translation. Callers ask for texts by position, so
 * the order here matters and a new text belongs at the end.
 */
#pragma once

#include <array>
#include <string_view>

/// The numbered texts of a language whose resource does not give them.
namespace sorvane::EnglishTexts {

// Number 7 is "Design now"; an entry inserted above it would make it 8.
inline constexpr std::array<std::string_view, 15> defaultQuestions = {
    "Do you want to change gems for money?",
    "In order to buy item, you must be on level ",
    "Do you want to order new clothes for ",
    "You must be on level: ",
    "Do you want to unlock slot for: ",
    "Do you want to start designing?",
    "Immediate delevery for",
    "Design now",
    "Do you want to try clothes?",
    "Do you want to unlock: ",
    "Do you want to change material?",
    "Do you want to skip quest for 1 gem?",
    "Color all floor tiles for: ",
    "Sell everything on this rack now for:",
    "Buy?",
};

inline constexpr std::array<std::string_view, 12> defaultMessages = {
    "Your delivery is here!",
    "Your design is finished",
    "No free racks",
    "Quest is finished",
    "You need more mirrors",
    "You need more cash registers",
    "You need more dressing rooms",
    "Customers jamming",
    "You don't have clothes on racks",
    "You don't have free slots",
    "Image posted",
    "Log in successful",
};

// The two literals with no comma between them join into one tip, which keeps the count at 4.
inline constexpr std::array<std::string_view, 4> defaultQuestTips = {
    "Finish quests to earn more cash and unlock new items.",
    "Buy various items of  furniture, and arrange everything in an appealing way to make sure your Sorvane is the best "
    "in town",
    "To keep customers satisfied, make sure that there are plenty of dresses on your racks.",
    "Design, order and sell fancy clothes to earn enough money to expand your Sorvane.",
};

}  // namespace sorvane::EnglishTexts
