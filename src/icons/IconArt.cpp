// Both icons are cubes exactly as the board paints them, only at other sizes.
#include "icons/IconArt.h"

#include "render/CubePainter.h"
#include "surface/ImageCanvas.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace talvo {

namespace {

// The board's proportions: a 5-pixel bevel on a 29-pixel cell, rounded.
int BevelFor(int cell)
{
    return std::max(1, (cell * 10 + 29) / 58);
}

// The cube painter writes into an opaque image and leaves each cube's seam
// row and column and its four outermost corner pixels as it found them. So
// the picture starts white, a colour no cube contains, and every pixel still
// white at the end becomes transparent.
QImage WithWhiteCleared(const QImage &painted)
{
    QImage icon = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        std::replace(line, line + icon.width(), qRgb(255, 255, 255), qRgba(0, 0, 0, 0));
    }
    return icon;
}

// Rows of cube codes ("RG" is a red cube left of a green one), one cell
// each; the first cell's origin is at (origin, origin).
QImage PaintCubes(int size, int origin, int cell, std::initializer_list<std::string_view> rows)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(image);
    int y = origin;
    for (std::string_view row : rows) {
        int x = origin;
        for (char code : row) {
            PaintCube(canvas, x, y, cell, BevelFor(cell), code);
            x += cell;
        }
        y += cell;
    }
    return WithWhiteCleared(image);
}

} // namespace

QImage PaintAppIcon(int size)
{
    // Small sizes use every pixel; larger ones keep a margin of 1/32 so the
    // block does not touch its neighbours in a launcher. A cube never paints
    // its cell's first row and column, which adds one pixel at the top left.
    const int margin = size / 32;
    const int cell = (size - 2 * margin) / 2;
    return PaintCubes(size, margin, cell, {"RG", "BY"});
}

QImage PaintSolvedIcon()
{
    constexpr int cell = 10;
    return PaintCubes(SolvedIconSize, 1, cell, {"RRR", "YYY", "BBB"});
}

} // namespace talvo
