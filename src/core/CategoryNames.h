#pragma once

#include <string>

/// The categories of the element catalogue that have rules of their own.
namespace sorvane::CategoryNames {

inline const std::string racks = "Racks";
inline const std::string cashRegisters = "CashRegisters";
inline const std::string storageShelves = "StorageShelves";
inline const std::string rugs = "Rugs";
inline const std::string staticElements = "StaticElements";

inline const std::string doors = "Doors";
inline const std::string windows = "Windows";
inline const std::string fashionWindows = "FashionWindows";

inline const std::string walls = "Walls";
inline const std::string floors = "Floors";

}  // namespace sorvane::CategoryNames
