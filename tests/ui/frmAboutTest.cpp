// The About box: its controls, the version line, the logo and its frame.
#include "render/CubePainter.h"
#include "support/FakeServices.h"
#include "support/PrintQString.h"
#include "ui/AppIcon.h"
#include "ui/Logo.h"
#include "ui/frmAbout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace talvo {
namespace {

// Checks a real About box against fixed expectations: control geometry, logo pixels, window flags
// and the way it is destroyed. The fixture shows an owner window and creates the box on it
// unshown, so tests that need a native window or a position call ShowModeless first. The box is
// held by a QPointer, which does not own it but turns null when it is destroyed, and the closing
// test relies on that. The last test leaves the fixture aside and runs the box on the system's own
// platform with an empty search path.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.setGeometry(200, 150, 490, 420);
        owner.show();
        about = new frmAbout(platform, messages, &owner);
    }

    // Looks a control up by object name and type; the result is null if either does not match.
    // Asking for QWidget accepts labels and buttons alike.
    template <typename Control>
    Control *Find(const char *name) const
    {
        return about->findChild<Control *>(QString::fromLatin1(name));
    }

    FakePlatform platform;
    FakeMessageBoxes messages;
    QWidget owner;
    QPointer<frmAbout> about;
};

TEST_F(AboutBoxTest, ControlsSitAtTheirPlacesWithTheirTexts)
{
    // Places are in twips, 15 to a pixel, and the division drops the remainder: cmdOK's width of
    // 1467 becomes 97 pixels. An empty Text means the wording is not compared in the loop.
    const struct {
        const char *Name;
        QRect Twips;
        QString Text;
    } controls[] = {
        {"lblDescription", {2040, 960, 2175, 255}, "Addictive Puzzle Game"},
        {"lblVersion", {2700, 2280, 2895, 225}, "Version " TALVO_VERSION},
        {"lblDisclaimer", {255, 2745, 3870, 825}, {}},
        {"cmdOK", {4245, 2745, 1467, 345}, "OK"},
        {"cmdSysInfo", {4260, 3195, 1452, 345}, "&System Info..."},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.Name);
        const auto *control = Find<QWidget>(c.Name);
        ASSERT_NE(control, nullptr);
        const QRect &t = c.Twips;
        EXPECT_EQ(control->geometry(),
                  QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            text = label->text();
            // The height of 10000 leaves wrapping limited by the label's width alone, so the
            // result is the room the text really needs. A single word too long to wrap shows up as
            // excess width.
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), label->height());
            EXPECT_LE(needed.width(), label->width());
        } else {
            text = qobject_cast<const QPushButton *>(control)->text();
        }
        if (!c.Text.isEmpty()) {
            EXPECT_EQ(text, c.Text);
        }
    }
    // The table takes the version from the build's macro, while this line fixes the number itself,
    // so a new version has to be entered here too.
    EXPECT_EQ(Find<QLabel>("lblVersion")->text(), "Version 1.0.0");
    EXPECT_TRUE(Find<QLabel>("lblDisclaimer")->text().contains("Copyright"));
    EXPECT_TRUE(Find<QPushButton>("cmdOK")->isDefault());

    // The etched separator: grey, and one pixel below it white, two wide.
    const QList<QFrame *> lines = about->findChildren<QFrame *>("Line1");
    // Both frames share one object name and are told apart by their order among the box's
    // children. The count is asserted first because the lines below index the list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->geometry(), QRect(15, 170, 363, 1));
    EXPECT_EQ(lines[0]->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(lines[1]->geometry(), QRect(16, 171, 362, 2));
    EXPECT_EQ(lines[1]->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(AboutBoxTest, LogoSpellsTalvoOnAlternatingGreenAndRedCubes)
{
    const auto *picIcon = Find<QLabel>("picIcon");
    ASSERT_NE(picIcon, nullptr);
    // Five cubes 30 pixels wide with four one-pixel gaps make 5 * 30 + 4 = 154.
    EXPECT_EQ(picIcon->geometry(), QRect(1860 / 15, 300 / 15, 154, 40));

    const QImage logo = PaintLogo();
    ASSERT_EQ(logo.size(), QSize(154, 40));
    EXPECT_EQ(logo.depth(), 32);
    // QImage comparison also looks at the pixel format, so the label's picture is converted first.
    EXPECT_EQ(picIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB32), logo);
    const auto rgb = [](Rgb c) { return qRgb(c.Red, c.Green, c.Blue); };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Even positions are green and odd ones red, giving G R G R G. The letter is looked for in
        // the highlight shade of the opposite colour.
        const CubeShades own = *ShadesOf(i % 2 == 0 ? 'G' : 'R');
        const CubeShades other = *ShadesOf(i % 2 == 0 ? 'R' : 'G');
        int face = 0;
        int letter = 0;
        for (int y = 0; y < 40; ++y) {
            // Cubes start 31 pixels apart: the last one covers columns 124 to 153, and the gap
            // columns are never counted.
            for (int x = 31 * i; x < 31 * i + 30; ++x) {
                face += logo.pixel(x, y) == rgb(own.Face);
                letter += logo.pixel(x, y) == rgb(other.Highlight);
            }
        }
        EXPECT_GT(face, 200);  // most of the cube is its face
        EXPECT_GT(letter, 20); // a letter in the other colour
    }
}

TEST_F(AboutBoxTest, FixedWhiteDialogCentredOnItsOwner)
{
    EXPECT_EQ(about->windowTitle(), "About TALVO");
    ASSERT_FALSE(about->windowIcon().isNull());
    // QIcon has no equality operator, so the available sizes stand in for the icon.
    EXPECT_EQ(about->windowIcon().availableSizes(), AppIcon().availableSizes());
    const Qt::WindowFlags flags = about->windowFlags();
    // Masking leaves the window type without its hints. Equality is needed because Qt::Dialog
    // shares a bit with Qt::Window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes, 396 by 246 pixels, are what makes the box fixed.
    EXPECT_EQ(about->minimumSize(), QSize(5940 / 15, 3690 / 15));
    EXPECT_EQ(about->maximumSize(), QSize(5940 / 15, 3690 / 15));
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(about->isModal());

    // Must come before the checks below: windowHandle() is null until the native window exists.
    about->ShowModeless();
    ASSERT_TRUE(about->isVisible());
    // Owned by the main window: kept with it and out of the task bar.
    EXPECT_EQ(about->windowHandle()->transientParent(), owner.windowHandle());
    // Centres of even-sized boxes round down: half a pixel either way.
    const QPoint offset = about->frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(AboutBoxTest, OkAndTheCloseButtonDestroyTheBox)
{
    about->ShowModeless();
    Find<QPushButton>("cmdOK")->click();
    // Deferred deletion waits for an event loop, and none runs here, so the event is delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());

    about = new frmAbout(platform, messages, &owner);
    about->ShowModeless();
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

// The system's own platform, on a machine where no tool can be found.
TEST(AboutBoxOnThisSystemTest, SysInfoWithoutAToolShowsTheMessage)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray savedPath = qgetenv("PATH");
    // Set before the platform is created and restored only after the click, so both see a search
    // path with nothing in it.
    qputenv("PATH", QFile::encodeName(empty.path()));
    const std::unique_ptr<Platform> platform = CreateSystemPlatform();
    FakeMessageBoxes messages;
    frmAbout about(*platform, messages, nullptr);
    about.findChild<QPushButton *>("cmdSysInfo")->click();
    // Restored ahead of the assertions, because a failed ASSERT leaves the test at once and later
    // tests in this process would keep the empty path.
    qputenv("PATH", savedPath);
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0].Title, "TALVO");
    EXPECT_EQ(messages.Shown[0].Text, "System Information Is Unavailable At This Time");
}

} // namespace
} // namespace talvo
