/*
 * Turns game events into cue numbers and passes them to SoundMgr, which does the playing. Fighter
 * voices, movement noises and hits are looked up in constant tables, and the ids found go through
 * PlaySE. Starting a sound first asks the silence query, while stopping one does not, so a sound
 * begun before silence set in can still be ended.
 */
#include "snd/sound.h"

#include <array>

#include "base/game_limits.h"
#include "base/math.h"
#include "base/random.h"
#include "base/trace.h"
#include "snd/sound_mgr.h"

namespace {

struct VoiceRow {
    int selectIdle;
    int selectDecide;
    int continueOffer;
    int continued;
    int gameOver;
};

// Indexed by character number. Row 14 has no voices, and most rows from 16 on repeat the row 15
// places earlier.
constexpr std::array<VoiceRow, kCharaCount> kVoices = {{
    {94, 93, 98, 99, 100},          {203, 202, 209, 210, 211},      {310, 311, 317, 319, 271},
    {407, 409, 414, 415, 416},      {522, 523, 530, 531, 532},      {613, 616, 620, 621, 622},
    {709, 714, 717, 718, 719},      {811, 808, 815, 816, 817},      {902, 906, 910, 911, 912},
    {1004, 1007, 1011, 1012, 1013}, {1102, 1103, 1108, 1109, 1110}, {1201, 1202, 1210, 1211, 1212},
    {1302, 1301, 1308, 1309, 1310}, {1399, 1398, 1404, 1405, 1406}, {kNoSe, kNoSe, kNoSe, kNoSe, kNoSe},
    {1576, 1574, 1580, 1581, 1582}, {203, 202, 209, 210, 211},      {310, 311, 317, 319, 320},
    {407, 409, 414, 415, 416},      {522, 523, 530, 531, 532},      {613, 616, 620, 621, 622},
    {709, 714, 717, 718, 719},      {1669, 1666, 1673, 1674, 1675}, {902, 906, 910, 911, 912},
    {1004, 1007, 1011, 1012, 1013}, {1102, 1103, 1108, 1109, 1110}, {1201, 1202, 1210, 1211, 1212},
    {1302, 1301, 1308, 1309, 1310}, {1399, 1398, 1404, 1405, 1406},
}};

// By CharaSe.
constexpr std::array kMovementSounds = {se::kDash,    se::kDash, se::kJump, se::kHighJump,
                                        se::kLanding, se::kJump, kNoSe,     kNoSe};

struct OwnMovementSound {
    int chara;
    CharaSe kind;
    int id;
};

// Exceptions that GetCharaSeId tries before the common table: character 11 runs with 1903 instead
// of se::kDash.
constexpr OwnMovementSound kOwnMovementSounds[] = {
    {8, CharaSe::Landing, 1877},  {11, CharaSe::Run, 1903},      {11, CharaSe::BackStep, 1903},
    {11, CharaSe::Jump, 1904},    {11, CharaSe::HighJump, 1904}, {11, CharaSe::Landing, 1906},
    {11, CharaSe::AirJump, 1904},
};

// By hit-sound kind; the kinds after these are silent.
constexpr std::array kHitSounds = {kNoSe, 1680, 1681, 1682, 1683, 1676, 1677, 1678,
                                   1679,  1684, 1685, 1686, 1687, 1710, 1711};
// Kinds 15 to 31 are valid but have no entry in kHitSounds; from 32 on a kind is asserted.
constexpr int kHitSoundKinds = 32;

// While this is null, nothing is silenced.
SilenceQuery silenceQuery = nullptr;

bool IsSilenced() {
    return silenceQuery != nullptr && silenceQuery();
}

}  // namespace

void SetSilenceQuery(SilenceQuery query) {
    silenceQuery = query;
}

void PlaySE(SeId id, int player) {
    // The coin is tested first, so its sound neither obeys the query nor calls it. kNoSe is
    // dropped here because SoundMgr would assert on a negative id.
    if (id == se::kCoin || (id != kNoSe && !IsSilenced())) SoundMgr::PlaySE(id, player);
}

void StopSE(SeId id, int player) {
    if (id != kNoSe) SoundMgr::StopSE(id, player);
}

void StopAllSE() {
    SoundMgr::StopAllDefault();
}

void PlayBgm(BgmId id) {
    // When silenced, this leaves music that is already playing alone.
    if (!IsSilenced()) SoundMgr::PlayBGM(id);
}

void StopBgm() {
    SoundMgr::StopBGM();
}

void StopMusic() {
    StopBgm();
}

void PlayCharaBgm(int index) {
    // The upper bound is inclusive, because kCharaCount itself selects the special theme below.
    if (!CMN_MINMAX_ASSERT(0, index, kCharaCount)) return;
    // Base fighters' themes are consecutive: index 3 plays cue 14 + 3 = 17.
    if (index < kBossChara) return PlayBgm(bgm::kFirstBattleTheme + index);
    if (index == kBossChara) return PlayBgm(bgm::kBossTheme);
    PlayBgm(index < kCharaCount ? bgm::kHiddenTheme : bgm::kSpecialTheme);
}

SeId GetCharaVoiceId(int chara, CharaVoice voice) {
    if (!CMN_MINMAXLT_ASSERT(0, chara, kCharaCount)) return kNoSe;
    const VoiceRow& row = kVoices[chara];
    // The enumerators have gaps (0, 3, 5, 6, 7), so they cannot serve as column numbers.
    switch (voice) {
        case CharaVoice::SelectIdle: return row.selectIdle;
        case CharaVoice::SelectDecide: return row.selectDecide;
        case CharaVoice::ContinueOffer: return row.continueOffer;
        case CharaVoice::Continued: return row.continued;
        case CharaVoice::GameOver: return row.gameOver;
    }
    return kNoSe;
}

SeId PlayCharaVoice(int chara, CharaVoice voice, int player) {
    // The id is returned even if silence kept the voice from starting; stopping it then does no
    // harm.
    const int id = GetCharaVoiceId(chara, voice);
    PlaySE(id, player);
    return id;
}

SeId GetCharaSeId(int chara, CharaSe kind) {
    for (const OwnMovementSound& own : kOwnMovementSounds) {
        if (own.chara == chara && own.kind == kind) return own.id;
    }
    return kMovementSounds[ToIndex(kind)];
}

void PlayCharaSE(int chara, CharaSe kind) {
    // All fighters' movement noises share player 0's two instances of a cue.
    PlaySE(GetCharaSeId(chara, kind), 0);
}

SeId GetHitSeId(int kind) {
    // Kind 5 gives 1676; kind 15 is past the table and gives kNoSe.
    return kind >= 0 && kind < std::ssize(kHitSounds) ? kHitSounds[kind] : kNoSe;
}

void PlayHitSE(int kind, bool randomPick) {
    // Kind 0 returns before the draw, whereas the silent kinds 15 to 31 still use up a random
    // number.
    if (kind == 0 || !CMN_MINMAXLT_ASSERT(0, kind, kHitSoundKinds) || !randomPick) return;
    // Both of a kind's alternatives are the same cue, so the draw only keeps the generator in step.
    Rand();
    PlaySE(GetHitSeId(kind), 0);
}
