#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sorvane::Kestrova {

/// In the persistent data folder.
namespace SharePictures {
inline constexpr std::string_view square = "SaveForShareInstagram.png";
inline constexpr std::string_view whole = "SaveForShareFacebookTwiter.png";
}  // namespace SharePictures

/// Hands the design's pictures to the host, and keeps the login state. Nothing in the game logs in; a provider that did
/// would use the hooks below.
class FacebookManager final : public Component {
 public:
  std::string shareTo;

  void OnCreate() override;
  void OnStart() override { SetLoginButtonText(); }

  /// Shares at once, or empties the field for the text that goes with the picture.
  void ShareTo(const std::string& type);
  void SharePost() const;

  /// The login buttons' press: it logs out whoever is logged in.
  void UserLogin() const;
  void UserLogOut() const;
  /// With nobody to log out the buttons could do nothing, so they are hidden.
  void SetLoginButtonText() const;

  void SetLogedIn() const;
  void AutoLogin();
  void OnInitComplete();

  /// Asks the player to log in, as soon as she is busy with nothing else.
  void ShowFacebookLoginMessage() { StartRoutine(ShowLogIn()); }
  void SetStopDailyRewords() { stopDailyAwards = false; }

 private:
  Routine ShowLogIn();

  bool stopDailyAwards = true;
  bool isInit = false;
  bool callLogin = false;
};

}  // namespace sorvane::Kestrova
