// Threads that take turns on a virtual clock. Each runs on a stack of its own until it sleeps or waits; then the one
// that is due first goes on. Sleeping costs nothing, and every run takes the same course.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/threads.h"

namespace host {

class Scheduler : public platform::Threads {
public:
    // The caller becomes the first thread.
    Scheduler();
    ~Scheduler() override;

    std::unique_ptr<platform::Thread> Start(std::function<void()> body, platform::Priority priority) override;
    std::unique_ptr<platform::Event> MakeEvent() override;

    uint64_t NowUs() const { return nowUs; }
    void SleepUntil(uint64_t wakeUs);

private:
    struct Task;
    class TaskHandle;
    class TaskEvent;

    static void Enter();
    void MakeDue(Task& task, uint64_t wakeUs);
    void SwitchAway();

    std::vector<std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
    uint64_t nowUs = 0;
    uint64_t nextTicket = 0;
};

}  // namespace host
