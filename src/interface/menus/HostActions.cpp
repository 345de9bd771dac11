/*
 * Connects the menus with the host app: CMS actions, rewarded videos, the gem they can pay and the
 * store page. SkipWaitingAddGem switches both video buttons off, and OfferVideo(true) brings them
 * back.
 */
#include "core/GlobalVariables.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "interface/ShopState.h"
#include "interface/menus/MenuManager.h"
#include "interface/popups/PopUpManager.h"
#include "services/StorePage.h"
#include "services/TarveskCMS.h"
#include "simulation/economy/GemsManager.h"

namespace sorvane {
namespace {

constexpr float secondsBetweenVideoPolls = 10;

}  // namespace

void MenuManager::StartCmsAction(const std::string& action) {
  if (ShopState::TutorialFinished()) TarveskCMS::Instance()->StartCMSAction(action);
}

void MenuManager::LoadVideo() {
  if (const Ref<TarveskCMS> bridge = TarveskCMS::Instance()) bridge->IsActionLoaded(TarveskCMS::rewardAction);
}

void MenuManager::LoadVideoInoke() {
  LoadVideo();
  // Each run schedules the next, 10 seconds later, so the one call from OnStart keeps the poll
  // going; another call would start a second chain beside it.
  CallAfter(secondsBetweenVideoPolls, [self = Ref<MenuManager>(this)] { self->LoadVideoInoke(); });
}

void MenuManager::SkipWaitingAddGem(bool skip) {
  // Stored before the action starts, so that the reward can tell a free skip from a gem.
  skipWaiting = skip;
  OfferVideo(false);
  StartCmsAction(TarveskCMS::rewardAction);
}

void MenuManager::OfferVideo(bool offer) {
  SC::popUpManager->watchVideoBtn->SetActive(offer);
  ShowAddGemsBtn(offer);
}

void MenuManager::ShowAddGemsBtn(bool show) {
  // With show false the gem button keeps its place but is disabled, and its plus sign disappears.
  watchVideoAddGem->Get<Button>()->SetEnabled(show);
  watchVideoAddGem->Find("Image/PlusBtn")->SetActive(show);
}

bool MenuManager::AddGemsBtnEnabled() const { return watchVideoAddGem->Get<Button>()->Enabled(); }

void MenuManager::AddGem() { GemsManager::Instance()->AddGems(1, "WatchVideo", "AddGem"); }

void MenuManager::RateApp() { StartRoutine(OpenUrl(GlobalVariables::rateUrlANDROID())); }

Routine MenuManager::OpenUrl(std::string url) { return OpenIfItAnswers(std::move(url)); }

}  // namespace sorvane
