// The desktop host: the cabinet in a window, with its state in a folder of the user's.
#pragma once

#include <string>

#include "host/common/descriptor.h"
#include "host/common/disk_files.h"
#include "host/desktop/desktop_threads.h"
#include "host/desktop/sdl_audio.h"
#include "host/desktop/sdl_window.h"
#include "platform/host.h"

namespace host {

class DesktopHost : public platform::Host {
public:
    // Installs this object as the platform's host, and the destructor installs null again, so it
    // must outlive whatever reaches the host through the platform.
    DesktopHost(const std::string& stateFolder, const std::string& assetFolder);
    ~DesktopHost() override;

    // Answers the program's exit code.
    int Run(const std::function<int()>& program) { return window.RunEventLoop(program); }
    bool IsRebootRequested() const { return rebootRequested; }

    platform::Clock& GetClock() override { return clock; }
    platform::Threads& GetThreads() override { return threads; }
    platform::Files& GetFiles() override { return files; }
    platform::Window& GetWindow() override { return window; }
    platform::Pads& GetPads() override { return pads; }
    platform::Audio& GetAudio() override { return audio; }
    std::unique_ptr<platform::SerialPort> OpenSerialPort(std::string_view name, int baudRate) override;
    std::unique_ptr<platform::MovieDecoder> OpenMovie(std::unique_ptr<platform::File> file) override;
    bool TakeInstanceLock(std::string_view name) override;
    // The lock belongs to the open file, so closing the descriptor by assigning an empty one gives
    // it up.
    void ReleaseInstanceLock() override { instanceLock = Descriptor(); }
    // Restarts nothing by itself: main looks at the flag once Run has returned, and replaces the
    // process then.
    void Reboot() override { rebootRequested = true; }
    void Log(std::string_view text) override;

private:
    std::string stateFolder;
    DesktopClock clock;
    DesktopThreads threads;
    DiskFiles files;
    // Stands in for the serial port when the state folder has no entry of the port's name.
    VirtualBoard board;
    SdlPads pads;
    // Built from references to the board and the pads, so it must stay declared after both:
    // members are made in this order and destroyed in reverse.
    SdlWindow window{board, pads};
    SdlAudio audio;
    Descriptor instanceLock;
    bool rebootRequested = false;
};

}  // namespace host
