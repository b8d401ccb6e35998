// The program's icons, compiled in from the files that data/icons holds.
#include "ui/AppIcon.h"

#include <QDirIterator>

// Q_INIT_RESOURCE names a function of the global namespace, so it cannot be
// used inside ours.
static void LoadIconResources()
{
    Q_INIT_RESOURCE(talvo_icons);
}

namespace talvo {

QIcon AppIcon()
{
    // Made once: every window of the program shows it.
    static const QIcon icon = [] {
        LoadIconResources();
        // Every size compiled in (those a window system shows a window's
        // icon at), so it can pick the one it needs without scaling.
        QIcon sized;
        QDirIterator sizes(QStringLiteral(":/icons/hicolor"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (sizes.hasNext())
            sized.addFile(sizes.next() + QStringLiteral("/apps/" TALVO_APP_ID ".png"));
        return sized;
    }();
    return icon;
}

QIcon SolvedIcon()
{
    LoadIconResources();
    return QIcon(QStringLiteral(":/icons/solved-32.png"));
}

} // namespace talvo
