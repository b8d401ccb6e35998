// The load dialog "Open Game File..": drive, directory and ".pup" file
// lists. Its OK hands the chosen file to the main window as a load request.
#pragma once

#include "ui/Request.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;

namespace talvo {

class DirectoryList;

class LoadForm final : public QDialog {
    Q_OBJECT

public:
    // The lists start at the program's current directory.
    explicit LoadForm(QWidget *owner);

    // Shows the dialog beside the game, or brings it to the front.
    void ShowModeless();

    // The full path of the file chosen in File1, with the system's
    // separators; empty while no file is chosen.
    QString FullPath() const;

    QComboBox *Drive1() const { return m_drive1; }
    DirectoryList *Dir1() const { return m_dir1; }
    QListWidget *File1() const { return m_file1; }
    QPushButton *OKButton() const { return m_okButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }

Q_SIGNALS:
    // The load request for the full path, for the request channel.
    void RequestReady(const talvo::LabelRequest &request);

public Q_SLOTS:
    // Esc and Cancel only hide, so the choices stay for the next time.
    void reject() override;

private:
    void FillDrives();
    void Drive1_Change();
    void Dir1_Change();
    void OKButton_Click();

    QComboBox *m_drive1;
    DirectoryList *m_dir1;
    QListWidget *m_file1;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

} // namespace talvo
