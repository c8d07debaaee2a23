// Loaded into the desktop game by tests that measure its frame rate: it notes the time of every buffer swap, in
// nanoseconds of the monotonic clock, one line each, in the file that QV1_SWAP_LOG names.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapWindow = void (*)(SDL_Window*);

constexpr long kNanosecondsPerSecond = 1'000'000'000;

int OpenLog() {
    const char* path = std::getenv("QV1_SWAP_LOG");
    return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
}

void NoteSwap() {
    static const int log = OpenLog();
    if (log < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec);
    if (write(log, line, length) != length) return;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    NoteSwap();
}
