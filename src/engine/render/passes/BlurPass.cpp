/*
 * Shrinks a copy of the surface, smears it sideways and upright between two small pictures, twice
 * with the second reach doubled, and draws it back over the surface with a zero step.
 */
#include "engine/render/passes/BlurPass.h"

#include "engine/render/RenderStats.h"

namespace sorvane {
namespace {

constexpr int shrink = 4;
constexpr int sourceUnit = 1;

/// Of the picture's height.
constexpr float radius = 0.004F;

}  // namespace

void BlurPass::Apply(const gl::Surface& surface) {
  const int width = std::max(surface.flat.width / shrink, 1);
  const int height = std::max(surface.flat.height / shrink, 1);
  if (!small || small->width != width || small->height != height) {
    small.emplace(width, height);
    scratch.emplace(width, height);
  }
  surface.Resolve();
  gl::Blit(surface.flat.framebuffer, surface.flat.width, surface.flat.height, small->framebuffer, width, height);
  if (program.Use()) {
    glBindVertexArray(noVertices);
    gl::Apply({});
    for (const float reach : {radius, 2 * radius}) {
      scratch->Bind();
      // The sideways step is scaled by height over width so that both directions cover equal
      // pixels: on a small picture of 400 by 200, 0.004 of the height is 0.8 pixels, which is
      // 0.002 of the width.
      Smear(*small, {reach * static_cast<float>(height) / static_cast<float>(width), 0});
      small->Bind();
      Smear(*scratch, {0, reach});
    }
    surface.BindSmoothed();
    Smear(*small, {});
  }
}

void BlurPass::Smear(const gl::FlatSurface& source, const Vec2& step) const {
  gl::BindTexture(sourceUnit, source.texture);
  glUniform1i(program.Uniform("source"), sourceUnit);
  glUniform2f(program.Uniform("stride"), step.x, step.y);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++RenderStats::Last().draws;
}

}  // namespace sorvane
