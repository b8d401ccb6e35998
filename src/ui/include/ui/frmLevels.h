// The Levels window: every level with the player's records, and a choice
// of the level to play next.
#pragma once

#include "ui/RecordsStore.h"

#include <QDialog>
#include <QString>

class QListWidget;

namespace talvo {

// One row of the window: "Level 3: solved 2 times, 34 moves (shortest 30)",
// or "Level 3: not solved yet".
QString LevelRecordText(int level, const LevelRecord &record);

class frmLevels final : public QDialog {
    Q_OBJECT

public:
    // Modeless, over its owner; destroys itself when closed.
    explicit frmLevels(QWidget *owner);

    // Fills the rows from the records, selects the current level's row and
    // shows the window, or brings it to the front with the rows renewed.
    void ShowModeless(const Records &records, int currentLevel);

    QListWidget *List() const { return m_list; }

Q_SIGNALS:
    // The player chose a level to play; the window has closed.
    void LevelChosen(int level);

private:
    void Choose();

    QListWidget *m_list;
};

} // namespace talvo
