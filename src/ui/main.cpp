// Starts the game: the application, the system's services and the main window.
#include "platform/Platform.h"
#include "platform/ProcessSetup.h"
#include "ui/FirstPaintExit.h"
#include "ui/MessageBoxes.h"
#include "ui/Translations.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QLocale>

#include <memory>

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    QApplication app(argc, argv);
    // Names the desktop entry, so the window gets the program's icon on
    // Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVO_APP_ID));
    // Before anything that shows a text.
    talvo::InstallTranslations(app, QLocale::system().uiLanguages());

    const std::unique_ptr<talvo::Platform> platform = talvo::CreateSystemPlatform();
    talvo::QtMessageBoxes messages;
    talvo::frmTalvo window(*platform, messages);
    // For the start-up benchmark: TALVO_EXIT_AFTER_FIRST_PAINT=1 ends the
    // program once the board has been painted the first time.
    talvo::FirstPaintExit::Watch(*window.centralWidget());
    // exit() rather than quit(): the windows are already hidden, and no close
    // event may hold the end up.
    QObject::connect(&window, &talvo::frmTalvo::ProgramEnded, &app,
                     [] { QCoreApplication::exit(0); });
    return app.exec();
}
