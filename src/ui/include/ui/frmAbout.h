// The About box: the logo, the version, a notice, and a button that starts
// the system's information tool.
#pragma once

#include "platform/Platform.h"

#include <QDialog>

#include <string>

class QLabel;

namespace talvo {

class MessageBoxes;
class OuterSize;

class frmAbout final : public QDialog {
    Q_OBJECT

public:
    // Modeless, centred on its owner; destroys itself when closed.
    frmAbout(Platform &platform, MessageBoxes &messages, QWidget *owner);

    // Shows the box, or brings it to the front if it is shown.
    void ShowModeless();

private:
    void CreateControls();
    void Form_Load();

    // Starts the tool the registry names, or says that there is none.
    void StartSysInfo();
    // Reads one registry value as text; false, with the text emptied, when
    // it cannot be read.
    bool GetKeyValue(RegistryRoot root, const std::string &keyPath, const std::string &valueName,
                     std::string &text);

    Platform &m_platform;
    MessageBoxes &m_messages;
    QLabel *m_lblVersion = nullptr;
    OuterSize *m_outerSize = nullptr;
};

} // namespace talvo
