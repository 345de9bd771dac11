#pragma once

#include <string>

#include "core/records/ClothesOrder.h"
#include "core/records/HouseMaterial.h"
#include "world/Records.h"

/// The resource paths of the catalogues' pictures.
namespace sorvane::Thumbnails {

std::string Of(const ElementObject& element);
std::string Of(const HouseMaterial& material);
std::string Of(const ClothesOrder& order);
std::string OfOrder(const std::string& category, int xmlId);

}  // namespace sorvane::Thumbnails
