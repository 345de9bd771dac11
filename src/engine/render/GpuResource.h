#pragma once

#include <memory>

namespace sorvane {

/// The graphics card's copy of a mesh, texture or shader; only the renderer knows what is inside.
struct GpuResource {
  virtual ~GpuResource() = default;
};

/// Holds that copy for its owner. A copied owner starts without one.
class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot& /*other*/) {}
  GpuSlot& operator=(const GpuSlot& /*other*/) {
    resource.reset();
    return *this;
  }
  ~GpuSlot() = default;

  mutable std::unique_ptr<GpuResource> resource;
};

}  // namespace sorvane
