// The main game window: it owns the game, starts it, turns presses into
// moves, paints what they change and serves the requests left in the
// Solved window's label when it becomes active again.
#pragma once

#include "game/Game.h"
#include "game/Random.h"
#include "surface/BoardSurface.h"

#include <QMainWindow>
#include <QPointF>
#include <QPointer>

#include <memory>

class QAction;

namespace talvo {

class BoardView;
class LoadForm;
class MessageBoxes;
class OuterSize;
class Platform;
class SaveForm;
class frmSolved;
class frmAbout;
class frmHelp;

class frmTalvo final : public QMainWindow {
    Q_OBJECT

public:
    // Creating the window starts the game: it shows itself and paints level 1.
    frmTalvo(Platform &platform, MessageBoxes &messages,
             std::unique_ptr<RandomSource> random = std::make_unique<StandardRandom>(),
             QWidget *parent = nullptr);
    ~frmTalvo() override;

    Game &game() { return m_game; }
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
    void CreateMenu();
    void StartUp();

    void MouseDown(QPointF position);
    void HandleActivation();
    void StartLevel();
    void RedrawBoard();
    void ShowChanges();
    void ShowSolved();
    void AskNewGame();
    void EndProgram();

    void ShowHelp();
    void ShowAbout();
    void ShowLoadForm();
    void ShowSaveForm();
    void SaveGameFile();
    void LoadGameFile(const QString &path);

    Platform &m_platform;
    MessageBoxes &m_messages;
    Game m_game;
    BoardSurface m_surface;
    BoardView *m_board;
    frmSolved *m_solved;
    OuterSize *m_outerSize;
    bool m_ended = false;
    QPointer<LoadForm> m_loadForm;
    QPointer<SaveForm> m_saveForm;
    QPointer<frmHelp> m_help;
    QPointer<frmAbout> m_about;
};

} // namespace talvo
