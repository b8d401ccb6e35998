// The colour marks' switch.
#include "ui/MarksSetting.h"

namespace talvo {

MarksSetting::MarksSetting(bool on)
    : m_marks(on ? ColourMarks::On : ColourMarks::Off)
{
}

void MarksSetting::Toggle()
{
    m_marks = m_marks == ColourMarks::On ? ColourMarks::Off : ColourMarks::On;
}

} // namespace talvo
