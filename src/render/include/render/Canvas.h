// The three drawing primitives the painters need, and the colour they take.
#pragma once

#include <cstdint>

namespace talvo {

// A 24-bit colour.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A drawing surface in whole-number units. Points may lie outside the
// surface; what falls outside is clipped. Every primitive replaces the
// pixels it covers.
class Canvas {
public:
    virtual ~Canvas() = default;
    // The rectangle with corners (x1, y1) and (x2, y2), border and inside.
    virtual void FillRect(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // Only the four one-pixel edges of that rectangle.
    virtual void DrawRect(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // A one-pixel line; the painters only ever draw horizontal or vertical ones.
    virtual void DrawLine(int x1, int y1, int x2, int y2, Rgb colour) = 0;
};

} // namespace talvo
