// How one cell looks: an empty cell is a black square, a cube a flat face
// framed by a bevel, light on its top and right edges, dark on the others.
#pragma once

#include "render/Canvas.h"

#include <optional>

namespace talvo {

struct CubeShades {
    Rgb Face;
    Rgb Highlight; // top and right edges
    Rgb Shadow;    // left and bottom edges
};

// The colours of a cube code, compared exactly; nothing for any other code.
std::optional<CubeShades> ShadesOf(char code);

inline constexpr Rgb EmptyColour{0, 0, 0};

void PaintEmptyCell(Canvas &canvas, int x0, int y0, int size);
// Paints nothing for a code that is not a cube colour.
void PaintCube(Canvas &canvas, int x0, int y0, int size, int bevel, char code);

} // namespace talvo
