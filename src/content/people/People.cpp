/*
 * Builds the shop girl, the customers and the driver from the same steps. BeginPerson makes an
 * inactive root with a skeleton, AddBody skins the parts to it, and Animate fills in the fields
 * that AddBody leaves empty; hair, hats and clothes follow. The customers are built once without a
 * face, cloned, and then given their faces. Only the shop girl is switched on here; the others
 * stay inactive as templates.
 */
#include "content/people/People.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/dresses/Garment.h"
#include "content/people/Animators.h"
#include "content/people/Bubbles.h"
#include "content/people/Hairdos.h"
#include "content/people/Headwear.h"
#include "content/people/Physique.h"
#include "content/people/ShadowDouble.h"
#include "content/people/ShoppingBag.h"
#include "content/shapes/Shapes.h"
#include "core/Layers.h"
#include "engine/render/Renderer.h"
#include "simulation/people/HumanMoveManager.h"

namespace sorvane {
namespace {

// Turns 0xRRGGBB numbers into colours and keeps their order.
std::vector<Color> ColorsOf(std::initializer_list<std::uint32_t> hexes) {
  std::vector<Color> colors;
  for (const std::uint32_t hex : hexes) colors.push_back(Color::Hex(hex));
  return colors;
}

/// An inactive root with its skeleton.
Skeleton BeginPerson(const Ref<Node>& parent, std::string name) {
  const Ref<Node> root = parent->AddChild(std::move(name));
  // Switched off before any part is added, so that a half-built person is never active.
  root->SetActive(false);
  root->SetLayer(Layers::human);
  // Added before anything else, which keeps "Model" the root's first child.
  return Skeleton(root->AddChild("Model"));
}

// Needs a skeleton from BeginPerson, since it takes the holder's parent for the root. It sets the
// root, the hook in the right hand and the animator; a Person must have been through here before
// her root is used.
void Animate(Person& person, const Skeleton& skeleton, StateMachinePtr machine) {
  person.root = skeleton.holder->Parent();
  person.root->AddChild("BoxPosition", {0, 11.9F, 3.1F});
  person.rightHandCloth = skeleton[Bone::RightWrist]->AddChild("RightHandCloth", {-0.15F, 0, 0.85F});
  person.animator = person.root->Add<Animator>(std::move(machine));
  InverseKinematics& ik = person.animator->ik;
  // The two arms get the same directions with x reversed, as mirror images.
  ik.leftArm = {
      skeleton[Bone::LeftUpperArm], skeleton[Bone::LeftForearm], skeleton[Bone::LeftWrist], {-0.5F, -1, -0.6F}};
  ik.rightArm = {
      skeleton[Bone::RightUpperArm], skeleton[Bone::RightForearm], skeleton[Bone::RightWrist], {0.5F, -1, -0.6F}};
  ik.head = skeleton[Bone::Head];
  ik.maxHeadTurn = 45;
  ik.maxHeadTilt = 8;
}

/// A holder on the head whose space is the body's.
Ref<Node> OnHead(const Skeleton& skeleton, std::string name) {
  // Takes away the head bone's rest position. A hat modelled at its height above the ground thus
  // lands on the head, and still turns with it.
  return skeleton[Bone::Head]->AddChild(std::move(name), -Rig::head);
}

// Walks a path such as "A/B" one name at a time: finds or adds "A", then does the same for "B"
// below it. Pieces that share a group therefore share its nodes. Without a slash the whole path is
// one name, and its node is returned.
Ref<Node> FindOrAdd(Ref<Node> node, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string name(path.substr(0, slash));
  const Ref<Node> child = node->Find(name) ? node->Find(name) : node->AddChild(name);
  return slash == std::string_view::npos ? child : FindOrAdd(child, path.substr(slash + 1));
}

Ref<Node> AddHairPieces(const Skeleton& skeleton) {
  Ref<Node> root = skeleton.holder->AddChild("Hair");
  // One material for all the pieces, so that a single change of colour reaches whichever is shown.
  const MaterialPtr hair = HairMaterial(Looks::HairColors().front());
  for (const HairPiece& piece : HairPieces()) {
    const std::string name(piece.name);
    const Ref<Node> node =
        skeleton.AddPart(name, piece.build(Detail::Shop).ToMesh(name), {hair}, FindOrAdd(root, piece.group));

    // Every piece starts hidden; a hairdo is made by switching on the ones it needs.
    node->SetActive(false);
  }
  return root;
}

// Adds a rigid, hidden mesh. It has no bone weights and follows the head only because its holder
// hangs there.
void AddChoice(const Ref<Node>& holder, const std::string& name, const Shape& shape, const MaterialPtr& material) {
  const Ref<Node> node = holder->AddChild(name);
  node->Add<MeshRenderer>(shape.ToMesh(name), material);
  node->SetActive(false);
}

void AddHatsAndGlasses(const Skeleton& skeleton) {
  const Ref<Node> hats = OnHead(skeleton, "Hats");
  // The hats share this material and the glasses share `frame`, so each kind is coloured in one
  // place.
  const MaterialPtr felt = TrinketMaterial("Hat", Palette::blush, 0);
  AddChoice(hats, "SunHat", Headwear::SunHat(Detail::Shop), felt);
  AddChoice(hats, "Beret", Headwear::Beret(Detail::Shop), felt);
  AddChoice(hats, "Boater", Headwear::Boater(Detail::Shop), felt);
  const Ref<Node> glasses = OnHead(skeleton, "Glasses");
  const MaterialPtr frame = TrinketMaterial("FrameGlass", Palette::plum, 0.5F);
  AddChoice(glasses, "Round", Headwear::RoundGlasses(Detail::Shop), frame);
  AddChoice(glasses, "CatEye", Headwear::CatEyeGlasses(Detail::Shop), frame);
  AddChoice(glasses, "Sunglasses", Headwear::Sunglasses(Detail::Shop), frame);
}

/// A woman in a skirt, about her hips.
MeshPtr Silhouette() {
  // The heights count from the ground, and the move by -Rig::hips puts the hips at the origin, to
  // fit the hip bone that the silhouette is handed over with. Five sides keep it very light.
  const Outline outline = {{0.6F, 0}, {0.9F, 5.2F}, {3, 5.4F},     {1, 11.2F},
                           {2, 14},   {0.6F, 15},   {1.8F, 16.8F}, {1.2F, 18.8F}};
  return Shapes::Lathe(outline, 5, 180).Move(-Rig::hips).ToMesh("Silhouette");
}

Ref<Node> BuildFacelessCustomer(const Ref<Node>& parent) {
  const Skeleton skeleton = BeginPerson(parent, "Customer");
  // The face has no material yet; BuildCustomers sets it for each clone.
  Person customer = AddBody(skeleton, Detail::Shop, SkinMaterial(), nullptr, Palette::rose);
  Animate(customer, skeleton, ShopperMachine());
  // A customer's face is drawn with her second material.
  auto& faceSlots = customer.face->Get<Renderer>()->mesh->subMeshes;
  // An empty list in front moves the head's triangles from slot 0 to slot 1. BuildCustomers must
  // therefore give the face two materials.
  faceSlots.insert(faceSlots.begin(), std::vector<std::uint32_t>{});
  AddHairPieces(skeleton);
  AddHatsAndGlasses(skeleton);
  AddShoppingBag(skeleton.holder);
  UseShadowDouble(skeleton.holder, skeleton[Bone::Hips], Silhouette());
  AddBubbles(customer.root);
  return customer.root;
}

// Finds the parts by name, because a clone has nodes of its own and the Person of the first
// customer does not point to them. The names must match those given in AddBody, Animate and the
// functions above. The values go in by position, so their order must follow the fields of Person
// and CustomerModel.
CustomerModel PartsOf(const Ref<Node>& root) {
  const auto part = [&root](std::string_view name) { return root->FindDescendant(name); };
  return {{root, root->Get<Animator>(), part("DressTop"), part("DressBottom"), part("DressBelt"), part("LeftSleeve"),
           part("RightSleeve"), part("LHand"), part("RHand"), part("Head"), part("Shoes"), part("RightHandCloth")},
          part("Hair"),
          part("Hats"),
          part("Glasses"),
          part("Bag")};
}

}  // namespace

std::vector<Color> Looks::SkinColors() {
  return ColorsOf({0xFFE0CC, 0xFBD3BA, 0xF4C2A1, 0xE6AE86, 0xCF9468, 0xB07650, 0x96603F});
}
// The first colour is the one that customers' hair is built with, so the order matters and the
// list may not be empty.
std::vector<Color> Looks::HairColors() {
  return ColorsOf({0x7A4630, 0x4A2E2A, 0x322838, 0xF0C674, 0xF7E2B0, 0xC9622F, 0xA8703F, 0x8E2F3F, 0xF29BB5, 0xB9A2E0});
}
std::vector<Color> Looks::HatColors() {
  return ColorsOf({0xF6C6CF, 0xE8638C, 0x8FD6C2, 0xF3D9A0, 0x7C4A8F, 0xD9434F, 0x8EC3EC});
}
std::vector<Color> Looks::GlassesColors() {
  return ColorsOf({0x5B2A55, 0xE8638C, 0xD9A23C, 0x33243A, 0xD9434F, 0xFFF6EC});
}
std::vector<Color> Looks::ShoeColors() {
  return ColorsOf({0xE8638C, 0xD9354A, 0x3E2F48, 0xFFF6EC, 0xF2B84B, 0x6FC7B0, 0x2F4B8A});
}

// A new material at each call, so that one person can be recoloured without the others.
MaterialPtr SkinMaterial(const Color& color) {
  MaterialPtr skin = Material::Make("Skin", "Skin");
  skin->SetColor("_Color", color);
  return skin;
}

Person BuildShopGirl(const Ref<Node>& parent, std::string name, Detail detail) {
  const Skeleton skeleton = BeginPerson(parent, std::move(name));
  const MaterialPtr face = FaceMaterial({"Sweet", Color::Hex(0x3FA08C), Color::Hex(0xEE6F8C)}, Looks::shopGirlSkin);
  // The body gets the same skin colour as the face material, or a seam would show at the neck.
  Person girl = AddBody(skeleton, detail, SkinMaterial(Looks::shopGirlSkin), face, Looks::shopGirlShoes);
  Animate(girl, skeleton, ShopperMachine());
  skeleton.AddPart("Hair", Hairdo(detail, {"TiedHigh1", "Ponytail1", "Swept1"}).ToMesh("Hair"),
                   {HairMaterial(Color::Hex(0x9A5433))});
  // Clothes can go on only after AddBody, which makes the parts that Wear looks up.
  Wear(girl, GarmentNamed("DressTop01"), "ShopGirl_DressTop");
  Wear(girl, GarmentNamed("DressBottom08"), "ShopGirl_DressBottom");
  Wear(girl, GarmentNamed("DressBelt01"), "ShopGirl_DressBelt");
  for (const char* sleeve : {"Puff_L", "Puff_R"}) Wear(girl, GarmentNamed(sleeve), "ShopGirl_Sleeves");
  girl.root->SetLocalScale(Vec3{HumanMoveManager::personScale});
  // Comes last, when she is complete.
  girl.root->SetActive(true);
  return girl;
}

std::vector<CustomerModel> BuildCustomers(const Ref<Node>& parent) {
  const std::vector<Face> faces = {{"Sweet", Color::Hex(0x4C8FD6), Color::Hex(0xF07F92)},
                                   {"Chic", Color::Hex(0x8A5530), Color::Hex(0xD6344F)},
                                   {"Sweet", Color::Hex(0x9A6236), Color::Hex(0xE8705F)},
                                   {"Chic", Color::Hex(0x56A05E), Color::Hex(0xC94A7C)}};
  const Ref<Node> first = BuildFacelessCustomer(parent);
  std::vector<CustomerModel> customers;
  for (const Face& face : faces) {
    // The first face takes the model that was built and each later one a clone of it. A clone
    // starts with the name and face of the first customer, and both are replaced below.
    const CustomerModel customer = PartsOf(customers.empty() ? first : first->Clone(parent));
    // The count is read before this customer is added, so the names run from "CustomerA" to
    // "CustomerD".
    customer.root->name = std::string("Customer") + static_cast<char>('A' + customers.size());
    const MaterialPtr material = FaceMaterial(face, Looks::shopGirlSkin);
    // Slot 0 has no triangles and slot 1 draws the face; both get the material so that the list
    // fits the two slots.
    customer.face->Get<Renderer>()->materials = {material, material};
    customers.push_back(customer);
  }
  return customers;
}

Person BuildDriver(const Ref<Node>& parent) {
  constexpr Color skin = Color::Hex(0xDDA47A);
  const Skeleton skeleton = BeginPerson(parent, "Driver");
  const MaterialPtr face = FaceMaterial({"Sweet", Color::Hex(0x7A4A2A), Color::Hex(0xD8685F)}, skin);
  Person driver = AddBody(skeleton, Detail::Shop, SkinMaterial(skin), face, Palette::ink);
  Animate(driver, skeleton, DriverMachine());
  skeleton.AddPart("Hair", Hairdo(Detail::Shop, {"TiedLow2", "Plait2"}).ToMesh("Hair"),
                   {HairMaterial(Color::Hex(0x43292A))});
  // The cap is a rigid mesh on the head bone, modelled at its height above the ground like the
  // hats.
  OnHead(skeleton, "Cap")
      ->Add<MeshRenderer>(Headwear::PeakedCap(Detail::Shop).ToMesh("Cap"), TrinketMaterial("Hat", Palette::rose, 0));
  Wear(driver, GarmentNamed("DressTop01"), "Driver_DressTop");
  Wear(driver, GarmentNamed("DressBelt02"), "Driver_DressBelt");
  for (const char* sleeve : {"Puff_L", "Puff_R"}) Wear(driver, GarmentNamed(sleeve), "Driver_Sleeves");
  // Trousers are no garment of the shop, so they go straight into the skirt's renderer and bend
  // with the same bones. One denim material replaces the pair of cloth and skin.
  const Ref<Renderer> trousers = driver.bottom->Get<Renderer>();
  trousers->mesh = Trousers().ToMesh("Trousers");
  trousers->materials = {TrinketMaterial("Denim", Color::Hex(0x4E6FAE), 0)};
  return driver;
}

}  // namespace sorvane
