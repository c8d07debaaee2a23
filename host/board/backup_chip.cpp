/*
 * Loads the chip's image from its file once, then writes each change through to the file before
 * memory, so a refused write leaves the readable image as it was.
 */
#include "host/board/backup_chip.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

#include "base/trace.h"

namespace host {
namespace {

constexpr mode_t kFileMode = 0644;

}  // namespace

BackupChip::BackupChip(std::string filePath) : path(std::move(filePath)) {
    if (path.empty()) return;
    file = Descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode));
    // A file that cannot be written still has settings worth reading.
    if (!file.IsOpen()) file = Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // A read error blanks the image; a shorter file, such as a new one, leaves the rest zero.
    if (pread(file.Get(), bytes.data(), bytes.size(), 0) < 0) bytes = {};
}

bool BackupChip::Write(size_t address, std::span<const uint8_t> data) {
    if (address + data.size() > bytes.size()) return false;
    if (!path.empty() &&
        pwrite(file.Get(), data.data(), data.size(), static_cast<off_t>(address)) != std::ssize(data)) {
        // Later writes still try the file, but stay quiet.
        if (!std::exchange(failureReported, true))
            CmnTrace("%s cannot be written: nothing will be saved", path.c_str());
        return false;
    }
    std::ranges::copy(data, bytes.begin() + address);
    return true;
}

}  // namespace host
