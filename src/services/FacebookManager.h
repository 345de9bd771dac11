#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace sorvane {

/// A share type is the name of the host's method that takes the picture's path and a text.
namespace ShareType {
inline const std::string instagram = "ShareToInstagram";  ///< Takes no text.
inline const std::string facebook = "ShareToFacebook";    ///< Sends nothing.
inline const std::string twitter = "ShareToTwitter";      ///< With the player's text.
}  // namespace ShareType

/// Hands the shop's share picture to the host. It outlives its scene.
class FacebookManager final : public Component {
 public:
  std::string shareTo;

  static Ref<FacebookManager> Instance() { return Scene::Single<FacebookManager>(); }

  void OnCreate() override { node->KeepAcrossScenes(); }

  /// Shares at once, or first asks for a text.
  void ShareTo(const std::string& type);
  void SharePost();
};

}  // namespace sorvane
