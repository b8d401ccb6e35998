// What the program sets up in its own process before anything else runs.
#pragma once

namespace talvo {

// A write past the file-size limit (ulimit -f) must fail with an error the
// save reports, and not end the program with the board unsaved: the signal
// that limit sends is ignored.
void SetUpProcess();

} // namespace talvo
