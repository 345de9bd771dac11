#pragma once

#include <functional>

#include "engine/platform/Files.h"
#include "engine/scene/Node.h"

namespace sorvane {

/// Covers the screen with the card that stands in for a rewarded video, with a bar that fills in that time.
Ref<Node> ShowVideoCard(float seconds);

/// Asks whether to close the game. "Close" calls `leave`; "Stay" takes the card away.
Ref<Node> AskToLeave(const std::function<void()>& leave);

/// Says where a shared picture was put, and whether the picture viewer shows it; "OK" takes the card away.
Ref<Node> TellWherePictureIs(const Path& picture, bool opened);

}  // namespace sorvane
