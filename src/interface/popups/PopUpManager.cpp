/*
 * Keeps at most one question open across its forms, while other forms may show messages. `Ask`
 * records the form and the id; an OK or a watched video goes through `Agree` to `RunAction`, and a
 * refusal or an expired wait goes through `CancelQuestion`. Both paths clear the shared state in
 * `EndQuestion`. A form that is open but is not `asking` holds a message, and the click handlers
 * rely on that to tell the two apart.
 */
#include "interface/popups/PopUpManager.h"

#include <fmt/format.h>

#include "core/LanguageManager.h"
#include "core/SC.h"
#include "engine/base/Log.h"
#include "engine/platform/SaveState.h"
#include "engine/ui/Text.h"
#include "interface/ShopState.h"
#include "interface/lists/ScrollManger.h"
#include "interface/menus/MenuManager.h"
#include "world/HouseManager.h"
#include "world/MaterialManager.h"

namespace sorvane {
namespace {

/// Why nothing can be saved, in the player's words. The system's own reason, for what is rarer, is in English.
std::string WhyNothingCanBeSaved(const Files::WriteFailure& failure) {
  const LanguageManager& texts = *LanguageManager::Instance();
  switch (SaveState::CauseOf(failure)) {
    case SaveState::Cause::noPermission:
      return texts.Translated("_cannotSaveNoPermission", "The game may not write in its folder.");
    case SaveState::Cause::diskFull:
      return texts.Translated("_cannotSaveDiskFull", "The disk is full.");
    case SaveState::Cause::somethingInTheWay:
      return texts.Translated("_cannotSaveInTheWay", "Something else stands where a save belongs.");
    case SaveState::Cause::other:
      break;
  }
  return failure.error.message();
}

std::string Sentence(int id) { return LanguageManager::Instance()->QuestionText(id); }

/// A no-break space keeps a short argument, such as a level, on the line of the word before it.
std::string Sentence(int id, const std::string& argument) {
  return argument.empty() ? Sentence(id) : Sentence(id) + "\u00A0" + argument;
}

}  // namespace

void PopUpManager::Ask(const PopUpForm& form, int id, const std::string& line, bool showCancel, bool showOk,
                       const std::string& path) {
  // The old panel closes before the new one opens, since both may be the same form and the reverse
  // order would leave it shut. A replaced question is closed but not cancelled, so
  // `currentRackForSellingClothes` keeps its value.
  if (asking) asking->Close();
  asking = &form;
  idOfQuestion = id;
  fromQuest = false;
  form.Open(line, showCancel, showOk, path);

  if (id == Question::orderClothes && ShopState::TutorialAt(TutorialState::OrderClothes)) {
    SC::tutorialManager->SetTutHandBesideIcon(form.okBtn, TutorialManager::handSideways);
  }
}

void PopUpManager::Tell(PopUpForm& form, int id, const std::string& path) {
  // A message that takes over the question's form cancels the question first. Otherwise `asking`
  // would still point here, and OK on the message would run the question's action.
  if (asking == &form) CancelQuestion();
  form.Open(LanguageManager::Instance()->MessageText(id), false, true, path);
  // Set after `Open`, which stops the form's timer. The form is captured by reference, so it must
  // outlive the wait, as the members passed here do. Only this form is closed, so a question on
  // another one stays.
  form.timer = CallAfter(durationOfPopUp, [&form] { form.Close(); });
}

void PopUpManager::OnFrame() {
  // While this form is in use the failure is not even fetched, so the warning waits and does not
  // overwrite what the player is reading.
  if (question.IsOpen()) return;
  const std::optional<Files::WriteFailure> failure = SaveState::Untold();
  if (!failure) return;
  const std::string cannot = LanguageManager::Instance()->Translated("_cannotSave", "Your progress cannot be saved.");
  // Opened directly and not through `Tell`, so no timer closes it. `asking` does not point to this
  // form, so OK treats it as a message.
  question.Open(fmt::format("{}\n{}\n{}", cannot, WhyNothingCanBeSaved(*failure), failure->file.parent_path().string()),
                false, true, "");
}

void PopUpManager::ShowPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk) {
  Ask(question, id, Sentence(id, withArguments), showCancel, showOk, "");
}

void PopUpManager::ShowPopWithQuestionAndTexture(int id, const std::string& withArguments, bool showCancel, bool showOk,
                                                 const std::string& path) {
  Ask(question, id, Sentence(id, withArguments), showCancel, showOk, path);
  if (ShopState::TutorialAt(TutorialState::DesignCloth)) {
    SC::tutorialManager->SetTutHandBesideIcon(question.okBtn, TutorialManager::handFromAbove);
  }
}

void PopUpManager::ShowPopWithMessageAndTexture(int id, const std::string& path) { Tell(question, id, path); }

void PopUpManager::ShowOrderPopWithMessage(int id, const std::string& orderPath) { Tell(order, id, orderPath); }

void PopUpManager::ShowOrderPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk,
                                            const std::string& path) {
  Ask(order, id, Sentence(id, withArguments), showCancel, showOk, path);
}

void PopUpManager::ShowMatPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk,
                                          const std::string& path) {
  Ask(mat, id, Sentence(id, withArguments), showCancel, showOk, path);
}

void PopUpManager::ShowPrice(int price, bool coins, bool videoPays) {
  skippingPrice = price;
  argumentText->text = std::to_string(price);
  coinsLabel->SetActive(coins);
  gemsLavel->SetActive(!coins);
  videoOffer->SetActive(videoPays);
}

void PopUpManager::ShowPopupBuyMaterial(int id, int withArguments, bool showCancel, bool showOk,
                                        const std::string& path, bool coins, bool isFromQuest) {
  Ask(skipWaiting, id, Sentence(id), showCancel, showOk, path);
  // Of the questions asked here, only `buyMaterial` shows the offer of a video; `colorAllTiles`,
  // for instance, would hide it.
  ShowPrice(withArguments, coins, id == Question::buyMaterial);
  watchVideoBtn->SetActive(false);
  // `Ask` has just cleared this flag, so it must be set afterwards.
  fromQuest = isFromQuest;
}

void PopUpManager::ShowPopupSkipWaiting(int id, int withArguments, bool showCancel, bool showOk,
                                        const std::string& path, bool coins, float sec) {
  Ask(skipWaiting, id, Sentence(id), showCancel, showOk, path);
  ShowPrice(withArguments, coins, true);
  SC::menuManager->LoadVideo();
  Log::Info(fmt::format("SEC {}", sec));
  // Cancels the question and does not merely close the form, so that `asking` and the id are
  // cleared too. If the question is answered or replaced earlier, closing its form stops this
  // timer, and it cannot cancel a later question.
  skipWaiting.timer = CallAfter(sec, [self = Ref<PopUpManager>(this)] { self->CancelQuestion(); });
}

bool PopUpManager::CloseMessage(const PopUpForm& form) {
  // False means there was no message to close here, and the callers then turn to the question.
  if (asking == &form || !form.IsOpen()) return false;
  form.Close();
  return true;
}

void PopUpManager::PopUpClickedOk() {
  // Without a message on `question`, OK answers the open question whichever form holds it, so the
  // `mat` and `skipWaiting` forms are served as well.
  if (!CloseMessage(question)) Agree(false);
}

void PopUpManager::OrderPopUpClickedOk() {
  // The second test keeps an OK on the order panel from answering a question that another panel
  // holds.
  if (!CloseMessage(order) && asking == &order) Agree(false);
}

void PopUpManager::WathedVideo(bool watched) {
  // An unfinished video leaves the question open and unanswered.
  if (watched) Agree(true);
}

void PopUpManager::ClosePopUp() {
  // With a message on `order` over a question on `question`, the first call closes the message and
  // the second cancels the question.
  if (!CloseMessage(order) && !CloseMessage(question)) CancelQuestion();
}

// Closes whatever is open when the wait ends, which need not be the pop-up that was open when it
// began.
Routine PopUpManager::ClosePopUpAfterSec() {
  co_await Seconds{durationOfPopUp};
  ClosePopUp();
}

int PopUpManager::EndQuestion() {
  // `asking` is emptied as the form closes, so a second call closes nothing and answers
  // `Question::none`.
  if (asking) std::exchange(asking, nullptr)->Close();
  fromQuest = false;
  return std::exchange(idOfQuestion, Question::none);
}

void PopUpManager::Agree(bool forFree) {
  // The rack and the quest flag are taken out before `EndQuestion` resets the flag; read among the
  // arguments below, the flag could already be cleared, as C++ leaves their order open. All state
  // is clean before the action runs, so the action may ask a new question without losing it.
  const Ref<RackManager> rack = std::exchange(SC::houseManager->currentRackForSellingClothes, nullptr);
  const bool ofQuest = fromQuest;
  RunAction(EndQuestion(), forFree, ofQuest, rack);
}

void PopUpManager::CancelQuestion() {
  // Read before `EndQuestion` clears it.
  const bool backToElements = fromQuest;
  SC::houseManager->currentRackForSellingClothes = nullptr;
  if (EndQuestion() == Question::changeMaterial) SC::materialManager->CancelBuyingMaterial();
  if (backToElements) ReturnToElements();
}

void PopUpManager::ReturnToElements() {
  SC::scrollManger->RefreshElementScroll();
  SC::menuManager->OpenElementScroll(true);
}

}  // namespace sorvane
