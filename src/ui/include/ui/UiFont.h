// The program's one typeface: "MS Sans Serif", falling back to the
// desktop's sans-serif face where it is not installed.
#pragma once

#include <QFont>

namespace talvo {

QFont UiFont(qreal pointSize, bool bold);

} // namespace talvo
