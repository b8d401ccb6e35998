// The icon painter draws the game's cubes where an icon needs them, and the
// committed icon files are what it paints today.
#include "icons/IconArt.h"

#include "render/CubePainter.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

namespace talvo {
namespace {

QRgb FaceOf(char code)
{
    const Rgb face = ShadesOf(code)->Face;
    return qRgb(face.Red, face.Green, face.Blue);
}

// Whether a pixel on the straight line from one point to another, both
// ends excluded, is transparent: the seam that keeps two cubes apart.
bool SeamBetween(const QImage &icon, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from + step; p != to; p += step) {
        if (qAlpha(icon.pixel(p)) == 0)
            return true;
    }
    return false;
}

QImage Committed(const QString &relativePath)
{
    const QImage image(QStringLiteral(TALVO_ICON_DIR "/") + relativePath);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

TEST(IconArtTest, AppIconIsTwoByTwoCubesOnATransparentGround)
{
    for (int size : AppIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = PaintAppIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int near = size / 4;
        const int far = size - 1 - size / 4;
        EXPECT_EQ(icon.pixel(near, near), FaceOf('R'));
        EXPECT_EQ(icon.pixel(far, near), FaceOf('G'));
        EXPECT_EQ(icon.pixel(near, far), FaceOf('B'));
        EXPECT_EQ(icon.pixel(far, far), FaceOf('Y'));
        EXPECT_TRUE(SeamBetween(icon, {near, near}, {far, near}));
        EXPECT_TRUE(SeamBetween(icon, {near, near}, {near, far}));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    }
}

TEST(IconArtTest, SolvedIconIsThreeLinesOfOneColourEach)
{
    const QImage icon = PaintSolvedIcon();
    ASSERT_EQ(icon.size(), QSize(SolvedIconSize, SolvedIconSize));
    const char lines[] = {'R', 'Y', 'B'};
    // Cube centres at 6, 16 and 26 in each direction.
    for (int line = 0; line < 3; ++line) {
        for (int cube = 0; cube < 3; ++cube)
            EXPECT_EQ(icon.pixel(6 + 10 * cube, 6 + 10 * line), FaceOf(lines[line]))
                << "line " << line << ", cube " << cube;
    }
    EXPECT_TRUE(SeamBetween(icon, {6, 6}, {16, 6}));
    EXPECT_TRUE(SeamBetween(icon, {6, 6}, {6, 16}));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
}

TEST(IconArtTest, CommittedIconFilesAreUpToDate)
{
    for (int size : AppIconSizes) {
        SCOPED_TRACE(size);
        const QImage file =
            Committed(QStringLiteral("hicolor/%1x%1/apps/" TALVO_APP_ID ".png").arg(size));
        ASSERT_FALSE(file.isNull()) << "missing; paint it with the icons target";
        EXPECT_EQ(file, PaintAppIcon(size)) << "out of date; paint it with the icons target";
    }
    EXPECT_EQ(Committed(QStringLiteral("solved-32.png")), PaintSolvedIcon());
}

} // namespace
} // namespace talvo
