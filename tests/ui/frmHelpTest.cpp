// The help window: its labels, its example cubes and how it is shown.
#include "render/CubePainter.h"
#include "support/PrintQString.h"
#include "ui/AppIcon.h"
#include "ui/frmHelp.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace talvo {
namespace {

// One row of expected values. Name is the object name used for the lookup; Points is an upper
// limit, since the real font may be smaller.
struct LabelCase {
    const char *Name;
    QString Caption;
    // At 15 twips to the pixel, Label1 becomes 32, 8 with size 489 by 25. Each value in the table
    // is a multiple of 15, so the integer divisions below are exact.
    int Left, Top, Width, Height; // twips
    qreal Points;
};

// Lookups go by name, so the order is free, except that index 3 must stay Label6 for the length
// check. The number of rows must equal the number of labels in the window.
const LabelCase Labels[] = {
    {"Label1", "The object is to get all the cubes of the same color together.", 480, 120, 7335,
     375, 12},
    {"Label2", "Cubes move by jumping up, down, left or right over another cube.", 360, 1920,
     7935, 375, 12},
    {"Label7", "B.", 3960, 2640, 3495, 255, 8.25},
    {"Label6", "A." + QString(19, ' '), 2040, 3120, 3495, 255, 8.25},
    {"Label8", "Example: Cube A can jump to point B. ", 1200, 3480, 6975, 255, 8.25},
    {"Label9", "B.", 8160, 4440, 975, 255, 8.25},
    {"Label3", "These cubes are broken and not allowed.", 2160, 4680, 1935, 735, 8.25},
    {"Label10", "A." + QString(19, ' '), 5640, 5040, 3495, 255, 8.25},
    {"Label11", "Example: Cube A cannot jump to point B. ", 4680, 5400, 3495, 255, 8.25},
    {"Label5",
     "No move can be made that will \"break\" up the cubes. All cubes must stay connected.", 240,
     5640, 3975, 1215, 12},
    {"Label4", "A  cube can never jump over a hole.", 4560, 5880, 4335, 375, 12},
};

struct ExampleCube {
    int Col, Row;
    char Code;
};

const ExampleCube Cubes[] = {{5, 6, 'R'},  {5, 7, 'R'},   {6, 6, 'G'},   {6, 7, 'G'},  {7, 6, 'B'},
                             {7, 7, 'B'},  {7, 9, 'R'},   {8, 9, 'G'},   {9, 9, 'B'},  {5, 12, 'R'},
                             {6, 13, 'G'}, {13, 12, 'R'}, {14, 12, 'G'}, {16, 12, 'B'}};

class HelpWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no window is shared. The window has
    // WA_DeleteOnClose set, so a test must not close it: Qt would delete an object this pointer
    // still owns.
    std::unique_ptr<frmHelp> help = std::make_unique<frmHelp>();

    QRgb Background() const { return help->palette().color(QPalette::Window).rgb(); }
};

TEST_F(HelpWindowTest, LabelsHaveTheirCaptionsPlacesAndFontsAndTheirTextFits)
{
    EXPECT_EQ(help->findChildren<QLabel *>().size(), std::size(Labels));
    for (const LabelCase &expected : Labels) {
        SCOPED_TRACE(expected.Name);
        const auto *label = help->findChild<QLabel *>(QString::fromLatin1(expected.Name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.Caption);
        const QRect box(expected.Left / 15, expected.Top / 15, expected.Width / 15,
                        expected.Height / 15);
        EXPECT_EQ(label->geometry(), box);
        EXPECT_EQ(label->font().families().value(0), "MS Sans Serif");
        EXPECT_TRUE(label->font().bold());
        // The layout's typeface at its size; a wider fallback is made
        // smaller, never larger, until the text fits.
        EXPECT_LE(label->font().pointSizeF(), expected.Points);
        // Shrinking has a floor: a 12 point label must stay above 7.2 points.
        EXPECT_GT(label->font().pointSizeF(), expected.Points * 0.6);
        // The height of 10000 leaves room for wrapped lines, so the height needed is measured and
        // not cut off. The width is checked too, because a single word wider than the box cannot
        // wrap.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, box.width(), 10000),
                                               Qt::AlignLeft | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), box.width());
        EXPECT_LE(needed.height(), box.height());
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(QPalette::Window).rgb(), Background());
    }
    // Two characters and 19 trailing spaces: with the text comparison above, this pins the spaces
    // in the caption of Label6.
    EXPECT_EQ(Labels[3].Caption.size(), 21);

    // Nothing is laid out again when the window changes size.
    help->resize(200, 150);
    help->resize(1200, 900);
    for (const LabelCase &expected : Labels)
        EXPECT_EQ(help->findChild<QLabel *>(QString::fromLatin1(expected.Name))->pos(),
                  QPoint(expected.Left / 15, expected.Top / 15));
}

TEST_F(HelpWindowTest, PaintsTheFourteenExampleCubesOnTheWindowBackground)
{
    const QImage &picture = help->picture();
    const auto pixelAt = [&](int twipX, int twipY) { return picture.pixel(twipX / 15, twipY / 15); };
    const auto rgb = [](Rgb c) { return qRgb(c.Red, c.Green, c.Blue); };

    for (const ExampleCube &cube : Cubes) {
        SCOPED_TRACE(::testing::Message() << "cube at column " << cube.Col << ", row " << cube.Row);
        const int x0 = 600 * cube.Col - 2394;
        const int y0 = 600 * cube.Row - 2994;
        const CubeShades shades = *ShadesOf(cube.Code);
        EXPECT_EQ(pixelAt(x0 + 300, y0 + 300), rgb(shades.Face));
        // From the middle of each edge inwards: three or four pixels of
        // bevel, then the face.
        const QPoint middle(x0 / 15 + 20, y0 / 15 + 20);
        const struct {
            QPoint Step;
            Rgb Bevel;
        } edges[] = {{{0, -1}, shades.Highlight},
                     {{1, 0}, shades.Highlight},
                     {{-1, 0}, shades.Shadow},
                     {{0, 1}, shades.Shadow}};
        for (const auto &edge : edges) {
            QPoint p = middle;
            while (picture.pixel(p) == rgb(shades.Face))
                p += edge.Step;
            int bevel = 0;
            for (; picture.pixel(p) == rgb(edge.Bevel); p += edge.Step)
                ++bevel;
            EXPECT_GE(bevel, 3);
            EXPECT_LE(bevel, 4);
        }
    }

    // Point B of both examples and the hole show the background.
    for (const QPoint empty : {QPoint(3606, 2406), QPoint(7806, 4206), QPoint(6606, 4206)})
        for (const QPoint spot : {QPoint(300, 300), QPoint(20, 20), QPoint(580, 580)})
            EXPECT_EQ(pixelAt(empty.x() + spot.x(), empty.y() + spot.y()), Background());

    // Mitred corners: where two bevels meet, the diagonal pixels are face.
    const int x10 = (600 * 5 - 2394) / 15;
    const int y10 = (600 * 12 - 2994) / 15;
    const CubeShades red = *ShadesOf('R');
    EXPECT_EQ(picture.pixel(x10, y10), Background());
    EXPECT_EQ(picture.pixel(x10 + 1, y10), rgb(red.Highlight));
    EXPECT_EQ(picture.pixel(x10, y10 + 1), rgb(red.Shadow));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(picture.pixel(x10 + k, y10 + k), rgb(red.Face)) << k;

    // No black anywhere: no seam between cubes, no empty cell painted.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_NE(picture.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
}

// Opened with the marks on, each example cube carries its colour's mark
// inside its face: one shape on every cube of a colour, another for each
// colour. No pixel outside the faces differs from the plain picture.
TEST(HelpWindowMarks, EachExampleCubeCarriesItsColoursMarkInsideItsFace)
{
    const frmHelp plain;
    const frmHelp marked(ColourMarks::On);
    const QImage &before = plain.picture();
    const QImage &after = marked.picture();
    ASSERT_EQ(before.size(), after.size());
    // Per cube, the changed pixels from the cube's top-left pixel; every
    // cube lies 40 pixels from the next, so all share one sampling.
    std::map<char, std::set<std::set<std::pair<int, int>>>> shapes;
    int changed = 0;
    for (const ExampleCube &cube : Cubes) {
        const int left = (600 * cube.Col - 2394) / 15, top = (600 * cube.Row - 2994) / 15;
        std::set<std::pair<int, int>> mask;
        // Inside the bevel, which is three or four pixels wide.
        for (int y = top + 5; y < top + 36; ++y)
            for (int x = left + 5; x < left + 36; ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    mask.insert({x - left, y - top});
        EXPECT_GE(mask.size(), 20u) << cube.Col << ", " << cube.Row;
        changed += static_cast<int>(mask.size());
        shapes[cube.Code].insert(mask);
    }
    int everywhere = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            everywhere += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(everywhere, changed) << "pixels changed outside the faces";
    ASSERT_EQ(shapes.size(), 3u);
    for (const auto &[code, masks] : shapes)
        EXPECT_EQ(masks.size(), 1u) << code << " has more than one shape";
    EXPECT_NE(*shapes['R'].begin(), *shapes['G'].begin());
    EXPECT_NE(*shapes['R'].begin(), *shapes['B'].begin());
    EXPECT_NE(*shapes['G'].begin(), *shapes['B'].begin());
}

TEST_F(HelpWindowTest, OpensMaximisedOverItsRestoredPlace)
{
    EXPECT_EQ(help->windowTitle(), "Talvo Help");
    EXPECT_TRUE(help->isWindow());
    ASSERT_FALSE(help->windowIcon().isNull());
    EXPECT_EQ(help->windowIcon().availableSizes(), AppIcon().availableSizes());
    EXPECT_TRUE(help->testAttribute(Qt::WA_DeleteOnClose));
    // Read before the window is shown, because geometry() reports the maximised size afterwards.
    // The result is 72, 139 with size 560 by 439.
    EXPECT_EQ(help->geometry(), QRect(1080 / 15, 2085 / 15, 8400 / 15, 6585 / 15));
    help->ShowModeless();
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(help->normalGeometry().size(), QSize(8400 / 15, 6585 / 15));

    // The picture is shown unscaled at the client area's origin.
    const QRect goal(40, 40, 120, 80);
    // The rectangle covers exactly the cubes in columns 5 to 7, rows 6 and 7, and no label, so a
    // shift or scaling would show. Images compare equal only in the same format, hence the
    // conversion.
    const QImage shown = help->grab(goal).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, help->picture().copy(goal));
}

} // namespace
} // namespace talvo
