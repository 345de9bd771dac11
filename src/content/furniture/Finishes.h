#pragma once

#include <vector>

#include "content/Palette.h"
#include "content/shapes/Ornaments.h"
#include "engine/render/Material.h"

/// Every piece of furniture is one mesh of four slots. The catalogue colours the first three, in this order; the fourth
/// keeps the colours of its vertices.
namespace sorvane::Finishes {

inline Shape Main(Shape shape) { return std::move(shape.Slot(0)); }
inline Shape Accent(Shape shape) { return std::move(shape.Slot(1)); }
inline Shape Metal(Shape shape) { return std::move(shape.Slot(2)); }
inline Shape Detail(Shape shape, const Color& color = Colors::white) { return std::move(shape.Tint(color).Slot(3)); }

inline Shape Striped(const Ornaments::Stripes& stripes) { return Accent(stripes.even) + Main(stripes.odd); }

/// For the hollows of a finish.
inline Shape Recessed(Shape shape, float amount = 0.1F) { return std::move(shape.Tint(Shaded(Colors::white, amount))); }

/// The slots as a template has them before the catalogue has spoken.
std::vector<MaterialPtr> Materials();

}  // namespace sorvane::Finishes
