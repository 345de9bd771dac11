#include "engine/render/gl/Surface.h"

namespace sorvane::gl {
namespace {

constexpr int samples = 4;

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

Surface::Surface(int width, int height) : flat(width, height) {
  BindSmoothed();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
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
  Blit(framebuffer, flat.width, flat.height, flat.framebuffer, flat.width, flat.height);
  flat.Bind();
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
