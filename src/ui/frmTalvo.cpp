// The main window: start-up, menu commands, presses, painting and the
// activation handler.
#include "ui/frmTalvo.h"

#include "game/BoardFile.h"
#include "game/Levels.h"
#include "platform/Platform.h"
#include "render/BoardPainter.h"
#include "ui/AppIcon.h"
#include "ui/BoardAccessible.h"
#include "ui/BoardFileIo.h"
#include "ui/BoardView.h"
#include "ui/DealInfo.h"
#include "ui/Hints.h"
#include "ui/LoadForm.h"
#include "ui/MessageBoxes.h"
#include "ui/OuterSize.h"
#include "ui/ParSearch.h"
#include "ui/Request.h"
#include "ui/SaveForm.h"
#include "ui/ShownMenuBar.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"
#include "ui/frmAbout.h"
#include "ui/frmHelp.h"
#include "ui/frmLevels.h"
#include "ui/frmSolved.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>

#include <optional>
#include <utility>

namespace talvo {

namespace {

constexpr QSize OuterTwips = TwipsSize(7350, 6675);

// The colour marks' on or off, remembered beside the records.
const QString MarksPreference = QStringLiteral("colour-marks");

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
    , m_cursor(m_game)
    , m_board(new BoardView(m_surface.image(), m_game, m_cursor, this))
    , m_solved(new frmSolved(platform, this))
    , m_hints(new Hints(m_game, m_surface, [this](const QRegion &changed) { m_board->update(changed); }, this))
    , m_marks(options.Marks)
    , m_par(new ParSearch(this))
    , m_dealInfo(new DealInfoBox(messages, [this] { return Facts(); }, this))
{
    setWindowTitle(QStringLiteral("TALVO"));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, true));
    UseWhiteColours(*this);
    setCentralWidget(m_board);
    CreateMenu();
    CreateKeys();
    connect(m_board, &BoardView::Pressed, this,
            [this](QPointF position) { Command([&] { MouseDown(position); }); });
    connect(m_solved, &frmSolved::Dismissed, this, &frmTalvo::Reactivate);
    connect(m_hints, &Hints::NoPlan, this, &frmTalvo::ShowNoPlan);
    connect(m_hints, &Hints::MoveWanted, this,
            [this](const Jump &jump) { Command([&] { MakePlannedMove(jump); }); });
    // The moves on the board and the plan from there solve the deal.
    connect(m_hints, &Hints::PlanFound, this,
            [this](int moves) { m_par->OfferSolution(static_cast<int>(m_game.History.Done()) + moves); });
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

// The help window, the About box and the Levels window go first, while this
// window can still tell that it is ending and so does not take the focus
// back from them.
frmTalvo::~frmTalvo()
{
    m_ended = true;
    delete m_help;
    delete m_about;
    delete m_levels;
}

void frmTalvo::Unended(const std::function<void()> &run)
{
    if (!m_ended)
        run();
}

void frmTalvo::Command(const std::function<void()> &run)
{
    Unended([&] {
        m_hints->Stop();
        m_board->EndAnnouncement();
        run();
    });
}

std::function<void()> frmTalvo::CommandFor(void (frmTalvo::*run)())
{
    return [this, run] { Command([this, run] { (this->*run)(); }); };
}

void frmTalvo::CreateMenu()
{
    QMenuBar *bar = new ShownMenuBar(this);
    setMenuBar(bar);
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
        connect(action, &QAction::triggered, this, CommandFor(run));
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
        connect(action, &QAction::triggered, this, CommandFor(run));
        addAction(action);
    };
    key(StandardKeys(QKeySequence::Undo), &frmTalvo::UndoMove);
    key(StandardKeys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)), &frmTalvo::RedoMove);
    key({QKeySequence(Qt::CTRL | Qt::Key_R)}, &frmTalvo::RestartDeal);
    key({QKeySequence(Qt::Key_H)}, &frmTalvo::ShowHint);
    key({QKeySequence(Qt::SHIFT | Qt::Key_H)}, &frmTalvo::MakeHintedMove);
    key({QKeySequence(Qt::CTRL | Qt::Key_I)}, &frmTalvo::ShowDealInfo);
    key({QKeySequence(Qt::CTRL | Qt::Key_M)}, &frmTalvo::ToggleMarks);
    key({QKeySequence(Qt::CTRL | Qt::Key_L)}, &frmTalvo::ShowLevels);
    key(StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)), &frmTalvo::ShowHelp);
    key(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), &frmTalvo::EndProgram);
    CreateCursorKeys();
}

// The arrow keys move the board's cursor; Space and Enter press its cell.
void frmTalvo::CreateCursorKeys()
{
    const auto step = [this](Qt::Key arrow, BoardCursor::Step where) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(arrow));
        connect(action, &QAction::triggered, this, [this, where] { MoveCursor(where); });
        addAction(action);
    };
    step(Qt::Key_Up, BoardCursor::Step::Up);
    step(Qt::Key_Down, BoardCursor::Step::Down);
    step(Qt::Key_Left, BoardCursor::Step::Left);
    step(Qt::Key_Right, BoardCursor::Step::Right);
    auto *press = new QAction(this);
    press->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return),
                         QKeySequence(Qt::Key_Enter)});
    connect(press, &QAction::triggered, this, &frmTalvo::PressCursor);
    addAction(press);
}

// The window is on the screen, and the active window even where no window
// manager hands out the focus, before anything is painted.
void frmTalvo::StartUp(const StartOptions &options)
{
    // The records are only read here, never written, and at most once: for
    // the marks as Ctrl+M last left them unless --marks turns them on, and
    // for --continue, which goes on after the highest level solved.
    std::optional<Records> records;
    const auto read = [&]() -> const Records & {
        if (!records)
            records = m_records.Read();
        return *records;
    };
    if (!options.Marks && read().Preference(MarksPreference))
        m_marks.Toggle();
    m_outerSize->Place();
    show();
    activateWindow();
    m_game.LevelNo = static_cast<std::int16_t>(options.Continue ? LevelAfter(read().HighestSolved) : options.Level);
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
    Command([this] { EndProgram(); });
}

// A mouse press hides the keyboard cursor until the next arrow key.
void frmTalvo::MouseDown(QPointF position)
{
    m_board->update(m_cursor.Hide());
    Press(position);
}

// A press by mouse, from the cursor's cell or for the hinted move; it comes
// through the command path, so a hint under way has stopped. A refusal
// stays silent and unseen; only a screen reader is told of it.
PressResult frmTalvo::Press(QPointF position)
{
    const PressResult result = m_game.MouseDown(position.x(), position.y());
    if (result.Press != PressOutcome::Move)
        return result;
    ShowMove(result.Move);
    if (result.Move == MoveOutcome::Refused)
        m_board->Announce(tr("That move is not allowed."));
    else if (result.Move == MoveOutcome::TakenBack)
        m_board->Announce(tr("That move would split the cubes."));
    return result;
}

// The cursor moves over the picture; the board and the hint are left alone.
void frmTalvo::MoveCursor(BoardCursor::Step step)
{
    Unended([&] {
        m_board->update(m_cursor.Move(step));
        TellCursorMoved(*m_board);
    });
}

// Space and Enter: a press on the cursor's cell, as the mouse makes it.
// Without the cursor shown the keys do nothing at all, and a hint blinks on.
void frmTalvo::PressCursor()
{
    if (!m_cursor.Shown())
        return;
    Command([this] {
        const PressResult result = Press(CellMiddle(m_game.Screen, m_cursor.Cell()));
        m_board->update(m_cursor.NotePress(result.Press));
    });
}

// Paints what a move, an undo or a redo did; a solve is kept in the records
// before anything shows it.
void frmTalvo::ShowMove(MoveOutcome outcome)
{
    switch (outcome) {
    case MoveOutcome::Moved:
        DrawMove(m_surface.canvas(), m_game.cubea, m_game.Screen,
                 {m_game.SelRow, m_game.SelCol}, {m_game.TargetRow, m_game.TargetCol},
                 m_marks.Marks());
        ShowChanges();
        m_board->TellChangedCells();
        break;
    case MoveOutcome::Solved:
        RecordSolved();
        ShowSolved();
        break;
    case MoveOutcome::Refused:
    case MoveOutcome::TakenBack:
        // The screen still shows the board as it is.
        break;
    }
}

// Serves the request that another window left in the Solved window's label;
// serving it is a command, an activation without one is not.
void frmTalvo::HandleActivation()
{
    const LabelRequest request = m_solved->Request();
    switch (request.Kind) {
    case Request::NextLevel:
        m_solved->SetRequest(LabelRequest{});
        Command([this] {
            ++m_game.LevelNo;
            StartLevel();
        });
        break;
    case Request::Save:
        m_solved->SetRequest(LabelRequest{});
        Command([this] { SaveGameFile(); });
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
    if (m_game.StartLevel() == LevelSetUp::Done) {
        m_par->Cancel();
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
    DrawBoard(m_surface.canvas(), m_game.cubea, m_game.Screen, m_marks.Marks());
    ShowChanges();
    m_board->Describe(m_game.LevelNo, m_game.cubea);
    m_board->TellChangedCells();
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
    m_board->Announce(tr("Level %1 solved.").arg(m_game.LevelNo));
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
    m_ended = true;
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
        m_help = new frmHelp(m_marks.Marks());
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
    LoadGameFile(QFile::encodeName(path));
}

void frmTalvo::LoadGameFile(const QByteArray &nativePath)
{
    Command([&] {
        const LoadedBoardFile load = LoadBoardFile(nativePath);
        if (!load.Cells) {
            // The board stays exactly as it was.
            m_messages.Inform(this, QStringLiteral("TALVO"), load.Failure, QMessageBox::Warning);
            return;
        }
        m_game.LoadBoard(*load.Cells);
        m_loadedName = QFileInfo(QFile::decodeName(nativePath)).fileName();
        RedrawBoard();
        StartPar();
    });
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
    ShowMove(m_game.UndoMove());
}

void frmTalvo::RedoMove()
{
    ShowMove(m_game.RedoMove());
}

// Ctrl+R: the deal as it was dealt (or loaded), and every move to redo.
void frmTalvo::RestartDeal()
{
    m_game.RestartDeal();
    RedrawBoard();
}

// H: the next move of the plan the player is following, or a new plan
// searched off this thread; no plan is a beep.
void frmTalvo::ShowHint()
{
    m_hints->Show(m_marks.Marks());
}

// A beep, unless the board cannot be solved at this level at all (a loaded
// one): then the player is told why, in the solver's words.
void frmTalvo::ShowNoPlan(const QString &why)
{
    if (why.isEmpty()) {
        m_platform.Beep();
        return;
    }
    m_messages.Inform(this, QStringLiteral("TALVO"), tr("There is no hint for this board: %1.").arg(why));
    // Keys go back to the game, also where no window manager hands the
    // focus back when the box closes.
    Reactivate();
}

// Shift+H: the move H would show, made at once, or searched for first.
void frmTalvo::MakeHintedMove()
{
    m_hints->Make();
}

// Presses the cube and its target as the mouse would, so the move is one
// like any other: painted, told, and taken back by undo.
void frmTalvo::MakePlannedMove(const Jump &jump)
{
    Press(CellMiddle(m_game.Screen, {jump.FromRow, jump.FromCol}));
    Press(CellMiddle(m_game.Screen, {jump.ToRow, jump.ToCol}));
}

// Ctrl+I: which level and deal this is, to come back to it or share it,
// how far the player has gone in it, and its par as far as it is known.
void frmTalvo::ShowDealInfo()
{
    m_dealInfo->Show();
}

DealFacts frmTalvo::Facts() const
{
    DealFacts facts;
    facts.Level = m_game.LevelNo;
    facts.Deal = m_game.DealNo;
    facts.LoadedName = m_loadedName;
    facts.Moves = m_game.Moves();
    facts.Par = m_par->Known();
    return facts;
}

// Ctrl+M: the colour marks on or off. Every cube is painted again, which
// changes the pixels of the marks and no others.
void frmTalvo::ToggleMarks()
{
    m_marks.Toggle();
    DrawBoard(m_surface.canvas(), m_game.cubea, m_game.Screen, m_marks.Marks());
    ShowChanges();
    m_records.SetPreference(MarksPreference, m_marks.Marks() == ColourMarks::On);
}

// The records learn of a solve at once, before the Solved window shows: a
// game that ends now has kept it.
void frmTalvo::RecordSolved()
{
    SolvedLevel solved;
    solved.Level = m_game.LevelNo;
    solved.Moves = m_game.Moves();
    solved.Deal = m_game.DealNo;
    solved.Shortest = m_par->ProvenLength();
    m_records.RecordSolved(solved);
}

// Ctrl+L: the levels with their records, to choose the next one to play.
void frmTalvo::ShowLevels()
{
    if (!m_levels) {
        m_levels = new frmLevels(this);
        connect(m_levels, &frmLevels::LevelChosen, this,
                [this](int level) { Command([this, level] { PlayLevel(level); }); });
        ReactivateWhenClosed(*m_levels);
    }
    m_levels->ShowModeless(m_records.Read(), m_game.LevelNo);
}

// A level chosen in the Levels window starts as the level advance starts
// the next one: a new deal, numbered after the last, and a fresh history.
void frmTalvo::PlayLevel(int level)
{
    m_game.LevelNo = static_cast<std::int16_t>(level);
    StartLevel();
}

} // namespace talvo
