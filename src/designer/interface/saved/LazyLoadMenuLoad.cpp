/*
 * Splits the work between the scroll view and its rows. ChangedPosition, run on the scroll view,
 * sets loadImage on the active rows; each row's OnFrame compares that wish with imageLoading and
 * starts or drops its picture when they differ.
 */
#include "designer/interface/saved/LazyLoadMenuLoad.h"

#include <ranges>

#include "designer/DesignerScene.h"
#include "designer/model/files/DesignFiles.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/Background.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace sorvane::Kestrova {

void LazyLoadMenuLoad::ChangedPosition() const {
  const Ref<ScrollView> view = node->Get<ScrollView>();
  std::vector<Ref<Node>> rows = view->content->node->Children();
  std::erase_if(rows, [](const Ref<Node>& row) { return !row->ActiveSelf(); });

  const float contentHeight = view->content->Size().y;
  const float viewHeight = node->Get<UiRect>()->Size().y;
  // Rows count as equally high; the minimum of one avoids dividing by zero in an empty list.
  const float rowHeight = contentHeight / static_cast<float>(std::max<std::size_t>(rows.size(), 1));
  const float viewBottom = std::max(contentHeight - viewHeight, 0.0F) * Clamp01(view->NormalizedPosition().y);
  float top = 0;
  // Heights are measured from the bottom, so the last row comes first. With ten rows of 100, a
  // view of 300 and position 0.5, viewBottom is 350, and tops from 400 to 700 load.
  for (const Ref<Node>& row : std::views::reverse(rows)) {
    top += rowHeight;
    row->Get<LazyLoadMenuLoad>()->loadImage = top >= viewBottom && top <= viewBottom + viewHeight + rowHeight;
  }
}

void LazyLoadMenuLoad::OnEnable() {
  if (imageObj) DeleteTexture();
}

void LazyLoadMenuLoad::OnFrame() {
  if (!imageObj || loadImage == imageLoading) return;
  if (!loadImage) {
    DeleteTexture();
    return;
  }
  imageLoading = true;
  ShowButton(true);
  loadingObj->Get<Image>()->SetEnabled(true);
  loadingObj->Get<ClipPlayer>()->Play("RotateZGUI0-360");
  StartRoutine(LoadImage(NumberInName(node->name)));
}

void LazyLoadMenuLoad::ShowButton(bool show) const { node->Find("Holder")->SetActive(show); }

void LazyLoadMenuLoad::DeleteTexture() {
  // Stops a load still in progress, which would otherwise put its sprite back after the row was
  // emptied.
  StopRoutines();
  imageLoading = false;
  ShowButton(false);
  imageObj->Get<Image>()->sprite = nullptr;
  imageObj->Get<Image>()->SetEnabled(false);
}

Routine LazyLoadMenuLoad::LoadImage(int id) {
  const Path file = DesignFiles::Picture(id);
  const Pending<TexturePtr> picture([file] { return Texture::FromPng(Files::Read(file).value_or("")); });
  while (!picture.Done()) co_await NextFrame{};

  loadingObj->Get<ClipPlayer>()->Stop();
  loadingObj->Get<Image>()->SetEnabled(false);
  // imageLoading stays true after a failure, so the row does not retry each frame.
  if (!picture.Result()) Log::Info("--------------------------- " + file.string() + " cannot be read");
  imageObj->Get<Image>()->sprite = Sprite::Of(picture.Result());
  imageObj->Get<Image>()->SetEnabled(picture.Result() != nullptr);
}

}  // namespace sorvane::Kestrova
