// Whether the board's cubes carry their colour marks: on from the start with
// --marks, switched by Ctrl+M.
#pragma once

#include "render/ColourMarks.h"

namespace talvo {

class MarksSetting {
public:
    explicit MarksSetting(bool on);

    ColourMarks Marks() const { return m_marks; }
    void Toggle();

private:
    ColourMarks m_marks;
};

} // namespace talvo
