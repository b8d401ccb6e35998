// A canvas that paints nothing and keeps the list of primitives it was given.
#pragma once

#include "render/Canvas.h"

#include <ostream>
#include <vector>

namespace talvo {

// Tests build this with brace lists in field order, so reordering the fields changes what those
// lists mean. Equality covers every field, colour included.
struct Primitive {
    // The stream operator below uses these values as indices into its name table, so both must
    // keep the same order.
    enum class Kind { Fill, Outline, Line };
    Kind What;
    int X1, Y1, X2, Y2;
    Rgb Colour;
    friend bool operator==(const Primitive &, const Primitive &) = default;
};

inline std::ostream &operator<<(std::ostream &out, Rgb c)
{
    // The int conversion keeps a byte-sized channel from printing as a character.
    return out << "rgb(" << int{c.Red} << ", " << int{c.Green} << ", " << int{c.Blue} << ")";
}

inline std::ostream &operator<<(std::ostream &out, const Primitive &p)
{
    static constexpr const char *names[] = {"Fill", "Outline", "Line"};
    return out << names[static_cast<int>(p.What)] << " (" << p.X1 << ", " << p.Y1 << ") to ("
               << p.X2 << ", " << p.Y2 << ") " << p.Colour;
}

class RecordingCanvas final : public Canvas {
public:
    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        Calls.push_back({Primitive::Kind::Fill, x1, y1, x2, y2, colour});
    }
    void DrawRect(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        Calls.push_back({Primitive::Kind::Outline, x1, y1, x2, y2, colour});
    }
    void DrawLine(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        Calls.push_back({Primitive::Kind::Line, x1, y1, x2, y2, colour});
    }

    // Grows in call order and is never cleared here, so each separate check needs a fresh canvas.
    std::vector<Primitive> Calls;
};

} // namespace talvo
