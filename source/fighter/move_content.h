// Each character's moves as the rules see them: a record for every move, what moves cost, and the reach of throws.
// content/ supplies the tables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "act/chara_id.h"
#include "fighter/actions.h"
#include "fighter/input_flags.h"
#include "hit/box_types.h"

inline constexpr int kNormalMoveCount = 78;  // by move index (MapMoveIndex)
inline constexpr int kMaxSpecialMoves = 96;  // by the number of the character's command
inline constexpr std::uint8_t kNoHookArgument = 255;
inline constexpr int kFirstProgramArgument = 128;

struct MoveRecord {
    std::uint8_t attributeFlags = AttackTrait::kLight;
    std::uint8_t hookArgument = kNoHookArgument;  // kFirstProgramArgument + the id of the move's program
    Stance stance = Stance::Unchanged;
    InputKind inputKind = InputKind::Other;
    std::uint8_t actionParameter = 0;  // the action class that the CPU opponent reads
    std::uint8_t pushPercent = 0;      // of the speed that the move inherits
    std::uint8_t pushDecelerationPercent = 0;
    BoxAttr attack;  // what its normal and special attack boxes do
    std::uint8_t moveValue = 0;
    Footing footing = Footing::ByHeight;
};

inline constexpr int kReflectCostCommand = 43;
inline constexpr int kSpecialCostCommand = 96;

struct MoveCostRecord {
    int command = kSpecialCostCommand;  // the common command that starts the move
    std::int16_t attackId = -1;
    std::int16_t specialId = -1;           // kFirstSpecialId + n
    std::array<std::int16_t, 3> bgCost{};  // by power level
    std::int16_t powerGain = 0;
    std::int16_t penaltyFrames = 0;  // added to the wait before the BG gauge recovers
    bool holdsPenalty = false;       // that wait does not run down during the move
};

// Reaction words from here up start the common throw actions; lower ones are reaction ids.
inline constexpr int kCommonThrowReaction = 254;

// The box with which an act throws, relative to the thrower.
struct ActHitInfo {
    std::int16_t act = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    bool inAir = false;  // seizes airborne opponents instead of grounded ones
    std::int16_t reaction = kCommonThrowReaction;
};

struct CharaMoveData {
    std::array<MoveRecord, kNormalMoveCount> normals{};
    std::array<MoveRecord, kMaxSpecialMoves> specials{};
    std::vector<MoveCostRecord> costs;
    std::vector<ActHitInfo> throwChecks;
};

const CharaMoveData& GetCharaMoveData(CharaId chara);  // 0 to 28
