// Brings a FlashRom/ folder up to date by running the jobs whose sources have changed.
#pragma once

#include <filesystem>

#include "tools/assets/job.h"

namespace assets {

struct BuildFolders {
    std::filesystem::path sources;  // the repository's root
    std::filesystem::path output;
    std::filesystem::path cache;  // shares finished jobs between working copies; empty for none
    // A source newer than this is not the one that was compiled in, so what is made from it is not remembered.
    std::filesystem::file_time_type compiledAt = std::filesystem::file_time_type::max();
};

// Prints progress, and one line for each failure. Returns whether every job succeeded.
bool RunJobs(const JobList& jobs, const BuildFolders& folders);

}  // namespace assets
