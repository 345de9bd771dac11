/*
 * Runs both sides of lazy loading: beside a scroll view it decides, after layout and on each
 * scroll, which items are in view, and on an item it loads, shows and lets go of one picture. The
 * list's side reaches its items through SetInView and ReleaseImages, while an item keeps its own
 * path, texture and running load. The path has to be set first, as LoadImage starts nothing while
 * it is empty.
 */
#include "interface/lists/LazyLoader.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace sorvane {

void LazyLoader::OnCreate() {
  scrollR = node->Get<ScrollView>();
  if (scrollR) scrollR->onScrolled.Add(this, &LazyLoader::ChangedPosition);
}

void LazyLoader::OnEnable() {
  if (scrollR) ItemsChanged();
  // A load that was asked for and has not ended starts afresh.
  if (awaited) LoadImage();
}

namespace {

/// Longer than a panel takes to slide out of sight.
constexpr float secondsBeforeRelease = 1;

}  // namespace

void LazyLoader::OnDisable() {
  if (scrollR) ReleaseImages();
}

void LazyLoader::ListShown(bool shown) {
  if (!scrollR) return;
  // Without this, a list opened again within the second would lose its pictures to the release
  // still waiting.
  releasing.Stop();
  if (shown) {
    ItemsChanged();
  } else {
    releasing = StartRoutine(ReleaseImagesLater());
  }
}

Routine LazyLoader::ReleaseImagesLater() {
  co_await Seconds{secondsBeforeRelease};
  ReleaseImages();
}

void LazyLoader::ReleaseImages() {
  for (const auto& item : scrollR->content->node->OwnedChildren()) {
    if (const Ref<LazyLoader> loader = item->Get<LazyLoader>()) loader->ReleaseImage();
  }
  // Comes after the items have dropped their references, which would otherwise keep the textures
  // in use.
  Resources::ReleaseUnused();
}

void LazyLoader::ReleaseImage() {
  if (!texture && !loading.Running()) return;
  loading.Stop();
  awaited = false;
  texture = nullptr;
  if (!imageObj) return;
  const Ref<Image> image = imageObj->Get<Image>();
  image->sprite = nullptr;
  image->SetEnabled(false);
}

void LazyLoader::ItemsChanged() { StartRoutine(DecideAfterLayout()); }

Routine LazyLoader::DecideAfterLayout() {
  // New items have their final sizes only after the frame's layout.
  co_await EndOfFrame{};
  ChangedPosition();
}

std::vector<Ref<UiRect>> LazyLoader::ActiveItems() const {
  std::vector<Ref<UiRect>> items;
  for (const auto& item : scrollR->content->node->OwnedChildren()) {
    if (item->ActiveSelf()) items.push_back(item->Get<UiRect>());
  }
  return items;
}

void LazyLoader::SetInView(const UiRect& item, bool inView) {
  if (const Ref<LazyLoader> loader = item.node->Get<LazyLoader>()) loader->DisableImagaes(inView);
}

void LazyLoader::DisableImagaes(bool inView) {
  for (const Ref<Image>& image : listOfImagesForDisable) image->SetEnabled(inView);
  // Leaving the view keeps the texture, so scrolling back needs no new load.
  if (!inView) return;

  if (!texture && !loading.Running()) LoadImage();
  if (const Ref<Animator> imageAnimator = imageObj ? imageObj->Get<Animator>() : nullptr) {
    imageAnimator->SetBool("Show", true);
  }
}

void LazyLoader::LoadImage() {
  loading.Stop();
  awaited = !pathForImage.empty();
  if (awaited) loading = StartRoutine(LoadImageCorutine());
}

Routine LazyLoader::LoadImageCorutine() {
  const Pending<TexturePtr> request = Resources::LoadTextureInBackground(pathForImage);
  while (!request.Done()) co_await NextFrame{};
  Show(request.Result());
}

void LazyLoader::SetPathAndLoad(std::string path) {
  loading.Stop();
  pathForImage = std::move(path);
  Show(Resources::LoadTexture(pathForImage));
}

void LazyLoader::Show(TexturePtr loaded) {
  awaited = false;
  texture = std::move(loaded);
  if (!texture || !imageObj) return;

  const Ref<Image> image = imageObj->Get<Image>();
  image->sprite = Sprite::Of(texture);
  image->SetEnabled(true);
}

}  // namespace sorvane
