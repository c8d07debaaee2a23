// The simulation host: the whole cabinet on a virtual clock, repeatable and far faster than real time.
// It is the installed host for as long as it lives.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/board/virtual_board.h"
#include "host/common/calendar.h"
#include "host/common/disk_files.h"
#include "host/sim/scheduler.h"
#include "host/sim/sim_audio.h"
#include "host/sim/sim_window.h"
#include "platform/host.h"

namespace host {

struct SimOptions {
    std::string stateFolder;  // None: blank backup memory, forgotten at the end.
    std::string assetFolder = DefaultAssetFolder();
    uint32_t seed = 0;
};

class SimPads : public platform::Pads {
public:
    int Open(int most) override { return std::min(attached, most); }
    platform::PadReading Read(int pad) override;

    // Input 0 to 3 are up, down, left and right; the buttons follow.
    void Set(int pad, int input, bool down);

    int attached = 0;

private:
    std::array<platform::PadReading, 2> readings{};
};

// The files on disk, some of which a test may replace or hide.
class SimFiles : public platform::Files {
public:
    explicit SimFiles(std::string folder) : disk(std::move(folder)) {}

    std::unique_ptr<platform::File> Open(std::string_view path) override;

    // The path must be spelt as the game spells it.
    void Replace(const std::string& path, std::vector<uint8_t> bytes);
    void Hide(const std::string& path) { overrides[path] = nullptr; }
    void Restore(const std::string& path) { overrides.erase(path); }

private:
    DiskFiles disk;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>, std::less<>> overrides;
};

class SimHost : public platform::Host, private platform::Clock {
public:
    explicit SimHost(const SimOptions& options = {});
    ~SimHost() override;

    // The installed host; every test has one.
    static SimHost& Current();

    platform::Clock& GetClock() override { return *this; }
    platform::Threads& GetThreads() override { return scheduler; }
    platform::Files& GetFiles() override { return files; }
    platform::Window& GetWindow() override { return window; }
    platform::Pads& GetPads() override { return pads; }
    platform::Audio& GetAudio() override { return audio; }
    std::unique_ptr<platform::SerialPort> OpenSerialPort(std::string_view name, int baudRate) override;
    std::unique_ptr<platform::MovieDecoder> OpenMovie(std::unique_ptr<platform::File> file) override;
    bool TakeInstanceLock(std::string_view /*name*/) override { return true; }
    void ReleaseInstanceLock() override {}
    void Reboot() override { rebootRequested = true; }
    void Log(std::string_view text) override;

    // How many of the logged lines hold this text.
    int CountLogLines(std::string_view text) const;

    Scheduler scheduler;
    SimFiles files;
    SimWindow window{scheduler};
    SimAudio audio{scheduler};
    SimPads pads;
    VirtualBoard board;
    bool serialPortExists = true;
    bool rebootRequested = false;
    bool echoLog = true;  // To standard error.
    std::vector<std::string> log;

private:
    uint64_t NowMs() override;
    void Sleep(int milliseconds) override;
    platform::DateTime GetDateTime() override;
    bool SetDateTime(const platform::DateTime& time) override;
    uint32_t RandomSeed() override;

    Calendar calendar;
    uint32_t seed;
    platform::Host* previousHost;
};

}  // namespace host
