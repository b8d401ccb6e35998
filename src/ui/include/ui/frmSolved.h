// The small "Solved" window: it beeps when it becomes active and hides on
// Ok. Its label's caption is the channel through which requests reach the
// main window.
#pragma once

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

    // Label1's caption, the request channel.
    QString Request() const;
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

    Platform &m_platform;
    QLabel *m_label1;
    QPushButton *m_command1;
    OuterSize *m_outerSize;
};

} // namespace talvo
