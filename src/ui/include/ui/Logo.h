// The About box's logo: the name TALVO on five cubes of the game.
#pragma once

#include <QImage>

namespace talvo {

inline constexpr int LogoWidth = 154;
inline constexpr int LogoHeight = 40;

// Five bevelled cubes, alternately green and red, each with one letter of
// TALVO in the other colour; white around them.
QImage PaintLogo();

} // namespace talvo
