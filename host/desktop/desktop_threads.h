// Real threads, and the real clock.
#pragma once

#include <string>

#include "host/common/calendar.h"
#include "platform/clock.h"
#include "platform/threads.h"

namespace host {

// Keeps no state of its own: each thread or event belongs wholly to the caller that receives it.
class DesktopThreads : public platform::Threads {
public:
    std::unique_ptr<platform::Thread> Start(std::function<void()> body, platform::Priority priority) override;
    std::unique_ptr<platform::Event> MakeEvent() override;
};

// Two kinds of time: setting the date moves what GetDateTime answers, but leaves NowMs alone, so
// measured intervals do not jump.
class DesktopClock : public platform::Clock {
public:
    explicit DesktopClock(const std::string& stateFolder) : calendar(stateFolder) {}

    uint64_t NowMs() override;
    void Sleep(int milliseconds) override;
    platform::DateTime GetDateTime() override;
    bool SetDateTime(const platform::DateTime& time) override;
    uint32_t RandomSeed() override;

private:
    Calendar calendar;
};

}  // namespace host
