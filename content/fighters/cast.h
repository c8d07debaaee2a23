// Who the fighters are: the names, titles and colours that screens, story, voices and the move list share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace content {

// The character numbers of the fighters. The numbers between and above are reserved.
enum FighterId : int {
    kVermil = 0,
    kTollan = 1,
    kOrrelle = 2,
    kFusewick = 3,
    kSpindle = 4,
    kTrivane = 5,
    kHalcyre = 6,
    kGlacienne = 7,
    kSkitter = 8,
    kMothlin = 9,
    kGrumbold = 10,
    kTinkrum = 11,
    kVesperine = 12,
    kKestrex = 13,
    kVortan = 14,
    kCharrow = 15,
    kAurelis = 22,
};

// The two rival workshops whose talis duel, and their maker, who belongs to neither.
enum class Court { Dawn, Dusk, Throne };

struct CastMember {
    int id = 0;
    std::string_view name;     // capitals, at most nine letters
    std::string_view epithet;  // in title case
    Court court = Court::Dawn;
    std::string_view archetype;
    std::string_view weapon;
    std::string_view summary;
    std::string_view personality;
    std::uint32_t lacquer = 0;  // 0xRRGGBB: the main colour of the first palette
    std::uint32_t accent = 0;   // 0xRRGGBB: the glow of its talisman
};

// All 17 fighters, by rising character number.
std::span<const CastMember> Cast();

// The name in small letters, as the fighter's files have it.
std::string FileNameOf(const CastMember& member);

// Null for a reserved character number.
const CastMember* FindCastMember(int chara);

}  // namespace content
