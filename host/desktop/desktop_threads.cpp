/*
 * Provides threads, events and time from the standard library. Start wraps a body in a thread that
 * is joined on destruction, and MakeEvent gives a flag that stays set until Reset, so one Set lets
 * all its waiters through. Intervals come from the steady clock, dates from the system clock by
 * way of the calendar.
 */
#include "host/desktop/desktop_threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace host {
namespace {

// Lower is more urgent. Linux keeps niceness per thread, so Start applies this from inside the new
// thread, with that thread's own id.
constexpr int kHighestNiceness = -10;

template <typename Clock>
int64_t MillisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

class JoiningThread : public platform::Thread {
public:
    explicit JoiningThread(std::function<void()> body) : thread(std::move(body)) {}

private:
    // Its destructor joins, so dropping the object blocks until the body returns. The body takes
    // no stop token and has to learn by other means that it should end.
    std::jthread thread;
};

class WaitableFlag : public platform::Event {
public:
    void Set() override {
        const std::scoped_lock guard(lock);
        isSet = true;
        changed.notify_all();
    }

    void Reset() override {
        const std::scoped_lock guard(lock);
        isSet = false;
    }

    void Wait() override {
        std::unique_lock guard(lock);
        // The condition covers both a Set that came before the Wait and a wake-up without any Set.
        changed.wait(guard, [this] { return isSet; });
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    bool isSet = false;
};

}  // namespace

std::unique_ptr<platform::Thread> DesktopThreads::Start(std::function<void()> body, platform::Priority priority) {
    return std::make_unique<JoiningThread>([body = std::move(body), priority] {
        // An ordinary user may not raise a priority, and the game runs well enough without.
        if (priority == platform::Priority::Highest) setpriority(PRIO_PROCESS, gettid(), kHighestNiceness);
        body();
    });
}

std::unique_ptr<platform::Event> DesktopThreads::MakeEvent() {
    return std::make_unique<WaitableFlag>();
}

uint64_t DesktopClock::NowMs() {
    return MillisecondsOf<std::chrono::steady_clock>();
}

void DesktopClock::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

platform::DateTime DesktopClock::GetDateTime() {
    return calendar.Read(MillisecondsOf<std::chrono::system_clock>());
}

bool DesktopClock::SetDateTime(const platform::DateTime& time) {
    return calendar.Set(time, MillisecondsOf<std::chrono::system_clock>());
}

uint32_t DesktopClock::RandomSeed() {
    // Counts whole seconds, so two calls within one second answer the same seed.
    return static_cast<uint32_t>(std::time(nullptr));
}

}  // namespace host
