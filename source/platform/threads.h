// Threads, and the events with which they wait for each other. Plain locks are the standard library's.
#pragma once

#include <functional>
#include <memory>

namespace platform {

enum class Priority { Normal, Highest };

// A running thread. Destroying the handle waits for the thread to end.
class Thread {
public:
    virtual ~Thread() = default;
};

// A flag that threads can wait for. It stays set until it is reset.
class Event {
public:
    virtual ~Event() = default;
    virtual void Set() = 0;
    virtual void Reset() = 0;
    virtual void Wait() = 0;
};

class Threads {
public:
    virtual ~Threads() = default;
    virtual std::unique_ptr<Thread> Start(std::function<void()> body, Priority priority) = 0;
    virtual std::unique_ptr<Event> MakeEvent() = 0;
};

}  // namespace platform
