// The save dialog "Save Game File As..": a file name to type. Its OK hands
// a save request to the main window, which reads the name from it.
#pragma once

#include "ui/Request.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvo {

class SaveForm final : public QDialog {
    Q_OBJECT

public:
    // What FilenameBox holds in a fresh dialog: the name a save uses while
    // no dialog is open.
    static QString InitialName();

    explicit SaveForm(QWidget *owner);

    // Shows the dialog beside the game, or brings it to the front.
    void ShowModeless();

    // The name typed in FilenameBox.
    QString FileName() const;

    QLabel *Label1() const { return m_label1; }
    QLineEdit *FilenameBox() const { return m_filenameBox; }
    QPushButton *OKButton() const { return m_okButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }

Q_SIGNALS:
    // The save request, for the request channel, once the dialog is hidden.
    void RequestReady(const talvo::LabelRequest &request);

public Q_SLOTS:
    // Esc and Cancel destroy the dialog, and the typed name with it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OKButton_Click();

    QLabel *m_label1;
    QLineEdit *m_filenameBox;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

} // namespace talvo
