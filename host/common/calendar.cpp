#include "host/common/calendar.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace host {
namespace {

using namespace std::chrono;

// No clock that an operator could set lies further from the host's; a larger stored offset is damage.
constexpr int64_t kMaxOffsetMs = milliseconds(years(1000)).count();

}  // namespace

Calendar::Calendar(const std::string& stateFolder) : path(stateFolder.empty() ? "" : stateFolder + "/clock_offset") {
    int64_t stored = 0;
    if (std::ifstream(path) >> stored && stored >= -kMaxOffsetMs && stored <= kMaxOffsetMs) offsetMs = stored;
}

platform::DateTime Calendar::Read(int64_t hostMs) const {
    const sys_time<milliseconds> now{milliseconds(hostMs + offsetMs)};
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

bool Calendar::Set(const platform::DateTime& time, int64_t hostMs) {
    const year_month_day date = year(time.year) / time.month / time.day;
    if (!date.ok()) return false;
    const auto wanted = sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second) +
                        milliseconds(time.millisecond);
    offsetMs = wanted.time_since_epoch().count() - hostMs;
    if (path.empty()) return true;

    // Written aside and then renamed, so that a power cut leaves the old offset or the new one.
    const std::string draft = path + ".new";
    const bool written = (std::ofstream(draft) << offsetMs << std::endl).good();
    return written && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace host
