// Opens every window of the program from a started main window, the way
// its menu commands do, the hidden ones included.
#pragma once

#include "ui/LoadForm.h"
#include "ui/SaveForm.h"
#include "ui/frmAbout.h"
#include "ui/frmHelp.h"
#include "ui/frmLevels.h"
#include "ui/frmSolved.h"
#include "ui/frmTalvo.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>

#include <vector>

namespace talvo {

struct OpenWindow {
    const char *Name;
    QWidget *Window;
};

template <typename Window>
Window *OpenedBy(QAction *command)
{
    // Emitted rather than triggered: load and save are disabled.
    Q_EMIT command->triggered();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(top); window && window->isVisible())
            return window;
    return nullptr;
}

// A window that a key of the main window opens: its action has no menu item.
template <typename Window>
Window *OpenedByKey(frmTalvo &main, const QKeySequence &key)
{
    for (QAction *action : main.actions())
        if (action->shortcuts().contains(key))
            return OpenedBy<Window>(action);
    return nullptr;
}

// The Solved window shows "Solved!" as after a solving move.
inline std::vector<OpenWindow> OpenEveryWindow(frmTalvo &main)
{
    main.Solved().SetRequest(QStringLiteral("Solved!"));
    main.Solved().ShowModeless();
    return {
        {"frmTalvo", &main},
        {"frmSolved", &main.Solved()},
        {"frmHelp", OpenedBy<frmHelp>(main.helpx)},
        {"frmAbout", OpenedBy<frmAbout>(main.aboutx)},
        {"LoadForm", OpenedBy<LoadForm>(main.loadx)},
        {"SaveForm", OpenedBy<SaveForm>(main.savex)},
        {"frmLevels", OpenedByKey<frmLevels>(main, QKeySequence(Qt::CTRL | Qt::Key_L))},
    };
}

} // namespace talvo
