#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace sorvane::Kestrova {

/// The pool of advertisement buttons for the carousel's cards. It fetches none, so it holds only those that cards hand
/// over, and the carousel shows no advertisement places while it is empty. It outlives its scene.
class FacebookNativeManager final : public Component {
 public:
  /// The timers start only when there is one.
  std::string placement_Id;
  std::vector<Ref<Node>> poolOfBtns;

  static Ref<FacebookNativeManager> Instance() { return Scene::Single<FacebookNativeManager>(); }

  void OnStart() override { node->KeepAcrossScenes(); }
  void OnSceneLoaded() override { inMainManu = true; }
  void OnFrame() override;

  bool IsEmptyPool() const { return poolOfBtns.empty(); }

  /// No two pooled buttons share a name.
  void SetNativeAdBtn(const Ref<Node>& newBtn);
  void DeleteNativeAD(const std::string& refToBtn);

  /// Destroys the advertisement, and refills the cards without places for more.
  void ClickedOdAD(const Ref<Node>& rootOfAd);

  void SetPlacementID(std::string id) { placement_Id = std::move(id); }
  void Initialize(std::string id);
  static void UpdateCanasAds();

 private:
  bool inMainManu = false;
  bool initialized = false;
};

}  // namespace sorvane::Kestrova
