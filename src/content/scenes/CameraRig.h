#pragma once

#include "engine/base/Color.h"

namespace sorvane {

class CameraManager;

/// "CameraHolder" with its camera high above the street, and the clouds that it comes down through.
void BuildCameraRig(CameraManager& manager, const Color& skyColor);

}  // namespace sorvane
