// Shrinks a label's font until its wrapped text fits.
#include "ui/FitText.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

namespace talvo {

namespace {

constexpr qreal Step = 0.25;
// Below this the text would be unreadable anyway; it is clipped instead.
constexpr qreal SmallestPoints = 6.0;
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

bool TextFits(const QString &text, const QFont &font, const QSize &box)
{
    const QRect unbounded(0, 0, box.width(), QWIDGETSIZE_MAX);
    const QRect needed = QFontMetrics(font).boundingRect(unbounded, Flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

void FitTextToBox(QLabel &label)
{
    label.setWordWrap(true);
    QFont font = label.font();
    while (!TextFits(label.text(), font, label.size()) && font.pointSizeF() - Step >= SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - Step);
    label.setFont(font);
}

} // namespace talvo
