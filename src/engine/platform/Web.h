#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Background.h"
#include "engine/platform/Files.h"

/// The two ways out of the game. Both are cut until `Connect` is called, as only the real program does: until then
/// every address answers and nothing opens.
namespace sorvane::Web {

void Connect();

/// Asks an http or https address, with a time limit. The result is empty when it answered, else what went wrong.
Pending<std::string> Test(std::string address);

/// Hands an http, https or mailto address to the system's opener, never through a shell; refuses any other.
bool Open(std::string_view address);

/// The same for a PNG file inside the persistent data folder.
bool OpenPicture(const Path& picture);

/// Stand-ins for the network and the opener; an empty function restores the cut state.
void ReplaceTester(std::function<std::string(const std::string& address)> tester);
void ReplaceOpener(std::function<bool(const std::string& address)> opener);

}  // namespace sorvane::Web
