// A canvas built on its filled rectangle alone: outlines and lines are boxes
// one pixel thick.
#pragma once

#include "render/Canvas.h"

#include <cassert>

namespace talvo {

class BoxCanvas : public Canvas {
public:
    void DrawRect(int x1, int y1, int x2, int y2, Rgb colour) final
    {
        // A flat outline, like a cube's bottom edge, is a single span.
        if (x1 == x2 || y1 == y2) {
            FillRect(x1, y1, x2, y2, colour);
            return;
        }
        FillRect(x1, y1, x2, y1, colour);
        FillRect(x1, y2, x2, y2, colour);
        FillRect(x1, y1, x1, y2, colour);
        FillRect(x2, y1, x2, y2, colour);
    }

    // The painters only draw horizontal and vertical lines; a diagonal one
    // is a fault in the caller, refused loudly in debug builds and dropped
    // otherwise rather than drawn wrong.
    void DrawLine(int x1, int y1, int x2, int y2, Rgb colour) final
    {
        assert((x1 == x2 || y1 == y2) && "diagonal lines are not drawn");
        if (x1 == x2 || y1 == y2)
            FillRect(x1, y1, x2, y2, colour);
    }
};

} // namespace talvo
