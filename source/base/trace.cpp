/*
 * Formats a message, puts the date and time before it and hands the finished line to the host's
 * log. The assertion helpers trace only when their condition fails, and they return the outcome so
 * that the caller can decide how to go on. The text buffers live on the stack, so concurrent
 * callers do not share them.
 */
#include "base/trace.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "base/math.h"
#include "platform/host.h"

namespace {

constexpr size_t kMaxMessage = 1024;
constexpr size_t kMaxStamp = 96;

}  // namespace

void CmnTrace(const char* format, ...) {
    std::array<char, kMaxMessage + 1> message;
    va_list arguments;
    va_start(arguments, format);
    // Cuts the message at 1,024 characters and terminates it either way.
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);

    const platform::DateTime now = platform::GetHost().GetClock().GetDateTime();
    // Callers may end their text with a line break or not. A message that was cut has lost its own
    // and gets one here.
    const char* ending = std::string_view(message.data()).ends_with('\n') ? "" : "\n";
    std::array<char, kMaxStamp + kMaxMessage> line;
    std::snprintf(line.data(), line.size(), "%04u-%02u-%02u %02u:%02u:%02u.%03u %s%s", now.year, now.month, now.day,
                  now.hour, now.minute, now.second, now.millisecond, message.data(), ending);
    platform::GetHost().Log(line.data());
}

bool CmnAssert(bool holds, const char* file, int line) {
    if (!holds) CmnTrace("CMN_ASSERT : %s(%d)\n", file, line);
    return holds;
}

bool CmnNullAssert(const void* pointer, const char* file, int line) {
    if (pointer == nullptr) CmnTrace("CMN_NULL_ASSERT : %s(%d) [ %d ]\n", file, line, 0);
    return pointer != nullptr;
}

bool CmnMinMaxAssert(int min, int value, int max, const char* file, int line) {
    const bool holds = IsBetween(value, min, max);
    if (!holds) CmnTrace("CMN_MINMAX_ASSERT : %s(%d) [ %d < %d < %d ]\n", file, line, min, value, max);
    return holds;
}

bool CmnMinMaxLtAssert(int min, int value, int max, const char* file, int line) {
    const bool holds = min <= value && value < max;
    if (!holds) CmnTrace("CMN_MINMAXLT_ASSERT : %s(%d) [ %d < %d < %d ]\n", file, line, min, value, max);
    return holds;
}
