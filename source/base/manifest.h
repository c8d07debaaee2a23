// The built-in list of files that the loader expects to exist, and the checksum with which it can verify them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct ManifestEntry {
    std::string path;
    // Zero in every row: the files are built after the program, and no loader asks for a checked load.
    uint32_t size = 0;
    uint16_t crc = 0;
};

// The row with exactly this path, or null.
const ManifestEntry* FindManifestEntry(std::string_view path);

// CRC-16/CCITT-FALSE.
uint16_t Crc16(std::span<const uint8_t> bytes);
