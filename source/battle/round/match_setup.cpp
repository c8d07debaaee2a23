/*
 * Builds the description of a match from the game status or from random picks. SetupMatch resets
 * everything, fills the sides by one of three routes (demonstration, single player or versus), and
 * settles colour clashes last, once both characters are known. The random pickers also serve
 * outside callers, and the mask functions show which entries those picks draw on.
 */
#include "battle/round/match_setup.h"

#include <algorithm>

#include "act/chara_id.h"
#include "act/units.h"
#include "base/random.h"
#include "status/game_status.h"

namespace {

// Stage 12 is left out, so neither RandomStage nor the stage mask gives it.
constexpr std::array kSelectableStages{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
constexpr int kDefaultWinsNeeded = 2;

void SetUpDemo(MatchSetup& setup) {
    auto& [first, second] = setup.sides;
    first.chara = RandomOpponent(Chara::kNone);
    // The first pick is excluded here, so a demonstration does not pit a character against itself.
    // The wins needed stay at the default from InitMatchSetup.
    second.chara = RandomOpponent(first.chara);
    setup.stageNumber = RandomStage();
    first.cpu = true;
    second.cpu = true;
}

void SetUpPlayer(MatchSetup& setup, int side, int winsNeeded) {
    const PlayerStatus& player = CGameStatus::GetPlayer(side);
    // The whole side is replaced, so fields not named here, such as cpu, return to their defaults.
    setup.sides[side] = {
        .chara = player.chara, .colour = player.color, .simpleCommands = player.altStyle, .winsNeeded = winsNeeded};
}

void SetUpSinglePlay(MatchSetup& setup, int side) {
    PlayerStatus& player = CGameStatus::GetPlayer(side);
    MatchSide& cpu = setup.sides[OtherSide(side)];
    SetUpPlayer(setup, side, CGameStatus::GetPlayerWinsAgainstCom());
    cpu.cpu = true;
    cpu.winsNeeded = CGameStatus::GetComWinsAgainstPlayer();
    setup.stageNumber = player.stage;
    // Outside the story the computer keeps the character it already had, and the background stays
    // the random one from InitMatchSetup.
    if (player.playKind != PlayKind::Story) return;

    player.matchEnemy = player.enemy[player.stage];
    player.matchBg = player.background[player.stage];
    cpu.chara = player.matchEnemy;
    setup.background = player.matchBg;
    setup.bossBattle = cpu.chara == Chara::kVortan;
}

void AvoidColourClash(MatchSide& side, const MatchSide& other) {
    // Only a computer side gives way, so two human players may share a colour. Against colour 0 it
    // takes 1, against any other it takes 0.
    if (side.cpu && side.chara == other.chara && side.colour == other.colour) side.colour = other.colour == 0 ? 1 : 0;
}

void FillMask(std::span<bool> mask, std::span<const int> members, bool on) {
    // Everything is cleared to the opposite first, then the members are set. The mask must reach
    // the highest member, so the stage mask needs at least 15 entries.
    std::ranges::fill(mask, !on);
    for (const int member : members)
        mask[member] = on;
}

}  // namespace

std::optional<int> GetSinglePlayerSide() {
    switch (CGameStatus::GetPlayMode()) {
        case PlayMode::Player1: return 0;
        case PlayMode::Player2: return 1;
        default: return std::nullopt;
    }
}

void InitMatchSetup(MatchSetup& setup) {
    setup = {.background = RandomStage()};
    for (MatchSide& side : setup.sides)
        side.winsNeeded = kDefaultWinsNeeded;
}

void SetupMatch(MatchSetup& setup, bool demo) {
    InitMatchSetup(setup);
    setup.demo = demo;
    // Attract play without a demonstration stops here with just the defaults filled in.
    if (!demo && CGameStatus::GetPlayMode() == PlayMode::Attract) return;

    auto& [first, second] = setup.sides;
    second.chara = Chara::kTollan;
    if (demo) {
        SetUpDemo(setup);
    } else if (const std::optional<int> player = GetSinglePlayerSide()) {
        SetUpSinglePlay(setup, *player);
    } else {
        for (int side = 0; side < kSideCount; ++side)
            SetUpPlayer(setup, side, CGameStatus::GetPlayerWinsAgainstPlayer());
    }
    AvoidColourClash(first, second);
    AvoidColourClash(second, first);
}

int RandomStage() {
    return kSelectableStages[RandBelow(kSelectableStages.size())];
}

int RandomCharacter() {
    return CGameStatus::GetCharaPool().PickRandom();
}

int RandomOpponent(int excluded) {
    // Draws again until a character is allowed, so the pool must hold at least one that is neither
    // a boss nor the excluded one.
    while (true) {
        const int chara = RandomCharacter();
        if (chara != excluded && chara != Chara::kVortan && chara != Chara::kCharrow && chara != Chara::kAurelis)
            return chara;
    }
}

void FillStageMask(std::span<bool> mask, bool on) {
    FillMask(mask, kSelectableStages, on);
}

void FillCharacterMask(std::span<bool> mask, bool on) {
    FillMask(mask, CGameStatus::GetCharaPool().Charas(), on);
}
