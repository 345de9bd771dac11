#pragma once

#include "designer/model/export/ModelMenager.h"

namespace sorvane::Kestrova {

/// "3dScene": the fitting room with its cameras, and what is shown around the figure while she is dressed.
void BuildStage(ModelMenager& models);

}  // namespace sorvane::Kestrova
