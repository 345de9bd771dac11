#include "engine/render/passes/ScenePass.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <unordered_set>

#include "engine/render/Billboards.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/MaterialProgram.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label3D.h"
#include "engine/ui/Canvas.h"

namespace sorvane {
namespace {

/// The uniform block "View" of "Surface.glsl".
struct ViewBlock {
  Mat4 viewProjection;
  Mat4 shadowMatrix;
  Vec4 cameraPosition;
  Vec4 toSun;
  Vec4 sunLight;
  Vec4 skyLight;
  Vec4 groundLight;
  Vec4 toFill;
  Vec4 fillLight;
  Vec4 hazeLight;
  Vec4 hazeRange;
};

/// The shaders' clock starts again before a float grows too coarse to animate with.
constexpr double shaderClockPeriod = 3600;

/// In pixels: a texel of the shadow map wider than this on the screen shows as a step along a shadow's edge.
constexpr float widestUnseenStep = 3;

/// Nearer than this, as the figures' shaders also count it, a shadow's edge runs along a figure at so low an angle that
/// its steps stretch across her whatever a texel's size on the screen.
constexpr float seenClose = 10;

/// After everything that the world's own shaders ask for.
constexpr int onTopQueue = 100000;

/// Something see-through: a mesh, or else a canvas or label.
struct Layered {
  int queue = 0;
  float depth = 0;
  DrawItem item;
  const Canvas* canvas = nullptr;
  const Label3D* label = nullptr;
};

/// What a camera sees.
class View {
 public:
  explicit View(const Camera& camera)
      : camera(camera),
        frustum(camera.Projection() * camera.View()),
        eye(camera.node->Position()),
        ahead(camera.node->Forward()) {
    for (const Renderer* renderer : ActiveSet<Renderer>::All()) Add(*renderer);
    for (const Billboards* billboards : ActiveSet<Billboards>::All()) Add(*billboards);
    for (const Canvas* canvas : ActiveSet<Canvas>::All()) Add(*canvas);
    for (const Label3D* label : ActiveSet<Label3D>::All()) {
      if (Sees(*label)) layered.push_back({.depth = DepthOf(label->node->Position()), .label = label});
    }
    std::ranges::stable_sort(layered, {}, [](const Layered& thing) { return std::pair(thing.queue, -thing.depth); });
  }

  std::vector<DrawItem> opaque;
  std::vector<Layered> layered;

 private:
  bool Sees(const Component& component) const { return (camera.layers & MaskOf(component.node->Layer())) != 0; }
  float DepthOf(const Vec3& point) const { return dot(point - eye, ahead); }

  void Add(DrawItem item, const Bounds& bounds) {
    if (!item.material || !item.material->GetShader() || item.mesh->subMeshes[item.firstSlot].empty()) return;
    const Shader& shader = *item.material->GetShader();
    item.depth = DepthOf(bounds.Center());
    item.nearest = item.depth - length(bounds.Size()) / 2;
    if (shader.blend == Shader::Blend::Opaque) {
      item.depth += length(bounds.Size()) / 2;  // The ground comes last, when most of it is covered.
      opaque.push_back(item);
    } else {
      // What lies flat under everything else needs no order; sorted by their size, equal meshes make one batch.
      const bool underlay = shader.queue < 0;
      layered.push_back({shader.queue, underlay ? length(item.mesh->GetBounds().Size()) : item.depth, item});
    }
  }

  void Add(const Renderer& renderer) {
    if (!renderer.mesh || !Sees(renderer)) return;
    const Bounds bounds = renderer.WorldBounds();
    if (!frustum.Touches(bounds)) return;
    DrawItem item = DrawItem::For(renderer);
    for (std::size_t slot = 0; slot < std::min(renderer.materials.size(), renderer.mesh->subMeshes.size()); ++slot) {
      item.firstSlot = static_cast<int>(slot);
      item.material = renderer.materials[slot].get();
      Add(item, bounds);
    }
  }

  void Add(const Billboards& billboards) {
    static const Mat4 inPlace{1};
    if (!Sees(billboards)) return;
    Mesh& mesh = built.emplace_back();
    mesh.subMeshes.resize(1);
    billboards.Build(camera, mesh);
    if (!frustum.Touches(mesh.GetBounds())) return;
    Add({.mesh = &mesh, .material = billboards.material.get(), .matrix = &inPlace}, mesh.GetBounds());
  }

  void Add(const Canvas& canvas) {
    if (canvas.mode == Canvas::Mode::Overlay) return;
    const bool inWorld = canvas.mode == Canvas::Mode::World;
    if (inWorld ? !Sees(canvas) : canvas.Viewer().Get() != &camera) return;
    const int queue = canvas.order + (inWorld && canvas.alwaysOnTop ? onTopQueue : 0);
    layered.push_back({.queue = queue, .depth = DepthOf(canvas.node->Position()), .canvas = &canvas});
  }

  const Camera& camera;
  Frustum frustum;
  Vec3 eye;
  Vec3 ahead;
  std::deque<Mesh> built;
};

/// Sets the pictures of what the view shows decoding, so that they are ready when drawn.
void PrepareTextures(const std::vector<DrawItem>& opaque, const std::vector<Layered>& layered) {
  std::vector<const Texture*> textures;
  std::unordered_set<const Material*> looks;
  const auto add = [&](const DrawItem& item) {
    if (!looks.insert(item.material).second) return;
    const Material& material = *item.material;
    for (const Shader::Property& property : material.GetShader()->properties) {
      if (property.kind != Shader::Kind::Texture) continue;
      if (const Texture* texture = material.GetTexture(property.name).get()) textures.push_back(texture);
    }
  };
  std::ranges::for_each(opaque, add);
  for (const Layered& thing : layered) {
    if (thing.item.mesh) add(thing.item);
  }
  gl::Prepare(textures, gl::TextureUse::Surface);
}

const Sun* SunFor(const Camera& camera) {
  const auto& suns = ActiveSet<Sun>::All();
  const auto seen =
      std::ranges::find_if(suns, [&](const Sun* sun) { return camera.layers & MaskOf(sun->node->Layer()); });
  if (seen != suns.end()) return *seen;
  return suns.empty() ? nullptr : suns.front();
}

}  // namespace

void ScenePass::Draw(const Camera& camera, const gl::Surface& surface, InterfacePass& interfacePass) {
  viewer = &camera;
  View view(camera);
  PrepareTextures(view.opaque, view.layered);
  SetView(camera, std::ranges::any_of(view.opaque, &DrawItem::receivesShadows));
  surface.BindSmoothed();
  camera.clearsColor ? gl::Clear(camera.clearColor) : gl::ClearDepth();
  DrawOpaque(view.opaque);

  std::vector<DrawItem> meshes;
  const auto drawMeshes = [&] {
    if (!meshes.empty()) interfacePass.Flush();
    for (const Batch batch : BatchesOf(meshes)) DrawBatch(batch);
    meshes.clear();
  };
  interfacePass.Begin(camera.Projection() * camera.View(), camera.PixelSize());
  for (const Layered& thing : view.layered) {
    if (thing.item.mesh) {
      meshes.push_back(thing.item);
      continue;
    }
    drawMeshes();
    thing.canvas ? interfacePass.Add(*thing.canvas) : interfacePass.Add(*thing.label);
  }
  drawMeshes();
  interfacePass.Flush();
  gl::DropPrepared(gl::TextureUse::Surface);
}

void ScenePass::SetView(const Camera& camera, bool anythingToShade) {
  ViewBlock block{.viewProjection = camera.Projection() * camera.View(),
                  .cameraPosition = {camera.node->Position(), std::fmod(Time::Elapsed(), shaderClockPeriod)},
                  .toSun = {worldUp, 0},
                  .skyLight = Vec4{1},
                  .groundLight = Vec4{1}};
  shadowTexel = 0;
  if (const Sun* sun = SunFor(camera)) {
    const ShadowPass::Result shadow = anythingToShade ? shadows.Draw(camera, *sun, batcher) : ShadowPass::Result{};
    shadowTexel = shadow.texelSize;
    block.shadowMatrix = shadow.worldToMap;
    block.toSun = {-sun->node->Forward(), shadow.texelSize};
    block.sunLight = gl::ToLinear(sun->color) * sun->intensity;
    block.skyLight = gl::ToLinear(sun->skyColor);
    block.groundLight = gl::ToLinear(sun->groundColor);
    block.toFill = {-Normalized(sun->fillDirection), 0};
    block.fillLight = gl::ToLinear(sun->fillColor);
    block.hazeLight = gl::ToLinear(sun->hazeColor);
    block.hazeRange = {sun->hazeStart, 1 / std::max(sun->hazeEnd - sun->hazeStart, pointTolerance), 0, 0};
  }
  gl::Upload<ViewBlock>(GL_UNIFORM_BUFFER, viewBuffer, {&block, 1}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, gl::viewBlock, viewBuffer);
  gl::BindTexture(gl::shadowUnit, shadows.Map());
}

void ScenePass::DrawOpaque(std::vector<DrawItem>& items) {
  joinedParts.Join(items);
  // Where two surfaces lie on each other the one drawn last shows. The keys hold the addresses of meshes and looks,
  // which change from run to run, so every tie is settled by the order in which the items came.
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, {},
                           [&](std::size_t index) { return std::pair(items[index].BatchKey(), items[index].depth); });
  std::vector<DrawItem> sorted;
  sorted.reserve(items.size());
  for (const std::size_t index : order) sorted.push_back(items[index]);
  std::vector<Batch> batches = BatchesOf(sorted);
  // Nearest first, by the nearest of each batch, so that the depth test spares the shading of what lies behind.
  std::ranges::sort(batches, {}, [&](Batch batch) {
    const DrawItem& front = batch.front();
    return std::tuple(front.material->GetShader()->queue, front.depth, front.firstSlot,
                      order[static_cast<std::size_t>(batch.data() - sorted.data())]);
  });
  for (const Batch batch : batches) DrawBatch(batch);
}

bool ScenePass::StepsShow(Batch batch) const {
  if (shadowTexel <= 0 || !batch.front().receivesShadows) return false;
  const float nearest = std::ranges::min(batch, {}, &DrawItem::nearest).nearest;
  return nearest < seenClose ||
         shadowTexel > widestUnseenStep * viewer->UnitsPerPixel(std::max(nearest, viewer->nearPlane));
}

void ScenePass::DrawBatch(Batch batch) {
  const DrawItem& item = batch.front();
  if (const auto* program =
          gl::MaterialProgram::Use(*item.material, item.skin != nullptr, item.receivesShadows, StepsShow(batch))) {
    RenderStats::Last().triangles += batcher.Draw(batch, program->BoneCountLocation());
  }
}

}  // namespace sorvane
