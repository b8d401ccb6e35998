// The cell painters and the colour table behind them.
#include "render/CubePainter.h"

#include "game/Board.h"

namespace talvo {

std::optional<CubeShades> ShadesOf(char code)
{
    // Each lit channel is 194 in the face, 255 in the highlight and 128 in
    // the shadow; the others are 0.
    const auto shades = [](bool r, bool g, bool b) {
        const auto lit = [](bool on, std::uint8_t level) {
            return on ? level : std::uint8_t{0};
        };
        return CubeShades{{lit(r, 194), lit(g, 194), lit(b, 194)},
                          {lit(r, 255), lit(g, 255), lit(b, 255)},
                          {lit(r, 128), lit(g, 128), lit(b, 128)}};
    };
    switch (code) {
    case Red: return shades(true, false, false);
    case Green: return shades(false, true, false);
    case Blue: return shades(false, false, true);
    case Yellow: return shades(true, true, false);
    case Purple: return shades(true, false, true);
    default: return std::nullopt;
    }
}

void PaintEmptyCell(Canvas &canvas, int x0, int y0, int size)
{
    canvas.FillRect(x0, y0, x0 + size, y0 + size, EmptyColour);
}

void PaintCube(Canvas &canvas, int x0, int y0, int size, int bevel, char code)
{
    const std::optional<CubeShades> shades = ShadesOf(code);
    if (!shades)
        return;
    const int s = size;
    canvas.FillRect(x0 + 2, y0 + 2, x0 + s - 2, y0 + s - 2, shades->Face);
    // Each step k draws a frame one pixel further in, one pixel shorter at
    // each end than the frame outside it: the corners come out mitred.
    for (int k = 1; k <= bevel; ++k) {
        canvas.DrawLine(x0 + k + 1, y0 + k, x0 + s - 1 - k, y0 + k, shades->Highlight);
        canvas.DrawLine(x0 + k, y0 + k + 1, x0 + k, y0 + s - 1 - k, shades->Shadow);
        canvas.DrawLine(x0 + s - k, y0 + k + 1, x0 + s - k, y0 + s - 1 - k, shades->Highlight);
        canvas.DrawRect(x0 + k + 1, y0 + s - k, x0 + s - 1 - k, y0 + s - k, shades->Shadow);
    }
}

} // namespace talvo
