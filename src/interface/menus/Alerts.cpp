/*
 * Queues alerts and lets the per-frame update show them one by one. stopAlert holds the next alert
 * back from the moment one opens until StartAlert clears it.
 */
#include "core/LanguageManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "interface/menus/MenuManager.h"

namespace sorvane {
namespace {

constexpr float alertSeconds = 2;

}  // namespace

void MenuManager::ShowAlertWithMessageAndComment(int idOfMessage, const std::string& comment) {
  Log::Info(comment);
  const auto alike = [&](const Alert& alert) { return alert.idOfMessage == idOfMessage || alert.comment == comment; };
  if (std::ranges::none_of(waitingAlerts, alike)) waitingAlerts.push_back({idOfMessage, comment});
}

void MenuManager::UpdateAlert() {
  if (waitingAlerts.empty() || stopAlert) return;

  stopAlert = true;
  const Alert alert = std::move(waitingAlerts.back());
  // Taken off the list before it is shown, so the same alert may be queued again while this one is
  // on screen.
  waitingAlerts.pop_back();
  textOfAlert->text = LanguageManager::Instance()->MessageText(alert.idOfMessage) + " " + alert.comment;
  alertAnim->SetBool("Open", true);
  // The routine closes the strip after 2 seconds but leaves stopAlert set, which an animation
  // event clears through StartAlert.
  StartRoutine(CloseAlertAfterSec(alertSeconds));
}

Routine MenuManager::CloseAlertAfterSec(float sec) {
  co_await Seconds{sec};
  alertAnim->SetBool("Open", false);
}

}  // namespace sorvane
