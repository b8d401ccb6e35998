// The Ctrl+I text, a line at a time.
#include "ui/DealInfoText.h"

#include <QCoreApplication>
#include <QStringList>

namespace talvo {

namespace {

// The lines keep the main window's context, where the first one has
// always been translated.
QString DealLine(const DealFacts &facts)
{
    if (facts.Deal)
        return QCoreApplication::translate("talvo::frmTalvo", "Level %1, deal %2")
            .arg(facts.Level)
            .arg(*facts.Deal);
    return QCoreApplication::translate("talvo::frmTalvo", "Level %1, a board loaded from %2")
        .arg(facts.Level)
        .arg(facts.LoadedName);
}

} // namespace

QString DealInfoText(const DealFacts &facts)
{
    const QStringList lines = {
        DealLine(facts),
        QCoreApplication::translate("talvo::frmTalvo", "Moves: %1").arg(facts.Moves),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace talvo
