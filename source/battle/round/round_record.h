// One side's account of a match: the life bar as shown, the running combo, bonus events and rounds won.
#pragma once

#include <array>
#include <cstdint>

// Each raised event becomes a caption in the same frame.
enum class RoundEvent : uint8_t {
    FirstAttack,
    Recovery,
    Punish,
    ThrowEscape,
    Reflect,
    Reversal,
    TalisCancel,
    TalisCounter,
};
inline constexpr int kRoundEventCount = 8;

enum class RoundResultKind : uint8_t { KnockOut, DoubleKnockOut, Decision, TimeOverDraw };

struct RoundResult {
    RoundResultKind kind = RoundResultKind::KnockOut;
    bool perfect = false;
    bool chipped = false;  // the last blow was guarded
};

inline constexpr int kNoFinishingBlow = -1;
inline constexpr int kSuperFinishingBlow = 4;  // this attack level and above is a strong finish

struct RoundRecord {
    int lifeBarDelay = 0;
    int lifeBarShown = 0;
    int lifeBarTarget = 0;
    int comboCount = 0;
    bool comboActive = false;
    std::array<bool, kRoundEventCount> events{};
    int winsNeeded = 0;
    int wins = 0;
    std::array<RoundResult, 8> results{};
    int finishingBlow = 0;  // attack level of the blow that knocked the opponent out
    bool dealtDamage = false;
    bool resourceFlag = false;  // a super would be paid by the power-up, not by a stock
};

RoundRecord& GetRoundRecord(int side);

void InitRoundRecord(RoundRecord& record);
void ResetRoundResult(RoundRecord& record);
void SetWinsNeeded(RoundRecord& record, int wins);
void PushRoundResult(RoundRecord& record, RoundResultKind kind, bool perfect, bool chipped);

inline bool IsAtMatchPoint(const RoundRecord& record) {
    return record.wins + 1 >= record.winsNeeded;
}

// The bar drains towards its target, but not while a combo is still adding to the loss.
void UpdateLifeBarCatchUp(RoundRecord& record, bool frozen);
void SetLifeBarValue(RoundRecord& record, int value, bool snap, bool restartDelay);

inline void ClearComboCount(RoundRecord& record) {
    record.comboCount = 0;
}
inline void IncComboCount(RoundRecord& record) {
    ++record.comboCount;
}
inline void SetRoundRecordFlag(RoundRecord& record, RoundEvent event) {
    record.events[static_cast<int>(event)] = true;
}
