/*
 * Runs a counted loop on the calling thread and on helpers paid for from one shared budget of idle
 * cores. Threads draw indices from a common counter until it reaches the count. The first
 * exception keeps new steps from starting, and is thrown again after the helpers have joined.
 */
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "tools/assets/job.h"

namespace assets {
namespace {

// One count for all loops, so that loops inside loops do not multiply the threads.
std::atomic<int> idleCores = std::max(1, static_cast<int>(std::thread::hardware_concurrency())) - 1;

bool ClaimCore() {
    // Takes first and checks afterwards: with 0 left the counter drops to -1, the claim fails and
    // the core is put back.
    if (idleCores.fetch_sub(1) > 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& step) {
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto runOneStep = [&] {
        const int index = next++;
        if (index >= count) return false;
        try {
            step(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            next = count;
        }
        return true;
    };
    const auto help = [&] {
        while (runOneStep()) {
        }
        ++idleCores;
    };

    std::vector<std::jthread> helpers;
    do {
        // Asked again before each step, so cores that become idle later still join in. The caller
        // takes one step itself: with 4 steps to go, at most 3 helpers start.
        for (int waiting = count - next - 1; waiting > 0 && ClaimCore(); --waiting) {
            helpers.emplace_back(help);
        }
    } while (runOneStep());
    ++idleCores;  // this thread only waits from here on
    // Clearing joins the threads, which must happen before failure is read and before the locals
    // they refer to go away.
    helpers.clear();
    --idleCores;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace assets
