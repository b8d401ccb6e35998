// Seed from the time of day.
#include "game/Random.h"

#include <ctime>

namespace talvo {

// std::localtime is the standard library's own way to the local time. It
// fills one static record, which is read at once: the game asks from its one
// thread, once at start-up.
std::uint32_t SecondsSinceMidnight()
{
    const std::time_t now = std::time(nullptr);
    const std::tm *local = std::localtime(&now);
    if (local == nullptr)
        return 0;
    return static_cast<std::uint32_t>(local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec);
}

} // namespace talvo
