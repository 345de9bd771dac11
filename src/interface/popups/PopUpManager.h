#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace sorvane {

class Animator;
class LazyLoadManager;
class Text;
struct ClothesOrder;
struct HouseMaterial;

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

/// One of the pop-up panels. Its animator has the bool "Open".
struct PopUpForm {
  Ref<Animator> animator;
  Ref<Text> text;
  Ref<Node> okBtn;
  Ref<Node> cancelBtn;
  Ref<LazyLoadManager> picture;

  /// An empty path hides the picture.
  void Open(const std::string& line, bool showCancel, bool showOk, const std::string& path) const;
  void Close() const;
  bool IsOpen() const;
};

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

  void PopUpClickedOk();
  /// Cancels the topmost pop-up.
  void ClosePopUp();
  /// A watched video answers OK, free of charge.
  void WathedVideo(bool watched);

 private:
  void Ask(const PopUpForm& form, int id, const std::string& line, bool showCancel, bool showOk,
           const std::string& path);
  void ShowPrice(int price, bool coins);
  void Tell(const PopUpForm& form, int id, const std::string& path);
  bool CloseMessage();
  void EndQuestion();

  void RunAction();
  bool PayUnlessWatched(int price, const std::string& itemType, int xmlId) const;
  void BuyMaterial();
  void SkipDelivery();
  void SkipLearning();

  const PopUpForm* asking = nullptr;   ///< The form of the open question.
  const PopUpForm* telling = nullptr;  ///< The form of the open message, which lies above the question.
  RoutineHandle messageTimer;
  RoutineHandle skipTimer;
  bool fromQuest = false;
  bool watchedVideo = false;
};

}  // namespace sorvane
