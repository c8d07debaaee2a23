// The game's data files, read from a folder on disk.
#pragma once

#include <string>

#include "platform/files.h"

namespace host {

class DiskFiles : public platform::Files {
public:
    // `folder` is the one that the game calls "FlashRom".
    explicit DiskFiles(std::string folder) : folder(std::move(folder)) {}

    std::unique_ptr<platform::File> Open(std::string_view path) override;

private:
    std::string folder;
};

// Null when the path names no readable, regular file.
std::unique_ptr<platform::File> OpenDiskFile(const std::string& path);

// "FlashRom" beside the running program, whatever the working folder is.
std::string DefaultAssetFolder();

}  // namespace host
