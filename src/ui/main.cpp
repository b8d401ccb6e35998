// Starts the game: the command line, the application, the system's services
// and the main window.
#include "platform/Platform.h"
#include "platform/ProcessSetup.h"
#include "ui/FirstPaintExit.h"
#include "ui/GameCommandLine.h"
#include "ui/MessageBoxes.h"
#include "ui/NativeArgument.h"
#include "ui/Translations.h"
#include "ui/WindowSystem.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace {

// Reads the command line before any window system is needed, so that
// --help, --version and a bad value work in a plain terminal too.
talvo::CommandLineRequest ReadArguments(int &argc, char **argv)
{
    QCoreApplication reader(argc, argv);
    // The help and the messages speak the player's language too.
    talvo::InstallTranslations(reader, QLocale::system().uiLanguages());
    return talvo::ReadCommandLine(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    const talvo::CommandLineRequest request = ReadArguments(argc, argv);
    switch (request.Do) {
    case talvo::CommandLineRequest::Action::ShowHelp:
    case talvo::CommandLineRequest::Action::ShowVersion:
        std::fputs(request.Text.toLocal8Bit().constData(), stdout);
        return 0;
    case talvo::CommandLineRequest::Action::Refuse:
        std::fputs(request.Text.toLocal8Bit().constData(), stderr);
        return 1;
    case talvo::CommandLineRequest::Action::Play:
        break;
    }
    // Before Qt takes its own options out of argv.
    const QByteArray boardFile =
        request.BoardPath.isEmpty() ? QByteArray()
                                    : talvo::NativeArgument(request.BoardPath, argc, argv);

    const std::unique_ptr<QApplication> app = talvo::OpenWindowSystem(argc, argv);
    // Names the desktop entry, so the window gets the program's icon on
    // Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVO_APP_ID));
    // Before anything that shows a text.
    talvo::InstallTranslations(*app, QLocale::system().uiLanguages());

    const std::unique_ptr<talvo::Platform> platform = talvo::CreateSystemPlatform();
    talvo::QtMessageBoxes messages;
    talvo::frmTalvo window(*platform, messages, request.Options);
    // For the start-up benchmark: TALVO_EXIT_AFTER_FIRST_PAINT=1 ends the
    // program once the board has been painted the first time.
    talvo::FirstPaintExit::Watch(*window.centralWidget());
    // exit() rather than quit(): the windows are already hidden, and no close
    // event may hold the end up.
    QObject::connect(&window, &talvo::frmTalvo::ProgramEnded, app.get(),
                     [] { QCoreApplication::exit(0); });
    // A board file from the command line goes onto the level just started.
    if (!boardFile.isEmpty())
        window.LoadGameFile(boardFile);
    return app->exec();
}
