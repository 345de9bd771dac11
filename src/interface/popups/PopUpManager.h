#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "interface/popups/PopUpForm.h"

namespace sorvane {

class RackManager;

/// Places in `LanguageManager::questions`. Each also chooses what OK does.
namespace Question {
inline constexpr int none = -1;
inline constexpr int levelToBuy = 1;
inline constexpr int orderClothes = 2;
inline constexpr int levelToOrder = 3;
inline constexpr int unlockSlot = 4;
inline constexpr int startDesign = 5;
inline constexpr int skipDelivery = 6;
inline constexpr int skipDesign = 7;
inline constexpr int tryClothes = 8;
inline constexpr int unlockRoom = 9;
inline constexpr int changeMaterial = 10;
inline constexpr int skipQuest = 11;
inline constexpr int colorAllTiles = 12;
inline constexpr int sellRack = 13;
inline constexpr int buyMaterial = 14;
}  // namespace Question

/// Asks the player before anything is paid for, and does it when she agrees.
class PopUpManager final : public Component {
 public:
  PopUpForm question;
  PopUpForm order;
  PopUpForm mat;
  PopUpForm skipWaiting;  ///< Also the form for buying.

  /// Of the form for skipping and buying: the price with its two signs, and the way to skip for free.
  Ref<Text> argumentText;
  Ref<Node> coinsLabel;
  Ref<Node> gemsLavel;
  Ref<Node> watchVideoBtn;
  Ref<Node> videoOffer;  ///< Holds that button, for the questions that a video can pay for.

  float durationOfPopUp = 3;  ///< Seconds until a message closes itself.
  int idOfQuestion = Question::none;
  int skippingPrice = 0;

  void ShowPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk);
  void ShowPopWithQuestionAndTexture(int id, const std::string& withArguments, bool showCancel, bool showOk,
                                     const std::string& path);
  void ShowPopWithMessage(int id) { ShowPopWithMessageAndTexture(id, ""); }
  void ShowPopWithMessageAndTexture(int id, const std::string& path);
  void ShowOrderPopWithMessage(int id, const std::string& orderPath);
  void ShowOrderPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk,
                                const std::string& path);
  void ShowMatPopWithQuestion(int id, const std::string& withArguments, bool showCancel, bool showOk,
                              const std::string& path);
  void ShowPopupBuyMaterial(int id, int withArguments, bool showCancel, bool showOk, const std::string& path,
                            bool coins, bool isFromQuest);
  /// Closes itself after `sec` seconds, when there is nothing left to skip.
  void ShowPopupSkipWaiting(int id, int withArguments, bool showCancel, bool showOk, const std::string& path,
                            bool coins, float sec);

  /// Runs the open question's action. On a message it only closes that message.
  void PopUpClickedOk();
  /// The same for the order panel, whose message may lie over a question of another panel.
  void OrderPopUpClickedOk();
  /// A watched video answers OK, free of charge.
  void WathedVideo(bool watched);

  /// Closes one pop-up: a message before a question.
  void ClosePopUp();
  void CancelQuestion();
  Routine ClosePopUpAfterSec();

  /// Tells the player, once, when what she does can no longer be kept, and why. It stays until she closes it.
  void OnFrame() override;

 private:
  void Ask(const PopUpForm& form, int id, const std::string& line, bool showCancel, bool showOk,
           const std::string& path);
  void Tell(PopUpForm& form, int id, const std::string& path);
  void ShowPrice(int price, bool coins, bool videoPays);
  bool CloseMessage(const PopUpForm& form);

  /// Answers the id that the question had.
  int EndQuestion();
  void Agree(bool forFree);
  void RunAction(int id, bool forFree, bool ofQuest, const Ref<RackManager>& rack);
  static void ReturnToElements();

  const PopUpForm* asking = nullptr;  ///< The form of the open question; any other open form holds a message.
  bool fromQuest = false;
};

}  // namespace sorvane
