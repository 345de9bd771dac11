/*
 * Sends the path of the share picture to the host, either at once or after the player has typed a
 * text in a menu. ShareTo stores the type in shareTo, which SharePost uses both to decide whether
 * the text field is read and as the name of the host method to call.
 */
#include "services/FacebookManager.h"

#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/ui/InputField.h"
#include "interface/menus/MenuManager.h"
#include "interface/share/ScreenShotManager.h"
#include "services/AndroidExtension.h"

namespace sorvane {
namespace {

InputField& ShareText() { return *SC::menuManager->shareTextInputField->GetInParents<InputField>(); }

}  // namespace

void FacebookManager::ShareTo(const std::string& type) {
  shareTo = type;
  if (type == ShareType::instagram) {
    SharePost();
    return;
  }
  SC::menuManager->ShowMenu(SC::menuManager->textSareMenu);
  ShareText().placeholder->Get<Text>()->text = "...";
  ShareText().SetValue("");
}

void FacebookManager::SharePost() {
  if (shareTo == ShareType::facebook) return;

  Log::Info("ShareTo: " + shareTo);
  SC::menuManager->StartCmsAction("Share");
  std::string text;
  // Without a text there is no menu to leave: Instagram keeps the current menu and sends an empty
  // string.
  if (shareTo != ShareType::instagram) {
    text = ShareText().Value();
    SC::menuManager->ShowMenu(SC::menuManager->screenShotMenu);
  }
  AndroidExtension::CallMethod(shareTo, ScreenShotManager::SharePicturePath().string(), text);
}

}  // namespace sorvane
