// The pictures of a design: for its list, for the shop and to share.

#include "designer/DesignerScene.h"
#include "designer/interface/MenuMenager.h"
#include "designer/interface/Sharing.h"
#include "designer/model/DesignerGlobals.h"
#include "designer/model/export/ModelMenager.h"
#include "designer/model/files/DesignFiles.h"
#include "designer/model/view/CameraMenager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "interface/share/TextureScale.h"

namespace sorvane::Kestrova {
namespace {

constexpr glm::ivec2 listPictureSize{128, 256};

/// Of the screen's height, around its middle.
constexpr float figureShare = 0.94F;

/// The largest rectangle of that shape in the middle of the screen.
glm::ivec2 LargestOnScreen(const Vec2& shape) {
  const Vec2 room = Screen::Size() / shape;
  return shape * std::min(room.x, room.y);
}

TexturePtr ReadMiddle(const glm::ivec2& size) {
  return Screen::ReadPixels((Screen::Width() - size.x) / 2, (Screen::Height() - size.y) / 2, size.x, size.y);
}

void SetPaspartu(const Vec2& pixels) {
  const Vec2 margin = (1.0F - pixels / Screen::Size()) * 0.5F;
  OnCanvas("WaterMark/Paspartu")->Get<UiRect>()->Stretch({}, margin, 1.0F - margin);
}

Ref<Image> SharedPicture(const std::string& image) { return OnCanvas("SharePicture/Holder/" + image)->Get<Image>(); }

/// Takes one picture to share, and shows it in the share panel.
bool CreateTextures(const glm::ivec2& size, std::string_view file, const std::string& image) {
  const TexturePtr picture = ReadMiddle(size);
  const Ref<Image> holder = SharedPicture(image);
  holder->sprite = Sprite::Of(picture);
  holder->SetEnabled(true);
  return Files::Write(Files::HomeFolder() / file, picture->ToPng());
}

/// The shop's own thumbnails show the dress as tall as the picture, less this share for a margin.
constexpr float thumbMargin = 1.07F;

/// Every vertex of what the camera sees below `root`, in the world, as it stands now.
std::vector<Vec3> SeenPoints(const Camera& camera, const Node& root) {
  std::vector<Vec3> points;
  for (const Ref<Renderer>& renderer : root.GetAllInSubtree<Renderer>()) {
    if (!renderer->Running() || !renderer->mesh || (camera.layers & MaskOf(renderer->node->Layer())) == 0) continue;
    const auto* skinned = dynamic_cast<const SkinnedRenderer*>(renderer.Get());
    const MeshPtr posed = skinned ? skinned->Bake() : renderer->mesh;
    for (const Vec3& point : posed->positions) points.push_back(renderer->node->TransformPoint(point));
  }
  return points;
}

/// Keeps the camera's direction and distance, but aims it at the middle of the points and narrows it until they fill
/// the picture, as the shop's own thumbnails are framed.
void FrameForThumb(Camera& camera, const std::vector<Vec3>& points) {
  if (points.empty()) return;
  Bounds box;
  for (const Vec3& point : points) box.Include(point);
  Node& eye = *camera.node;
  const float away = distance(eye.Position(), box.Center());
  Vec3 aim = box.Center();
  float half = 0;
  // The second pass centres what the first saw off the middle, as the nearer parts of a dress look larger.
  for (int pass = 0; pass < 2; ++pass) {
    eye.SetPosition(aim - Normalized(eye.Forward()) * away);
    Vec2 low{unlimited};
    Vec2 high{-unlimited};
    for (const Vec3& point : points) {
      const Vec3 seen = eye.InverseTransformPoint(point);
      const Vec2 slope = Vec2{seen.x, seen.y} / std::max(seen.z, camera.nearPlane);
      low = glm::min(low, slope);
      high = glm::max(high, slope);
    }
    const Vec2 middle = (low + high) * 0.5F;
    aim += (Normalized(eye.Right()) * middle.x + Normalized(eye.Up()) * middle.y) * away;
    half = std::max((high.y - low.y) / 2, (high.x - low.x) / 2 / camera.Aspect());
  }
  eye.SetPosition(aim - Normalized(eye.Forward()) * away);
  camera.fieldOfView = 2 * Degrees(std::atan(half * thumbMargin));
}

using OldShaders = std::map<MaterialPtr, ShaderPtr>;

OldShaders ChangeToDepthShader(const Node& root) {
  OldShaders listOfOldShaders;
  for (const Ref<Renderer>& renderer : root.GetAllInSubtree<Renderer>()) {
    if (!renderer->Running()) continue;
    for (const MaterialPtr& material : renderer->materials) {
      if (material && listOfOldShaders.emplace(material, material->GetShader()).second) {
        material->SetShader(GlobalVariables::dicOfShaders.At("Depth"));
      }
    }
  }
  return listOfOldShaders;
}

}  // namespace

void ModelMenager::DisableUI(bool disable) {
  creatingTexture = disable;
  Manager<MenuMenager>()->RefreshWholeFigureControls();
  for (const Ref<Node>& part : std::exchange(hiddenForPicture, {})) part->SetActive(true);
  if (!disable) return;
  for (const Ref<Node>& part : OnCanvas("")->Children()) {
    if (!part->ActiveSelf() || part->name == "LoadingLevel") continue;
    part->SetActive(false);
    hiddenForPicture.push_back(part);
  }
}

Routine ModelMenager::SaveFrame(int id, bool written) {
  DisableUI(true);
  co_await EndOfFrame{};
  const TexturePtr picture = ReadMiddle(LargestOnScreen(listPictureSize));
  TextureScale::Bilinear(*picture, listPictureSize.x, listPictureSize.y);
  written = Files::Write(DesignFiles::Picture(id), picture->ToPng()) && written;

  co_await EndOfFrame{};
  DisableUI(false);
  Manager<MenuMenager>()->ShowMenu("MainMenu");
  Conclude(id, written);
}

// The depth shader leaves no alpha where the dress is, and the camera clears to full alpha around it.
bool ModelMenager::CreateThumbForCurrentElement(int idOfClothOrder) const {
  const auto render = [this] {
    mainCamera->Render();
    return renderTexture->Read();
  };
  mainCamera->target = renderTexture;
  const Vec3 place = mainCamera->node->LocalPosition();
  const float angle = mainCamera->fieldOfView;
  FrameForThumb(*mainCamera, SeenPoints(*mainCamera, *rootOfModel));
  rootOfRoom->SetActive(false);
  const TexturePtr originalTexture = render();
  const OldShaders listOfOldShaders = ChangeToDepthShader(*rootOfModel);
  const TexturePtr depthTexture = render();
  for (const auto& [material, shader] : listOfOldShaders) material->SetShader(shader);
  rootOfRoom->SetActive(true);
  mainCamera->target = nullptr;
  renderTexture->gpu = {};  // Its surface is made again for the next order, and takes room until then.
  mainCamera->node->SetLocalPosition(place);
  mainCamera->fieldOfView = angle;

  const std::span<Color32> pixels = originalTexture->EditPixels();
  for (std::size_t index = 0; index < pixels.size(); ++index) pixels[index].a = 255 - depthTexture->Pixels()[index].a;
  return Files::Write(DesignFiles::OrderThumb(idOfClothOrder), originalTexture->ToPng());
}

void ModelMenager::GetCurrentScreen() {
  if (!creatingTexture) StartRoutine(SaveCurrentScreen());
}

Routine ModelMenager::SaveCurrentScreen() {
  DisableUI(true);
  // The panel is hidden until the new pictures take their place, so the last ones need not be held while they are made.
  for (const char* image : {"ImageForInstagram", "ImageForFaceTwitter"}) SharedPicture(image)->sprite = nullptr;
  OnCanvas("WaterMark")->SetActive(true);
  const glm::ivec2 square = LargestOnScreen({1, 1});
  SetPaspartu(square);

  // The lens widens for that one frame, or the square would cut off her head.
  const Ref<Camera> camera = StageCamera();
  const float angle = camera->fieldOfView;
  const float widening = std::max(figureShare * Screen::Size().y / static_cast<float>(square.y), 1.0F);
  Manager<CameraMenager>()->SetEnabled(false);
  camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(angle / 2)) * widening));
  co_await EndOfFrame{};
  bool written = CreateTextures(square, SharePictures::square, "ImageForInstagram");
  camera->fieldOfView = angle;
  Manager<CameraMenager>()->SetEnabled(true);

  SetPaspartu(Screen::Size());
  co_await EndOfFrame{};
  written = CreateTextures(Screen::Size(), SharePictures::whole, "ImageForFaceTwitter") && written;

  OnCanvas("WaterMark")->SetActive(false);
  DisableUI(false);
  const Ref<MenuMenager> menus = Manager<MenuMenager>();
  written ? menus->ShowMenu("SharePicture") : menus->ShowMessageOnPopup(Message::notSaved);
}

}  // namespace sorvane::Kestrova
