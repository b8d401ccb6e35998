// The small "Solved" window: it beeps when it becomes active and hides on
// Ok. Its label's caption is the channel through which requests reach the
// main window.
#pragma once

#include "ui/Request.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace talvo {

class OuterSize;
class Platform;

class frmSolved final : public QWidget {
    Q_OBJECT

public:
    // owner is the main window: the Solved window opens centred over it and
    // stays above it.
    frmSolved(Platform &platform, QWidget *owner);

    // The request channel. Label1 shows the request's text, "Solved!" in
    // the player's language; the request itself is kept as a value.
    LabelRequest Request() const;
    void SetRequest(const LabelRequest &request);
    // A request written as the label's text, shown as it is written.
    void SetRequest(const QString &text);

    // Shows the window centred over its owner, without blocking, and asks
    // for it to become the active window.
    void ShowModeless();

    QLabel *Label1() const { return m_label1; }
    QPushButton *Command1() const { return m_command1; }

Q_SIGNALS:
    // The player has hidden the window (Ok or the title bar's close button).
    void Dismissed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void HideByPlayer();
    void Show(const LabelRequest &request, const QString &text);

    Platform &m_platform;
    LabelRequest m_request;
    QLabel *m_label1;
    QPushButton *m_command1;
    OuterSize *m_outerSize;
};

} // namespace talvo
