// The pictures of the program's icons, painted with the board's cube painter.
#pragma once

#include <QImage>

#include <array>

namespace talvo {

// The sizes of the program's icon, as the desktops' icon themes ask for them.
inline constexpr std::array AppIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The largest the program takes for its windows; the bigger ones are for the
// installed icon theme only.
inline constexpr int LargestWindowIconSize = 64;
inline constexpr int SolvedIconSize = 32;

// A 2 x 2 block of bevelled cubes, red and green over blue and yellow, on a
// transparent ground; size is the width and height in pixels.
QImage PaintAppIcon(int size);
// Three lines of three cubes, each line one colour: a solved board.
QImage PaintSolvedIcon();

} // namespace talvo
