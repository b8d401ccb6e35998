// What the program sets up in its own process before anything else runs.
#pragma once

namespace talvo {

// A write past the file-size limit (ulimit -f) must fail with an error the
// save reports, and not end the program with the board unsaved: the signal
// that limit sends is ignored.
void SetUpProcess();

// While it lives, the process has the system's defaults back for what
// SetUpProcess changes, so that a program started meanwhile gets them (an
// ignored signal stays ignored across exec); its end puts back what was
// there. Only for the moment of a start, on the thread that writes files.
class DefaultSignalsForChild {
public:
    DefaultSignalsForChild();
    ~DefaultSignalsForChild();
    DefaultSignalsForChild(const DefaultSignalsForChild &) = delete;
    DefaultSignalsForChild &operator=(const DefaultSignalsForChild &) = delete;

private:
    void (*m_fileSizeHandler)(int) = nullptr;
};

} // namespace talvo
