// Putting values into the Qt-free code's texts for the player.
#include "game/PlayerText.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(PlayerTextTest, FillInPutsEachValueInItsPlaceOnce)
{
    struct Case {
        const char *Text;
        std::vector<std::string> Values;
        const char *Filled;
    };
    const Case cases[] = {
        {"ends after %1 of the %2 lines", {"3", "20"}, "ends after 3 of the 20 lines"},
        // A translation may put the places in another order.
        {"%2 Zeilen, nach %1", {"3", "20"}, "20 Zeilen, nach 3"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value is never read for places itself.
        {"%1: %2", {"50%2 off", "b"}, "50%2 off: b"},
        // Places without a value, and a "%" before anything else, stay.
        {"%3 %", {"a"}, "%3 %"},
        {"100%% %0 %a", {"a"}, "100%% %0 %a"},
        {"", {"a"}, ""},
    };
    for (const Case &test : cases)
        EXPECT_EQ(FillIn(test.Text, test.Values), test.Filled) << test.Text;
}

TEST(PlayerTextTest, EnglishIsTheTemplateWithItsValues)
{
    const PlayerText text{TALVO_TEXT("Context", "after %1 of %2"), {"1", "20"}};
    EXPECT_EQ(English(text), "after 1 of 20");
    EXPECT_FALSE(text.Empty());
    EXPECT_TRUE(PlayerText{}.Empty());
    EXPECT_EQ(English(PlayerText{}), "");

    // A text from the system is shown as it is, places and all.
    EXPECT_EQ(English(AsIs("50% off %1")), "50% off %1");
    EXPECT_FALSE(AsIs("x").Empty());
}

} // namespace
} // namespace talvo
