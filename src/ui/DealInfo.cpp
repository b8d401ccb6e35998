// The deal's box: its lines, and the box kept open while the par changes.
#include "ui/DealInfo.h"

#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

namespace talvo {

namespace {

// The translation context of this file's messages.
class Text {
    Q_DECLARE_TR_FUNCTIONS(talvo::DealInfo)
};

QString Moves(int moves)
{
    return moves == 1 ? Text::tr("1 move") : Text::tr("%1 moves").arg(moves);
}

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
        .arg(Moves(par.Lower));
}

} // namespace

QString ParLine(const ParKnowledge &par)
{
    switch (par.Now) {
    case ParKnowledge::Stage::Proven:
        return Text::tr("Shortest solution: %1").arg(Moves(par.Lower));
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
    QStringList lines;
    lines << (facts.Deal ? Text::tr("Level %1, deal %2").arg(facts.Level).arg(*facts.Deal)
                         : Text::tr("Level %1, a board loaded from %2").arg(facts.Level).arg(facts.LoadedName));
    lines << ParLine(facts.Par);
    return lines.join(QLatin1Char('\n'));
}

DealInfoBox::DealInfoBox(MessageBoxes &messages, std::function<DealFacts()> facts, QWidget *parent)
    : QObject(parent)
    , m_messages(messages)
    , m_facts(std::move(facts))
    , m_parent(parent)
{
}

void DealInfoBox::Show()
{
    if (m_box) {
        Refresh();
        return;
    }
    m_box = m_messages.Open(m_parent, QStringLiteral("TALVO"), DealInfoText(m_facts()));
    connect(m_box, &QDialog::finished, this, [this] {
        m_box.clear();
        Q_EMIT Closed();
    });
}

void DealInfoBox::Refresh()
{
    if (m_box)
        SetOutsideText(*m_box, DealInfoText(m_facts()));
}

} // namespace talvo
