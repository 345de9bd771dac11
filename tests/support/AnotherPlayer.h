#pragma once

#include <sys/resource.h>

#include <functional>
#include <string>

#include "engine/platform/Files.h"

/// The tests run as root, who reads and writes whatever the modes of a file say. What a player meets who owns none of
/// the files is played in a child process as "nobody" then; run by anyone else, the child stays that one, whom the
/// modes bind as well.
namespace sorvane::AnotherPlayer {

/// How a child process ended: its exit status, and what the exception that ended it said, if one did.
struct Ending {
  int status = 0;
  std::string said;
};

/// Runs `work` in a copy of this process, before any engine has run here.
Ending InChild(const std::function<void()>& work);

/// In such a child: from now on, be the other player.
void Become();

/// The sanitizers check calls through a pipe of their own, and cannot run with no descriptor free.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool descriptorsCanRunOut = false;
#else
inline constexpr bool descriptorsCanRunOut = true;
#endif

/// While it lives, only this many file descriptors are free.
class FewDescriptors {
 public:
  explicit FewDescriptors(int free);
  ~FewDescriptors();
  FewDescriptors(const FewDescriptors&) = delete;
  FewDescriptors& operator=(const FewDescriptors&) = delete;

 private:
  rlimit usual{};
};

/// Makes everything under `folder` hers, and lets her through the folder that holds it.
void Give(const Path& folder);

}  // namespace sorvane::AnotherPlayer
