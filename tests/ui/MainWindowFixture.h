// A started main window with fake services, and the helpers the window
// tests share: presses at cell centres and pixel checks on the board.
#pragma once

#include "game/Board.h"
#include "game/Levels.h"
#include "render/CubePainter.h"
#include "support/FakeServices.h"
#include "support/Settle.h"
#include "surface/BoardSurface.h"
#include "ui/frmSolved.h"
#include "ui/frmTalvo.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace talvo {

// True when the same cells hold cubes, whatever their colours.
inline bool SameShape(const Board &a, const Board &b)
{
    for (int r = FirstCell; r <= LastCell; ++r)
        for (int c = FirstCell; c <= LastCell; ++c)
            if ((a[r][c] == EmptyCell) != (b[r][c] == EmptyCell))
                return false;
    return true;
}

inline QPoint CellCentre(int row, int col)
{
    return {29 * col - 116 + 14, 29 * row - 160 + 14};
}

// The colour a cell's centre shows for its code: the face of a cube, black
// for an empty cell.
inline QRgb CentreColourOf(char code)
{
    const Rgb rgb = code == EmptyCell ? EmptyColour : ShadesOf(code)->Face;
    return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

// Every shown cell's centre pixel agrees with cubea.
inline ::testing::AssertionResult ShowsBoard(const QImage &image, const Board &board)
{
    for (int r = 6; r <= 20; ++r) {
        for (int c = 4; c <= 20; ++c) {
            const QPoint p = CellCentre(r, c);
            if (image.pixel(p) != CentreColourOf(board[r][c]))
                return ::testing::AssertionFailure()
                       << "cell (" << r << ", " << c << ") shows #" << std::hex
                       << (image.pixel(p) & 0xffffff) << " for '" << board[r][c] << "'";
        }
    }
    return ::testing::AssertionSuccess();
}

// The pixels of two images that differ, outside the given rectangles.
inline int DifferencesOutside(const QImage &a, const QImage &b, const QRect &skip1,
                              const QRect &skip2)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!skip1.contains(x, y) && !skip2.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

// The pixels an empty cell covers: its far edge included.
inline QRect CellPixels(int row, int col)
{
    return {29 * col - 116, 29 * row - 160, 30, 30};
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
    }

    static void Settle() { test::Settle(); }

    QWidget *BoardWidget() { return window->centralWidget(); }

    void Press(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        PressAt(CellCentre(row, col), button);
    }

    void PressAt(QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(BoardWidget(), button, Qt::NoModifier, position);
        QTest::mouseRelease(BoardWidget(), button, Qt::NoModifier, position);
        Settle();
    }

    // Level 1 is solved by jumping the red cube at (11, 9) over the green
    // one to (11, 11).
    void SolveLevelOne()
    {
        Press(11, 9);
        Press(11, 11);
    }

    QImage Picture() const { return window->surface().image().copy(); }

    // What the window system holds of the board widget: on the offscreen
    // platform, the window's backing store, which changes only where the
    // widget was asked to update and painted. Unlike grab(), it paints
    // nothing afresh.
    QImage OnScreen() const
    {
        const QWidget *board = window->centralWidget();
        const QPoint at = board->mapTo(window.get(), QPoint());
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), board->width(), board->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The part of the picture the board widget has room to show.
    QImage PictureInView() const
    {
        return window->surface().image().copy(window->centralWidget()->rect());
    }

    FakePlatform platform;
    FakeMessageBoxes messages;
    std::unique_ptr<frmTalvo> window;
};

} // namespace talvo
