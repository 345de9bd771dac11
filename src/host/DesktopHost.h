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

  explicit DesktopHost(CardMaker showCard) : showCard(std::move(showCard)) {}

  bool Call(std::string_view method, const std::vector<HostArgument>& arguments) override;
  void Tick() override;

 private:
  bool StartAction(const std::string& action);

  CardMaker showCard;
  Ref<Node> card;
  std::optional<double> videoEnds;  ///< In game seconds, while one runs.
};

}  // namespace sorvane
