// A board layer of its own, wired to a virtual board and polled by hand.
#pragma once

#include "NVM/nv_mem.h"
#include "host/sim/sim_host.h"
#include "io/io_board.h"

struct BenchBoard : host::SimHost {
    explicit BenchBoard(const std::string& stateFolder = "") : SimHost({.stateFolder = stateFolder}) {}

    void Open() {
        io.bios.Open();
        io.fram.Open(backup::kImageSize, 0);
    }

    // Each poll is also a frame.
    void Poll(int times = 1) {
        for (int i = 0; i < times; ++i) {
            platform::Sleep(16);
            memory.Flush();
            io.bios.Update();
            io.bios.LatchInput();
        }
    }

    bool PollUntilIdle(int limit = 20'000) {
        while (limit-- > 0 && !(memory.IsIdle() && io.fram.IsIdle()))
            Poll();
        return limit > 0;
    }

    void Tap(BoardInputWord switches) {
        board.SetSwitches(switches, true);
        Poll();
        board.SetSwitches(switches, false);
        Poll();
    }

    CreditInfo Slot(int slot) const {
        CreditInfo info;
        io.bios.GetCredit(slot, info);
        return info;
    }

    IoBoard io;
    NVMem memory{io.fram};
};
