// The whole cabinet, played through its switches from the title on. Only the fights are cut short.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "NVM/nv_mem.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

class Arcade : public testing::Test {
protected:
    static constexpr int kPatience = 2000;

    void Open(const OperatorSettings& settings = {}) {
        rig.Boot();
        ASSERT_TRUE(GetNVMem().WriteSettings(settings));
        CGameStatus::ResetSession();
        ASSERT_TRUE(rig.Until([&] { return rig.Get("attract") != "logo"; }));
    }

    void TapUntil(const char* switches, const char* key, const char* value) {
        for (int taps = 0; rig.Get(key) != value; ++taps) {
            ASSERT_LT(taps, kPatience) << key << " never became " << value;
            rig.Press(switches);
        }
    }

    void InsertCoin(const char* coin = "1p.coin") {
        rig.Press(coin);
        rig.Wait(30);
    }

    void StartStory() {
        if (!CGameStatus::IsFreePlay()) InsertCoin();
        TapUntil("1p.start", "mode", "select");
        TapUntil("1p.a", "mode", "cutscene");
        TapUntil("1p.start", "phase", "fight");
    }

    // Player 2 joins, and both pick their fighters.
    void Challenge() {
        InsertCoin("2p.coin");
        TapUntil("2p.start", "mode", "select");
        PickFighters();
    }

    void PickFighters() { TapUntil("1p.a 2p.a", "phase", "fight"); }

    // Knocks these out in every round, until the match is over.
    void KnockOut(std::initializer_list<const char*> lives) {
        const bool over = rig.Until([&] {
            for (const char* life : lives) {
                if (rig.Get("phase") == "fight") rig.Set(life, 0);
            }
            return rig.Get("mode") != "battle";
        });
        ASSERT_TRUE(over);
    }

    // How long the running mode lasts when nobody touches anything.
    int FramesLeftInMode() {
        const std::string mode = rig.Get("mode");
        const int start = rig.Frame();
        EXPECT_TRUE(rig.Until([&] { return rig.Get("mode") != mode; }));
        return rig.Frame() - start;
    }

    rig::Rig rig;
    PlayerStatus& p1 = CGameStatus::GetPlayer(0);
    PlayerStatus& p2 = CGameStatus::GetPlayer(1);
};
