// Paints onto another canvas with every point moved by the same offset: a
// picture laid out for the whole board, painted onto a piece of it.
#pragma once

#include "render/BoxCanvas.h"

namespace talvo {

class ShiftedCanvas final : public BoxCanvas {
public:
    // The target must outlive this canvas. A point (x, y) lands on
    // (x + dx, y + dy) of the target.
    ShiftedCanvas(Canvas &target, int dx, int dy)
        : m_target(target)
        , m_dx(dx)
        , m_dy(dy)
    {
    }

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override
    {
        m_target.FillRect(x1 + m_dx, y1 + m_dy, x2 + m_dx, y2 + m_dy, colour);
    }

private:
    Canvas &m_target;
    int m_dx;
    int m_dy;
};

} // namespace talvo
