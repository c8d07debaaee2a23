// The cabinet's calendar: the host's own time plus an offset, which is all that setting the clock changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace host {

class Calendar {
public:
    // The offset is kept in the state folder; with none it lasts for this run only.
    explicit Calendar(const std::string& stateFolder);

    // `hostMs` counts from the start of 1970, in UTC.
    platform::DateTime Read(int64_t hostMs) const;

    // False for a date that does not exist, or when the offset cannot be stored.
    bool Set(const platform::DateTime& time, int64_t hostMs);

private:
    std::string path;
    std::atomic<int64_t> offsetMs = 0;
};

}  // namespace host
