/*
 * Declares a component that loads a policy text when it starts and shows or hides it in a panel.
 * EnablePanel and DisablePanel both go through ShowPanel, and disabling the component hides the
 * panel too.
 */
#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace sorvane {

class CanvasGroup;
class Text;

/// The privacy panel, filled from the resource "privacy_policy". A second one destroys itself.
class PrivacyPolicyLoader final : public Component {
 public:
  Ref<CanvasGroup> privacyPanel;
  Ref<Text> privacyPolicyTitleText;
  Ref<Text> privacyPolicyText;
  Ref<Text> privacyPolicyLink;
  Ref<Text> privacyPolicyEmail;

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { DisablePanel(); }

  void EnablePanel() { ShowPanel(true); }
  void DisablePanel() { ShowPanel(false); }
  void GoToSitePrivacyPolicy() const;
  void GoToEmail() const;

 private:
  void ShowPanel(bool show) const;
  Routine Load();
  void Read(std::string_view document);

  static inline Ref<PrivacyPolicyLoader> instance;

  // Read fills these three, and they are kept after display because the GoTo methods take the link
  // and the mail address from here.
  std::string textPrivacyPolicy;
  std::string linkPrivacyPolicy;
  std::string emailPrivacyPolicy;
};

}  // namespace sorvane
