#pragma once

#include <string_view>

/// What a customer can complain of. Each is also the name of its picture in her need bubble.
namespace sorvane::Need {

inline constexpr std::string_view noRacks = "NO RACKS";
inline constexpr std::string_view empty = "Empty";
inline constexpr std::string_view jammed = "Jammed";
inline constexpr std::string_view dontLike = "DontLike";
inline constexpr std::string_view dressingRoom = "DressingRoom";
inline constexpr std::string_view cashRegister = "CashRegister";
inline constexpr std::string_view mirror = "Mirror";

}  // namespace sorvane::Need
