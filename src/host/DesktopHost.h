#pragma once

#include <functional>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Stands in on the desktop for the phone's side of the bridge. It shows no advertisement and sends nothing anywhere:
/// notifications, analytics and shared pictures go to the folder "host" of the persistent data folder.
class DesktopHost final : public Host {
 public:
  /// Puts up the card that takes a video's place for that many seconds, and answers its node.
  using CardMaker = std::function<Ref<Node>(float seconds)>;

  /// Puts up the card that asks whether to close the game, which calls `leave` if the player says so.
  using LeaveAsker = std::function<Ref<Node>(const std::function<void()>& leave)>;

  /// Puts up the card that tells where a shared picture was put, and whether the picture viewer shows it.
  using PictureTeller = std::function<Ref<Node>(const Path& picture, bool opened)>;

  /// Without an asker, the exit action closes the game at once; without a teller, a share says nothing.
  explicit DesktopHost(CardMaker showCard, LeaveAsker askToLeave = {}, PictureTeller tellPicture = {})
      : showCard(std::move(showCard)), askToLeave(std::move(askToLeave)), tellPicture(std::move(tellPicture)) {}

  bool Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  void Tick() override;
  /// The card that says where a picture went; the others answer the back key themselves.
  bool CloseCardOnBackKey() override;

 private:
  bool StartAction(const std::string& action);

  /// Only a picture of the game's own is taken. It lands in the folder "host" under `name`, and is opened there.
  bool Share(const std::string& name, const std::vector<HostArgument>& arguments);

  /// On a desktop the back key is Escape, which players press to close what is open; so the first at the top asks.
  void Leave();

  CardMaker showCard;
  LeaveAsker askToLeave;
  PictureTeller tellPicture;
  Ref<Node> card;
  Ref<Node> leaveCard;
  Ref<Node> pictureCard;
  std::optional<double> videoEnds;  ///< In game seconds, while one runs.
};

}  // namespace sorvane
