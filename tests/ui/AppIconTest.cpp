// The icons the windows take are the painted pictures, compiled into the
// program: the program's icon in every size a window shows, and the Solved
// window's own.
#include "ui/AppIcon.h"

#include "icons/IconArt.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>

#include <gtest/gtest.h>

namespace talvo {
namespace {

QImage PictureOf(const QIcon &icon, int size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIconTest, CarriesThePaintedPictureInEveryWindowSize)
{
    const QIcon icon = AppIcon();
    QList<QSize> expected;
    for (int size : AppIconSizes) {
        if (size <= LargestWindowIconSize)
            expected.append(QSize(size, size));
    }
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    ASSERT_EQ(sizes, expected);
    for (QSize size : expected)
        EXPECT_EQ(PictureOf(icon, size.width()), PaintAppIcon(size.width())) << size.width();
}

TEST(AppIconTest, SolvedWindowHasAPictureOfItsOwn)
{
    const QIcon icon = SolvedIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(SolvedIconSize, SolvedIconSize)});
    EXPECT_EQ(PictureOf(icon, SolvedIconSize), PaintSolvedIcon());
    EXPECT_NE(PictureOf(icon, SolvedIconSize), PaintAppIcon(SolvedIconSize));
}

} // namespace
} // namespace talvo
