// The main game window: it owns the game, starts it, turns presses into
// moves, paints what they change and serves the requests left in the
// Solved window's label when it becomes active again.
#pragma once

#include "game/Game.h"
#include "game/Random.h"
#include "game/StartOptions.h"
#include "surface/BoardSurface.h"
#include "ui/BoardCursor.h"
#include "ui/MarksSetting.h"
#include "ui/RecordsStore.h"

#include <QMainWindow>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;

namespace talvo {

class BoardView;
class DealInfoBox;
struct DealFacts;
class Hints;
class LoadForm;
class MessageBoxes;
class OuterSize;
class ParSearch;
class Platform;
class SaveForm;
class frmSolved;
class frmAbout;
class frmHelp;
class frmLevels;

class frmTalvo final : public QMainWindow {
    Q_OBJECT

public:
    // Creating the window starts the game: it shows itself and paints level 1.
    frmTalvo(Platform &platform, MessageBoxes &messages,
             std::unique_ptr<RandomSource> random = std::make_unique<StandardRandom>(),
             QWidget *parent = nullptr);
    // The same start at the level the options name, seeded with their seed
    // when they give one. A board file named on the command line is opened
    // afterwards with LoadGameFile.
    frmTalvo(Platform &platform, MessageBoxes &messages, const StartOptions &options,
             std::unique_ptr<RandomSource> random = std::make_unique<StandardRandom>(),
             QWidget *parent = nullptr);
    ~frmTalvo() override;

    // Replaces the board from a file, all or nothing, as a load request
    // does; a file that cannot be read is named in a message.
    void LoadGameFile(const QString &path);
    // The same for a name in the file system's own bytes (the command
    // line's), which need not be UTF-8.
    void LoadGameFile(const QByteArray &nativePath);

    Game &game() { return m_game; }
    const Hints &hints() const { return *m_hints; }
    // The par of the deal on the board, as far as it is known.
    const ParSearch &Par() const { return *m_par; }
    const BoardSurface &surface() const { return m_surface; }
    frmSolved &Solved() { return *m_solved; }

    // Asks for the main window to become the active window again and runs
    // the activation handler at once, also where the window system does not
    // hand the focus back (no window manager, or a Wayland compositor that
    // decides otherwise).
    void Reactivate();

    // The menu bar's six commands; load, save and new exist hidden and
    // disabled.
    QAction *loadx = nullptr;
    QAction *savex = nullptr;
    QAction *newx = nullptr;
    QAction *helpx = nullptr;
    QAction *aboutx = nullptr;
    QAction *quitx = nullptr;

Q_SIGNALS:
    // The program has ended: every window is hidden and no handler of this
    // window acts any more. main() quits the event loop on it.
    void ProgramEnded();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Every command of the player comes through here: once the program has
    // ended it does nothing, and otherwise a hint under way stops first and
    // what the board last said to a screen reader is over.
    // A key or a menu item is connected with CommandFor (CreateKeys,
    // CreateMenu); a command that takes a value, such as a press, calls
    // Command with it in a lambda.
    void Command(const std::function<void()> &run);
    // The same without stopping a hint, for what leaves the board alone.
    void Unended(const std::function<void()> &run);
    std::function<void()> CommandFor(void (frmTalvo::*run)());
    void CreateMenu();
    void CreateKeys();
    void CreateCursorKeys();
    void StartUp(const StartOptions &options);

    void MouseDown(QPointF position);
    PressResult Press(QPointF position);
    void MoveCursor(BoardCursor::Step step);
    void PressCursor();
    void ShowMove(MoveOutcome outcome);
    void UndoMove();
    void RedoMove();
    void RestartDeal();
    void ShowHint();
    void ShowNoPlan(const QString &why);
    void MakeHintedMove();
    void MakePlannedMove(const Jump &jump);
    void ShowDealInfo();
    DealFacts Facts() const;
    void StartPar();
    void ToggleMarks();
    void ShowLevels();
    void PlayLevel(int level);
    void RecordSolved();
    void HandleActivation();
    void StartLevel();
    void RedrawBoard();
    void ShowChanges();
    void ShowSolved();
    void AskNewGame();
    void EndProgram();

    void ShowHelp();
    void ShowAbout();
    void ReactivateWhenClosed(QWidget &window);
    void ShowLoadForm();
    void ShowSaveForm();
    void SaveGameFile();

    Platform &m_platform;
    MessageBoxes &m_messages;
    Game m_game;
    BoardSurface m_surface;
    BoardCursor m_cursor;
    BoardView *m_board;
    frmSolved *m_solved;
    OuterSize *m_outerSize;
    bool m_ended = false;
    QPointer<LoadForm> m_loadForm;
    QPointer<SaveForm> m_saveForm;
    QPointer<frmHelp> m_help;
    QPointer<frmAbout> m_about;
    QPointer<frmLevels> m_levels;
    Hints *m_hints;
    RecordsStore m_records;
    MarksSetting m_marks; // on with --marks, else as the records remember it (StartUp)
    ParSearch *m_par;
    DealInfoBox *m_dealInfo;
    QString m_loadedName; // the file the board came from, once one is loaded
};

} // namespace talvo
