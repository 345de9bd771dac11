#pragma once

#include "content/widgets/Widgets.h"

namespace sorvane::Panels {

inline constexpr float trayHeight = 222;
/// Of the title in the tray's tab.
inline constexpr Insets trayTitleInsets{62, 10, 14, 4};

/// A card along the bottom of the screen, with a titled tab, that slides up while its animator's bool "Open" is set.
/// It stays active, so that its items go on counting down.
Widget Tray(const Ref<Node>& canvas, std::string name, std::string_view icon, std::string titleName, std::string title,
            Widgets::Tone tone);

/// The tray's row of items, watched by a picture loader. Answers the content.
Widget TrayRow(const Widget& tray);

/// Fixed rows of buttons, in place of that row.
Widget TrayGrid(const Widget& tray, int columns, const Vec2& cell);

/// Round buttons on its top edge.
Widget TrayClose(const Widget& tray);
Widget TrayBack(const Widget& tray, int placeFromRight);

}  // namespace sorvane::Panels
