// A job makes some of the files of FlashRom/. It is run again only when one of its sources has changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/formats/output.h"

namespace assets {

struct Job {
    std::string name;  // "kind/thing", so that a prefix selects a family
    // Every file and folder, from the repository's root, whose text decides the output. A name without its extension
    // stands for the header and the source file. The writers in tools/assets/formats and the canvas always count.
    std::vector<std::string> sources;
    // Reports failure by throwing.
    std::function<void(Output&)> build;
    // Further source files, each with all that it includes and with the source files of the content headers among that.
    std::vector<std::string> sourcesWithIncludes;
};

using JobList = std::vector<Job>;

// All of the game's jobs, roughly the slowest first.
JobList AllJobs();

// Calls step(0) to step(count - 1), sharing them with whichever cores are idle. Rethrows the first failure.
void ParallelFor(int count, const std::function<void(int)>& step);

}  // namespace assets
