/*
 * Builds the shop windows in widths of one to three cells. The opening is computed once and shared
 * by the hole in the wall, the frame and the glass. The stage and its mannequins, one per cell of
 * width, go under the model, with colliders of their own and an obstacle around the stage.
 */
#include <fmt/format.h>

#include "content/building/BuildingPlan.h"
#include "content/furniture/Categories.h"
#include "content/furniture/Finishes.h"
#include "content/furniture/WallElementModel.h"
#include "content/people/People.h"
#include "content/shapes/Models.h"
#include "engine/physics/Collider.h"
#include "simulation/racks/FashionWindowManager.h"

namespace sorvane {
namespace {

using namespace Finishes;
using namespace Ornaments;
using namespace Shapes;

constexpr float stageY = 2.2F;
constexpr float stageDepth = 8.6F;
constexpr float mannequinScale = 0.8F;

Shape Stage(float half) {
  const auto step = [&](float inset, float height) {
    // The lower step is 1.6 high and the inset upper one ends at stageY, where the mannequins
    // stand.
    return Slab(Outlines::RoundedRectangle(Vec2{2 * half, stageDepth} - 2 * inset, 1.6F), height, 0.2F)
        .Move({0, 0, 0.8F + stageDepth / 2});
  };
  return Accent(step(0, stageY - 0.6F)) + Main(step(0.35F, stageY));
}

/// The frame and the awning, which go with the wall.
Shape Front(const Outline& opening, int width) {
  const float half = width * Measures::cell / 2;
  // A negative inset widens the outline by 0.4, so the frame overlaps the edge of the hole.
  Shape front = Main(Frame(Outlines::Inset(opening, -0.4F), 0.7F, 2));
  front += Striped(Awning({2 * half - 0.6F, 2, 3.4F}, width * 4 + 1)).Move({0, 19.2F, -0.8F});
  return front += Accent(Drape({2.6F, 15}, 2, 0.6F).Move({2 - half, stageY, 1.5F}).Mirror());
}

void AddMannequins(const WallElementModel& window, int count) {
  for (int index = 0; index < count; ++index) {
    // Centres the row: two stand at -4.3 and 4.3, three at -8.6, 0 and 8.6. Dividing by 2.0F
    // matters, as whole numbers would push a pair off centre.
    const float x = (index - (count - 1) / 2.0F) * 8.6F;
    const Ref<Node> mannequin = BuildMannequin(window.model, fmt::format("Mannequin{}", index));
    mannequin->SetLocalPosition(window.Placed(Vec3{x, stageY, 0.8F + stageDepth / 2}));
    mannequin->SetLocalEuler({0, x * 2, 0});
    mannequin->SetLocalScale(Vec3{mannequinScale});
    mannequin->SetLayerOfSubtree(Layers::clothes);
    // Measured in the mannequin's own space, with the box standing on its feet.
    mannequin->Add<BoxCollider>(Vec3{5, 15, 4}, Vec3{0, 7.5F, 0});
  }
}

void AddFashionWindow(const Ref<Node>& category, std::string name, int width) {
  const float half = width * Measures::cell / 2;
  Outline opening = Outlines::RoundedRectangle({2 * half - 2, 14.6F}, 0);
  // The outline is centred on 0, so this lifts it to between 2.8 and 17.4, just above the stage.
  for (Vec2& point : opening) point.y += 10.1F;

  WallElementModel window(category, std::move(name), width, opening, WallElementModel::Reach::Floor);
  window.inspector->onlyOnOuterWall = true;
  window.inspector->isWindow = true;
  window.AddFrame(Front(opening, width), false);
  AddMesh(window.standing, "Glass", window.Placed(Pane(Fill(opening))), GlassMaterial());

  const Shape stage = window.Placed(Stage(half - 0.3F));
  // The stage has only Main and Accent parts, so the first two materials are enough.
  const Ref<Node> node = AddMesh(window.model, "Stage", stage.ToMesh("Stage"), {Materials()[0], Materials()[1]});
  node->Add<BoxCollider>(stage.GetBounds());
  window.AddObstacle(stage.GetBounds());
  // Blocks the full width, unlike a door, which leaves a passage.
  window.Block(-half, half);
  AddMannequins(window, width);
  window.model->Add<FashionWindowManager>();
}

}  // namespace

void Categories::AddFashionWindows(const Ref<Node>& category) {
  AddFashionWindow(category, "SoloShowcase", 1);
  AddFashionWindow(category, "DuetShowcase", 2);
  AddFashionWindow(category, "GrandShowcase", 3);
}

}  // namespace sorvane
