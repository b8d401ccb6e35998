// The Levels window: a list of the sixteen levels, Play and Close.
#include "ui/frmLevels.h"

#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/DealInfoText.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

QString LevelRecordText(int level, const LevelRecord &record)
{
    if (record.Solved == 0)
        return frmLevels::tr("Level %1: not solved yet").arg(level);
    QString text = record.Solved == 1
                       ? frmLevels::tr("Level %1: solved once").arg(level)
                       : frmLevels::tr("Level %1: solved %2 times").arg(level).arg(record.Solved);
    if (record.FewestMoves) {
        const QString best = record.Shortest ? frmLevels::tr("%1 (shortest %2)")
                                                   .arg(MovesText(*record.FewestMoves))
                                                   .arg(*record.Shortest)
                                             : MovesText(*record.FewestMoves);
        text = frmLevels::tr("%1, %2").arg(text, best);
    }
    return text;
}

frmLevels::frmLevels(QWidget *owner)
    : QDialog(owner)
    , m_list(new QListWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Levels"));
    setWindowIcon(AppIcon());
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(tr("Levels"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // Enter goes on to the dialog, whose default button is Play.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmLevels::Choose);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *play = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName(QStringLiteral("cmdPlay"));
    play->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmLevels::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void frmLevels::ShowModeless(const Records &records, int currentLevel)
{
    m_list->clear();
    for (int level = 1; level <= LevelCount; ++level)
        m_list->addItem(LevelRecordText(level, records.Level(level)));
    m_list->setCurrentRow(std::clamp(currentLevel, 1, LevelCount) - 1);
    // Wide enough for the longest row, tall enough for all sixteen.
    m_list->setMinimumSize(m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 24,
                           LevelCount * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
    m_list->setFocus();
    BringToFront(*this);
}

void frmLevels::Choose()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // Closed first: the game then starts the level with the keys its own.
    accept();
    Q_EMIT LevelChosen(row + 1);
}

} // namespace talvo
