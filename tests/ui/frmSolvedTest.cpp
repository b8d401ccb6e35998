// The Solved window on its own: its layout, its fonts and its beep.
#include "support/FakeServices.h"
#include "support/Settle.h"
#include "ui/frmSolved.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace talvo {
namespace {

using test::Settle;

// The caption's text fits its control in the font the control really got.
::testing::AssertionResult Fits(const QWidget &control, const QString &text, int margin)
{
    // The text is measured as one line, without wrapping. The margin counts on both sides of the
    // width but not in the height: "Ok" with a margin of 6 may be at most 73 - 12 = 61 pixels
    // wide.
    const QFontMetrics metrics(control.font());
    const QSize needed(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
    if (needed.width() <= control.width() && needed.height() <= control.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << text.toStdString() << " needs " << needed.width() << " x " << needed.height()
           << " in " << QFontInfo(control.font()).family().toStdString();
}

TEST(frmSolvedTest, LaysOutItsControlsAndCentresOverItsOwner)
{
    FakePlatform platform;
    QWidget owner;
    owner.setGeometry(200, 150, 490, 445);
    owner.show();
    // Locals are destroyed in reverse order, so this window goes before the owner and the platform
    // handed to it.
    frmSolved solved(platform, &owner);
    solved.SetRequest("Solved!");

    solved.ShowModeless();
    Settle();

    EXPECT_EQ(solved.windowTitle(), "Solved");
    EXPECT_EQ(solved.frameGeometry().size(), QSize(121, 145));
    // One pixel of slack covers rounding: 490 - 121 leaves 369, which has no equal halves.
    EXPECT_LE((solved.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
              1);
    const QLabel &label = *solved.Label1();
    EXPECT_EQ(label.geometry(), QRect(16, 32, 89, 33));
    EXPECT_EQ(label.font().pointSizeF(), 12.0);
    EXPECT_TRUE(label.font().bold());
    EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
    const QPushButton &ok = *solved.Command1();
    EXPECT_EQ(ok.geometry(), QRect(24, 80, 73, 41));
    EXPECT_EQ(ok.text(), "Ok");
    EXPECT_EQ(ok.font().pointSizeF(), 8.25);
    EXPECT_TRUE(ok.font().bold());
    EXPECT_TRUE(Fits(label, "Solved!", 0));
    EXPECT_TRUE(Fits(ok, "Ok", 6));
}

TEST(frmSolvedTest, BeepsOnEveryActivationAndOkHidesKeepingTheRequest)
{
    FakePlatform platform;
    QWidget owner;
    owner.show();
    frmSolved solved(platform, &owner);
    QSignalSpy dismissed(&solved, &frmSolved::Dismissed);
    solved.SetRequest("Solved!");

    solved.ShowModeless();
    Settle();
    EXPECT_EQ(platform.Beeps, 1);
    owner.activateWindow();
    Settle();
    solved.activateWindow();
    Settle();
    EXPECT_EQ(platform.Beeps, 2);

    QTest::mouseClick(solved.Command1(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(solved.isVisible());
    EXPECT_EQ(solved.Request(), LabelRequest::NextLevel());
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(platform.Beeps, 2);
}

// A request may carry a path, and a path may hold anything: the label shows
// its characters, never markup. Each text here shows nothing as rich text.
TEST(frmSolvedTest, TheRequestLabelShowsMarkupAsPlainCharacters)
{
    FakePlatform platform;
    frmSolved solved(platform, nullptr);
    solved.SetRequest(QString());
    const QImage empty = solved.Label1()->grab().toImage();
    for (const QString &text : {QStringLiteral("<b></b>"), QStringLiteral("<i></i>"),
                                QStringLiteral("<a name=\"x\"></a>")}) {
        solved.SetRequest(text);
        EXPECT_NE(solved.Label1()->grab().toImage(), empty) << text.toStdString();
        EXPECT_EQ(solved.Label1()->text(), text);
    }
    // A load request handed on as a value shows its text and is kept whole.
    const LabelRequest load = LabelRequest::Load("/tmp/<b>x</b>.pup");
    solved.SetRequest(load);
    EXPECT_EQ(solved.Label1()->text(), "load|/tmp/<b>x</b>.pup");
    EXPECT_EQ(solved.Request(), load);
}

} // namespace
} // namespace talvo
