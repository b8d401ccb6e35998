// The program's message boxes, behind a seam so tests can answer them.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace talvo {

// Sets a box's text as it is, never taken for markup, with a long text
// shortened in its middle so that the box fits on the screen. Every box of
// the program shows its text this way.
void SetOutsideText(QMessageBox &box, const QString &text);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with an OK button only.
    virtual void Inform(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::Icon icon = QMessageBox::NoIcon) = 0;
    // A modal Yes/No question with the question icon and No as the default.
    virtual bool AskYesNo(QWidget *parent, const QString &title, const QString &text) = 0;
    // A box like Inform's, its text plain, that does not wait: it is open
    // when this returns, its text may be set again while it is open, and
    // it deletes itself once it has closed.
    virtual QMessageBox *Open(QWidget *parent, const QString &title, const QString &text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void Inform(QWidget *parent, const QString &title, const QString &text,
                QMessageBox::Icon icon) override;
    bool AskYesNo(QWidget *parent, const QString &title, const QString &text) override;
    QMessageBox *Open(QWidget *parent, const QString &title, const QString &text) override;
};

} // namespace talvo
