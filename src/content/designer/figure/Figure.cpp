#include "content/designer/figure/Figure.h"

#include <algorithm>
#include "content/shapes/Shapes.h"

#include "content/Palette.h"
#include "content/designer/figure/Ornaments.h"
#include "content/designer/figure/Room.h"
#include "content/designer/figure/Slip.h"
#include "content/people/Hairdos.h"
#include "content/people/Head.h"
#include "content/people/Limbs.h"
#include "content/people/Physique.h"
#include "content/people/Pose.h"
#include "content/people/Torso.h"
#include "designer/DesignerScene.h"
#include "designer/interface/carousel/CardModel.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"

namespace sorvane::Kestrova {
namespace {

constexpr int partLayer = 8;
constexpr int accessoryLayer = 9;

/// From the people's units into the designer's, whose origin lies at this height of the body.
constexpr float figureScale = 0.048F;
constexpr float originHeight = 11;
/// Half the width of an accessory at the scale 1; it is placed at 3.
constexpr float ribbonSize = 0.011F;
constexpr float gemSize = 0.0038F;

constexpr Color thumbTint = Color::Hex(0xFFA9C2);

Vec3 AtHeight(float height) { return worldUp * ((height - originHeight) * figureScale); }

Ref<Node> InBodyUnits(const Ref<Node>& parent, std::string name) {
  Ref<Node> node = parent->AddChild(std::move(name), AtHeight(0));
  node->SetLocalScale(Vec3{figureScale});
  return node;
}

Ref<Node> Hidden(const Ref<Node>& parent, std::string name) {
  Ref<Node> node = parent->AddChild(std::move(name));
  node->SetActive(false);
  return node;
}

MaterialPtr Cloth(std::string name, const Color& color = Colors::white) {
  MaterialPtr cloth = Material::Make(std::move(name), "Cloth");
  cloth->SetColor("_Color", color);
  return cloth;
}

/// Accessories stay where they are pinned and are mirrored from sleeve to sleeve, so only her head moves, and her arms
/// are alike. Her hands hang far enough out that the widest skirt keeps clear of them, seen from any side.
Pose Modelling(float headYaw, float headRoll) {
  constexpr ArmPose arm{{3.8F, 9.6F, 0.3F}, {-0.6F, -0.2F, -1}, {0, 34, -12}};
  return {.head = {1, headYaw, headRoll},
          .ponytail = {0, 0, -headRoll},
          .leftArm = arm,
          .rightArm = arm,
          .leftFoot = {{0.3F, Rig::ankle.y, 0.35F}, {0, 4, 0}},
          .rightFoot = {{0.36F, Rig::ankle.y, -0.2F}, {0, 18, 0}}};
}

void Glance(const Skeleton& skeleton) {
  constexpr std::array moving = {Bone::Head, Bone::Ponytail};
  const std::vector<Key<Pose>> keys = {{0, Modelling(-4, 4)},  {3, Modelling(-6, 5)},   {4.5F, Modelling(10, -3)},
                                       {7, Modelling(12, -4)}, {8.5F, Modelling(0, 2)}, {11, Modelling(-4, 4)}};
  const ClipPtr clip = AnimationClip::Make("Glance", keys.back().time, true);
  const auto motion = [&keys](float time) { return PoseAt(keys, time); };
  Record(*clip, "", motion, moving);
  Strike(keys.front().value, skeleton.bones);
  skeleton.holder->Add<Animator>(StateMachine::Playing(clip));
}

void AddWoman(const Skeleton& skeleton) {
  constexpr Detail detail = Detail::Designer;
  SkinnedShape body = Limbs::LegsInShoes(detail);
  body += Torso::Skin(detail, [](float /*angle*/) { return Torso::waist; });
  body += Limbs::Arm(detail).Paired();

  skeleton.AddPart("Skin", body.ToMesh("Body"),
                   {SkinMaterial(Looks::shopGirlSkin), TrinketMaterial("ShoeTrim", Palette::gold, 0.8F),
                    TrinketMaterial("Shoe", Color::Hex(0xEE8FA9), 0.5F)});
  skeleton.AddPart("Head", HeadShape(detail).ToMesh("Head"),
                   {FaceMaterial({"Sweet", Color::Hex(0x4C93D9), Color::Hex(0xEC6A85)}, Looks::shopGirlSkin)});
  skeleton.AddPart("Hair", Hairdo(detail, {"TiedHigh1", "TopKnot1", "Swept1"}).ToMesh("Hair"),
                   {HairMaterial(Color::Hex(0x8A4B30))});

  // The shop's own thumbnails show their dresses on a tailor's dummy, so an exported one is taken on the same.
  const Ref<Node> dummy = AddThumbnailDummy(skeleton, detail);
  dummy->SetLayer(DesignerLayers::thumbnail);
  dummy->Get<Renderer>()->castsShadows = false;
}

/// A card shows a part's occlusion map as its picture, so the copy is laid out by the maps. It is framed by `bounds`.
MeshPtr ThumbOf(const Mesh& original, const Bounds& bounds, const Quat& turn) {
  const MeshPtr thumb = original.RigidCopy();
  if (!thumb->lightmapUvs.empty()) thumb->uvs = thumb->lightmapUvs;
  const float size = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
  for (Vec3& position : thumb->positions) position = turn * (position - bounds.Center()) / size;
  for (Vec3& normal : thumb->normals) normal = turn * normal;
  thumb->Changed();
  return thumb;
}

MeshPtr Tinted(MeshPtr thumb) {
  for (Color& color : thumb->colors) color = color.a > 0 ? color * thumbTint : color;
  return thumb;
}

void AddDressParts(const Skeleton& skeleton, const Ref<Node>& dress, const Ref<Node>& thumbs) {
  struct Group {
    Ref<Node> models;
    Ref<Node> thumbs;
    std::string material;
  };
  const auto group = [&](const std::string& name, std::string material) {
    return Group{dress->AddChild(name), thumbs->AddChild(name), std::move(material)};
  };
  const Group sleeves = group("DressSleeves", "");
  const std::array groupsByKind = {group("DressTops", "Top"), group("DressBottoms", "Bottom"),
                                   group("DressBelts", "Belt"),
                                   Group{sleeves.models->AddChild("DressLeftSleeves"), {}, "LeftSleeve"},
                                   Group{sleeves.models->AddChild("DressRightSleeves"), sleeves.thumbs, "RightSleeve"}};

  for (const Garment& garment : AllGarments()) {
    const Group& home = groupsByKind.at(static_cast<std::size_t>(garment.kind));
    const MeshPtr mesh = garment.cloth(Detail::Designer).ToMesh(garment.name);
    mesh->uploadedWhileDrawn = true;  // She wears a few of them at a time, and the cards show a few of their copies.
    const Ref<Node> part = skeleton.AddPart(garment.name, mesh, {Cloth(home.material, Palette::rose)}, home.models);
    part->SetLayer(partLayer);
    part->Get<Renderer>()->SetEnabled(false);
    // A belt's bow and tails would print dark blots on the skirt they rest on, so close up it casts no shadow.
    if (garment.kind == Garment::Kind::Belt) part->Get<Renderer>()->castsShadows = false;
    // The top that is known by its back shows that.
    const Quat turn = FromEuler({0, garment.SkinComesFirst() ? 0 : 180, 0});
    // A card is about a hundred pixels across, where a part cut half as finely looks the same, and draws and holds a
    // quarter of its triangles. It is framed as the part she wears.
    if (home.thumbs) {
      home.thumbs->AddChild(garment.MapName())->Add<CardModel>([garment, frame = mesh->GetBounds(), turn] {
        return Tinted(ThumbOf(*garment.cloth(Detail::Card).ToMesh(garment.name), frame, turn));
      });
    }
  }
}

/// The room an accessory takes: a prism around its outline, tall enough to meet a neighbour that sits on a fold.
MeshPtr RoomFor(const Mesh& ornament) {
  const Bounds& bounds = ornament.GetBounds();
  const Vec3 size = bounds.Size();
  Shape prism = Shapes::Cylinder(0.5F, 1, 8).Turn({-90, 0, 0});
  return prism.Scale({size.x, size.y, std::max(size.z, size.x * 0.6F)})
      .Move({bounds.Center().x, bounds.Center().y, bounds.max.z})
      .ToMesh();
}

void AddAccessories(const Ref<Node>& model) {
  const Ref<Node> templates = Hidden(model, "Decorations");
  const Ref<Node> thumbs = Hidden(model, "ThumbDecorations");
  for (const Ornament& ornament : Ornaments()) {
    const MeshPtr mesh = ornament.ToMesh(ornament.gem ? gemSize : ribbonSize);
    const Ref<Node> shown = templates->AddChild(ornament.name)->AddChild("Model");
    shown->SetLayer(accessoryLayer);
    shown->Add<MeshRenderer>(mesh, ornament.gem ? Material::Make(ornament.name, "Rhinestone") : Cloth(ornament.name));
    shown->Add<MeshCollider>(RoomFor(*mesh))->SetTrigger(true);
    thumbs->AddChild(ornament.name)->Add<CardModel>([mesh, gem = ornament.gem] {
      const MeshPtr thumb = ThumbOf(*mesh, mesh->GetBounds(), noRotation);
      return gem ? thumb : Tinted(thumb);
    });
  }
}

void AddSun(const Ref<Node>& scene) {
  const Ref<Node> node = scene->AddChild("Sun");
  node->SetLocalEuler({34, 26, 0});
  const Ref<Sun> sun = node->Add<Sun>();
  sun->intensity = 0.52F;
  sun->skyColor = Color::Hex(0xC9C2CF);
  sun->groundColor = Color::Hex(0xB8A0A4);
  sun->fillColor = Color::Hex(0x554C60);
  sun->fillDirection = Normalized(Vec3{-1, -0.2F, 0.3F});
  sun->shadowBounds = {{-0.9F, -0.65F, -0.5F}, {0.9F, 0.7F, 0.9F}};
}

}  // namespace

FittingRoom BuildFittingRoom(const Ref<Node>& scene) {
  const Ref<Node> model = scene->AddChild("Model");
  const Ref<Node> turntable = model->AddChild("RotationHolder");
  turntable->SetLocalEuler({0, 180, 0});
  const Ref<Node> placed = turntable->AddChild("DecorationsCreated");
  placed->AddChild("Rhinestones");
  placed->AddChild("Ribbons");

  const Skeleton skeleton(InBodyUnits(turntable, "Body"));
  const Ref<Node> dress = InBodyUnits(turntable, "Dress");
  AddWoman(skeleton);
  AddDressParts(skeleton, dress, Hidden(model, "ThumbDress"));
  // She wears it only until a design is put on her.
  const MeshPtr slip = Slip::Shape().ToMesh("Slip");
  slip->uploadedWhileDrawn = true;
  skeleton.AddPart("Slip", slip, {Cloth("Slip", Color::Hex(0xD9C6F2))})->Add<Slip>()->tops =
      dress->Find("DressTops")->GetAllInSubtree<Renderer>();
  Glance(skeleton);
  AddAccessories(model);

  // The aims lie below what they show, because the cards cover the foot of the screen.
  const Ref<Node> aims = scene->AddChild("LookAtHolder");
  aims->AddChild("LookAtTop", AtHeight(12.2F));
  aims->AddChild("LookAtBelt", AtHeight(8.8F));
  aims->AddChild("LookAtBottom", AtHeight(7));
  aims->AddChild("LookAtSleeves", AtHeight(11));

  const Ref<Node> room = InBodyUnits(scene, "Room");
  FurnishRoom(room);
  AddSun(scene);
  return {model, turntable, skeleton.holder, room};
}

std::vector<MaterialPtr> FigureMaterials() {
  // Cloth is one layer thick and its inside shows at every hem, so none of it is culled.
  return {Cloth("StandardSpecularSetup"),
          Cloth("StandardSpecularSetupCullOff"),
          Cloth("MaterialForSliderModels"),
          Cloth("MaterialForSliderModelsCullOff"),
          Material::Make("RhinestoneShader", "Rhinestone"),
          Cloth("WrongPosition", Color::Hex(0xFF2038)),
          Cloth("WrongPosChangeColor", Color::Hex(0xFF8A80))};
}

}  // namespace sorvane::Kestrova
