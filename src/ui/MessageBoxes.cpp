// Qt's message boxes.
#include "ui/MessageBoxes.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace talvo {

namespace {

// Outside text may be of any length; past these its middle gives way to an
// ellipsis, so the box stays on the screen.
constexpr qsizetype MaxShownCharacters = 1000;
constexpr qsizetype MaxShownLines = 24;

const QChar Ellipsis(0x2026);

QString ShortenedMiddle(const QString &text)
{
    if (text.size() <= MaxShownCharacters)
        return text;
    constexpr qsizetype half = MaxShownCharacters / 2;
    return text.left(half) + Ellipsis + text.right(half);
}

// Qt wraps a box's text at spaces only: a run without one (a long path) is
// broken where it would grow wider than width.
QString BrokenRuns(const QString &text, const QFontMetrics &metrics, int width)
{
    QString shown;
    QString run;
    for (const QChar ch : text) {
        if (ch.isSpace()) {
            shown += run + ch;
            run.clear();
            continue;
        }
        if (!ch.isLowSurrogate() && !run.isEmpty() && metrics.horizontalAdvance(run + ch) > width) {
            shown += run + QLatin1Char('\n');
            run.clear();
        }
        run += ch;
    }
    return shown + run;
}

QString FewerLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() <= MaxShownLines)
        return text;
    constexpr qsizetype half = MaxShownLines / 2;
    return (lines.mid(0, half) + QStringList{Ellipsis} + lines.mid(lines.size() - half))
        .join(QLatin1Char('\n'));
}

} // namespace

// A box's text may hold a file name or another outside text: it is shown as
// it is, never taken for markup (a leading tag would make Qt read it as rich
// text and load what an <img> names), and made to fit the screen.
void SetOutsideText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    // Qt's own limit for a box's text before it wraps, with room to spare.
    const int width = std::min(box.screen()->availableGeometry().width() / 2, 420) * 9 / 10;
    box.setText(FewerLines(BrokenRuns(ShortenedMiddle(text), box.fontMetrics(), width)));
}

void QtMessageBoxes::Inform(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    SetOutsideText(box, text);
    box.exec();
}

bool QtMessageBoxes::AskYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::Yes | QMessageBox::No,
                    parent);
    SetOutsideText(box, text);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QMessageBox *QtMessageBoxes::Open(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, QString(), QMessageBox::Ok, parent);
    SetOutsideText(*box, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

} // namespace talvo
