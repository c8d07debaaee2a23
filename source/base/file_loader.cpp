/*
 * Loads whole files into the caller's buffer, either as they are or unpacked by way of one staging
 * buffer. LoadFile retries the opening of files that the manifest lists and, when asked to check,
 * reads a mismatching file again; LoadPackedFile tries once. A failed load passes through Refuse,
 * which traces the path with a reason and gives the empty result.
 */
#include "base/file_loader.h"

#include <array>
#include <atomic>
#include <mutex>

#include "base/manifest.h"
#include "base/pk3.h"
#include "base/trace.h"
#include "platform/host.h"

namespace {

constexpr int kMaxAttempts = 3;
constexpr int kRetryPauseMs = 10;

std::atomic<bool> strictCheck = false;

// The main thread and the battle loader share the one staging buffer.
std::mutex stagingLock;
// Holds the packed bytes, so a packed file above 4 MiB is refused before it is read.
std::array<uint8_t, kMaxPackedFileSize> staging;

std::nullopt_t Refuse(std::string_view path, const char* reason) {
    // A string_view need not end in a null, so the length is passed along with the pointer.
    CmnTrace("%.*s: %s", static_cast<int>(path.size()), path.data(), reason);
    return std::nullopt;
}

std::unique_ptr<platform::File> Open(std::string_view path) {
    return platform::GetHost().GetFiles().Open(path);
}

// A file that the manifest promises is worth waiting for a little.
std::unique_ptr<platform::File> OpenWithRetry(std::string_view path) {
    std::unique_ptr<platform::File> file = Open(path);
    // Three openings with two pauses between them: a listed file that stays missing costs about 20
    // ms, an unlisted one fails at once.
    for (int attempt = 1; !file && attempt < kMaxAttempts && FindManifestEntry(path) != nullptr; ++attempt) {
        platform::Sleep(kRetryPauseMs);
        file = Open(path);
    }
    return file;
}

std::optional<size_t> ReadWhole(std::string_view path, platform::File* file, std::span<uint8_t> destination) {
    if (file == nullptr) return Refuse(path, "the file cannot be opened");
    if (file->Size() > destination.size()) return Refuse(path, "the file is too large");
    if (!file->Read(0, destination.first(file->Size()))) return Refuse(path, "the file cannot be read");
    return file->Size();
}

bool PassesCheck(std::string_view path, std::span<const uint8_t> bytes) {
    const ManifestEntry* entry = FindManifestEntry(path);
    // Everything passes while strict checking is off, and so does a file without a row. The size
    // is compared first, which spares the checksum when it differs.
    return !strictCheck || entry == nullptr || (entry->size == bytes.size() && entry->crc == Crc16(bytes));
}

}  // namespace

bool FileExists(std::string_view path) {
    return Open(path) != nullptr;
}

std::optional<size_t> LoadFile(std::string_view path, std::span<uint8_t> destination, bool check) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::optional<size_t> size = ReadWhole(path, OpenWithRetry(path).get(), destination);
        // A failed read has already been traced and ends here; only a mismatch goes round again.
        if (!size || !check || PassesCheck(path, destination.first(*size))) return size;
    }
    // The destination still holds the bytes of the last attempt.
    return Refuse(path, "the file does not match the manifest");
}

std::optional<size_t> LoadPackedFile(std::string_view path, std::span<uint8_t> destination) {
    // Held through the unpacking too, since the packed source stays in the staging buffer until
    // that ends.
    const std::scoped_lock lock(stagingLock);
    const std::optional<size_t> packedSize = ReadWhole(path, Open(path).get(), staging);
    if (!packedSize) return std::nullopt;
    const std::optional<size_t> size = UnpackBuffer(std::span(staging).first(*packedSize), destination);
    return size ? size : Refuse(path, "the packed data is damaged or too large");
}

std::optional<size_t> UnpackBuffer(std::span<const uint8_t> source, std::span<uint8_t> destination) {
    return Pk3Unpack(destination, source);
}

void SetStrictFileCheck(bool strict) {
    strictCheck = strict;
}
