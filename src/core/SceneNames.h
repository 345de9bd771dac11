#pragma once

#include <string_view>

/// The scenes that the shop's code tells apart.
namespace sorvane::SceneNames {

inline constexpr std::string_view shop = "House_01";
inline constexpr std::string_view catalogueEditor = "MaterialGenerator";
inline constexpr std::string_view thumbnails = "ThumbGenerator";

}  // namespace sorvane::SceneNames
