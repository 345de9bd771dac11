/*
 * Gathers the graphics of canvases and labels into one mesh and draws it when flushed, run by run,
 * each with its own program, picture and scissor rectangle. Begin sets the matrix and pixel size
 * that adding uses to clip and flushing uses to draw, so it comes first, and whatever was added
 * under an earlier view has to be flushed before it. Opacity and clip are handed down the node
 * tree by value, so what a node narrows reaches its descendants and not its siblings. The glyph
 * texture is brought up to date during a flush, after the graphics have been built.
 */
#include "engine/render/passes/InterfacePass.h"

#include <algorithm>
#include <bit>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Custody.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace sorvane {
namespace {

constexpr int pictureUnit = 1;
constexpr int glyphUnit = 2;

/// The glyph texture's rows at the least.
constexpr int fewestGlyphRows = 64;

/// Text may spill out of its rectangle by an outline, a shadow or a descender.
constexpr float spillPixels = 64;

}  // namespace

InterfacePass::InterfacePass() {
  using Vertex = UiMesh::Vertex;
  // The vertex array remembers these layouts together with the buffer, so Flush only has to bind
  // it and refill that buffer. They must match the fields of UiMesh::Vertex.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  gl::SetAttribute(3, 1, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, glyphEdge));
}

void InterfacePass::Begin(const Mat4& newViewProjection, const Vec2& newPixelSize) {
  viewProjection = newViewProjection;
  pixelSize = newPixelSize;
}

void InterfacePass::Add(const Canvas& canvas) {
  SetDepthTest(canvas.mode != Canvas::Mode::Overlay && !canvas.alwaysOnTop);
  AddSubtree(*canvas.node, 1, {{}, pixelSize});
}

void InterfacePass::Add(const Graphic& label) {
  SetDepthTest(true);
  AddGraphic(label, 1, {{}, pixelSize});
}

void InterfacePass::SetDepthTest(bool test) {
  // The gathered mesh is drawn with a single depth setting, so what was added under the old one
  // has to go out first.
  if (test != testsDepth) Flush();
  testsDepth = test;
}

void InterfacePass::AddSubtree(const Node& node, float opacity, Rect clip) {
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
  if (group && group->Enabled()) opacity *= Clamp01(group->opacity);
  if (opacity <= 0 || clip.Empty()) return;

  if (const Ref<UiRect> rect = node.Get<UiRect>()) {
    const Ref<Graphic> graphic = node.Get<Graphic>();
    if (graphic && graphic->Enabled()) AddGraphic(*graphic, opacity, clip);
    const Ref<RectMask> mask = node.Get<RectMask>();
    // Narrowed only after the node's own graphic was added, so a mask clips its children and not
    // itself.
    if (mask && mask->Enabled()) clip = clip.Intersection(InPixels(node, rect->Area()));
  }
  for (const auto& child : node.OwnedChildren()) {
    // A child with a canvas of its own is left out with everything beneath it, since Add takes
    // each canvas as a root.
    if (child->ActiveSelf() && !child->Get<Canvas>()) AddSubtree(*child, opacity, clip);
  }
}

void InterfacePass::AddGraphic(const Graphic& graphic, float opacity, const Rect& clip) {
  const Rect area = graphic.Area();
  const Rect pixels = InPixels(*graphic.node, area);
  // With a clip that starts at 0, a graphic that ends at -50 is still built, as its spill reaches
  // 14.
  if (graphic.color.a <= 0 || clip.Intersection({pixels.min - spillPixels, pixels.max + spillPixels}).Empty()) return;

  const bool tinted = graphic.material && graphic.material->HasProperty("_Color");
  const Color tint = tinted ? graphic.material->GetColor("_Color") : Colors::white;
  mesh.Place(graphic.node->LocalToWorld(), tint.WithAlpha(tint.a * opacity), clip);
  graphic.Build(mesh, area);
}

Rect InterfacePass::InPixels(const Node& node, const Rect& area) const {
  const Mat4 matrix = viewProjection * node.LocalToWorld();
  Rect pixels{Vec2{unlimited}, Vec2{-unlimited}};
  for (const Vec2& corner : area.Corners()) {
    const Vec4 projected = matrix * Vec4{corner, 0, 1};
    // A corner level with or behind the camera has no usable place on the screen, so the whole
    // screen is answered: a mask then clips too little rather than hiding what should show.
    if (projected.w <= 0) return {{}, pixelSize};
    pixels.Include((Vec2(projected) / projected.w * 0.5F + 0.5F) * pixelSize);
  }
  return pixels;
}

void InterfacePass::UploadGlyphs() {
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (atlas.UsedRows() > glyphRows) {
    // 10 rows in use give a texture of 64, and 65 give 128. Storage made by glTexStorage2D can't
    // be resized, so growing means a new texture.
    glyphRows = std::max(static_cast<int>(std::bit_ceil(static_cast<unsigned>(atlas.UsedRows()))), fewestGlyphRows);
    glyphs.emplace(gl::Name::Kind::Texture);
    gl::BindTexture(glyphUnit, *glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, glyphRows);
    gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The new texture holds no glyphs yet, so the upload below must not be skipped.
    glyphRevision = -1;
  }
  gl::BindTexture(glyphUnit, *glyphs);
  if (std::exchange(glyphRevision, atlas.Revision()) == atlas.Revision()) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::side, atlas.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
}

bool InterfacePass::UseProgramFor(const UiMesh::Run& run) const {
  const bool plain = run.texture == Texture::White().get();
  const gl::Program& program = run.hasGlyphs ? glyphProgram : (plain ? plainProgram : pictureProgram);
  if (!program.Use()) return false;

  glUniform1i(program.Uniform("picture"), pictureUnit);
  glUniform1i(program.Uniform("glyphs"), glyphUnit);
  glUniform1f(program.Uniform("distancePerUv"), GlyphAtlas::side / (2.0F * GlyphAtlas::reach));
  glUniform1f(program.Uniform("glyphRowsScale"), static_cast<float>(GlyphAtlas::side / glyphRows));
  glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
  return true;
}

void InterfacePass::Flush() {
  // Taking the mesh leaves an empty one behind, so nothing is drawn twice when flushes follow each
  // other.
  const UiMesh drawn = std::exchange(mesh, {});
  if (drawn.Vertices().empty()) return;

  glBindVertexArray(vertexArray);
  gl::Upload<UiMesh::Vertex>(GL_ARRAY_BUFFER, vertices, drawn.Vertices(), GL_STREAM_DRAW);
  gl::Apply({.blend = Shader::Blend::Alpha, .premultiplied = true, .testsDepth = testsDepth});
  UploadGlyphs();

  std::vector<const Texture*> pictures;
  for (const UiMesh::Run& run : drawn.Runs()) {
    if (run.texture) pictures.push_back(run.texture);
  }
  gl::Prepare(pictures, gl::TextureUse::Interface);
  for (const UiMesh::Run& run : drawn.Runs()) {
    if (!UseProgramFor(run)) continue;
    gl::Bind(pictureUnit, run.texture ? *run.texture : *Texture::White(), gl::TextureUse::Interface);
    const glm::ivec2 corner = glm::round(run.clip.min);
    // The edges are rounded, not the size, so clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, a width of 11.
    const glm::ivec2 size = glm::ivec2(glm::round(run.clip.max)) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    // The scissor would otherwise also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    gl::Custody::Renderer().Drew(run.count / 3);
    ++RenderStats::Last().draws;
    RenderStats::Last().triangles += run.count / 3;
  }
  gl::DropPrepared(gl::TextureUse::Interface);
}

}  // namespace sorvane
