// The main window started on a chosen level and deal, driven by its keys,
// with the moves a solver plays there.
#pragma once

#include "MainWindowFixture.h"

#include "game/BoardFile.h"
#include "game/Game.h"
#include "game/Jump.h"
#include "game/StartOptions.h"
#include "solver/HintSearch.h"
#include "solver/Problem.h"
#include "ui/Hints.h"

#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>

#include <vector>

namespace talvo {

class ComfortTest : public MainWindowTest {
protected:
    void StartAt(int level, std::uint32_t seed)
    {
        window = std::make_unique<frmTalvo>(platform, messages, StartOptions{level, seed});
        Settle();
        messages.Shown.clear();
        platform.Beeps = 0;
    }

    // A key through the window's own key handling, as the player presses it.
    void Key(const QKeySequence &keys)
    {
        window->activateWindow();
        Settle();
        ASSERT_TRUE(window->isActiveWindow());
        QTest::keySequence(window.get(), keys);
        Settle();
    }

    // The same without letting any event arrive after it.
    void KeyNow(const QKeySequence &keys) { QTest::keySequence(window.get(), keys); }

    void PressJump(const Jump &jump)
    {
        Press(jump.FromRow, jump.FromCol);
        Press(jump.ToRow, jump.ToCol);
    }

    // A solution of the deal as dealt, found by the solver with no time
    // limit (the sanitizers slow it down).
    static std::vector<Jump> SolutionOf(int level, std::uint32_t seed)
    {
        return solver::FindHintPlan(level, solver::DealtBoard(level, seed), nullptr, 0).Moves;
    }

    // Loads this board through a board file, as Load does; the board must
    // load.
    void LoadThroughFile(const Board &board)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.pup"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(BoardFileText(board)));
        file.close();
        window->LoadGameFile(path);
        ASSERT_EQ(window->game().cubea, board);
    }

    // Waits, processing events, until the window shows a hint.
    ::testing::AssertionResult WaitForHint(int milliseconds = 15000)
    {
        if (QTest::qWaitFor([this] { return window->hints().Last().has_value(); }, milliseconds))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no hint within " << milliseconds << " ms";
    }
};

inline const QKeySequence UndoKey(Qt::CTRL | Qt::Key_Z);
inline const QKeySequence RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
inline const QKeySequence RedoKeyY(Qt::CTRL | Qt::Key_Y);
inline const QKeySequence RestartKey(Qt::CTRL | Qt::Key_R);
inline const QKeySequence HintKey(Qt::Key_H);

} // namespace talvo
