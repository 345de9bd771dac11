/*
 * Makes contact sheets for judging customers, staff, dresses and hangers by eye. Most jobs follow
 * one path: build a model on the catwalk, set its animator, run the engine for a while so that the
 * pose takes effect, shoot, and clear. Cast supplies dressed customers, Film takes series of
 * pictures over time, and Save writes the sheet to the file named by the first argument. Runs of
 * the engine add up, so the order of steps within a job shapes what is seen.
 */
#include "Catwalk.h"
#include "Studio.h"
#include "content/Palette.h"
#include "content/dresses/DressTemplates.h"
#include "content/shapes/Shapes.h"
#include "content/vehicles/Vehicles.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

// One customer of the line-up. The outfit is a catalogue id, while skin and hair are positions in
// the lists of colours, where Cast wraps them round.
struct Look {
  int outfit = 0;
  std::vector<std::string> pieces;  ///< Paths below her hair, and names of a hat and glasses.
  int skin = 0;
  int hair = 0;
};

const std::vector<Look> looks = {
    {1001, {"Ponytail/Back/Ponytail1", "Ponytail/Base/TiedHigh1", "Ponytail/Front/Blunt1"}, 1, 3},
    {1004, {"Short/Flip"}, 0, 2},
    {1019, {"Bangs/MastHave/Waves", "SunHat"}, 5, 1},
    {1010, {"Short/Bob", "Beret"}, 2, 5},
    {1023, {"Ponytail/Back/TopKnot1", "Ponytail/Base/TiedHigh1", "Ponytail/Front/Tendrils1"}, 4, 2},
    {1008, {"Ponytail/Back/TwinBuns1", "Ponytail/Base/TiedHigh1", "Round"}, 6, 1},
    {1013, {"Bangs/MastHave/Sleek", "Bangs/Bangs/Blunt"}, 1, 8},
    {1020, {"Ponytail/Back/Plait2", "Ponytail/Base/TiedLow2", "Ponytail/Front/Swept2", "CatEye"}, 0, 5},
    {1035, {"Bangs/MastHave/Waves", "Bangs/Bangs/Swept"}, 2, 7},
    {1002, {"Bangs/MastHave/Lob", "Boater"}, 3, 6},
    {1025, {"Short/Pixie", "Sunglasses"}, 1, 4},
    {1037, {"Ponytail/Back/Chignon2", "Ponytail/Base/TiedLow2", "Ponytail/Front/Tendrils2"}, 5, 0},
};

/// The customer of the line-up at that place, in her own dress or another.
CustomerModel Cast(const Catwalk& catwalk, std::size_t place, int outfit = 0) {
  // The place wraps round the looks and the templates separately, so any place is valid: with 12
  // looks, place 13 takes look 1.
  const Look& look = looks.at(place % looks.size());
  // Every call builds the full set of templates below the floor and wakes the chosen one. Clearing
  // the floor afterwards removes the others as well.
  const std::vector<CustomerModel> templates = BuildCustomers(catwalk.Floor());
  const CustomerModel& customer = templates[place % templates.size()];
  // Colours the material in the given slot of a part. A choice beyond the list starts again from
  // its beginning, but a slot that the part lacks throws.
  const auto dye = [](const Ref<Node>& part, int slot, const std::vector<Color>& colors, std::size_t choice) {
    part->Get<Renderer>()->materials.at(slot)->SetColor("_Color", colors[choice % colors.size()]);
  };
  dye(customer.leftHand, 0, Looks::SkinColors(), look.skin);
  dye(customer.face, 1, Looks::SkinColors(), look.skin);
  dye(customer.shoes, 2, Looks::ShoeColors(), place);
  // The colour goes in through the bob's material whatever hair is worn, so it reaches another
  // piece only where that shares the material.
  dye(customer.rootOfHair->Find("Short/Bob"), 0, Looks::HairColors(), look.hair);
  dye(customer.rootToHats->Child(0), 0, Looks::HatColors(), place + 2);
  for (const std::string& piece : look.pieces) {
    // A piece is first taken as a path below the hair. Names of hats and glasses are not found
    // there and are searched for in the whole customer.
    const Ref<Node> hair = customer.rootOfHair->Find(piece);
    (hair ? hair : customer.root->FindDescendant(piece))->SetActive(true);
  }
  // An outfit of 0 stands for the look's own; negative ids are real ones, of everyday outfits.
  Outfit::WithId(outfit != 0 ? outfit : look.outfit).PutOn(customer);
  customer.root->SetActive(true);
  return customer;
}

void Save(const Studio& studio, const std::vector<TexturePtr>& pictures, int columns) {
  Studio::Save(*ContactSheet(pictures, columns), studio.arguments.at(0));
}

/// Adds so many pictures of what is on the catwalk, `seconds` apart.
void Film(const Studio& studio, const Catwalk& catwalk, const Catwalk::View& view, int count, float seconds,
          std::vector<TexturePtr>& pictures) {
  // Time passes before each picture, so three shots 0.4 apart show 0.4, 0.8 and 1.2 seconds after
  // the call, never the moment of the call itself.
  for (int shot = 0; shot < count; ++shot) {
    studio.engine.RunFor(seconds);
    pictures.push_back(catwalk.Shoot(view, 220, 320));
  }
}

const StudioJob lineUp("line-up", "FILE [heads YAW]: a dozen customers", [](Studio& studio) {
  // A third argument, the yaw, is what switches to heads.
  const bool heads = studio.arguments.size() > 2;
  const Catwalk catwalk;
  std::vector<TexturePtr> pictures;
  for (std::size_t place = 0; place < looks.size(); ++place) {
    const CustomerModel customer = Cast(catwalk, place);
    catwalk.Floor()
        ->AddChild("Podium", {0, -0.4F, 0})
        ->Add<MeshRenderer>(Shapes::Cylinder(5.4F, 0.4F, 48, 0.15F).ToMesh(),
                            TrinketMaterial("Podium", Palette::cream, 0));
    // Places 0, 3, 6 and 9 walk and the others stand, but for heads all of them stand.
    customer.animator->SetFloat("Forward", place % 3 == 0 && !heads ? 0.45F : 0);
    // Each customer starts at another point of the idle animation, so they do not all stand alike:
    // place 2 starts at 0.74.
    customer.animator->Play("Idle", 0, static_cast<float>(place) * 0.37F);
    studio.engine.RunFor(0.4F);
    pictures.push_back(heads ? catwalk.Shoot({{0, 15.4F, 0}, 9.5F, std::stof(studio.arguments[2]), 12}, 300, 400)
                             : catwalk.Shoot({{0, 9.3F, 0}, 23, place % 2 == 0 ? 14.0F : -14.0F}, 300, 540));
    catwalk.Clear();
  }
  Save(studio, pictures, 6);
});

const StudioJob everyday("everyday", "FILE: the line-up's customers in every everyday outfit", [](Studio& studio) {
  const Catwalk catwalk;
  std::vector<TexturePtr> pictures;
  std::size_t place = 0;
  for (const Outfit& outfit : Outfit::All()) {
    // The opposite choice to the dress thumbnails: ids from 0 up are skipped.
    if (outfit.id >= 0) continue;
    const CustomerModel customer = Cast(catwalk, place++, outfit.id);
    // The place has already moved on in the call above, so the first customer starts at 0.37 and
    // is seen from -14 degrees.
    customer.animator->Play("Idle", 0, static_cast<float>(place) * 0.37F);
    studio.engine.RunFor(0.4F);
    pictures.push_back(catwalk.Shoot({{0, 9.3F, 0}, 23, place % 2 == 0 ? 14.0F : -14.0F}, 300, 540));
    catwalk.Clear();
  }
  Save(studio, pictures, 8);
});

const StudioJob dresses("dress-sheet", "FILE: the thumbnails of all dresses", [](Studio& studio) {
  std::vector<TexturePtr> pictures;
  // Nothing is rendered here. The sheet shows the files as the dress-thumbs job last left them.
  for (const std::string& thumb : Resources::List("OrderThumbs/Dresses")) {
    // Of a 256 pixel thumbnail this drops 20 columns at either side and reaches 6 rows past the
    // top and the bottom.
    pictures.push_back(Resources::LoadTexture(thumb)->Cropped(20, -6, 216, 268));
  }
  Save(studio, pictures, 10);
});

const StudioJob walk("walk", "FILE YAW ORDER...: a double step in each dress", [](Studio& studio) {
  const Catwalk catwalk;
  std::vector<TexturePtr> pictures;
  // The index also picks the customer, so the first order is worn by the one at place 2.
  for (std::size_t index = 2; index < studio.arguments.size(); ++index) {
    Cast(catwalk, index, std::stoi(studio.arguments[index])).animator->SetFloat("Forward", 0.8F);
    // Gives the walk a second to get going before the first picture.
    studio.engine.RunFor(1);
    // Eight pictures 0.09 seconds apart span about 0.7 seconds and fill one row of the sheet, so
    // each order has a row to itself.
    Film(studio, catwalk, {.yaw = std::stof(studio.arguments[1]), .pitch = 12}, 8, 0.09F, pictures);
    catwalk.Clear();
  }
  Save(studio, pictures, 8);
});

const StudioJob acting("acting", "FILE: picking a dress, the driver's work, and the mannequin", [](Studio& studio) {
  const Catwalk catwalk;
  const Catwalk::View view{.height = 23, .yaw = 35, .pitch = 14};
  std::vector<TexturePtr> pictures;
  const CustomerModel customer = Cast(catwalk, 0);
  // The picking animation sits on a layer of its own, which needs weight before its flags can
  // show.
  customer.animator->SetLayerWeight(1, 1);
  customer.animator->SetBool("StartPicking", true);
  Film(studio, catwalk, view, 2, 0.4F, pictures);
  customer.animator->SetBool("PickClothes", true);
  Film(studio, catwalk, view, 3, 0.4F, pictures);
  customer.animator->SetLayerWeight(2, 1);
  customer.bag->SetParent(customer.rightHandCloth, false);
  customer.bag->SetActive(true);
  // The frame lets the hand reach its pose with the bag in it. Then the bag takes over the hand's
  // turn about the vertical axis only, so that it hangs upright however the hand is tilted.
  studio.engine.RunFrame();
  customer.bag->SetEuler({0, customer.rightHandCloth->Euler().y, 0});
  Film(studio, catwalk, view, 1, 0.1F, pictures);
  catwalk.Clear();

  const Person driver = BuildDriver(catwalk.Floor());
  driver.root->SetActive(true);
  driver.animator->SetTrigger("ExitTruck");
  Film(studio, catwalk, view, 4, 0.35F, pictures);
  driver.animator->SetTrigger("RemoveOrder");
  Film(studio, catwalk, view, 2, 0.6F, pictures);
  const Ref<Node> box = BuildBox(driver.root->Find("BoxPosition"));
  // The scale has to be set before the hands' places are read from the box below, since it moves
  // them.
  box->SetLocalScale(Vec3{0.4F});
  driver.animator->ik.leftArm.position = box->Find("LHand")->Position();
  driver.animator->ik.rightArm.position = box->Find("RHand")->Position();
  for (InverseKinematics::Arm* arm : {&driver.animator->ik.leftArm, &driver.animator->ik.rightArm}) {
    // At full weight the arms reach for the box instead of following the animation.
    arm->positionWeight = arm->rotationWeight = 1;
  }
  driver.animator->SetFloat("Forward", 0.7F);
  Film(studio, catwalk, view, 2, 0.6F, pictures);
  catwalk.Clear();

  const Ref<Node> mannequin = BuildMannequin(catwalk.Floor(), "Mannequin");
  Film(studio, catwalk, view, 1, 0.1F, pictures);
  const Ref<Node> dressed = mannequin->Find("DressesReduct");
  // A mannequin is no full person, so one is made up here from the three parts that it has.
  Outfit::WithId(1005).PutOn(
      {.top = dressed->Find("DressTop"), .bottom = dressed->Find("DressBottom"), .belt = dressed->Find("DressBelt")});
  mannequin->Find("MannequinStand")->SetActive(false);
  dressed->SetActive(true);
  Film(studio, catwalk, {.middle = {0, 8, 0}, .height = 18}, 3, 5.7F, pictures);
  // The series add up to 18 pictures, three full rows: 6 of the customer, 8 of the driver and 4 of
  // the mannequin.
  Save(studio, pictures, 6);
});

const StudioJob shopGirl("shop-girl", "FILE [ORDER]: the shop girl from all sides", [](Studio& studio) {
  const Catwalk catwalk;
  const Person girl = BuildShopGirl(catwalk.Floor(), "ShopGirl", Detail::Close);
  girl.root->SetLocalScale(Vec3{1});
  if (studio.arguments.size() > 1) {
    // The sleeves are emptied and the hands shown before dressing, so that an order without
    // sleeves does not keep those she was built with.
    for (const Ref<Node>& sleeve : {girl.leftSleeve, girl.rightSleeve}) sleeve->Get<Renderer>()->mesh = nullptr;
    for (const Ref<Node>& hand : {girl.leftHand, girl.rightHand}) hand->SetActive(true);
    Outfit::WithId(std::stoi(studio.arguments[1])).PutOn(girl);
  }
  studio.engine.RunFrame();
  std::vector<TexturePtr> pictures;
  for (const float yaw : {0.0F, 40.0F, 100.0F, 170.0F}) pictures.push_back(catwalk.Shoot({.yaw = yaw}, 440, 900));
  Save(studio, pictures, 4);
});

const StudioJob hangers("hangers", "FILE: dresses on their hangers", [](Studio& studio) {
  // Indexed by the value of Garment::Kind, so the names must stay in the order of that
  // enumeration.
  constexpr std::array holdersByKind = {"TopHolder", "BottomHolder", "BeltHolder", "LSleeveHolder", "RSleeveHolder"};
  const Catwalk catwalk;
  std::vector<TexturePtr> pictures;
  for (const Look& look : looks) {
    const Ref<Node> hanger = BuildHanger(catwalk.Floor(), "Hanger");
    for (const auto& [garment, texture] : Outfit::WithId(look.outfit).parts) {
      const Ref<Renderer> holder =
          hanger->Find(holdersByKind.at(static_cast<std::size_t>(garment.kind)))->Get<Renderer>();
      holder->mesh = garment.HangerMesh();
      holder->SetFirstMaterial(ClothMaterial(garment, texture));
    }
    // The view is centred below the origin because the clothes hang down from the hanger.
    pictures.push_back(catwalk.Shoot({{0, -5.3F, 0}, 12.5F, 25, 20}, 160, 300));
    catwalk.Clear();
  }
  Save(studio, pictures, 6);
});

}  // namespace
}  // namespace sorvane
