/*
 * Renders the game's pictures of dresses and quest givers into the resources. Each picture is
 * composed on a catwalk: a skeleton is hung below its floor, parts are sewn to it, the view is
 * chosen and the floor is cleared again. Dresses are framed by their measured bounds, while the
 * quest givers sit in fixed views and so depend on the proportions of the body.
 */
#include "Catwalk.h"
#include "Studio.h"
#include "content/Palette.h"
#include "content/people/Gait.h"
#include "content/people/Hairdos.h"
#include "content/people/Head.h"
#include "content/people/Headwear.h"
#include "content/people/Limbs.h"
#include "content/people/Torso.h"
#include "engine/platform/Resources.h"
#include "engine/render/Renderer.h"

namespace sorvane {
namespace {

constexpr Detail detail = Detail::Designer;

/// The dress on a tailor's dummy, as large as the picture allows.
TexturePtr DressThumb(const Catwalk& catwalk, const Outfit& outfit) {
  const Skeleton skeleton(catwalk.Floor()->AddChild("Dress"));
  outfit.Sew(skeleton, detail);
  AddThumbnailDummy(skeleton, detail);

  Bounds bounds;
  // The dummy hangs on the same skeleton, so it counts toward the frame too.
  for (const auto& renderer : skeleton.holder->GetAllInSubtree<Renderer>()) bounds.Include(renderer->mesh->GetBounds());
  // The camera looks down a little, so the front of a wide hem appears lower than the bounds say.
  // The frame grows downward by this much and its centre sinks by half of it. With a height of 10
  // and a front at 2.5, the dip is 0.4, the centre sinks 0.2 and the view is 10.4 * 1.07, about
  // 11.1 high.
  const float hemDip = 0.16F * bounds.max.z;
  const Catwalk::View view{{0, bounds.Center().y - hemDip / 2, 0}, (bounds.Size().y + hemDip) * 1.07F, -12, 4};
  TexturePtr thumb = catwalk.Shoot(view, 256, 256);
  // The next dress uses the same catwalk and would otherwise be drawn into this one.
  catwalk.Clear();
  return thumb;
}

// What sets one sitter apart from another. The outfit is an id of the clothes catalogue, and the
// gesture is for the right arm alone.
struct QuestGiver {
  int outfit = 0;
  Color skin;
  Face face;
  Color hairColor;
  std::vector<std::string_view> hair;
  Shape headwear;
  Color headwearColor;
  ArmPose gesture;
};

// The order counts: a giver's place in the list becomes the number in the file names.
std::vector<QuestGiver> QuestGivers() {
  const ArmPose waving{{3.35F, 14.1F, 1.5F}, {0.1F, -1, 0}, {10, 12, 48}};
  const ArmPose presenting{{3.1F, 13.2F, 1.9F}, {0, -1, -0.2F}, {0, 45, -75}};
  return {
      {1009,
       Color::Hex(0xFDDAC4),
       {"Sweet", Color::Hex(0x55A860), Color::Hex(0xF07A78)},
       Color::Hex(0xCB6433),
       {"Waves", "Swept"},
       Headwear::Boater(detail),
       Palette::rose,
       waving},
      {1003,
       Color::Hex(0xF4C6A6),
       {"Chic", Color::Hex(0x7A4A2A), Color::Hex(0xDC2F48)},
       Color::Hex(0x352A3C),
       {"Bob"},
       Headwear::Beret(detail),
       Color::Hex(0xDE3A4C),
       Gait::handOnHip},
      {1008,
       Color::Hex(0xB57A54),
       {"Sweet", Color::Hex(0xA06630), Color::Hex(0xE0587E)},
       Color::Hex(0x452A2C),
       {"TiedHigh1", "TwinBuns1", "Tendrils1"},
       Headwear::RoundGlasses(detail),
       Palette::gold,
       waving},
      {1033,
       Color::Hex(0xFBD6C0),
       {"Chic", Color::Hex(0x6A8FD8), Color::Hex(0xB93A6E)},
       Color::Hex(0xE6DCEE),
       {"TiedHigh1", "TopKnot1", "Swept1"},
       Headwear::CatEyeGlasses(detail),
       Palette::plum,
       presenting},
  };
}

// Builds the sitter from separately made parts on one skeleton, so that posing the bones at the
// end moves them together.
void Seat(const Catwalk& catwalk, const QuestGiver& giver) {
  const Skeleton skeleton(catwalk.Floor()->AddChild("Sitter"));
  Outfit::WithId(giver.outfit).Sew(skeleton, detail);
  SkinnedShape skin = Torso::Skin(detail, [](float /*angle*/) { return Torso::waist; });
  skin += Limbs::Arm(detail).Paired();
  skeleton.AddPart("Skin", skin.ToMesh("Skin"), {SkinMaterial(giver.skin)});
  const MaterialPtr unblinking = FaceMaterial(giver.face, giver.skin);
  // With the open-eyed texture in place of the closed one, a blink cannot spoil the picture.
  unblinking->SetTexture("_Blink", unblinking->GetTexture("_MainTex"));
  skeleton.AddPart("Head", HeadShape(detail).ToMesh("Head"), {unblinking});
  skeleton.AddPart("Hair", Hairdo(detail, giver.hair).ToMesh("Hair"), {HairMaterial(giver.hairColor)});
  SkinnedShape headwear;
  // Tied wholly to the head bone, the headwear follows the tilt that the pose gives the head.
  headwear.Add(giver.headwear, Bone::Head);
  skeleton.AddPart("Headwear", headwear.ToMesh("Headwear"), {TrinketMaterial("Headwear", giver.headwearColor, 0.1F)});

  Pose pose = Gait::Standing(0.6F);
  pose.head = {1, -4, 6};
  pose.leftArm = Gait::handOnHip;
  pose.rightArm = giver.gesture;
  Strike(pose, skeleton.bones);
}

const StudioJob dressThumbs("dress-thumbs", "Renders the thumbnail of every dress", [](Studio&) {
  const Catwalk catwalk;
  for (const Outfit& outfit : Outfit::All()) {
    // Everyday outfits have negative ids and get no thumbnail here.
    if (outfit.id < 0) continue;
    const std::string file = "OrderThumbs/Dresses/Order_" + std::to_string(outfit.id) + ".png";
    Studio::Save(*DressThumb(catwalk, outfit), Resources::Folder() / file);
  }
});

const StudioJob portraits("portraits", "Renders the quest givers, large and small", [](Studio&) {
  const Catwalk catwalk;
  const Path folder = Resources::Folder() / "Sprites/QuestGivers";
  int index = 0;
  for (const QuestGiver& giver : QuestGivers()) {
    Seat(catwalk, giver);
    // Counted up once per giver, so the large and the small picture share a number.
    const std::string ending = std::to_string(index++) + ".png";
    Studio::Save(*catwalk.Shoot({{0.3F, 15.3F, 0}, 10, -10, 2}, 512, 512), folder / ("Large" + ending));
    // The same pose, closer: 5.9 units of height instead of 10, around a higher point.
    Studio::Save(*catwalk.Shoot({{0.1F, 17.15F, 0}, 5.9F, -10, 2}, 192, 192), folder / ("Thumb" + ending));
    catwalk.Clear();
  }
});

}  // namespace
}  // namespace sorvane
