// A board layer whose board says nothing unasked, for tests that lay bytes on the line by hand.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/io/bench_board.h"

// A board that says nothing unasked, so that the line carries only what a test puts on it.
struct QuietBoard : testing::Test, BenchBoard {
    QuietBoard() {
        Open();
        EXPECT_TRUE(PollUntilIdle());
        board.reporting = false;
        Poll();
    }

    // The report words that the link took in one poll.
    std::vector<BoardInputWord> PollForReports() {
        const InputReportRing& reports = io.link.reports;
        const uint32_t before = reports.writeCount;
        Poll();
        std::vector<BoardInputWord> words;
        for (uint32_t count = before; count != reports.writeCount; ++count)
            words.push_back(reports.words[count % InputReportRing::kSize]);
        return words;
    }
};
