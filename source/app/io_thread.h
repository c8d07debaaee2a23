// The thread that polls the pads and the I/O board, and books the coins.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/threads.h"

class CMLGameMain;

class IoThread {
public:
    explicit IoThread(const CMLGameMain& gameMain) : gameMain(gameMain) {}
    ~IoThread() { Stop(); }

    void Start();

    // Returns when the thread has ended.
    void Stop();

    // From now on the thread only polls: no coin is booked, sounded or shown. For the shutdown, which takes down
    // what the booking uses while the link must still carry the last writes.
    void StopBooking() { booking = false; }

    // Takes the frame's snapshot of the board and the pads, both as of the same poll.
    void LatchInput();

private:
    void Poll();

    const CMLGameMain& gameMain;
    std::mutex pollLock;
    std::atomic<bool> running = false;
    std::atomic<bool> booking = true;
    std::unique_ptr<platform::Thread> thread;
};
