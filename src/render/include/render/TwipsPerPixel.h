// The twip, the unit of the dialog and help layouts: 1440 per inch, 15 per
// pixel at 96 dpi.
#pragma once

namespace talvo {

inline constexpr int TwipsPerPixel = 15;

} // namespace talvo
