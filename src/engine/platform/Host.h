#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorvane {

using HostArgument = std::variant<std::string, int>;

/// The program around the game, reached by named calls. It answers with `Host::Send`.
class Host {
 public:
  virtual ~Host() = default;

  /// False for a method it does not have, or one that failed.
  virtual bool Call(std::string_view method, const std::vector<HostArgument>& arguments) = 0;

  /// Runs at the start of every frame, before the messages are delivered.
  virtual void Tick() {}

  /// Takes away a card of its own that the back key closes before anything of the game's, and says whether it did.
  virtual bool CloseCardOnBackKey() { return false; }

  /// `CloseCardOnBackKey` of the engine's host; false without one.
  static bool BackKeyClosedCard();

  /// The engine's host, or null when it has none.
  static Host* Current();
  static void Install(std::shared_ptr<Host> host);

  /// Queues a message for the components of the active node of that name; it arrives between frames.
  static void Send(std::string nodeName, std::string method, std::string text);

  /// The engine's part of `Tick` and `Send`.
  static void Deliver();
};

}  // namespace sorvane
