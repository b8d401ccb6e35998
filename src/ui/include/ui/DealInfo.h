// Ctrl+I's box: opened without waiting, and its text read afresh while it
// is open, so that it follows the par search as it goes.
#pragma once

#include "ui/DealInfoText.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace talvo {

class MessageBoxes;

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
