// The translations: which one the start-up installs, and every window in
// German with its texts fitting their controls as the English ones do.
#include "EveryWindow.h"
#include "MainWindowFixture.h"
#include "support/PrintQString.h"

#include "solver/Problem.h"
#include "ui/BoardFileIo.h"
#include "ui/TranslatedText.h"
#include "ui/Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>

namespace talvo {
namespace {

void RemoveTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(InstallTranslationsTest, TakesTheFirstLanguageTheGameSpeaksUnlessEnglishComesFirst)
{
    struct Case {
        QStringList Languages;
        QString Installed;
    };
    const Case cases[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"de-AT", "en-GB"}, "de"},
        // No French: the player's next choice.
        {{"fr-FR", "de-DE"}, "de"},
        // English first: the texts as they are written.
        {{"en-US", "de-DE"}, ""},
        {{"en-GB"}, ""},
        {{"fr-FR"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.Languages.join(',').toStdString());
        EXPECT_EQ(InstallTranslations(*qApp, test.Languages), test.Installed);
        const bool german = !test.Installed.isEmpty();
        EXPECT_EQ(QCoreApplication::translate("talvo::frmTalvo", "&Quit"),
                  german ? "B&eenden" : "&Quit");
        // Qt's own buttons come in the same language.
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), german ? "&Ja" : "&Yes");
        EXPECT_EQ(box.button(QMessageBox::No)->text(), german ? "&Nein" : "&No");
        RemoveTranslations();
    }
}

// The main window with the German translation installed first.
class GermanTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(InstallTranslations(*qApp, {"de-DE"}), "de");
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        window.reset();
        RemoveTranslations();
    }
};

TEST_F(GermanTest, TheMenuBarReadsInGerman)
{
    QStringList shown;
    for (QAction *action : window->menuBar()->actions())
        if (action->isVisible())
            shown << action->text();
    EXPECT_EQ(shown, (QStringList{"&Hilfe", "Ü&ber", "B&eenden"}));
    EXPECT_EQ(window->loadx->text(), "&Laden");
    EXPECT_EQ(window->savex->text(), "&Speichern");
    EXPECT_EQ(window->newx->text(), "&Neu");
    EXPECT_EQ(window->windowTitle(), "TALVO");

    messages.Answers = {false};
    Q_EMIT window->newx->triggered();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Title, "Neu");
    EXPECT_EQ(messages.Shown[0].Text, "Ein neues Spiel beginnen?");
}

// The label speaks German; the request behind it stays the one the main
// window understands.
TEST_F(GermanTest, SolvedSaysSoInGermanAndOkStillStartsTheNextLevel)
{
    SolveLevelOne();
    const frmSolved &solved = window->Solved();
    ASSERT_TRUE(solved.isVisible());
    EXPECT_EQ(solved.windowTitle(), "Gelöst");
    EXPECT_EQ(solved.Label1()->text(), "Gelöst!");
    EXPECT_EQ(solved.Command1()->text(), "OK");
    EXPECT_EQ(solved.Request(), LabelRequest::NextLevel());
    // What a screen reader says of the board, too.
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window->centralWidget());
    EXPECT_EQ(board->text(QAccessible::Name), "Spielfeld: Level 1 gelöst.");
    EXPECT_EQ(board->tableInterface()->cellAt(6, 7)->text(QAccessible::Name),
              "Würfel rot, Zeile 11, Spalte 11");

    QTest::mouseClick(solved.Command1(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(window->game().LevelNo, 2);
    EXPECT_EQ(solved.Request(), LabelRequest{});
    EXPECT_TRUE(solved.Label1()->text().isEmpty());
}

// Reasons from the Qt-free reader and from the window's own checks alike.
TEST_F(GermanTest, AFailedLoadSaysWhyInGerman)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("leer.pup");
    const QString short_ = dir.filePath("kurz.pup");
    QFile(empty).open(QIODevice::WriteOnly);
    QFile file(short_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("****\r\n***\r\n");
    file.close();
    struct Case {
        QString Path;
        QString Reason;
    };
    const Case cases[] = {
        {empty, "die Datei ist leer"},
        {short_, "die Datei endet nach 2 der 20 Zeilen eines Spielfelds"},
        {dir.path(), "das ist ein Ordner"},
        // The system's own message, in the language the C library gives it.
        {dir.filePath("fehlt.pup"),
         QString::fromStdString(std::generic_category().message(ENOENT))},
    };
    for (const Case &test : cases)
        EXPECT_EQ(LoadBoardFile(test.Path).Failure,
                  QString("Das Spielfeld konnte nicht aus „%1“ geladen werden: %2.")
                      .arg(test.Path, test.Reason));
}

// The solver's refusal of a board names the colours in German too.
TEST_F(GermanTest, ARefusedBoardNamesItsColoursInGerman)
{
    solver::Problem problem{3, solver::DealtBoard(3, 1)};
    // One red cube fewer than the level needs.
    bool removed = false;
    for (auto &row : problem.Cubes) {
        if (const auto red = std::find(row.begin(), row.end(), Red); !removed && red != row.end()) {
            *red = EmptyCell;
            removed = true;
        }
    }
    ASSERT_TRUE(removed);
    const std::optional<PlayerText> refusal = solver::ProblemError(problem);
    ASSERT_TRUE(refusal);
    const QString german = Translated(*refusal);
    EXPECT_EQ(german, "das Spielfeld hat 1 Würfel der Farbe rot; Level 3 braucht 2 von jeder der Farben rot, grün, "
                      "blau, gelb");
}

struct ControlText {
    QString Text;
    qreal Points = 0;
    bool Fits = false;
};

QString WithoutAccessKey(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The text fits its control in the font it got: a word-wrapping label in
// its box, anything else on one line.
bool Fits(const QWidget &control, const QString &text, bool wraps)
{
    const QFontMetrics metrics(control.font());
    if (wraps) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, control.width(), 10000),
                                                  Qt::AlignLeft | Qt::TextWordWrap, text);
        return needed.width() <= control.width() && needed.height() <= control.height();
    }
    // A button's frame takes a few pixels on each side.
    const int margin = qobject_cast<const QAbstractButton *>(&control) ? 4 : 0;
    return metrics.horizontalAdvance(text) + 2 * margin <= control.width() &&
           metrics.height() <= control.height();
}

// Every label and button of every window, by window and control name.
std::map<QString, ControlText> TextsOfEveryWindow(frmTalvo &main)
{
    std::map<QString, ControlText> texts;
    for (const OpenWindow &open : OpenEveryWindow(main)) {
        texts[QString::fromLatin1(open.Name)] = {open.Window->windowTitle(), 0, true};
        // The window's own controls, not those of the windows it owns.
        for (const QLabel *label : open.Window->findChildren<QLabel *>()) {
            if (label->window() == open.Window && !label->text().isEmpty())
                texts[QString::fromLatin1(open.Name) + '/' + label->objectName()] = {
                    label->text(), label->font().pointSizeF(),
                    Fits(*label, label->text(), label->wordWrap())};
        }
        for (const QAbstractButton *button : open.Window->findChildren<QAbstractButton *>())
            if (button->window() == open.Window && !button->text().isEmpty())
                texts[QString::fromLatin1(open.Name) + '/' + button->objectName()] = {
                    button->text(), button->font().pointSizeF(),
                    Fits(*button, WithoutAccessKey(button->text()), false)};
    }
    return texts;
}

TEST(GermanWindowsTest, EveryTextIsGermanAndFitsItsControlAsTheEnglishOneDoes)
{
    FakePlatform platform;
    FakeMessageBoxes messages;
    auto english = std::make_unique<frmTalvo>(platform, messages);
    const std::map<QString, ControlText> before = TextsOfEveryWindow(*english);
    english.reset();

    ASSERT_EQ(InstallTranslations(*qApp, {"de-DE"}), "de");
    auto german = std::make_unique<frmTalvo>(platform, messages);
    const std::map<QString, ControlText> after = TextsOfEveryWindow(*german);
    german.reset();
    RemoveTranslations();

    // Names, marks and numbers that read the same in both languages.
    const QStringList same{"TALVO", "OK", "&OK", "A.                   ", "B.", "Version 1.0.0"};
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[control, text] : after) {
        SCOPED_TRACE(control.toStdString());
        ASSERT_EQ(before.count(control), 1u);
        const ControlText &original = before.at(control);
        EXPECT_TRUE(original.Fits) << original.Text.toStdString();
        EXPECT_TRUE(text.Fits) << text.Text.toStdString();
        if (same.contains(original.Text)) {
            EXPECT_EQ(text.Text, original.Text);
        } else {
            EXPECT_NE(text.Text, original.Text);
        }
        // Made a little smaller at most where a German text runs longer.
        EXPECT_GE(text.Points, original.Points * 0.85) << text.Text.toStdString();
    }
}

} // namespace
} // namespace talvo
