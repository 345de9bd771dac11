#pragma once

#include "engine/scene/Node.h"

namespace sorvane {

class DailyRewardManager;
class Menu;

/// The week of login rewards, as a row of cards over the streak's bar.
Ref<Menu> BuildDailyRewardPanel(const Ref<DailyRewardManager>& manager, const Ref<Node>& parent);

}  // namespace sorvane
