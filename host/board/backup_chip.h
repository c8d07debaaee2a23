// The virtual board's backup chip, kept in a file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "NVM/backup_map.h"
#include "host/common/descriptor.h"

namespace host {

class BackupChip {
public:
    // With no path the chip starts blank and is forgotten at the end.
    explicit BackupChip(std::string path);

    std::span<const uint8_t> Bytes() const { return bytes; }

    // True once the bytes are in the file. The first failure is reported.
    bool Write(size_t address, std::span<const uint8_t> data);

private:
    std::string path;
    Descriptor file;
    std::array<uint8_t, backup::kImageSize> bytes{};
    bool failureReported = false;
};

}  // namespace host
