/*
 * Runs all threads as contexts on one real thread, so just one runs at a time and it keeps control
 * until it sleeps, waits on an unset event or ends. Each of these leads to SwitchAway, which picks
 * the thread with the earliest wake time, moves the clock there and swaps stacks. Setting an event
 * or starting a thread only makes others due; the caller goes on.
 */
#include "host/sim/scheduler.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <ucontext.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace host {
namespace {

constexpr size_t kStackSize = 4 << 20;
constexpr size_t kGuardSize = 64 << 10;
// The wake time of a thread that is running, waiting for an event or ended.
constexpr uint64_t kNever = UINT64_MAX;

// The scheduler whose thread is about to start; a context's entry function takes no arguments.
Scheduler* switching = nullptr;

struct StackBounds {
    const void* bottom = nullptr;
    size_t size = 0;
};

// The address sanitizer has to be told which stack is in use.
#ifdef __SANITIZE_ADDRESS__
StackBounds* leftStack = nullptr;

void AnnounceSwitch(void** shadow, StackBounds& from, const StackBounds& to) {
    leftStack = &from;
    __sanitizer_start_switch_fiber(shadow, to.bottom, to.size);
}

// Runs on the stack just entered and records the bounds of the one just left. This is how the
// first thread, whose stack is not mapped here, gets its bounds.
void ConfirmSwitch(void* shadow) {
    __sanitizer_finish_switch_fiber(shadow, &leftStack->bottom, &leftStack->size);
}
#else
void AnnounceSwitch(void** /*shadow*/, StackBounds& /*from*/, const StackBounds& /*to*/) {}
void ConfirmSwitch(void* /*shadow*/) {}
#endif

}  // namespace

class Scheduler::TaskEvent : public platform::Event {
public:
    explicit TaskEvent(Scheduler& scheduler) : scheduler(scheduler) {}

    void Set() override;
    void Reset() override { isSet = false; }
    void Wait() override;

private:
    Scheduler& scheduler;
    bool isSet = false;
};

struct Scheduler::Task {
    explicit Task(Scheduler& scheduler) : ended(scheduler) {}

    ~Task() {
        if (mapping == nullptr) return;
        // An ended thread leaves its frames without returning from them, so their poison would
        // remain and raise false alarms in a later mapping at this address.
        ASAN_UNPOISON_MEMORY_REGION(mapping, kStackSize);
        munmap(mapping, kStackSize);
    }

    ucontext_t context{};
    void* mapping = nullptr;
    StackBounds stack;
    std::function<void()> body;
    uint64_t wakeUs = kNever;
    uint64_t ticket = 0;  // Orders the threads that are due at the same moment.
    const TaskEvent* awaited = nullptr;
    TaskEvent ended;
};

class Scheduler::TaskHandle : public platform::Thread {
public:
    TaskHandle(Scheduler& scheduler, Task& task) : scheduler(scheduler), task(task) {}

    // Joins the thread, then frees its stack. Setting an event does not switch, so by the time
    // this goes on the ended thread has already left that stack for good.
    ~TaskHandle() override {
        task.ended.Wait();
        std::erase_if(scheduler.tasks, [this](const auto& other) { return other.get() == &task; });
    }

private:
    Scheduler& scheduler;
    Task& task;
};

void Scheduler::TaskEvent::Set() {
    isSet = true;
    for (const auto& task : scheduler.tasks) {
        if (task->awaited == this) scheduler.MakeDue(*task, scheduler.nowUs);
    }
}

// A woken thread does not look at isSet again, so a Reset straight after Set does not hold it
// back.
void Scheduler::TaskEvent::Wait() {
    if (isSet) return;
    scheduler.current->awaited = this;
    scheduler.SwitchAway();
}

Scheduler::Scheduler() {
    current = tasks.emplace_back(std::make_unique<Task>(*this)).get();
}

Scheduler::~Scheduler() = default;

std::unique_ptr<platform::Thread> Scheduler::Start(std::function<void()> body, platform::Priority /*priority*/) {
    // The list holds pointers, so this reference stays valid when later threads make it grow.
    Task& task = *tasks.emplace_back(std::make_unique<Task>(*this));
    task.body = std::move(body);
    task.mapping = mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (task.mapping == MAP_FAILED) throw std::bad_alloc();
    // Stacks grow downwards, so an overflow runs into this closed low end and faults instead of
    // overwriting other memory.
    mprotect(task.mapping, kGuardSize, PROT_NONE);
    task.stack = {task.mapping, kStackSize};

    getcontext(&task.context);
    task.context.uc_stack = {.ss_sp = task.mapping, .ss_flags = 0, .ss_size = kStackSize};
    makecontext(&task.context, Enter, 0);
    MakeDue(task, nowUs);
    return std::make_unique<TaskHandle>(*this, task);
}

std::unique_ptr<platform::Event> Scheduler::MakeEvent() {
    return std::make_unique<TaskEvent>(*this);
}

void Scheduler::SleepUntil(uint64_t wakeUs) {
    // A time already past becomes now, so the clock never runs backwards. The new ticket still
    // lets threads already due at this moment go first.
    MakeDue(*current, std::max(wakeUs, nowUs));
    SwitchAway();
}

void Scheduler::Enter() {
    ConfirmSwitch(nullptr);
    Scheduler& scheduler = *switching;
    Task& task = *scheduler.current;
    task.body();
    task.ended.Set();
    // Never returns: the ended thread's wake time is kNever and it awaits no event, so it is not
    // picked again.
    scheduler.SwitchAway();
}

void Scheduler::MakeDue(Task& task, uint64_t wakeUs) {
    // A second Set must not wake the thread again or change its place in the order.
    task.awaited = nullptr;
    task.wakeUs = wakeUs;
    task.ticket = nextTicket++;
}

// Among threads due at 500 with ticket 7, 500 with ticket 3 and 900 with ticket 1, the second is
// picked and the clock goes to 500.
void Scheduler::SwitchAway() {
    Task& next =
        **std::ranges::min_element(tasks, {}, [](const auto& task) { return std::pair(task->wakeUs, task->ticket); });
    if (next.wakeUs == kNever) {
        std::fputs("simulation: every thread is waiting for another\n", stderr);
        std::abort();
    }
    nowUs = std::exchange(next.wakeUs, kNever);
    Task& previous = *std::exchange(current, &next);
    // A sleeper that is itself due first just moves the clock on.
    if (&previous == &next) return;

    switching = this;
    void* shadow = nullptr;
    AnnounceSwitch(&shadow, previous.stack, next.stack);
    swapcontext(&previous.context, &next.context);
    // Reached only when this thread is picked again, with its locals intact on its own stack.
    ConfirmSwitch(shadow);
}

}  // namespace host
