// Shapes that tell the cube colours apart without seeing colour: each colour
// has a small mark of its own, drawn inside the face of its cubes.
#pragma once

#include "render/Canvas.h"

namespace talvo {

// Whether the board's cubes carry their colour's mark.
enum class ColourMarks { Off, On };

// The mark of a cube code, inside the face of the cube painted into the
// square cell with origin (x0, y0): a dot for red, a bar for green, a cross
// for blue, a ring for yellow, a triangle for purple, light on the dark faces
// and dark on the light ones. The shapes are laid out for the board's 29 unit
// cell and scaled to any other size. Nothing for a code that is not a cube.
void PaintColourMark(Canvas &canvas, int x0, int y0, int size, char code);

// A cube (see PaintCube), and over its face its colour's mark when marks are
// on; nothing for a code that is not a cube.
void PaintMarkedCube(Canvas &canvas, int x0, int y0, int size, int bevel, char code, ColourMarks marks);

} // namespace talvo
