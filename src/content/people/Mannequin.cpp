/*
 * Builds two figures that show clothes: the mannequin of a shop window and the torso for order
 * thumbnails. The mannequin has a rigid dress form, shown at first, beside a hidden, fully rigged
 * body in porcelain. The thumbnail dummy brings no skeleton of its own and is skinned to the
 * caller's.
 */
#include <algorithm>

#include "content/Palette.h"
#include "content/dresses/Garment.h"
#include "content/people/Animators.h"
#include "content/people/Hairdos.h"
#include "content/people/Physique.h"
#include "content/people/Profile.h"
#include "content/people/Torso.h"
#include "content/shapes/Shapes.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

constexpr Color porcelain = Color::Hex(0xFFF4EE);

/// A tailor's dummy on a gilt pole.
MeshPtr DressForm() {
  SkinnedShape form;
  form.AddSheet({16, 7, true}, [](float u, float v) { return Torso::At(AngleAround(u), v * (Torso::top - 1)); });
  const Outline hips = {{0, 9}, {1.5F, 9.05F}, {1.56F, 9.6F}, {1.3F, 10.5F}, {0.93F, 11.22F}};
  // Flattens the round lathe from front to back, as hips are.
  form.Add(Shapes::Lathe(hips, 16).Scale({1, 1, 0.72F}), Bone::Hips);
  const Outline pole = {{1.9F, 0}, {1.8F, 0.2F}, {0.45F, 0.55F}, {0.14F, 1.4F}, {0.14F, 9}};
  const Outline knob = {{0.48F, 15.05F}, {0.2F, 15.35F}, {0.34F, 15.7F}, {0, 16}};
  form.Add((Shapes::Lathe(pole, 10) + Shapes::Lathe(knob, 8, 120)).Paint(giltColor), Bone::Hips);
  // The form is drawn by a plain MeshRenderer, so the bones named above do not move it.
  return form.ToRigidMesh("DressForm");
}

}  // namespace

Ref<Node> BuildMannequin(const Ref<Node>& parent, std::string name) {
  Ref<Node> mannequin = parent->AddChild(std::move(name));
  mannequin->SetLocalScale(Vec3{0.8F});
  mannequin->AddChild("MannequinStand")->Add<MeshRenderer>(DressForm(), TrinketMaterial("Linen", Palette::blush, 0.1F));

  const Ref<Node> dressed = mannequin->AddChild("DressesReduct");
  dressed->SetActive(false);
  const Skeleton skeleton(dressed);
  const MaterialPtr material = TrinketMaterial("MannequinMat", porcelain, 0.35F);
  // One material serves as skin and face, which makes the whole figure porcelain.
  const Person body = AddBody(skeleton, Detail::Shop, material, material, Palette::gold);
  // Her hair is moulded in one piece with her head.
  SkinnedShape head{*body.face->Get<Renderer>()->mesh};
  head += Hairdo(Detail::Shop, {"TiedHigh1", "TopKnot1"});
  // The joined mesh takes the place of the bare head, so the hair is drawn by the head's renderer
  // and needs none of its own.
  body.face->Get<Renderer>()->mesh = head.ToMesh("Head");
  // Of the whole body only the skirt part casts a shadow.
  for (const Ref<Renderer>& part : dressed->GetAllInSubtree<Renderer>()) part->castsShadows = part->node == body.bottom;
  // Made at the first call and shared by all mannequins after it.
  static const StateMachinePtr posing = MannequinMachine();
  dressed->Add<Animator>(posing);
  return mannequin;
}

Ref<Node> AddThumbnailDummy(const Skeleton& skeleton, Detail detail, const Ref<Node>& parent) {
  SkinnedShape dummy = Torso::Skin(detail, [](float /*angle*/) { return Torso::waist; });
  // Must come before the knob is added, or the knob would lose its gilt.
  std::ranges::fill(dummy.mesh.colors, Colors::white);
  const Outline knob =
      Outlines::Spline(Outline{{0.47F, 15.8F}, {0.4F, 16}, {0.16F, 16.1F}, {0.25F, 16.4F}, {0, 16.62F}}, 4);
  // On the chest, so that the knob stands still while a head that it hides turns.
  dummy.Add(Shapes::Lathe(knob, 20).Paint(giltColor), Bone::Chest);
  return skeleton.AddPart("Dummy", dummy.ToMesh("Dummy"), {SkinMaterial(Color::Hex(0xF2D7C4))}, parent);
}

}  // namespace sorvane
