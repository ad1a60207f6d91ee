#pragma once

#include <QIcon>

namespace startup {

// The largest icon size handed to the windows.
inline constexpr int LargestWindowIcon = 64;

// The program's icon for its windows, in the sizes a title bar or task switcher draws
// (16 to 64 pixels), each drawn for its size. Docks and menus take the larger ones from
// the installed icon theme; handing them to the windows as well would cost a few
// milliseconds and some 350 kB at start.
QIcon windowIcon();

} // namespace startup
