// Two fighters on their marks during the fight, with no stage, no round logic and acts that the test writes itself.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/objects/battle_objects.h"
#include "fighter/fighter.h"
#include "fighter/hooks/chara_hooks.h"
#include "host/sim/sim_host.h"
#include "status/game_status.h"

class BareFight : public testing::Test {
protected:
    static constexpr int kLife = 24000;

    BareFight() {
        // Without act files the banks start empty, whether or not the assets have been built.
        host::SimHost::Current().echoLog = false;
        host::SimHost::Current().files.Hide(FormatPath(Chara::kVermil));
        AllocTcbBlock();
        InitTcbPools();
        CActMgr::Create();
        InitCharaHookRecords();
        GetCamera().savedBounds = {.left = 0, .right = kStageWidth};
        GetRoundState().current = RoundPhase::Fight;
        GetBattleState().roundTime = kNoTimeLimit;

        for (int side = 0; side < kSideCount; ++side) {
            GetFighter(side).Reset();
            GetFighter(side).Setup({.side = side, .character = Chara::kVermil, .opponentCharacter = Chara::kVermil});
        }
        for (CFighter* fighter : {&left, &right}) {
            fighter->StartRound(RoundStart::OnMarks);
            fighter->ApplyPendingAct();
            fighter->body->CommitAct();
            fighter->life = fighter->maxLife = kLife;
        }
    }

    // Adds an act to all three banks.
    void Define(int act, std::initializer_list<ActKey> keys) {
        for (const ActKey& key : keys)
            acts.AddFrame(act, key);
        for (int bank = 0; bank < kActBankCount; ++bank)
            ASSERT_TRUE(CActMgr::GetAct(bank).Parse(EncodeActFile(acts), "hand-made acts"));
        for (CTcb& object : BattleTcbs())
            object.FetchKey();
    }

    static void Play(CTcb& object, int act) { object.RequestAct(act, ActStart::Now, ActRestart::Forced); }

    // An object of the left fighter at the origin, facing right.
    CTcb& MakeObject(TcbKind kind = TcbKind::ActObject) {
        CTcb& object = *CreateTcb(nullptr, left.side, kind, nullptr, false);
        object.SetPos(0, 0);
        return object;
    }

    // Makes the action current without running its state.
    static void Begin(CFighter& fighter, Action action) {
        fighter.Request(action);
        fighter.ApplyActionRequest();
        fighter.request.pending = false;
    }

    static void Repeat(int times, const auto& step) {
        for (int i = 0; i < times; ++i)
            step();
    }

    CFighter& left = GetFighter(0);
    CFighter& right = GetFighter(1);

private:
    ActTables acts;
};
