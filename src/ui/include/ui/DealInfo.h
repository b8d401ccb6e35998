// Ctrl+I: which deal is on the board, to come back to it or share it, and
// its shortest solution as far as it is known; the open box follows the par
// search as it goes.
#pragma once

#include "ui/ParSearch.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

namespace talvo {

class MessageBoxes;

// What the box tells.
struct DealFacts {
    int Level = 0;
    std::optional<std::uint32_t> Deal; // none for a loaded board
    QString LoadedName;                // the file a loaded board came from
    ParKnowledge Par;
};

// The box's lines, one per fact, in order.
QString DealInfoText(const DealFacts &facts);
// "Shortest solution: ..." as far as it is known.
QString ParLine(const ParKnowledge &par);

class DealInfoBox final : public QObject {
    Q_OBJECT

public:
    // `facts` is read each time the box opens or is brought up to date.
    DealInfoBox(MessageBoxes &messages, std::function<DealFacts()> facts, QWidget *parent);

    // Opens the box without waiting for it, or brings the open one up to date.
    void Show();
    // The open box's text read afresh; nothing when no box is open.
    void Refresh();

Q_SIGNALS:
    // The box has closed.
    void Closed();

private:
    MessageBoxes &m_messages;
    std::function<DealFacts()> m_facts;
    QWidget *m_parent;
    QPointer<QMessageBox> m_box;
};

} // namespace talvo
