#include "engine/render/gl/Custody.h"

#include <malloc.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/base/Immortal.h"

namespace sorvane {

// A slot gives its copy to the custody rather than destroy it: it may be dropped on any thread, and a frame may be
// letting go of the same copy.
GpuSlot& GpuSlot::operator=(const GpuSlot& /*other*/) {
  gl::Custody::Renderer().GiveUp(*this);
  return *this;
}

GpuSlot::~GpuSlot() { gl::Custody::Renderer().GiveUp(*this); }

namespace gl {
namespace {

constexpr double undrawnSeconds = 1;
constexpr int drawsPerHandOver = 128;
constexpr int mostTrianglesWaiting = 22'000;
constexpr auto drawnCheckStep = std::chrono::microseconds(200);

/// By `Name::Kind`; programs are deleted one at a time.
const std::array deleters = {glDeleteBuffers, glDeleteVertexArrays, glDeleteTextures, glDeleteRenderbuffers,
                             glDeleteFramebuffers};

/// Checks the fence between short sleeps rather than sleep until the rasteriser signals it: woken by the signal, this
/// thread would take a core from the rasteriser's threads just as they start on the next part, and all of a part's
/// threads wait for the slowest of them. A fence the driver cannot answer for, as one it failed to make, counts as
/// signalled.
void AwaitDrawn(GLsync drawn) {
  for (;; std::this_thread::sleep_for(drawnCheckStep)) {
    GLint status = GL_SIGNALED;
    glGetSynciv(drawn, GL_SYNC_STATUS, 1, nullptr, &status);
    if (status == GL_SIGNALED) return;
  }
}

}  // namespace

Custody& Custody::Renderer() { return Immortal<Custody>(); }

void Custody::BeginFrame(double now) {
  frameClock = now;
  FreeGivenUp();
  RetireDrawnParts();
}

void Custody::EndFrame() {
  std::vector<std::unique_ptr<GpuResource>> unseen;
  {
    const std::scoped_lock lock(mutex);
    std::erase_if(lastDrawn, [&](const auto& copy) {
      if (frameClock - copy.second <= undrawnSeconds) return false;
      unseen.push_back(std::move(copy.first->resource));
      return true;
    });
  }
  // Their names are given up as they go, so the lock must be free.
  unseen.clear();
}

void Custody::Drew(int triangles) {
  trianglesSince += triangles;
  if (++drawsSince < drawsPerHandOver && trianglesSince < trianglesPerHandOver) return;
  HandOver();
}

void Custody::HandOver() {
  if (drawsSince == 0) return;
  // A graphics card draws what it is sent on its own; only a rasteriser in memory keeps it there meanwhile.
  if (DrawsInSoftware()) {
    // This part is handed over first, so that it is drawn while the thread waits for those before it.
    waiting.push_back({glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), trianglesSince});
    trianglesWaiting += trianglesSince;
    glFlush();
    for (; waiting.size() > 1 && trianglesWaiting > mostTrianglesWaiting; waiting.pop_front()) {
      AwaitDrawn(waiting.front().drawn);
      glDeleteSync(waiting.front().drawn);
      trianglesWaiting -= waiting.front().triangles;
    }
  } else {
    glFlush();
  }
  drawsSince = 0;
  trianglesSince = 0;
}

void Custody::RetireDrawnParts() {
  for (; !waiting.empty(); waiting.pop_front()) {
    GLint status = GL_UNSIGNALED;
    glGetSynciv(waiting.front().drawn, GL_SYNC_STATUS, 1, nullptr, &status);
    if (status != GL_SIGNALED) return;
    glDeleteSync(waiting.front().drawn);
    trianglesWaiting -= waiting.front().triangles;
  }
}

void Custody::Drawn(const GpuSlot& slot) {
  const std::scoped_lock lock(mutex);
  lastDrawn[&slot] = frameClock;
}

void Custody::GiveUp(GpuSlot& slot) {
  const std::scoped_lock lock(mutex);
  lastDrawn.erase(&slot);
  if (slot.resource) copiesGivenUp.push_back(std::move(slot.resource));
}

void Custody::GiveUp(Name::Kind kind, GLuint number) {
  const std::scoped_lock lock(mutex);
  namesGivenUp.emplace_back(kind, number);
}

void Custody::FreeGivenUp() {
  std::vector<std::unique_ptr<GpuResource>> copies;
  {
    const std::scoped_lock lock(mutex);
    copies.swap(copiesGivenUp);
  }
  // The copies give up their names as they go, and freeing one may give up more.
  while (!copies.empty()) {
    copies.clear();
    const std::scoped_lock lock(mutex);
    copies.swap(copiesGivenUp);
  }

  std::vector<std::pair<Name::Kind, GLuint>> names;
  {
    const std::scoped_lock lock(mutex);
    names.swap(namesGivenUp);
  }
  for (const auto& [kind, number] : names) {
    if (kind == Name::Kind::Program) {
      glDeleteProgram(number);
    } else {
      deleters.at(static_cast<std::size_t>(kind))(1, &number);
    }
  }
}

void Custody::ReleaseScene() {
  FreeGivenUp();
  malloc_trim(0);
}

}  // namespace gl
}  // namespace sorvane
