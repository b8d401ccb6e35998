// The program's one typeface: "MS Sans Serif", falling back to the
// desktop's sans-serif face where it is not installed.
#pragma once

#include <QFont>

namespace talvo {

// The size of every window's own font, and of the large captions.
inline constexpr qreal DefaultPoints = 8.25;
inline constexpr qreal LargePoints = 12;

QFont UiFont(qreal pointSize, bool bold);

} // namespace talvo
