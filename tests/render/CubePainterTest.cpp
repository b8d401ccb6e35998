// The colour table and the primitives the two cell painters issue.
#include "RecordingCanvas.h"
#include "render/CubePainter.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using Kind = Primitive::Kind;

// Each colour uses the same three levels, 194 for the face, 255 for the highlight and 128 for the
// shadow, in the channels it lights.
TEST(ShadesOf, GivesFaceHighlightAndShadowOfEachCubeCode)
{
    struct Case {
        char Code;
        CubeShades Want;
    };
    const Case cases[] = {
        {'R', {{194, 0, 0}, {255, 0, 0}, {128, 0, 0}}},
        {'G', {{0, 194, 0}, {0, 255, 0}, {0, 128, 0}}},
        {'B', {{0, 0, 194}, {0, 0, 255}, {0, 0, 128}}},
        {'Y', {{194, 194, 0}, {255, 255, 0}, {128, 128, 0}}},
        {'P', {{194, 0, 194}, {255, 0, 255}, {128, 0, 128}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Code);
        const auto shades = ShadesOf(c.Code);
        // Reading an empty optional below would be undefined, so an unknown code ends the test
        // here.
        ASSERT_TRUE(shades.has_value());
        EXPECT_EQ(shades->Face, c.Want.Face);
        EXPECT_EQ(shades->Highlight, c.Want.Highlight);
        EXPECT_EQ(shades->Shadow, c.Want.Shadow);
    }
    EXPECT_EQ(EmptyColour, (Rgb{0, 0, 0}));
}

TEST(ShadesOf, KnowsNoOtherCode)
{
    // Lower-case letters show that the lookup minds case. '\xD2' is 'R' (0x52) with the top bit
    // set, and negative where char is signed, so it catches a lookup that drops that bit.
    for (char code : {'r', 'g', 'b', 'y', 'p', '*', '!', ' ', '\0', 'A', 'Z', '\xD2'}) {
        // Traced as a number, since NUL and a space would be unreadable in a failure message.
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_FALSE(ShadesOf(code).has_value());
    }
}

TEST(PaintEmptyCell, FillsTheCellAndItsFarEdgeBlack)
{
    RecordingCanvas canvas;
    PaintEmptyCell(canvas, 100, 40, 29);
    // The far corner is origin plus size, 100 + 29 = 129 and 40 + 29 = 69, which is also where the
    // next cell begins.
    const std::vector<Primitive> want{{Kind::Fill, 100, 40, 129, 69, {0, 0, 0}}};
    EXPECT_EQ(canvas.Calls, want);
}

// The face, then for k = 1..5 top, left, right and bottom, end points as
// offsets from the cell origin; the bottom edge is an outline.
TEST(PaintCube, BoardCellIssuesFaceThenFiveBevelStepsInOrder)
{
    // Two different, nonzero origins, so that swapped axes or a forgotten offset change the
    // result.
    const int x0 = 100, y0 = 40;
    const Rgb face{194, 194, 0}, light{255, 255, 0}, dark{128, 128, 0};
    const auto at = [&](Kind kind, int x1, int y1, int x2, int y2, Rgb colour) {
        return Primitive{kind, x0 + x1, y0 + y1, x0 + x2, y0 + y2, colour};
    };
    // For size 29, step k draws its top edge from (k + 1, k) to (28 - k, k) and puts the right
    // edge at x = 29 - k; k = 5 gives (6, 5) to (23, 5) and x = 24. Top and right are light, left
    // and bottom dark. The face has to come first, because from k = 2 on the edges lie inside it
    // and would be painted over.
    const std::vector<Primitive> want{
        at(Kind::Fill, 2, 2, 27, 27, face),
        at(Kind::Line, 2, 1, 27, 1, light), at(Kind::Line, 1, 2, 1, 27, dark),
        at(Kind::Line, 28, 2, 28, 27, light), at(Kind::Outline, 2, 28, 27, 28, dark),
        at(Kind::Line, 3, 2, 26, 2, light), at(Kind::Line, 2, 3, 2, 26, dark),
        at(Kind::Line, 27, 3, 27, 26, light), at(Kind::Outline, 3, 27, 26, 27, dark),
        at(Kind::Line, 4, 3, 25, 3, light), at(Kind::Line, 3, 4, 3, 25, dark),
        at(Kind::Line, 26, 4, 26, 25, light), at(Kind::Outline, 4, 26, 25, 26, dark),
        at(Kind::Line, 5, 4, 24, 4, light), at(Kind::Line, 4, 5, 4, 24, dark),
        at(Kind::Line, 25, 5, 25, 24, light), at(Kind::Outline, 5, 25, 24, 25, dark),
        at(Kind::Line, 6, 5, 23, 5, light), at(Kind::Line, 5, 6, 5, 23, dark),
        at(Kind::Line, 24, 6, 24, 23, light), at(Kind::Outline, 6, 24, 23, 24, dark),
    };
    RecordingCanvas canvas;
    PaintCube(canvas, x0, y0, 29, 5, 'Y');
    EXPECT_EQ(canvas.Calls, want);
}

// The help window's cubes: size 600 and 52 bevel steps, same rule.
TEST(PaintCube, HelpScaleRunsAllFiftyTwoSteps)
{
    const int x0 = 606, y0 = 1206;
    const Rgb face{0, 0, 194}, light{0, 0, 255}, dark{0, 0, 128};
    RecordingCanvas canvas;
    PaintCube(canvas, x0, y0, 600, 52, 'B');
    // One face and four edges per step make 209 calls. It has to be an ASSERT, as the iterator
    // arithmetic below needs at least four entries.
    ASSERT_EQ(canvas.Calls.size(), 1u + 4u * 52u);
    // The face stays two units inside the cell at this size too: 606 + 2 = 608 and 606 + 600 - 2 =
    // 1204.
    EXPECT_EQ(canvas.Calls.front(), (Primitive{Kind::Fill, 608, 1208, 1204, 1804, face}));
    const std::vector<Primitive> lastStep(canvas.Calls.end() - 4, canvas.Calls.end());
    // With k = 52 and size 600, the edges run from offset 53 to 599 - 52 = 547, and the far ones
    // sit at 600 - 52 = 548.
    const std::vector<Primitive> want{
        {Kind::Line, x0 + 53, y0 + 52, x0 + 547, y0 + 52, light},
        {Kind::Line, x0 + 52, y0 + 53, x0 + 52, y0 + 547, dark},
        {Kind::Line, x0 + 548, y0 + 53, x0 + 548, y0 + 547, light},
        {Kind::Outline, x0 + 53, y0 + 548, x0 + 547, y0 + 548, dark},
    };
    EXPECT_EQ(lastStep, want);
}

// Even '*' leaves the canvas untouched: PaintCube doesn't fall back to the empty-cell fill.
TEST(PaintCube, PaintsNothingForACodeThatIsNoCube)
{
    for (char code : {'r', '*', '!', ' ', '\0'}) {
        SCOPED_TRACE(static_cast<int>(code));
        RecordingCanvas canvas;
        PaintCube(canvas, 0, 0, 29, 5, code);
        EXPECT_TRUE(canvas.Calls.empty());
    }
}

} // namespace
} // namespace talvo
