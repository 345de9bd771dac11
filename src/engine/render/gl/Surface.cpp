#include "engine/render/gl/Surface.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

#include "engine/platform/Window.h"

namespace sorvane::gl {
namespace {

constexpr int samples = 4;
constexpr int sourceUnit = 15;  ///< The last that every driver has, which nothing else binds.

/// In software the driver compiles the programs of its own copies between framebuffers anew in every process, and the
/// first copy of each kind takes as long as a frame. A program of ours is kept in its cache of compiled programs and
/// gives the same pixels, so there the pictures are copied by drawing.
bool CopiesByDrawing() {
  static const bool drawing = [] {
    Window::RequireContext();
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return DrawsInSoftware() && major * 10 + minor >= 31;  // Smoothed textures are read by programs from 3.1 on.
  }();
  return drawing;
}

/// They last as long as the process, as its one context does.
struct Copying {
  Program flat = Program::FromLibrary("Copy", {}, "310 es");
  Program smoothed = Program::FromLibrary("Copy", fmt::format("#define SAMPLES {}", samples), "310 es");
  Name noVertices{Name::Kind::VertexArray};
};

/// Onto the bound framebuffer, whose viewport is the picture's size.
void DrawCopy(bool smoothed, GLuint texture) {
  static const Copying copying;
  const Program& program = smoothed ? copying.smoothed : copying.flat;
  if (!program.Use()) return;
  glActiveTexture(GL_TEXTURE0 + sourceUnit);
  glBindTexture(smoothed ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D, texture);
  glUniform1i(program.Uniform("source"), sourceUnit);
  glBindVertexArray(copying.noVertices);
  Apply({});
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

FlatSurface::FlatSurface(int width, int height) : width(width), height(height) {
  BindTexture(0, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  Clear(Colors::clear);
}

void FlatSurface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

void FlatSurface::Show() const {
  if (!CopiesByDrawing()) {
    Blit(framebuffer, width, height, 0, width, height);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  DrawCopy(false, texture);
}

Surface::Surface(int width, int height)
    : flat(width, height), color(CopiesByDrawing() ? Name::Kind::Texture : Name::Kind::Renderbuffer) {
  BindSmoothed();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (CopiesByDrawing()) {
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color);
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color, 0);
  } else {
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  // Sixteen bits of depth part the nearest surfaces as twenty-four do in every view, and hold half as much.
  attach(depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
  Clear(Colors::clear);
}

Surface& Surface::Of(const RenderTexture& target) {
  if (!target.gpu.resource) target.gpu.resource = std::make_unique<Surface>(target.Width(), target.Height());
  return static_cast<Surface&>(*target.gpu.resource);
}

void Surface::BindSmoothed() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, flat.width, flat.height);
}

void Surface::Resolve() const {
  if (!CopiesByDrawing()) Blit(framebuffer, flat.width, flat.height, flat.framebuffer, flat.width, flat.height);
  flat.Bind();
  if (CopiesByDrawing()) DrawCopy(true, color);
}

TexturePtr Surface::Read() const {
  auto picture = std::make_shared<Texture>(flat.width, flat.height);
  flat.Bind();
  glReadPixels(0, 0, flat.width, flat.height, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
  return picture;
}

void Blit(GLuint from, int width, int height, GLuint to, int toWidth, int toHeight) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                    width == toWidth ? GL_NEAREST : GL_LINEAR);
}

}  // namespace sorvane::gl
