// The Ctrl+I text, a line at a time.
#include "ui/DealInfoText.h"

#include <QCoreApplication>
#include <QStringList>

namespace talvo {

namespace {

// The translation context of the par's lines and of a count of moves; the
// others keep the main window's, where the first one has always been
// translated.
class Text {
    Q_DECLARE_TR_FUNCTIONS(talvo::DealInfo)
};

// The range the search has left, once it has a lower bound.
QString Bounds(const ParKnowledge &par, bool going)
{
    if (par.Upper)
        return (going ? Text::tr("Shortest solution: between %1 and %2 moves, still being worked out")
                      : Text::tr("Shortest solution: between %1 and %2 moves (the search stopped at its limit)"))
            .arg(par.Lower)
            .arg(*par.Upper);
    return (going ? Text::tr("Shortest solution: at least %1, still being worked out")
                  : Text::tr("Shortest solution: at least %1 (the search stopped at its limit)"))
        .arg(MovesText(par.Lower));
}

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

QString MovesText(int moves)
{
    return moves == 1 ? Text::tr("1 move") : Text::tr("%1 moves").arg(moves);
}

QString ParLine(const ParKnowledge &par)
{
    switch (par.Now) {
    case ParKnowledge::Stage::Proven:
        return Text::tr("Shortest solution: %1").arg(MovesText(par.Lower));
    case ParKnowledge::Stage::Searching:
        return par.Lower > 0 ? Bounds(par, true) : Text::tr("Shortest solution: still being worked out");
    case ParKnowledge::Stage::Stopped:
        if (par.Lower > 0)
            return Bounds(par, false);
        break;
    case ParKnowledge::Stage::NotKnown:
        break;
    }
    return Text::tr("Shortest solution: not known");
}

QString DealInfoText(const DealFacts &facts)
{
    const QStringList lines = {
        DealLine(facts),
        QCoreApplication::translate("talvo::frmTalvo", "Moves: %1").arg(facts.Moves),
        ParLine(facts.Par),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace talvo
