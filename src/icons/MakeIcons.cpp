// Paints the icon files that data/icons holds: run it after changing IconArt.
#include "icons/IconArt.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

bool Save(const QImage &image, const QString &path)
{
    // QImage::save creates no folders, so the path's parents are made first; mkpath also succeeds
    // when they already exist.
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "talvo_make_icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: talvo_make_icons ICON-FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int size : talvo::AppIconSizes) {
        // Both %2 places take the size, so 16 goes into hicolor/16x16/apps.
        const QString path = QStringLiteral("%1/hicolor/%2x%2/apps/" TALVO_APP_ID ".png")
                                 .arg(folder)
                                 .arg(size);
        // Save stands before ok so that it still runs after an earlier failure; one bad size does
        // not stop the rest.
        ok = Save(talvo::PaintAppIcon(size), path) && ok;
    }
    ok = Save(talvo::PaintSolvedIcon(), folder + QStringLiteral("/solved-32.png")) && ok;
    // One failed file is enough for exit status 1; status 2 is kept for wrong usage.
    return ok ? 0 : 1;
}
