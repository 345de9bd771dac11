#pragma once

#include <memory>

namespace sorvane {

/// The graphics card's copy of a mesh, texture or shader; only the renderer knows what is inside.
struct GpuResource {
  virtual ~GpuResource() = default;
};

/// Holds that copy for its owner. A copied owner starts without one. An owner may drop its copy on any thread: the
/// renderer frees it on its own.
class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot& /*other*/) {}
  GpuSlot& operator=(const GpuSlot& other);
  ~GpuSlot();

  mutable std::unique_ptr<GpuResource> resource;
};

}  // namespace sorvane
