// The colour marks: a shape per colour, filled row by row.
#include "render/ColourMarks.h"

#include "game/Board.h"
#include "render/CubePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvo {

namespace {

enum class Shape { Dot, Bar, Cross, Ring, Triangle };

struct Mark {
    char Code;
    Shape Outline;
    Rgb Ink;
};

constexpr Rgb LightInk{255, 255, 255};
constexpr Rgb DarkInk{0, 0, 0};

// Red, blue and purple faces are dark and take light ink; green and yellow
// faces are light and take dark ink. Either way the mark stands out from
// the face by more than three to one in luminance.
constexpr std::array<Mark, CubeColours.size()> Marks{{
    {Red, Shape::Dot, LightInk},
    {Green, Shape::Bar, DarkInk},
    {Blue, Shape::Cross, LightInk},
    {Yellow, Shape::Ring, DarkInk},
    {Purple, Shape::Triangle, LightInk},
}};

// The cell size the shapes are laid out for: the board's.
constexpr double DesignCell = 29.0;

// How far every shape keeps from the middle of the face, in board pixels,
// across and down. The flat part of a board face reaches 8.5 from the
// middle, so a ring of face colour stays between the mark and the bevel.
constexpr double Reach = 6.0;

// Whether the point (u, v) lies in the shape: u to the right and v down, in
// board pixels from the middle of the face.
bool Covers(Shape shape, double u, double v)
{
    const double au = std::abs(u);
    const double av = std::abs(v);
    const double radius2 = u * u + v * v;
    switch (shape) {
    case Shape::Dot: return radius2 <= 4.5 * 4.5;
    case Shape::Bar: return au <= 6 && av <= 2;
    case Shape::Cross: return (au <= 2 && av <= 6) || (av <= 2 && au <= 6);
    case Shape::Ring: return radius2 >= 3 * 3 && radius2 <= 6 * 6;
    case Shape::Triangle: return v >= -6 && v <= 5 && 2 * au <= v + 7;
    }
    return false;
}

} // namespace

void PaintColourMark(Canvas &canvas, int x0, int y0, int size, char code)
{
    const auto *mark = std::find_if(Marks.begin(), Marks.end(),
                                    [code](const Mark &m) { return m.Code == code; });
    if (mark == Marks.end())
        return;
    // Each unit of the cell is tested at its centre; the face spans units
    // 2 to size - 2, whose middle is (size + 1) / 2. Only the units within
    // reach of the middle are tested, which at the help window's scale
    // spares most of its 600 by 600 twips.
    const double scale = DesignCell / size;
    const double middle = (size + 1) / 2.0;
    const auto at = [&](int unit) { return (unit + 0.5 - middle) * scale; };
    const int first = std::max(2, static_cast<int>(std::floor(middle - 0.5 - Reach / scale)));
    const int last = std::min(size - 2, static_cast<int>(std::ceil(middle - 0.5 + Reach / scale)));
    for (int y = first; y <= last; ++y) {
        const double v = at(y);
        int runStart = -1;
        // One unit past the last closes the last run of the row.
        for (int x = first; x <= last + 1; ++x) {
            const bool inside = x <= last && Covers(mark->Outline, at(x), v);
            if (inside && runStart < 0) {
                runStart = x;
            } else if (!inside && runStart >= 0) {
                canvas.FillRect(x0 + runStart, y0 + y, x0 + x - 1, y0 + y, mark->Ink);
                runStart = -1;
            }
        }
    }
}

void PaintMarkedCube(Canvas &canvas, int x0, int y0, int size, int bevel, char code, ColourMarks marks)
{
    PaintCube(canvas, x0, y0, size, bevel, code);
    if (marks == ColourMarks::On)
        PaintColourMark(canvas, x0, y0, size, code);
}

} // namespace talvo
