// The start-up's choice of language from the environment the program runs
// in, made the way main() makes it. CTest runs this once per environment and
// names the menu bar it must lead to.
#include "support/FakeServices.h"
#include "support/PrintQString.h"

#include "ui/Translations.h"
#include "ui/frmTalvo.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(SystemLocaleTest, TheMenuBarReadsInTheLanguageOfTheEnvironment)
{
    const QString expected = qEnvironmentVariable("TALVO_EXPECTED_MENU");
    ASSERT_FALSE(expected.isEmpty()) << "TALVO_EXPECTED_MENU names the menu to expect";

    InstallTranslations(*qApp, QLocale::system().uiLanguages());
    FakePlatform platform;
    FakeMessageBoxes messages;
    frmTalvo window(platform, messages);

    QStringList shown;
    for (QAction *action : window.menuBar()->actions())
        if (action->isVisible())
            shown << action->text();
    EXPECT_EQ(shown.join(' '), expected);
}

} // namespace
} // namespace talvo
