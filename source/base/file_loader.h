// Whole-file loading from "FlashRom/". Every loader answers the number of bytes it delivered, or nothing after one
// trace line that names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr size_t kMaxPackedFileSize = 0x400000;

// A file's number as the names in "FlashRom/" write it: two digits at least.
inline std::string TwoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

// For numbered series of files, whose end is not an error.
bool FileExists(std::string_view path);

// With `check`, a file that differs from its manifest row is read again while strict checking is on.
std::optional<size_t> LoadFile(std::string_view path, std::span<uint8_t> destination, bool check = false);

std::optional<size_t> LoadPackedFile(std::string_view path, std::span<uint8_t> destination);

// Unpacks a .pk3 image that is already in memory. It reports nothing, having no name to report.
std::optional<size_t> UnpackBuffer(std::span<const uint8_t> source, std::span<uint8_t> destination);

// The board's status byte decides this at start-up.
void SetStrictFileCheck(bool strict);
