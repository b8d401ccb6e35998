// Lets queued window-system events (activation above all) arrive before a
// widget test looks.
#pragma once

#include <QCoreApplication>

namespace talvo::test {

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace talvo::test
