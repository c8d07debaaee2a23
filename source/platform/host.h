// Everything the game needs of the machine it runs on. A program installs one host before it runs any game code.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/movie_decoder.h"
#include "platform/pads.h"
#include "platform/serial_port.h"
#include "platform/threads.h"
#include "platform/window.h"

namespace platform {

class Host {
public:
    virtual ~Host() = default;

    virtual Clock& GetClock() = 0;
    virtual Threads& GetThreads() = 0;
    virtual Files& GetFiles() = 0;
    virtual Window& GetWindow() = 0;
    virtual Pads& GetPads() = 0;
    virtual Audio& GetAudio() = 0;

    // Eight data bits. Null when the port cannot be opened.
    virtual std::unique_ptr<SerialPort> OpenSerialPort(std::string_view name, int baudRate) = 0;

    // Null when the file holds no video that the host can decode.
    virtual std::unique_ptr<MovieDecoder> OpenMovie(std::unique_ptr<File> file) = 0;

    // False when another running copy of the program holds the lock.
    virtual bool TakeInstanceLock(std::string_view name) = 0;
    virtual void ReleaseInstanceLock() = 0;

    // Asks for the cabinet to start again once the program has ended.
    virtual void Reboot() = 0;

    // Writes text for the maintainer to read. Any thread may call it.
    virtual void Log(std::string_view text) = 0;
};

// Answers the host that was installed before.
Host* InstallHost(Host* host);
Host& GetHost();

inline uint64_t NowMs() {
    return GetHost().GetClock().NowMs();
}

inline void Sleep(int milliseconds) {
    GetHost().GetClock().Sleep(milliseconds);
}

inline std::unique_ptr<Thread> StartThread(std::function<void()> body, Priority priority = Priority::Normal) {
    return GetHost().GetThreads().Start(std::move(body), priority);
}

}  // namespace platform
