#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/GpuResource.h"
#include "engine/render/gl/Gl.h"

namespace sorvane::gl {

/// Looks after everything the renderer hands the graphics driver, from the first upload to the last release. It is
/// told when a frame begins and ends and what each draw sent, paces the hand-overs to the rasteriser, lets go of the
/// copies uploaded while drawn once they go unseen, and frees every copy and name on the drawing thread, whichever
/// thread gave it up.
class Custody {
 public:
  static Custody& Renderer();

  /// On the drawing thread, before a frame's draws: frees what was given up since, with the game's clock.
  void BeginFrame(double now);

  /// On the drawing thread, after them: lets go of every copy uploaded while drawn that has gone a second undrawn.
  void EndFrame();

  /// To follow every draw call, with the triangles it drew. A rasteriser that gathers a whole pass before it draws
  /// would otherwise sit idle while the pass is sent; handed over in parts, the first are drawn while the later are
  /// still being prepared. Fewer calls per part lose more to the hand-overs than they gain. A rasteriser in memory
  /// holds what is handed over until it is drawn, and gathers faster than it draws, so there the drawing waits, once a
  /// part is handed over, while it and those before it hold too many triangles: a frame of a few large meshes would
  /// otherwise hold all at once.
  void Drew(int triangles);

  /// Hands over at once whatever has been drawn since the last part, as before a program is compiled: the rasteriser
  /// then draws it meanwhile.
  void HandOver();

  /// The copy in the slot, one uploaded while drawn, is drawn: it is let go once it has been a second undrawn, and its
  /// owner makes it again when it is next drawn.
  void Drawn(const GpuSlot& slot);

  /// On any thread: the copy is freed on the drawing thread, and the slot is forgotten at once.
  void GiveUp(GpuSlot& slot);
  void GiveUp(Name::Kind kind, GLuint number);

  /// On the drawing thread: frees at once whatever has been given up.
  void FreeGivenUp();

  /// On the drawing thread, once a scene has been dropped: frees what it gave up, and hands the heap's free pages back
  /// to the system, since the next scene's first picture is when the game needs the most memory.
  void ReleaseScene();

 private:
  /// What was handed to the rasteriser in one part, until it has been drawn.
  struct Part {
    GLsync drawn;
    int triangles;
  };

  void RetireDrawnParts();

  std::mutex mutex;  ///< Over what other threads may give up, and the slots they may forget.
  std::vector<std::unique_ptr<GpuResource>> copiesGivenUp;
  std::vector<std::pair<Name::Kind, GLuint>> namesGivenUp;
  std::unordered_map<const GpuSlot*, double> lastDrawn;  ///< Of the copies uploaded while drawn.

  double frameClock = 0;
  int drawsSince = 0;
  int trianglesSince = 0;
  int trianglesWaiting = 0;
  std::deque<Part> waiting;
};

}  // namespace sorvane::gl
