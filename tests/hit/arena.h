// Two fighters on an empty stage, whose boxes a test draws itself.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>

#include "battle/steps/battle_steps.h"
#include "hit/hit_list.h"
#include "tests/support/bare_fight.h"

// Puts hand-made keys in place of the fighters' act data, so that a test knows where each box lies
// to the unit. Show builds and installs a key; Stand, Punch and Fire go through it. Time does not
// pass by itself: a test calls the judgement for each frame it wants.
class Arena : public BareFight {
protected:
    static constexpr std::uint8_t kDamage = 40;

    // Boxes share one vertical span, so between objects at the same height x alone decides whether
    // they meet.
    static constexpr ActJdg Box(BoxType type, std::int16_t x, std::int16_t width) {
        return {.active = true, .boxType = type, .damage = kDamage, .x = x, .y = 0, .width = width, .height = 200};
    }

    Arena() {
        HitList::Create();
        ResetTimeScales(kTicksPerFrame);
        Place(1000, 1100);
        Stand(left);
        Stand(right);
    }

    void Place(float leftX, float rightX) {
        left.body->SetPos(leftX, 0);
        right.body->SetPos(rightX, 0);
    }

    // Gives the object a key with these boxes.
    void Show(CTcb& object, std::initializer_list<ActJdg> boxes, KeyFlags flags = {}) {
        // The tables of a bank keep growing, and the whole bank is encoded and parsed again on
        // each call, so boxes shown earlier keep their numbers.
        ActTables& tables = banks_[object.GetBank()];
        ActKey& key = keys_.emplace_back();
        key.flags = flags;
        key.throwableX = -30;
        key.throwableY = 100;
        key.throwableLength = 60;
        for (int slot = 0; const ActJdg& box : boxes) {
            key.jdgs[slot++] = tables.AddJdg(box);
        }
        ASSERT_TRUE(CActMgr::GetAct(object.GetBank()).Parse(EncodeActFile(tables), "arena"));
        shown_.push_back({&object, &key});
        // Runs in the order of showing, so an object that was shown several times ends up with its
        // newest key.
        for (const auto& [shownObject, shownKey] : shown_) {
            shownObject->key = shownKey;
        }
    }

    void Stand(CFighter& fighter, KeyFlags flags = {}) {
        // The act begins first, so that the key drawn by Show is the one that stays.
        Begin(fighter, BasicAction::Stand);
        Show(*fighter.body, {Box(BoxType::Push, -30, 60), Box(BoxType::Hurt, -40, 80)}, flags);
    }

    // A medium blow, out of two overlapping boxes, that reaches 150 units.
    void Punch(CFighter& fighter, KeyFlags flags = {}) {
        // Show swaps the key directly, so the mark left by an earlier hit is cleared by hand;
        // otherwise a second punch could not land.
        fighter.body->flags.Clear(TcbFlag::ConnectedThisKey);
        Show(*fighter.body,
             {Box(BoxType::Hurt, -40, 80), Box(BoxType::MediumAttack, 0, 150), Box(BoxType::MediumAttack, 50, 100)},
             flags);
    }

    CBullet& Fire(CFighter& owner, float x, int life, std::initializer_list<ActJdg> boxes) {
        // Slot and object point at each other. A deque does not move its elements when it grows at
        // the end, so that pointer and the returned reference stay valid while more shots are
        // fired; keys_ relies on the same.
        CBullet& slot = slots_.emplace_back();
        slot.tcb = CreateTcb(nullptr, owner.side, TcbKind::Projectile, nullptr, false);
        slot.tcb->ownerProjectile = &slot;
        slot.tcb->hitCount = 1;
        slot.tcb->SetX(x);
        slot.state = BulletState::Live;
        slot.life = life;
        Show(*slot.tcb, boxes);
        return slot;
    }

private:
    struct Shown {
        CTcb* object;
        const ActKey* key;
    };

    std::array<ActTables, kActBankCount> banks_;
    std::deque<ActKey> keys_;
    std::deque<Shown> shown_;
    std::deque<CBullet> slots_;
};
