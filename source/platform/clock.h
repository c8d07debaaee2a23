// Time as the game sees it: a steady millisecond counter, and the cabinet's calendar in UTC.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start. It never goes back.
    virtual uint64_t NowMs() = 0;

    // Suspends the calling thread. Never sleep while holding a lock.
    virtual void Sleep(int milliseconds) = 0;

    virtual DateTime GetDateTime() = 0;

    // Moves the cabinet's calendar, never the machine's. False for a date that does not exist.
    virtual bool SetDateTime(const DateTime& time) = 0;

    // A value that differs from moment to moment, for seeding the random generator.
    virtual uint32_t RandomSeed() = 0;
};

}  // namespace platform
