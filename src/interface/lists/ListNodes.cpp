/*
 * Finds, rebuilds and fills the nodes of a list by their paths. A rebuild runs Clear, then Append
 * for each record and then the fillers, which pass over a missing child or component, so the same
 * code can fill items of different make.
 */
#include "interface/lists/ListNodes.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "interface/lists/LazyLoader.h"

namespace sorvane::ListNodes {
namespace {

template <class T>
Ref<T> Part(const Ref<Node>& item, std::string_view path) {
  const Ref<Node> child = item->Find(path);
  return child ? child->Get<T>() : nullptr;
}

}  // namespace

Ref<ScrollView> ViewOf(const Ref<Node>& panel) { return Part<ScrollView>(panel, "ScrollRect"); }

Ref<Node> ContentOf(const Ref<Node>& panel) { return panel->Find("ScrollRect/Holder/Content"); }

Ref<Node> Clear(const Ref<Node>& content, std::string_view kept) {
  for (const Ref<Node>& item : content->Children()) {
    if (!item->ActiveSelf() || item->name == kept) continue;
    // Hidden first, so that code which skips inactive items passes over it from now on, whenever
    // the node itself goes.
    item->SetActive(false);
    item->Destroy();
  }
  // The decision waits for the end of the frame, so items appended in this frame are included.
  if (const Ref<LazyLoader> watcher = content->GetInParents<LazyLoader>()) watcher->ItemsChanged();
  return content;
}

Ref<Node> Append(const Ref<Node>& original) {
  const Ref<Node> item = original->Clone(original->Parent());
  item->SetActive(true);
  return item;
}

void Rewind(const Ref<Node>& panel) {
  const Ref<ScrollView> view = ViewOf(panel);
  // Momentum left over would carry the list away from its start again.
  view->StopMoving();
  view->content->SetAnchoredPosition({});
}

void Show(const Ref<Node>& item, std::string_view path, bool show) {
  if (const Ref<Node> child = item->Find(path)) child->SetActive(show);
}

void Write(const Ref<Node>& item, std::string_view path, std::string text) {
  if (const Ref<Text> label = Part<Text>(item, path)) label->text = std::move(text);
}

void SetFill(const Ref<Node>& item, std::string_view path, float amount) {
  if (const Ref<Image> image = Part<Image>(item, path)) image->fillAmount = amount;
}

void SetSprite(const Ref<Node>& item, std::string_view path, SpritePtr sprite) {
  if (const Ref<Image> image = Part<Image>(item, path)) {
    // Has to read `sprite` before the next line moves it away.
    image->SetEnabled(sprite != nullptr);
    image->sprite = std::move(sprite);
  }
}

SpritePtr SpriteAt(const std::vector<SpritePtr>& sprites, int index) {
  // Of 4 sprites, 0 to 3 are answered; -1 and 4 give null.
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

}  // namespace sorvane::ListNodes
