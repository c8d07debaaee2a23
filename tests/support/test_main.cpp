// The entry point of every test program. The game keeps its state in globals, so each test gets a process of its
// own, with a simulation host installed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "host/sim/sim_host.h"

namespace {

bool RunAlone(const std::string& testName) {
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testName;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {self.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = -1;
    std::fflush(stdout);
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    std::printf("[ %s ] %s\n", status == 0 ? "      OK" : " FAILED ", testName.c_str());
    return status == 0;
}

// CTest runs one test at a time already. This does the same for a program that is started by hand.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        int failed = 0;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run() && !RunAlone(std::string(suite.name()) + '.' + test.name())) ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        std::fflush(stdout);
        std::_Exit(failed == 0 ? 0 : 1);
    }
};

// A test that was started by the listener above has its verdict printed there.
class FailuresOnly : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::printf("%s:%d: %s\n", result.file_name() != nullptr ? result.file_name() : "", result.line_number(),
                    result.message());
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new OneProcessPerTest);
    if (GTEST_FLAG_GET(brief)) {
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailuresOnly);
    }

    // Never destroyed: the game's globals may still hold its threads when they are.
    static host::SimHost& host = *new host::SimHost;
    platform::InstallHost(&host);
    return RUN_ALL_TESTS();
}
