/*
 * Runs a single build job over a small source tree in the temporary folder and counts how often
 * its build function is called. The fixture lays out the tree, and Run hands the same job to
 * RunJobs each time. Between runs the tests change the sources, the folders or the number of files
 * the job writes, then compare the count and look at the output folder.
 */
#include "tools/assets/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace assets {
namespace {

namespace fs = std::filesystem;

class Runner : public testing::Test {
protected:
    Runner() {
        // Creating these also creates content itself, which Edit needs, since a stream does not
        // make folders.
        for (const char* folder :
             {"tools/assets/formats", "content/kit/art/surface", "content/kit/canvas", "content/kit/color",
              "content/kit/image", "content/kit/path", "content/kit/rect_packer"}) {
            fs::create_directories(root / folder);
        }
        Edit("content/thing.cpp", "#include \"content/part.h\"");
        Edit("content/part.h", "");
        Edit("content/part.cpp", "first");
    }
    ~Runner() override { fs::remove_all(root); }

    // Replaces the whole text. The stream is a temporary that closes at the end of the statement,
    // so the file is complete before the next Run.
    void Edit(const char* file, const char* text) { std::ofstream(root / file) << text; }

    bool Run() {
        const auto build = [this](Output& output) {
            // Counted before the throw, so a failed attempt shows in runs as well.
            ++runs;
            if (files == 0) throw std::runtime_error("this failure is expected");
            for (int i = 0; i < files; ++i) {
                output.Write("thing/" + std::to_string(i), {1});
            }
        };
        return RunJobs({{.name = "kind/thing", .build = build, .sourcesWithIncludes = {"content/thing.cpp"}}}, folders);
    }

    // The process id keeps test programs that run side by side apart. Must stay above folders,
    // whose paths are built from it.
    fs::path root = fs::temp_directory_path() / ("qv1_runner_" + std::to_string(getpid()));
    BuildFolders folders = {root, root / "out", root / "cache"};
    int runs = 0;
    int files = 2;
};

TEST_F(Runner, AJobRunsAgainOnlyWhenItsSourcesChangeAndLeavesNothingBehind) {
    ASSERT_TRUE(Run());
    Edit("content/other.cpp", "unrelated");
    ASSERT_TRUE(Run());
    EXPECT_EQ(runs, 1);

    // The job names only thing.cpp, which includes part.h; the part.cpp beside that header has to
    // count as a source too.
    Edit("content/part.cpp", "second");
    files = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(fs::exists(root / "out/thing/1"));
}

TEST_F(Runner, AnotherWorkingCopyTakesTheFilesFromTheCache) {
    ASSERT_TRUE(Run());
    // Only the output folder differs; sources and cache stay the same, so the files must appear
    // without a second build.
    folders.output = root / "elsewhere";
    ASSERT_TRUE(Run());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fs::exists(root / "elsewhere/thing/1"));
}

TEST_F(Runner, NeitherAFailureNorTheWorkOfAnOutdatedBuilderIsRemembered) {
    files = 0;
    EXPECT_FALSE(Run());
    files = 1;
    // Every source is now newer than the builder claims to be. The failure and both successes each
    // call the build function, which makes three; a remembered result would make it fewer.
    folders.compiledAt = fs::file_time_type::min();
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Run());
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace assets
