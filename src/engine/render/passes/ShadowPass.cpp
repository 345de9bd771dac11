#include "engine/render/passes/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/MaterialProgram.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"

namespace sorvane {
namespace {

/// The shaders fade shadows out toward the map's rim, so the map reaches that much further than the view.
constexpr float rimAllowance = 1.08F;

/// The map's width changes in steps of this ratio, so that shadows do not crawl while the camera moves.
constexpr float widthStep = 1.15F;

/// How many draws a caster must stay where it is to join the map of still casters.
constexpr int stillDrawsNeeded = 30;

/// Texels around a moving caster's box that are copied back with it, for the rounding at its edges.
constexpr int patchMargin = 2;

constexpr float slopeBias = 2;
constexpr float constantBias = 2;

void Copy(GLuint from, GLuint to, glm::ivec2 low, glm::ivec2 high) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

/// Where a caster may draw. A skinned one's box is a guess from one of its bones, so it is given room for the rest.
Bounds PlaceOf(const Renderer& renderer, bool skinned) {
  constexpr float limbRoom = 0.3F;
  Bounds place = renderer.WorldBounds();
  if (skinned) place = {place.min - limbRoom, place.max + limbRoom};
  return place;
}

bool CastsShadow(const Renderer& renderer, std::size_t slot) {
  const Material* material = slot < renderer.materials.size() ? renderer.materials[slot].get() : nullptr;
  return material && material->GetShader() && material->GetShader()->castsShadow;
}

/// Neighbouring sub-meshes that all cast a shadow are one item.
void AddCaster(const Renderer& renderer, std::vector<DrawItem>& items) {
  DrawItem item = DrawItem::For(renderer);
  item.receivesShadows = false;
  const std::size_t slots = renderer.mesh->subMeshes.size();
  for (std::size_t slot = 0; slot < slots; ++slot) {
    if (!CastsShadow(renderer, slot)) continue;
    item.firstSlot = static_cast<int>(slot);
    while (slot < slots && CastsShadow(renderer, slot)) ++slot;
    item.slotCount = static_cast<int>(slot) - item.firstSlot;
    items.push_back(item);
  }
}

}  // namespace

ShadowPass::ShadowPass() {
  gl::MakeShadowMap(map, framebuffer);
  gl::MakeShadowMap(stillMap, stillFramebuffer);
}

ShadowPass::Result ShadowPass::Draw(const Camera& camera, const Sun& sun, MeshBatcher& batcher) {
  if (sun.shadowBounds.Empty()) return {};
  const Mat4 view = Compose({}, glm::conjugate(sun.node->Rotation()));
  Bounds seen;
  for (const Vec3& corner : Frustum(camera.Projection() * camera.View()).Overlap(sun.shadowBounds)) {
    seen.Include(TransformPoint(view, corner));
  }
  const float needed = std::max(seen.Size().x, seen.Size().y) * rimAllowance;
  if (seen.Empty() || needed <= 0) return {};

  const float width = std::pow(widthStep, std::ceil(std::log(needed) / std::log(widthStep)));
  const float texel = width / gl::shadowMapSize;
  const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - width / 2;
  const Bounds all = sun.shadowBounds.Transformed(view);
  const float nearest = all.min.z - all.Size().z / 2;
  const Mat4 viewProjection = glm::orthoLH_NO(low.x, low.x + width, low.y, low.y + width, nearest, all.max.z) * view;

  DrawCasters(viewProjection, camera.layers, batcher);
  return {Compose(Vec3{0.5F}, noRotation, Vec3{0.5F}) * viewProjection, texel};
}

void ShadowPass::DrawCasters(const Mat4& viewProjection, LayerMask layers, MeshBatcher& batcher) {
  ++mapDraws;
  const Frustum frustum(viewProjection);
  std::vector<DrawItem> still;
  std::vector<DrawItem> moving;
  std::vector<Bounds> movingPlaces;
  StillView view{.viewProjection = viewProjection};
  for (const Renderer* renderer : ActiveSet<Renderer>::All()) {
    const bool shown = renderer->mesh && (layers & MaskOf(renderer->node->Layer()));
    if (!shown || !renderer->castsShadows || !frustum.Touches(renderer->WorldBounds())) continue;
    const bool skinned = DrawItem::For(*renderer).skin != nullptr;
    if (!StandsStill(*renderer, skinned)) {
      AddCaster(*renderer, moving);
      movingPlaces.push_back(PlaceOf(*renderer, skinned));
      continue;
    }
    const std::size_t first = still.size();
    AddCaster(*renderer, still);
    for (std::size_t added = first; added < still.size(); ++added) {
      const DrawItem& item = still[added];
      view.casters.push_back(
          {renderer, item.mesh, item.mesh->Revision(), item.firstSlot, item.slotCount, *item.matrix});
    }
  }
  std::erase_if(motions, [&](const auto& entry) { return entry.second.lastDraw != mapDraws; });
  joinedParts.Join(moving);

  gl::BindTexture(gl::shadowUnit, 0);
  mapInUse = map;
  if (view != kept) {
    // A change is drawn straight into the map until it has held for two draws, so that a camera on the move or two
    // cameras taking turns do not pay for keeping a map that is never used again.
    if (view != lastUnkept) {
      moving.insert(moving.end(), still.begin(), still.end());
      DrawInto(framebuffer, viewProjection, moving, true, batcher);
      mapFollowsStill = false;
      lastUnkept = std::move(view);
      return;
    }
    keptWork = DrawInto(stillFramebuffer, viewProjection, still, true, batcher);
    mapFollowsStill = false;
    kept = std::move(view);
    lastUnkept = {};
  } else {
    RenderStats::Last().keptShadowTriangles += keptWork.shadowTriangles;
    RenderStats::Last().keptShadowDraws += keptWork.draws;
  }
  if (moving.empty()) {
    mapInUse = stillMap;
    return;
  }
  DrawMoving(viewProjection, movingPlaces, moving, batcher);
}

void ShadowPass::DrawMoving(const Mat4& viewProjection, const std::vector<Bounds>& places,
                            std::vector<DrawItem>& moving, MeshBatcher& batcher) {
  gl::Apply({.testsDepth = true, .writesDepth = true});
  if (!mapFollowsStill) {
    Copy(stillFramebuffer, framebuffer, {0, 0}, glm::ivec2{gl::shadowMapSize});
    mapFollowsStill = true;
  } else {
    for (const Patch& patch : covered) Copy(stillFramebuffer, framebuffer, patch.low, patch.high);
  }

  covered.clear();
  const Vec2 texelsPerUnit{gl::shadowMapSize / 2.0F};
  for (const Bounds& place : places) {
    const Bounds onMap = place.Transformed(viewProjection);
    Patch patch{glm::clamp(glm::ivec2(glm::floor((Vec2(onMap.min) + 1.0F) * texelsPerUnit)) - patchMargin, 0,
                           gl::shadowMapSize),
                glm::clamp(glm::ivec2(glm::ceil((Vec2(onMap.max) + 1.0F) * texelsPerUnit)) + patchMargin, 0,
                           gl::shadowMapSize)};
    if (patch.low.x >= patch.high.x || patch.low.y >= patch.high.y) continue;
    // The parts of one figure overlap: copied as one, no texel is copied twice.
    for (auto other = covered.begin(); other != covered.end();) {
      if (glm::all(glm::lessThan(patch.low, other->high)) && glm::all(glm::lessThan(other->low, patch.high))) {
        patch = {glm::min(patch.low, other->low), glm::max(patch.high, other->high)};
        covered.erase(other);
        other = covered.begin();
      } else {
        ++other;
      }
    }
    covered.push_back(patch);
  }
  DrawInto(framebuffer, viewProjection, moving, false, batcher);
}

bool ShadowPass::StandsStill(const Renderer& renderer, bool skinned) {
  Motion& motion = motions[&renderer];
  const Mat4& matrix = renderer.node->LocalToWorld();
  motion.stillDraws = matrix == motion.matrix ? motion.stillDraws + 1 : 0;
  motion.matrix = matrix;
  motion.lastDraw = mapDraws;
  return !skinned && motion.stillDraws >= stillDrawsNeeded;
}

RenderStats ShadowPass::DrawInto(GLuint target, const Mat4& viewProjection, std::vector<DrawItem>& items, bool clears,
                                 MeshBatcher& batcher) const {
  const RenderStats before = RenderStats::Last();
  std::ranges::sort(items, {}, &DrawItem::BatchKey);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, gl::shadowMapSize, gl::shadowMapSize);
  if (clears) gl::ClearDepth();
  gl::Apply({.testsDepth = true, .writesDepth = true});
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(slopeBias, constantBias);
  for (const Batch batch : BatchesOf(items)) {
    const gl::Program& program = batch.front().skin ? skinned : rigid;
    if (!program.Use()) continue;
    glUniformMatrix4fv(program.Uniform("sunViewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    RenderStats::Last().shadowTriangles += batcher.Draw(batch, program.Uniform("boneCount"));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return {.draws = RenderStats::Last().draws - before.draws,
          .shadowTriangles = RenderStats::Last().shadowTriangles - before.shadowTriangles};
}

}  // namespace sorvane
