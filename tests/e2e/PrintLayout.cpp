// Prints, as shell assignments, where the real-window tests find things: the
// board's cell geometry and the Solved window's Ok button, read from the
// program's own code and windows, so the scripts repeat no number of it.
#include "game/Geometry.h"
#include "platform/Platform.h"
#include "surface/BoardSurface.h"
#include "ui/frmSolved.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    // The layout needs no screen: it is read, never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const talvo::Geometry screen;
    std::printf("CELL_SIZE=%d\nLEFT_OFFSET=%d\nTOP_OFFSET=%d\n", screen.CellSize,
                screen.LeftOffset, screen.TopOffset);
    std::printf("BOARD_WIDTH=%d\nBOARD_HEIGHT=%d\n", talvo::BoardSurface::Width,
                talvo::BoardSurface::Height);

    const std::unique_ptr<talvo::Platform> platform = talvo::CreateSystemPlatform();
    const talvo::frmSolved solved(*platform, nullptr);
    const QPoint ok = solved.Command1()->geometry().center();
    std::printf("SOLVED_OK_X=%d\nSOLVED_OK_Y=%d\n", ok.x(), ok.y());
    return 0;
}
