/*
 * Renders the catalogue's elements, or only the chosen categories, as one image. ShootFurniture
 * loads the catalogue editor and has Place turn each entry into a measured copy. Arrange then sets
 * the copies out in rows, and the daylight, floor, camera and image are all sized from the width
 * and depth that result. The bounds have to be taken before the rows are laid, since the layout
 * depends on them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Studio.h"
#include "authoring/editor/MaterialGenerator.h"
#include "content/shapes/Models.h"
#include "content/shapes/Shapes.h"
#include "content/street/Daylight.h"
#include "core/GlobalVariables.h"
#include "core/Lists.h"
#include "core/SceneNames.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "world/elements/ElementObject.h"

namespace sorvane {
namespace {

// The camera's downward tilt in degrees.
constexpr float pitch = 27;
constexpr float rowSpacing = 60;
constexpr float gap = 4.5F;
constexpr int sheetWidth = 2400;

// The bounds are those from before Arrange moves the node.
struct Exhibit {
  Ref<Node> node;
  Bounds bounds;
};

/// A copy of the entry as the catalogue editor shows it.
Exhibit Place(MaterialGenerator& editor, const ElementPtr& entry) {
  editor.SetHouseElement(entry);
  const Ref<Node> node = entry->refToModel->Clone();
  // Hidden only after cloning, so that the copy is still active while the original stays out of
  // the picture.
  entry->refToModel->SetActive(false);
  node->SetLocalEuler({0, entry->isHouseElement || entry->category == "Windows" ? -30 : 150, 0});
  Exhibit exhibit{node};
  for (const Ref<MeshRenderer>& part : node->Find("Model")->GetAllInSubtree<MeshRenderer>()) {
    if (part->mesh && part->node->Active() && part->node->name != "Shadow") exhibit.bounds.Include(part->WorldBounds());
  }
  return exhibit;
}

/// Sets the exhibits in centred rows about x = 0, the first row at z = 0; answers how many rows there are.
int Arrange(const std::vector<Exhibit>& exhibits, float width) {
  int rows = 0;
  for (auto first = exhibits.begin(); first != exhibits.end(); ++rows) {
    auto last = first;
    float used = 0;
    // The first exhibit of a row is taken whatever its width; otherwise one wider than the sheet
    // would leave the row empty and the loop without end.
    while (last != exhibits.end() && (last == first || used + last->bounds.Size().x + gap < width)) {
      used += (last++)->bounds.Size().x + gap;
    }
    // `used` holds one gap too many, which is taken off here. Widths 10 and 20 use 39, so the row
    // starts at -17.25, the second exhibit at -2.75, and the row ends at 17.25.
    for (float x = (gap - used) / 2; first != last; x += (first++)->bounds.Size().x + gap) {
      // Subtracting the bounds puts the left edge at x and the middle of the depth on the row's
      // line, wherever the model has its origin.
      first->node->SetLocalPosition({x - first->bounds.min.x, 0, -rows * rowSpacing - first->bounds.Center().z});
    }
  }
  return rows;
}

void ShootFurniture(Studio& studio) {
  Scene::Load(SceneNames::catalogueEditor);
  studio.engine.RunFrame();
  const Ref<MaterialGenerator> editor = Scene::FindFirst<MaterialGenerator>();
  const Ref<Node> root = Scene::Find("3DScene");
  for (const char* unwanted : {"Canvas", "Backdrop", "Sun"}) Scene::Find(unwanted)->SetActive(false);
  editor->mainCamera->SetEnabled(false);

  std::vector<Exhibit> exhibits;
  for (const auto& [category, entries] : GlobalVariables::dicOfListOfHouseElements) {
    // The first argument is the file, so categories are filtered only when more follow.
    if (studio.arguments.size() > 1 && !Holds(studio.arguments, category)) continue;
    for (const ElementPtr& entry : entries) exhibits.push_back(Place(*editor, entry));
  }
  // Grows with the root of the count, to let rows and columns grow together: 100 exhibits give a
  // width of 320.
  const float width = 32 * std::sqrt(static_cast<float>(exhibits.size()));
  const float depth = Arrange(exhibits, width) * rowSpacing;

  BuildDaylight(root, {{-width / 2, 0, -depth}, {width / 2, 25, rowSpacing}})->hazeEnd = 1e6F;
  AddMesh(root, "Floor", Shapes::Patch(Outlines::Circle(2000, 4)).Paint(Color::Hex(0xDDF0E6)), SceneryMaterial());

  // Seen at this tilt, the depth shrinks by the sine: 3 rows are 180 deep and about 82 high, plus
  // a margin of 8.
  const float height = depth * std::sin(Radians(pitch)) + 8;
  // Halfway between the first and the last row: with 3 rows z is -60, the line of the second.
  const Ref<Node> holder = AddMarker(root, "Holder", {0, 9, (rowSpacing - depth) / 2});
  holder->SetLocalEuler({pitch, 0, 0});
  const Ref<Camera> camera = holder->AddChild("Camera", -worldForward * 500.0F)->Add<Camera>();
  camera->orthographic = true;
  // The orthographic size is half of the height in view.
  camera->orthographicSize = height / 2;
  // The image keeps the proportions of the view: a width of 320 and a height of 89.7 give 2400 by
  // 663 pixels.
  Studio::Save(*studio.Shoot(sheetWidth, static_cast<int>(sheetWidth * height / (width + gap))),
               studio.arguments.at(0));
}

const StudioJob furniture("furniture", "FILE [CATEGORY...]: a sheet of the catalogue's elements", ShootFurniture);

}  // namespace
}  // namespace sorvane
