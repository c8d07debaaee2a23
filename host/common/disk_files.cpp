/*
 * Finds the game's backslashed, case-blind paths on a disk where case counts, and serves the files
 * by positioned reads. DiskFiles::Open matches the path one component at a time and hands the
 * result to OpenDiskFile, which keeps the descriptor and size in a DiskFile. A component that
 * matches nothing is passed on as it was asked for, so the failure shows as a null file at the
 * end.
 */
#include "host/common/disk_files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "host/common/descriptor.h"

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr const char* kAssetFolderName = "FlashRom";

class DiskFile : public platform::File {
public:
    DiskFile(Descriptor descriptor, size_t size) : descriptor(std::move(descriptor)), size(size) {}

    size_t Size() const override { return size; }

    bool Read(size_t offset, std::span<uint8_t> out) override {
        // One pread may give less than was asked, so it repeats until the span is full. Meeting
        // the end of the file is a failure: 10 bytes at offset 95 of a 100-byte file give 5, then
        // 0, and the answer is false.
        while (!out.empty()) {
            const ssize_t count = pread(descriptor.Get(), out.data(), out.size(), static_cast<off_t>(offset));
            if (count <= 0) return false;
            out = out.subspan(count);
            offset += count;
        }
        return true;
    }

private:
    Descriptor descriptor;
    size_t size;
};

bool SameName(const fs::path& a, const fs::path& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

fs::path FindIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    // The exact name is tried first, which spares a scan of the folder and wins over names that
    // differ only in case.
    if (fs::exists(folder / name, error)) return folder / name;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (SameName(entry.path().filename(), name)) return entry.path();
    }
    return folder / name;
}

}  // namespace

std::unique_ptr<platform::File> DiskFiles::Open(std::string_view path) {
    std::string text(path);
    std::ranges::replace(text, '\\', '/');
    const fs::path wanted(text);
    auto name = wanted.begin();
    if (name == wanted.end() || !SameName(*name, kAssetFolderName)) return nullptr;

    fs::path found = folder;
    while (++name != wanted.end())
        found = FindIgnoringCase(found, *name);
    return OpenDiskFile(found);
}

std::unique_ptr<platform::File> OpenDiskFile(const std::string& path) {
    Descriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // A folder also opens read-only without error, so the mode has to be checked as well.
    if (!descriptor.IsOpen() || fstat(descriptor.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    return std::make_unique<DiskFile>(std::move(descriptor), info.st_size);
}

std::string DefaultAssetFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / kAssetFolderName;
}

}  // namespace host
