// The main window: start-up, menu commands, presses, painting and the
// activation handler.
#include "ui/frmTalvo.h"

#include "game/BoardFile.h"
#include "platform/Platform.h"
#include "render/BoardPainter.h"
#include "ui/AppIcon.h"
#include "ui/BoardFileIo.h"
#include "ui/BoardView.h"
#include "ui/DealInfo.h"
#include "ui/HintBlink.h"
#include "ui/HintRunner.h"
#include "ui/LoadForm.h"
#include "ui/MessageBoxes.h"
#include "ui/OuterSize.h"
#include "ui/ParSearch.h"
#include "ui/Request.h"
#include "ui/SaveForm.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"
#include "ui/frmAbout.h"
#include "ui/frmHelp.h"
#include "ui/frmSolved.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

namespace talvo {

namespace {

constexpr QSize OuterTwips = TwipsSize(7350, 6675);

// The platform's own keys for a command, and one more that players expect
// everywhere (Ctrl+Y for redo, Ctrl+Q for quit) unless it is one of them.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey standard, const QKeySequence &extra = {})
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!extra.isEmpty() && !keys.contains(extra))
        keys.append(extra);
    return keys;
}

} // namespace

frmTalvo::frmTalvo(Platform &platform, MessageBoxes &messages,
                   std::unique_ptr<RandomSource> random, QWidget *parent)
    : frmTalvo(platform, messages, StartOptions{}, std::move(random), parent)
{
}

frmTalvo::frmTalvo(Platform &platform, MessageBoxes &messages, const StartOptions &options,
                   std::unique_ptr<RandomSource> random, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_messages(messages)
    , m_game(std::move(random))
    , m_board(new BoardView(m_surface.image(), this))
    , m_solved(new frmSolved(platform, this))
    , m_hints(new HintRunner(this))
    , m_blink(new HintBlink(m_surface, [this](const QRegion &changed) { m_board->update(changed); }, this))
    , m_par(new ParSearch(this))
    , m_dealInfo(new DealInfoBox(
          messages,
          [this] { return DealFacts{m_game.LevelNo, m_game.DealNo, m_loadedName, m_par->Known()}; }, this))
{
    setWindowTitle(QStringLiteral("TALVO"));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, true));
    UseWhiteColours(*this);
    setCentralWidget(m_board);
    CreateMenu();
    CreateKeys();
    connect(m_board, &BoardView::Pressed, this, &frmTalvo::MouseDown);
    connect(m_solved, &frmSolved::Dismissed, this, &frmTalvo::Reactivate);
    connect(m_hints, &HintRunner::Answered, this, &frmTalvo::ShowPlannedHint);
    connect(m_par, &ParSearch::Changed, m_dealInfo, &DealInfoBox::Refresh);
    // Keys go back to the game, also where no window manager hands the
    // focus back when the box closes.
    connect(m_dealInfo, &DealInfoBox::Closed, this, &frmTalvo::Reactivate);

    m_outerSize = new OuterSize(*this, OuterTwips, QSize(), [this] {
        const QScreen *shown = screen();
        return shown ? shown->availableGeometry() : QRect();
    });
    StartUp(options);
}

// The help window and the About box go first, while this window can still
// tell that it is ending and so does not take the focus back from them.
frmTalvo::~frmTalvo()
{
    m_ended = true;
    delete m_help;
    delete m_about;
}

void frmTalvo::CreateMenu()
{
    QMenuBar *bar = menuBar();
    // The menu bar keeps the desktop's own font and colours; the window's
    // bold font and white background are for the board area. Both are
    // marked as set in full, so the bar inherits nothing from the window.
    QFont font = QApplication::font(bar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(font);
    QPalette colours = QApplication::palette(bar);
    colours.setResolveMask(~QPalette::ResolveMask(0));
    bar->setPalette(colours);
    const auto command = [bar, this](const QString &caption, void (frmTalvo::*run)()) {
        QAction *action = bar->addAction(caption);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    loadx = command(tr("&Load"), &frmTalvo::ShowLoadForm);
    savex = command(tr("&Save"), &frmTalvo::ShowSaveForm);
    newx = command(tr("&New"), &frmTalvo::AskNewGame);
    helpx = command(tr("&Help"), &frmTalvo::ShowHelp);
    aboutx = command(tr("&About"), &frmTalvo::ShowAbout);
    quitx = command(tr("&Quit"), &frmTalvo::EndProgram);
    // Nothing in the program shows or enables these three.
    for (QAction *hidden : {loadx, savex, newx}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

// The keys of the commands that have no menu item: actions of the window
// itself, so the menu bar keeps its three items.
void frmTalvo::CreateKeys()
{
    const auto key = [this](const QList<QKeySequence> &keys, void (frmTalvo::*run)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    key(StandardKeys(QKeySequence::Undo), &frmTalvo::UndoMove);
    key(StandardKeys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)), &frmTalvo::RedoMove);
    key({QKeySequence(Qt::CTRL | Qt::Key_R)}, &frmTalvo::RestartDeal);
    key({QKeySequence(Qt::Key_H)}, &frmTalvo::ShowHint);
    key({QKeySequence(Qt::CTRL | Qt::Key_I)}, &frmTalvo::ShowDealInfo);
    key(StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)), &frmTalvo::ShowHelp);
    key(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), &frmTalvo::EndProgram);
}

// The window is on the screen, and the active window even where no window
// manager hands out the focus, before anything is painted.
void frmTalvo::StartUp(const StartOptions &options)
{
    m_outerSize->Place();
    show();
    activateWindow();
    m_game.LevelNo = static_cast<std::int16_t>(options.Level);
    m_surface.Clear();
    m_game.SeedDeals(options.Seed.value_or(SecondsSinceMidnight()));
    m_game.Screen = Geometry{};
    StartLevel();
}

void frmTalvo::Reactivate()
{
    if (m_ended)
        return;
    raise();
    activateWindow();
    // The player has come back to the game whether or not the window becomes
    // active: a window that is active already gets no activation event, and
    // on Wayland the compositor alone decides which window gets the focus.
    // The request is served here, once; an activation that follows finds it
    // gone.
    HandleActivation();
}

bool frmTalvo::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        HandleActivation();
    return handled;
}

// Closing the window through its frame ends the whole program.
void frmTalvo::closeEvent(QCloseEvent *event)
{
    event->accept();
    EndProgram();
}

void frmTalvo::MouseDown(QPointF position)
{
    if (m_ended)
        return;
    StopHint();
    const PressResult result = m_game.MouseDown(position.x(), position.y());
    if (result.Press == PressOutcome::Move)
        ShowMove(result.Move);
}

// Paints what a move, an undo or a redo did.
void frmTalvo::ShowMove(MoveOutcome outcome)
{
    switch (outcome) {
    case MoveOutcome::Moved:
        DrawMove(m_surface.canvas(), m_game.cubea, m_game.Screen,
                 {m_game.SelRow, m_game.SelCol}, {m_game.TargetRow, m_game.TargetCol});
        ShowChanges();
        break;
    case MoveOutcome::Solved:
        ShowSolved();
        break;
    case MoveOutcome::Refused:
    case MoveOutcome::TakenBack:
        // The screen still shows the board as it is.
        break;
    }
}

// Serves the request that another window left in the Solved window's label.
void frmTalvo::HandleActivation()
{
    if (m_ended)
        return;
    const LabelRequest request = m_solved->Request();
    switch (request.Kind) {
    case Request::NextLevel:
        m_solved->SetRequest(LabelRequest{});
        ++m_game.LevelNo;
        StartLevel();
        break;
    case Request::Save:
        m_solved->SetRequest(LabelRequest{});
        SaveGameFile();
        break;
    case Request::Load:
        // Served once: a message box re-activates this window when it
        // closes, and by then the request must be gone.
        m_solved->SetRequest(LabelRequest{});
        LoadGameFile(QString::fromStdString(request.Path));
        break;
    case Request::None:
        break;
    }
}

// Lays out and deals LevelNo and paints it; past the last level the game
// reports "Done!" over the last board and ends.
void frmTalvo::StartLevel()
{
    StopHint();
    if (m_game.StartLevel() == LevelSetUp::Done) {
        m_messages.Inform(this, QStringLiteral("TALVO"), tr("Done!"));
        EndProgram();
        return;
    }
    RedrawBoard();
    StartPar();
}

// Every change of level or of the cubes on the board comes this way; a
// move does not, and changes nothing that the description says.
void frmTalvo::RedrawBoard()
{
    DrawBoard(m_surface.canvas(), m_game.cubea, m_game.Screen);
    ShowChanges();
    m_board->Describe(m_game.LevelNo, m_game.cubea);
}

// Asks for what the surface changed to be copied to the screen, and for no
// more: after a move, its two cells, not the board.
void frmTalvo::ShowChanges()
{
    m_board->update(m_surface.TakeChanged());
}

void frmTalvo::ShowSolved()
{
    RedrawBoard();
    m_solved->SetRequest(LabelRequest::NextLevel());
    m_solved->ShowModeless();
}

// New: the current level again with a fresh deal, after a question.
void frmTalvo::AskNewGame()
{
    if (m_messages.AskYesNo(this, tr("New"), tr("Start a new game?")))
        StartLevel();
}

// Quit, "Done!" and the window's frame end the program the same way: at
// once, every window closed, nothing asked and nothing saved.
void frmTalvo::EndProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    StopHint();
    m_par->Cancel();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    Q_EMIT ProgramEnded();
}

// helpx: opens the help window beside the game.
void frmTalvo::ShowHelp()
{
    if (!m_help) {
        // Without an owner, so that the maximised page is not kept above
        // the game; it still goes when the game window goes.
        m_help = new frmHelp;
        connect(this, &QObject::destroyed, m_help, [help = m_help.data()] { delete help; });
        ReactivateWhenClosed(*m_help);
    }
    m_help->ShowModeless();
}

// The help window and the About box destroy themselves when closed (by
// Escape too); the keys then go back to the game, also where no window
// manager hands the focus back.
void frmTalvo::ReactivateWhenClosed(QWidget &window)
{
    connect(&window, &QObject::destroyed, this, &frmTalvo::Reactivate);
}

// aboutx: opens the About box beside the game.
void frmTalvo::ShowAbout()
{
    if (!m_about) {
        m_about = new frmAbout(m_platform, m_messages, this);
        ReactivateWhenClosed(*m_about);
    }
    m_about->ShowModeless();
}

// loadx (hidden, disabled): opens the load dialog.
void frmTalvo::ShowLoadForm()
{
    if (!m_loadForm) {
        m_loadForm = new LoadForm(this);
        connect(m_loadForm, &LoadForm::RequestReady, this, [this](const LabelRequest &request) {
            m_solved->SetRequest(request);
            Reactivate();
        });
    }
    m_loadForm->ShowModeless();
}

// savex (hidden, disabled): opens the save dialog.
void frmTalvo::ShowSaveForm()
{
    if (!m_saveForm) {
        m_saveForm = new SaveForm(this);
        connect(m_saveForm, &SaveForm::RequestReady, this, [this](const LabelRequest &request) {
            // Saving ends the load dialog too; its choices are lost.
            if (m_loadForm)
                m_loadForm->close();
            m_solved->SetRequest(request);
            Reactivate();
        });
    }
    m_saveForm->ShowModeless();
}

// The "save" request: writes the board to the file chosen in the save dialog.
void frmTalvo::SaveGameFile()
{
    m_platform.Beep();
    // Without an open save dialog, the name a fresh one would offer.
    const QString name = m_saveForm ? m_saveForm->FileName() : SaveForm::InitialName();
    if (const std::optional<QString> failure = SaveBoardFile(name, m_game.cubea))
        m_messages.Inform(this, QStringLiteral("TALVO"), *failure, QMessageBox::Warning);
}

// A "load" request: replaces the board from the file the request names.
void frmTalvo::LoadGameFile(const QString &path)
{
    StopHint();
    const LoadedBoardFile load = LoadBoardFile(path);
    if (!load.Cells) {
        // The board stays exactly as it was.
        m_messages.Inform(this, QStringLiteral("TALVO"), load.Failure, QMessageBox::Warning);
        return;
    }
    m_game.LoadBoard(*load.Cells);
    m_loadedName = QFileInfo(path).fileName();
    RedrawBoard();
    StartPar();
}

// The par of the board as dealt or loaded, worked out while the player plays.
void frmTalvo::StartPar()
{
    m_par->Start(m_game.LevelType, m_game.StartBoard);
}

// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y): a move taken back or made again is a
// jump like any other and is painted as one.
void frmTalvo::UndoMove()
{
    if (m_ended)
        return;
    StopHint();
    ShowMove(m_game.UndoMove());
}

void frmTalvo::RedoMove()
{
    if (m_ended)
        return;
    StopHint();
    ShowMove(m_game.RedoMove());
}

// Ctrl+R: the deal as it was dealt (or loaded), and every move to redo.
void frmTalvo::RestartDeal()
{
    if (m_ended)
        return;
    StopHint();
    m_game.RestartDeal();
    RedrawBoard();
}

// H: the next move of the plan the player is following, or a new plan
// searched off this thread; the answer comes back to ShowPlannedHint.
void frmTalvo::ShowHint()
{
    if (m_ended)
        return;
    StopHint();
    m_lastHint.reset();
    if (!BlinkPlannedMove())
        m_hints->Start(m_game.LevelType, m_game.cubea);
}

void frmTalvo::ShowPlannedHint(const HintAnswer &answer)
{
    if (m_ended || answer.Search.Result == solver::HintSearchResult::Outcome::Cancelled)
        return;
    if (answer.Search.Result == solver::HintSearchResult::Outcome::NotFound) {
        m_platform.Beep();
        return;
    }
    // Anything that changed the board since cancelled the search, so the
    // plan starts from the board shown.
    m_plan.Set(answer.Level, answer.Start, answer.Search.Moves);
    // The moves on the board and the plan from there solve the deal.
    m_par->OfferSolution(static_cast<int>(m_game.History.Done() + answer.Search.Moves.size()));
    BlinkPlannedMove();
}

// Blinks the plan's move from the board shown, if the board lies on it.
bool frmTalvo::BlinkPlannedMove()
{
    const std::optional<Jump> next = m_plan.NextFor(m_game.LevelType, m_game.cubea);
    if (!next)
        return false;
    m_lastHint = next;
    m_blink->Start(m_game.Screen, m_game.cubea, *next);
    return true;
}

// A press, a move, a new hint or a new board ends the hint at once: its
// search is stopped and its blink taken off the board.
void frmTalvo::StopHint()
{
    m_hints->Cancel();
    m_blink->Stop();
}

bool frmTalvo::HintIdle() const
{
    return !m_hints->Running() && !m_blink->Running();
}

// Ctrl+I: which level and deal this is, and its par as far as it is known.
void frmTalvo::ShowDealInfo()
{
    if (m_ended)
        return;
    m_dealInfo->Show();
}

} // namespace talvo
