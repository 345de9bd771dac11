#pragma once

#include "engine/render/GpuResource.h"

namespace sorvane::gl {

/// Held by a copy on the graphics card that is let go once it has gone a second of the game undrawn, and made again
/// when it is next drawn: for the many meshes and pictures of which only a few show at a time.
class UndrawnRelease {
 public:
  explicit UndrawnRelease(const GpuSlot& owner);
  ~UndrawnRelease();
  UndrawnRelease(const UndrawnRelease&) = delete;
  UndrawnRelease& operator=(const UndrawnRelease&) = delete;

  void Drawn() const;

  /// To come before a frame's draws, with the game's clock.
  static void StartFrame(double now);

  /// To come after them: lets go of every copy that has gone a second undrawn.
  static void ReleaseUndrawn();

 private:
  const GpuSlot& owner;
  mutable double lastDrawn;
};

}  // namespace sorvane::gl
