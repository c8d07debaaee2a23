/*
 * Holds the one record of the current play and answers questions about it. The play mode decides
 * most answers: SinglePlayer turns it into the record that drives single play, or null, and the
 * stage and play-kind queries build on that. Getters hand out references into the shared state, so
 * callers change it in place. Init must run before the character pool or the rankings are used,
 * and ResetSession starts each play with fresh records and settings.
 */
#include "status/game_status.h"

#include <algorithm>

#include "snd/sound.h"
#include "status/settings.h"
#include "status/status_needs.h"

namespace {

constexpr int kChallengerWaitFrames = 120;

struct Status {
    PlayMode playMode = PlayMode::Attract;
    std::array<PlayerStatus, kPlayerCount> players{};
    EntryFlags entry;
    CCharaPool charaPool;
    std::array<uint32_t, kCharaCount> charaUseCounts{};
};

Status status;

// Null in attract and in versus.
PlayerStatus* SinglePlayer() {
    const bool single = status.playMode == PlayMode::Player1 || status.playMode == PlayMode::Player2;
    return single ? &status.players[CGameStatus::GetMainSide()] : nullptr;
}

bool IsSinglePlayOf(PlayKind kind) {
    const PlayerStatus* player = SinglePlayer();
    return player != nullptr && player->playKind == kind;
}

bool IsSilentAttract() {
    return status.playMode == PlayMode::Attract && CGameStatus::IsAttractSoundOff();
}

}  // namespace

// ResetSession comes first because it loads the operator's settings, from which IsUnveiled answers
// when the pool is created.
void CGameStatus::Init() {
    ResetSession();
    status.charaPool.Create(IsUnveiled(kFirstHiddenChara), IsUnveiled(kSecondHiddenChara));
    LoadRankings();
    SetSilenceQuery(IsSilentAttract);
}

// Entry flags, the character pool and the use counts are left as they are.
void CGameStatus::ResetSession() {
    status.players.fill({.playKind = PlayKind::Story});
    status.playMode = PlayMode::Attract;
    LoadOperatorSettings();
}

void CGameStatus::ClearPlayer(int side) {
    status.players[side] = {};
}

PlayerStatus& CGameStatus::GetPlayer(int side) {
    return status.players[side];
}

EntryFlags& CGameStatus::GetEntryFlags() {
    return status.entry;
}

CCharaPool& CGameStatus::GetCharaPool() {
    return status.charaPool;
}

std::array<uint32_t, kCharaCount>& CGameStatus::GetCharaUseCounts() {
    return status.charaUseCounts;
}

PlayMode CGameStatus::GetPlayMode() {
    return status.playMode;
}

void CGameStatus::SetPlayMode(PlayMode mode) {
    status.playMode = mode;
}

int CGameStatus::GetMainSide() {
    // In versus, side 1 leads only when it alone has committed; with both or neither committed it
    // is side 0.
    if (IsVersus()) return !status.players[0].committed && status.players[1].committed ? 1 : 0;
    return status.playMode == PlayMode::Player2 ? 1 : 0;
}

int CGameStatus::GetStage() {
    const PlayerStatus* player = SinglePlayer();
    return player != nullptr ? player->stage : kNoStage;
}

bool CGameStatus::IsStoryPlay() {
    return IsSinglePlayOf(PlayKind::Story);
}

bool CGameStatus::IsRandomCoursePlay() {
    return IsSinglePlayOf(PlayKind::RandomCourse);
}

bool CGameStatus::IsPracticePlay() {
    return IsSinglePlayOf(PlayKind::Practice);
}

void CGameStatus::StartChallengerWait() {
    // A repeated call must not start the music again or set the countdown back to its full length.
    if (status.entry.challengerWait) return;
    StopMusic();
    PlayBgm(bgm::kChallenger);
    status_needs::ShowChallengerOverlay();
    status.entry.challengerWait = true;
    status.entry.challengerWaitFrames = kChallengerWaitFrames;
}

bool CGameStatus::TickChallengerWait() {
    // The 120th call after the start is the first to answer true. The flag is not cleared here, so
    // later calls keep answering true until someone clears it.
    return status.entry.challengerWait && --status.entry.challengerWaitFrames <= 0;
}

void CGameStatus::SetVersusWinner(int side) {
    // The flags are set in every mode. With side -1 no player matches, so both lose the flag, and
    // in versus both get a name entry.
    for (int player = 0; player < kPlayerCount; ++player)
        status.players[player].won = player == side;
    if (!IsVersus()) return;
    for (int player = 0; player < kPlayerCount; ++player) {
        player == side ? AddVersusWin(player) : status_needs::OpenNameEntry(player);
    }
}

void CGameStatus::SetSharedRandom() {
    status.players[0].matchBg = status.players[1].matchBg = status_needs::RandomStage();
}

void CGameStatus::AddLostRound() {
    // IsStoryPlay is true only when SinglePlayer is not null, so the pointer needs no test of its
    // own.
    if (IsStoryPlay()) ++SinglePlayer()->lostRounds;
}

void CGameStatus::ClearPeak(int side) {
    status.players[side].maxCombo = 0;
}

void CGameStatus::UpdatePeak(int side, int combo) {
    status.players[side].maxCombo = std::max(status.players[side].maxCombo, combo);
}
