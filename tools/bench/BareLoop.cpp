/*
 * Times a minimal OpenGL frame with given triangle and draw counts, in a child process of its own.
 * BareLoops forks the child and talks to it over two pipes: Prepare sends one Order, from which
 * the child builds two BareLoop objects, and each Draw sends one byte and gets back two durations
 * in milliseconds. Prepare must be called once and before Draw, because the child reads an Order
 * first and single bytes after it. Closing the order pipe ends the child.
 */
#include "bench/BareLoop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/render/gl/GpuTexture.h"

namespace sorvane {
namespace {

constexpr int shadowUnit = 0;
constexpr int pictureUnit = 1;
constexpr int pictureSide = 256;

constexpr const char* depthSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = vec4(position, 1.0); }
#else
void main() {}
#endif)";

constexpr const char* litSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
out vec3 place;
out vec3 normal;
void main() {
  place = position * 0.5 + 0.5;
  normal = vec3(position.xy, 1.0);
  gl_Position = vec4(position, 1.0);
}
#else
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
in vec3 place;
in vec3 normal;
out vec4 color;
void main() {
  float sun = max(dot(normalize(normal), vec3(0.6, 0.0, 0.8)), 0.0) * texture(shadowMap, place);
  color = vec4(texture(picture, place.xy * 8.0).rgb * (0.5 + 0.5 * sun), 1.0);
}
#endif)";

/// What the loops' process is told before it draws.
struct Order {
  // Index 0 is the whole loop's work and index 1 the part's. The struct crosses the pipe as raw
  // bytes, so it may hold only plain values.
  std::array<RenderStats, 2> works;
  int width;
  int height;
};

template <class T>
bool Send(int pipe, const T& value) {
  return write(pipe, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

// False covers a closed pipe, an error and a short read alike, as none of them returns the full
// size.
template <class T>
bool Receive(int pipe, T& value) {
  return read(pipe, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

/// The loops' process: one picture of each loop for every byte it reads, until the game's side closes.
void DrawWhenAsked(int orders, int answers) {
  Order order{};
  if (!Receive(orders, order)) return;
  const BareLoop whole(order.works[0], order.width, order.height);
  const BareLoop part(order.works[1], order.width, order.height);
  for (char ask = 0; Receive(orders, ask);) {
    std::array<double, 2> taken{};
    for (std::size_t loop = 0; loop < taken.size(); ++loop) {
      const auto start = std::chrono::steady_clock::now();
      (loop == 0 ? whole : part).Draw();
      // BareLoop::Draw ends with glFinish, so this span includes the GPU's work and not just the
      // submission.
      taken.at(loop) = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (!Send(answers, taken)) return;
  }
}

/// The draws are shared between the two passes as the triangles are.
int ShadowDraws(const RenderStats& work) {
  // The leading 1.0 makes this floating-point, which keeps the fraction and avoids an integer
  // product: 100 draws with 3000 shadow and 9000 other triangles give 25.
  return RoundToInt(1.0 * work.draws * work.shadowTriangles / (work.triangles + work.shadowTriangles));
}

}  // namespace

BareLoop::Sheet::Sheet(int triangles, int draws) : triangles(triangles), draws(draws) {
  // Two triangles fill a square, and the count is rounded up to a full grid: 10 triangles need 3
  // by 3 squares, which hold 18, of which Draw uses the first 10.
  const auto cells = static_cast<std::uint32_t>(std::ceil(std::sqrt(triangles / 2.0)));
  const std::uint32_t side = cells + 1;
  std::vector<Vec3> points;
  std::vector<std::uint32_t> corners;
  for (std::uint32_t at = 0; at < side * side; ++at) {
    const glm::uvec2 cell{at % side, at / side};
    points.emplace_back(Vec2(cell) * 2.0F / static_cast<float>(cells) - 1.0F, 0);
    if (cell.x == cells || cell.y == cells) continue;
    corners.insert(corners.end(), {at, at + side, at + 1, at + 1, at + side, at + side + 1});
  }
  // The vertex array records the index buffer and attribute layout set after it, so it is bound
  // first.
  glBindVertexArray(vertexArray);
  gl::Upload<Vec3>(GL_ARRAY_BUFFER, vertices, points, GL_STATIC_DRAW);
  gl::Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, corners, GL_STATIC_DRAW);
  gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vec3), 0);
}

void BareLoop::Sheet::Draw() const {
  glBindVertexArray(vertexArray);
  // Multiplying by 3 last keeps the cuts between whole triangles, and the integer division spreads
  // the remainder: 10 triangles in 4 draws start at triangles 0, 2, 5 and 7.
  const auto firstCorner = [&](int draw) { return triangles * draw / draws * 3; };
  for (int draw = 0; draw < draws; ++draw) {
    glDrawElements(GL_TRIANGLES, firstCorner(draw + 1) - firstCorner(draw), GL_UNSIGNED_INT,
                   gl::BufferOffset(firstCorner(draw) * sizeof(std::uint32_t)));
  }
}

BareLoop::BareLoop(const RenderStats& work, int width, int height)
    : casters(work.shadowTriangles, ShadowDraws(work)),
      seen(work.triangles, work.draws - ShadowDraws(work)),
      surface(width, height),
      depthProgram("bare depth", depthSource),
      litProgram("bare light", litSource),
      picture(std::make_shared<Texture>(pictureSide, pictureSide, Color32::From(Colors::white))) {
  gl::MakeShadowMap(shadowMap, shadowBuffer);
  if (!litProgram.Use()) return;
  glUniform1i(litProgram.Uniform("shadowMap"), shadowUnit);
  glUniform1i(litProgram.Uniform("picture"), pictureUnit);
}

void BareLoop::Draw() const {
  gl::Apply({.testsDepth = true, .writesDepth = true});
  // The shadow map must not stay bound for sampling while it is being drawn into, which OpenGL
  // leaves undefined.
  gl::BindTexture(shadowUnit, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowBuffer);
  glViewport(0, 0, gl::shadowMapSize, gl::shadowMapSize);
  gl::ClearDepth();
  if (depthProgram.Use()) casters.Draw();

  surface.BindSmoothed();
  gl::Clear(Colors::black);
  gl::BindTexture(shadowUnit, shadowMap);
  gl::Bind(pictureUnit, *picture, gl::TextureUse::Surface);
  if (litProgram.Use()) seen.Draw();
  // The driver's own resolve, where the game may resolve with a program of its own.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.flat.framebuffer);
  glBlitFramebuffer(0, 0, surface.flat.width, surface.flat.height, 0, 0, surface.flat.width, surface.flat.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFinish();
}

BareLoops::BareLoops() {
  std::array<int, 2> orders{};
  std::array<int, 2> answers{};
  if (pipe(orders.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("No pipe for the bare loops");
  // Output still buffered here would be copied into the child and could be written twice.
  std::fflush(nullptr);
  loops = fork();
  if (loops == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A write end left open in the child would keep its own read from ever seeing the pipe close.
    close(orders[1]);
    close(answers[0]);
    DrawWhenAsked(orders[0], answers[1]);
    _exit(EXIT_SUCCESS);  // Nothing of the bench's own state is this process's to tidy.
  }
  close(orders[0]);
  close(answers[1]);
  toLoops = orders[1];
  fromLoops = answers[0];
}

BareLoops::~BareLoops() {
  // Closing comes first: it ends the child's loop, without which waitpid would wait forever.
  close(toLoops);
  close(fromLoops);
  if (loops > 0) waitpid(loops, nullptr, 0);
}

void BareLoops::Prepare(const std::array<RenderStats, 2>& works, int width, int height) {
  if (!Send(toLoops, Order{works, width, height})) throw std::runtime_error("The bare loops are gone");
}

std::array<double, 2> BareLoops::Draw() {
  std::array<double, 2> taken{};
  if (!Send(toLoops, '+') || !Receive(fromLoops, taken)) throw std::runtime_error("The bare loops are gone");
  return taken;
}

}  // namespace sorvane
