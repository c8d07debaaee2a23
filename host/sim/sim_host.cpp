/*
 * Runs the cabinet's platform services on virtual time. Construction installs the object as the
 * platform's host and destruction puts the former one back, so nested hosts must go in reverse
 * order. Clock, calendar and random seed all start from the scheduler's microseconds. Pad inputs
 * and replaced files are set directly on the members and come back through the platform's
 * interfaces.
 */
#include "host/sim/sim_host.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/common/avi_decoder.h"

namespace host {
namespace {

constexpr uint64_t kMillisecondUs = 1000;
constexpr uint64_t kSecondMs = 1000;

// Every simulated run begins at noon on 15 June 2026.
constexpr int64_t kPowerOnMs = 1'781'524'800'000;

// Keeps the seconds of one run's seed clear of the next seed's.
constexpr uint32_t kSeedStride = 1'000'003;

class MemoryFile : public platform::File {
public:
    explicit MemoryFile(std::shared_ptr<const std::vector<uint8_t>> bytes) : bytes(std::move(bytes)) {}

    size_t Size() const override { return bytes->size(); }

    // The subtraction cannot wrap once the offset is known to lie within the file, while adding
    // offset and length could. Reading nothing at the very end succeeds.
    bool Read(size_t offset, std::span<uint8_t> out) override {
        if (offset > Size() || out.size() > Size() - offset) return false;
        std::copy_n(bytes->begin() + offset, out.size(), out.begin());
        return true;
    }

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes;
};

}  // namespace

platform::PadReading SimPads::Read(int pad) {
    // Hands over the releases once and keeps the held inputs for the next read.
    return std::exchange(readings[pad], {.down = readings[pad].down});
}

// A press and release between two reads leaves only the released bit, so a short tap is not lost.
void SimPads::Set(int pad, int input, bool down) {
    (down ? readings[pad].down : readings[pad].released) |= 1u << input;
    if (!down) readings[pad].down &= ~(1u << input);
}

std::unique_ptr<platform::File> SimFiles::Open(std::string_view path) {
    const auto found = overrides.find(path);
    if (found == overrides.end()) return disk.Open(path);
    // A null override hides the file even when the disk has it; a path without an override went to
    // the disk above.
    return found->second ? std::make_unique<MemoryFile>(found->second) : nullptr;
}

void SimFiles::Replace(const std::string& path, std::vector<uint8_t> bytes) {
    overrides[path] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

SimHost::SimHost(const SimOptions& options)
    : files(options.assetFolder),
      board(options.stateFolder.empty() ? "" : options.stateFolder + "/fram.bin"),
      calendar(options.stateFolder),
      seed(options.seed),
      previousHost(platform::InstallHost(this)) {}

SimHost::~SimHost() {
    platform::InstallHost(previousHost);
}

SimHost& SimHost::Current() {
    // The cast to a reference throws std::bad_cast when another kind of host is installed.
    return dynamic_cast<SimHost&>(platform::GetHost());
}

std::unique_ptr<platform::SerialPort> SimHost::OpenSerialPort(std::string_view /*name*/, int /*baudRate*/) {
    return serialPortExists ? board.Connect() : nullptr;
}

std::unique_ptr<platform::MovieDecoder> SimHost::OpenMovie(std::unique_ptr<platform::File> file) {
    return OpenAviMovie(std::move(file));
}

void SimHost::Log(std::string_view text) {
    log.emplace_back(text);
    if (echoLog) std::fwrite(text.data(), 1, text.size(), stderr);
}

int SimHost::CountLogLines(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

uint64_t SimHost::NowMs() {
    return scheduler.NowUs() / kMillisecondUs;
}

void SimHost::Sleep(int milliseconds) {
    scheduler.SleepUntil(scheduler.NowUs() + milliseconds * kMillisecondUs);
}

platform::DateTime SimHost::GetDateTime() {
    return calendar.Read(kPowerOnMs + static_cast<int64_t>(NowMs()));
}

bool SimHost::SetDateTime(const platform::DateTime& time) {
    return calendar.Set(time, kPowerOnMs + static_cast<int64_t>(NowMs()));
}

uint32_t SimHost::RandomSeed() {
    // Seed 2 after five virtual seconds gives 2 * 1000003 + 5 = 2000011; the arithmetic wraps at
    // 32 bits.
    return seed * kSeedStride + static_cast<uint32_t>(NowMs() / kSecondMs);
}

}  // namespace host
