// The expected picture worked out pixel by pixel from how a cell should look,
// independently of the order in which the painters issue their primitives.
#pragma once

#include "game/Board.h"
#include "game/Geometry.h"
#include "render/CubePainter.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <string>

namespace talvo::pixels {

inline QRgb ToPixel(Rgb c) { return qRgb(c.Red, c.Green, c.Blue); }

// The colour a cube of cell size s and bevel w paints at (dx, dy) from its
// cell origin, or nothing where it leaves the surface alone. Each rim pixel
// takes the colour of the edge it is nearest to: top and right light, left
// and bottom dark. A pixel equally near two edges lies on a mitre diagonal
// and shows the face, except at distance 1, which lies outside the face.
// The seam row and column (distance 0) are never painted.
inline std::optional<QRgb> CubePixel(int s, int w, char code, int dx, int dy)
{
    const std::optional<CubeShades> shades = ShadesOf(code);
    if (!shades || dx < 1 || dy < 1 || dx > s - 1 || dy > s - 1)
        return std::nullopt;
    const int top = dy, left = dx, right = s - dx, bottom = s - dy;
    const int nearest = std::min({top, left, right, bottom});
    if (nearest > w)
        return ToPixel(shades->Face);
    const int ties = (top == nearest) + (left == nearest) + (right == nearest) + (bottom == nearest);
    if (ties > 1)
        return nearest >= 2 ? std::optional<QRgb>(ToPixel(shades->Face)) : std::nullopt;
    if (top == nearest || right == nearest)
        return ToPixel(shades->Highlight);
    return ToPixel(shades->Shadow);
}

inline bool IsShown(int row, int col)
{
    return row >= FirstShownRow && row <= LastShownRow && col >= FirstShownCol && col <= LastShownCol;
}

// What a full board redraw leaves on top of `before`. A pixel belongs to the
// cell whose origin is at or above-left of it within one cell size; it is
// black if that cell is a shown empty one, or if it lies on the cell's seam
// and the shown cell whose far edge covers the seam is empty.
inline QImage ExpectedBoard(const Board &board, const QImage &before)
{
    const Geometry g;
    QImage out = before.copy();
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int r = (y - g.TopOffset) / g.CellSize, dy = (y - g.TopOffset) % g.CellSize;
            const int c = (x - g.LeftOffset) / g.CellSize, dx = (x - g.LeftOffset) % g.CellSize;
            const auto emptyShown = [&](int row, int col) {
                return IsShown(row, col) && board[row][col] == EmptyCell;
            };
            std::optional<QRgb> pixel;
            if (IsShown(r, c))
                pixel = CubePixel(g.CellSize, g.BevelWidth, board[r][c], dx, dy);
            if (emptyShown(r, c) || (dx == 0 && emptyShown(r, c - 1)) ||
                (dy == 0 && emptyShown(r - 1, c)) || (dx == 0 && dy == 0 && emptyShown(r - 1, c - 1)))
                pixel = qRgb(0, 0, 0);
            if (pixel)
                out.setPixel(x, y, *pixel);
        }
    }
    return out;
}

// A background no painter produces (no table colour has blue 77), so a test
// can tell an untouched pixel from a painted one.
inline QImage PatternedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return image;
}

inline std::string Describe(QRgb p)
{
    return "rgb(" + std::to_string(qRed(p)) + ", " + std::to_string(qGreen(p)) + ", " +
           std::to_string(qBlue(p)) + ")";
}

// Empty when the images agree; else the first differing pixel, for the
// failure message.
inline std::string FirstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "the sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): got " + Describe(actual.pixel(x, y)) + ", want " +
                       Describe(expected.pixel(x, y));
    return {};
}

} // namespace talvo::pixels
