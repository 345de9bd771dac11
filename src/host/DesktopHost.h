#pragma once

#include <functional>
#include <optional>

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

  /// Without an asker, the exit action closes the game at once.
  explicit DesktopHost(CardMaker showCard, LeaveAsker askToLeave = {})
      : showCard(std::move(showCard)), askToLeave(std::move(askToLeave)) {}

  bool Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  void Tick() override;

 private:
  bool StartAction(const std::string& action);

  /// On a desktop the back key is Escape, which players press to close what is open; so the first at the top asks.
  void Leave();

  CardMaker showCard;
  LeaveAsker askToLeave;
  Ref<Node> card;
  Ref<Node> leaveCard;
  std::optional<double> videoEnds;  ///< In game seconds, while one runs.
};

}  // namespace sorvane
