// Keeps a label's text inside the box its window gives it.
#pragma once

class QFont;
class QLabel;
class QSize;
class QString;

namespace talvo {

// True when the text, wrapped at word boundaries, fits the box in this font.
bool TextFits(const QString &text, const QFont &font, const QSize &box);

// Word-wraps the label and, where the desktop's fallback typeface runs wider
// than the one the layout was made for, shrinks the font in small steps
// until the text fits the label's present size.
void FitTextToBox(QLabel &label);

} // namespace talvo
