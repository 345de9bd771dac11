/*
 * Makes the materials of people and puts together their skinned bodies. AddBody creates the parts
 * of the head, limbs and shoes with their meshes and leaves those for clothes empty; Wear later
 * fills one of these through PartFor. All parts of a body are skinned to the one list of bones in
 * Skeleton.
 */
#include "content/people/Physique.h"

#include "content/Palette.h"
#include "content/people/Head.h"
#include "content/people/Limbs.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane {

// The skin colour is set apart from the body's material, so callers must pass the same one to
// both.
MaterialPtr FaceMaterial(const Face& face, const Color& skin) {
  MaterialPtr material = Material::Make("Face", "Face");
  material->SetTexture("_MainTex", Resources::LoadTexture("Textures/Faces/" + face.picture));
  material->SetTexture("_Blink", Resources::LoadTexture("Textures/Faces/Blink"));
  material->SetColor("_Color", skin);
  material->SetColor("_Eyes", face.eyes);
  material->SetColor("_Lips", face.lips);
  return material;
}

MaterialPtr HairMaterial(const Color& color) {
  MaterialPtr material = Material::Make("Hair", "Hair");
  material->SetColor("_Color", color);
  return material;
}

MaterialPtr TrinketMaterial(std::string name, const Color& color, float shine) {
  MaterialPtr material = Material::Make(std::move(name), "Trinket");
  material->SetColor("_Color", color);
  material->SetFloat("_Shine", shine);
  return material;
}

MaterialPtr ClothMaterial(const Garment& garment, const std::string& texture) {
  MaterialPtr material = Material::Make("Dress", "ClothesShader");
  material->SetTexture("_MainTex", Resources::LoadTexture("Orders/Dresses/" + texture));
  material->SetTexture("_NormalMap", Resources::LoadTexture("DressNormalMaps/" + garment.MapName()));
  return material;
}

Ref<Node> Skeleton::AddPart(std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials,
                            const Ref<Node>& parent) const {
  // An empty `parent` means the holder. Only the place in the tree changes with it; the bones are
  // the same.
  Ref<Node> part = (parent ? parent : holder)->AddChild(std::move(name));
  part->Add<SkinnedRenderer>(std::move(mesh), std::move(materials), bones);
  return part;
}

Person AddBody(const Skeleton& skeleton, Detail detail, const MaterialPtr& skin, const MaterialPtr& face,
               const Color& shoeColor) {
  // Shared by the five clothes parts until Wear gives a part its own.
  const MaterialPtr cloth = Material::Make("Dress", "ClothesShader");
  // Modelled once as the right arm; the left is its mirror image.
  const SkinnedShape arm = Limbs::Arm(detail);
  return {
      .top = skeleton.AddPart("DressTop", nullptr, {cloth, skin}),
      .bottom = skeleton.AddPart("DressBottom", nullptr, {cloth, skin}),
      .belt = skeleton.AddPart("DressBelt", nullptr, {cloth}),
      .leftSleeve = skeleton.AddPart("LeftSleeve", nullptr, {cloth, skin}),
      .rightSleeve = skeleton.AddPart("RightSleeve", nullptr, {cloth, skin}),
      .leftHand = skeleton.AddPart("LHand", arm.Mirrored().ToMesh("LHand"), {skin}),
      .rightHand = skeleton.AddPart("RHand", arm.ToMesh("RHand"), {skin}),
      .face = skeleton.AddPart("Head", HeadShape(detail).ToMesh("Head"), {face}),
      .shoes = skeleton.AddPart(
          "Shoes", Limbs::LegsInShoes(detail).ToMesh("Shoes"),
          {skin, TrinketMaterial("ShoeTrim", Palette::gold, 0.6F), TrinketMaterial("Shoe", shoeColor, 0.5F)}),
  };
}

Ref<Node> PartFor(const Person& person, const Garment& garment) {
  // The order must follow the values of Garment::Kind, which serve as the index. A kind beyond the
  // five makes `at` throw.
  const std::array partsByKind = {person.top, person.bottom, person.belt, person.leftSleeve, person.rightSleeve};
  return partsByKind.at(static_cast<std::size_t>(garment.kind));
}

void Wear(const Person& person, const Garment& garment, const std::string& texture) {
  const Ref<Renderer> renderer = PartFor(person, garment)->Get<Renderer>();
  renderer->mesh = garment.ShopMesh();
  // Has to come before the swap, as it expects the cloth in slot 0.
  renderer->SetFirstMaterial(ClothMaterial(garment, texture));
  // Afterwards slot 0 holds the skin, so a second garment put on this way would overwrite it. The
  // swap needs two slots, which the belt does not have.
  if (garment.SkinComesFirst()) std::swap(renderer->materials[0], renderer->materials[1]);
  // A sleeve takes the place of the bare arm, which is hidden.
  if (garment.kind == Garment::Kind::LeftSleeve) person.leftHand->SetActive(false);
  if (garment.kind == Garment::Kind::RightSleeve) person.rightHand->SetActive(false);
}

}  // namespace sorvane
