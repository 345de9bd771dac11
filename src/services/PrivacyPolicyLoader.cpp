/*
 * Loads an XML resource in the background and fills the texts of a panel with it. OnStart hides
 * the panel, sets the title and starts Load, which waits frame by frame, lets Read gather the
 * link, the body and the mail address into strings, and then copies these to the text components.
 * The two GoTo methods open what Read has stored, so they depend on Load having finished.
 */
#include "services/PrivacyPolicyLoader.h"

#include "core/LanguageManager.h"
#include "core/ShippedFile.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Web.h"
#include "engine/platform/Xml.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace sorvane {

void PrivacyPolicyLoader::OnCreate() {
  if (instance) {
    node->Destroy();
  } else {
    instance = this;
  }
}

void PrivacyPolicyLoader::OnStart() {
  DisablePanel();
  const std::string title = "Privacy Policy";
  const Ref<LanguageManager> language = LanguageManager::Instance();
  privacyPolicyTitleText->text = language ? language->Translated("_privacyPolicy", title) : title;
  StartRoutine(Load());
}

void PrivacyPolicyLoader::ShowPanel(bool show) const {
  if (!privacyPanel) return;
  // The panel is made transparent rather than inactive, so it must also stop blocking the pointer,
  // or it would cover what lies behind it while unseen.
  privacyPanel->opacity = show ? 1 : 0;
  privacyPanel->blocksPointer = privacyPanel->interactable = show;
}

Routine PrivacyPolicyLoader::Load() {
  const auto request = Resources::LoadTextInBackground("privacy_policy");
  while (!request.Done()) co_await NextFrame{};
  if (!request.Result()) co_return;

  Read(*request.Result());
  privacyPolicyLink->text = linkPrivacyPolicy;
  privacyPolicyText->style.richText = true;
  privacyPolicyText->text = textPrivacyPolicy;
  privacyPolicyEmail->text = emailPrivacyPolicy;
}

void PrivacyPolicyLoader::Read(std::string_view document) {
  // An XmlError ends here, so Load goes on and shows whatever was gathered before it: empty
  // strings if the parsing itself failed.
  try {
    const XmlElement root = XmlElement::Parse(document);
    for (const XmlElement* entry : root.Children("string")) {
      const std::optional<std::string> name = entry->Optional("name");
      if (name == "privacy_policy_link_text" && entry->Find("a")) linkPrivacyPolicy = Trimmed(entry->Child("a").text);
      // Matching entries are appended in document order, so the account's name stands in the body
      // where its entry does.
      if (name == "name_of_account" || name == "privacy_policy_body_text") textPrivacyPolicy += entry->text;
      if (name == "email") emailPrivacyPolicy += entry->text;
    }
    ShippedFile::WarnOfUnplaced("privacy_policy", root);
  } catch (const XmlError& error) {
    Log::Warning(std::string("The privacy policy cannot be read: ") + error.what());
  }
}

void PrivacyPolicyLoader::GoToSitePrivacyPolicy() const { Web::Open(linkPrivacyPolicy); }

void PrivacyPolicyLoader::GoToEmail() const { Web::Open("mailto:" + emailPrivacyPolicy); }

}  // namespace sorvane
