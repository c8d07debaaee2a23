// qv1_assets: builds FlashRom/ from the descriptions in content/, and draws contact sheets of what it builds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "content/kit/art/surface.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/move_guide.h"
#include "tools/assets/runner.h"

namespace assets {
namespace {

using Arguments = std::span<const std::string>;

// Differs from EXIT_FAILURE, so that a script can tell a mistyped command from a failed build.
constexpr int kUsageError = 2;
constexpr char kUsage[] =
    "usage: qv1_assets build OUT_DIR [NAME_PREFIX...]\n"
    "       qv1_assets sheet NAME_PREFIX FILE.png [LABEL_PART...]\n"
    "       qv1_assets guide DOCS_DIR\n"
    "       qv1_assets list\n"
    "When QV1_ASSET_CACHE names a folder, finished jobs are shared through it.\n";

// Keeps the jobs whose name starts with at least one prefix, in the order of AllJobs. No prefixes
// means all jobs. "stages/0" keeps stages/00, stages/01 and so on. The error is raised when
// nothing at all is left, and it quotes the first prefix.
JobList SelectJobs(Arguments prefixes) {
    JobList jobs = AllJobs();
    if (prefixes.empty()) return jobs;
    std::erase_if(jobs, [&](const Job& job) {
        return std::ranges::none_of(prefixes, [&](const std::string& prefix) { return job.name.starts_with(prefix); });
    });
    if (jobs.empty()) throw std::runtime_error("no job's name starts with " + prefixes.front());
    return jobs;
}

int Build(const std::string& outputFolder, Arguments prefixes) {
    // An unset variable becomes an empty folder name, which the runner takes to mean no cache.
    const char* cache = std::getenv("QV1_ASSET_CACHE");
    // The last field is the modification time of the running program. The runner compares it with
    // the sources to see whether this program was built after they last changed.
    const BuildFolders folders = {QV1_SOURCE_DIR, outputFolder, cache != nullptr ? cache : "",
                                  std::filesystem::last_write_time("/proc/self/exe")};
    return RunJobs(SelectJobs(prefixes), folders) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Runs the builds directly, one job after another, without stamps or cache. The files they make
// are dropped and just the samples are kept, in job order, so nothing but the sheet is written.
int Sheet(const std::string& prefix, const std::string& file, Arguments labelParts) {
    const auto isWanted = [&](const Output::Sample& sample) {
        const auto isInLabel = [&](const std::string& part) { return sample.label.find(part) != std::string::npos; };
        // Without label parts every sample is wanted; otherwise one matching part is enough.
        return labelParts.empty() || std::ranges::any_of(labelParts, isInLabel);
    };
    std::vector<Output::Sample> samples;
    for (const Job& job : SelectJobs({&prefix, 1})) {
        Output output(/*wantsSamples=*/true);
        job.build(output);
        std::ranges::copy_if(output.Samples(), std::back_inserter(samples), isWanted);
    }
    if (samples.empty()) throw std::runtime_error("there is nothing to show");
    SavePng(DrawContactSheet(samples), file);
    return EXIT_SUCCESS;
}

int List() {
    for (const Job& job : AllJobs()) {
        std::puts(job.name.c_str());
    }
    return EXIT_SUCCESS;
}

// Each branch tests the number of arguments before it reads them. With exactly three arguments,
// subspan(3) is empty, which Sheet takes as no filter. A wrong count or an unknown word ends at
// the usage text.
int Run(Arguments arguments) {
    if (arguments.size() >= 2 && arguments[0] == "build") return Build(arguments[1], arguments.subspan(2));
    if (arguments.size() >= 3 && arguments[0] == "sheet")
        return Sheet(arguments[1], arguments[2], arguments.subspan(3));
    if (arguments.size() == 2 && arguments[0] == "guide") {
        WriteMoveGuide(arguments[1]);
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 1 && arguments[0] == "list") return List();
    std::fputs(kUsage, stderr);
    return kUsageError;
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    try {
        // The vector is a temporary that lives until Run returns, so the spans that Run hands on
        // stay valid throughout.
        return assets::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qv1_assets: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
