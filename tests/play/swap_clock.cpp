// Loaded into the desktop game by tests that measure its frame rate: it notes the time of every buffer swap, in
// nanoseconds of the monotonic clock, one line each, in the file that QV1_SWAP_LOG names. When QV1_OPEN_LOG names a
// file too, every file that the game opens is noted there as the time, the thread's id and the path.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using SwapWindow = void (*)(SDL_Window*);
using OpenFile = int (*)(const char*, int, ...);

constexpr long kNanosecondsPerSecond = 1'000'000'000;
constexpr int kLineLength = 512;

int OpenLog(const char* name) {
    static const auto open = reinterpret_cast<OpenFile>(dlsym(RTLD_NEXT, "open"));
    const char* path = std::getenv(name);
    return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
}

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

void Note(int log, const char* line, int length) {
    if (log < 0 || length <= 0) return;
    if (write(log, line, length) != length) return;
}

void NoteSwap() {
    static const int log = OpenLog("QV1_SWAP_LOG");
    char line[kLineLength];
    Note(log, line, std::snprintf(line, sizeof line, "%lld\n", Now()));
}

void NoteOpen(const char* path) {
    static const int log = OpenLog("QV1_OPEN_LOG");
    char line[kLineLength];
    Note(log, line, std::snprintf(line, sizeof line, "%lld %d %s\n", Now(), static_cast<int>(gettid()), path));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    NoteSwap();
}

extern "C" int open(const char* path, int flags, ...) {
    static const auto open = reinterpret_cast<OpenFile>(dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    const int file = open(path, flags, mode);
    NoteOpen(path);
    return file;
}
