/*
 * Gives scripts the game's state by name, through tables that pair a key with plain functions to
 * read it and, for some, to write it. ReadKey tries the cabinet table on the whole name, then the
 * two per-side tables on the name without its last digit; WriteKey looks in the per-side tables
 * alone. Values leave as text, so a script can compare them as strings. Nothing here locks, so
 * calls belong between frames, while the game stands still. ShowKeys walks the same tables, so a
 * new row reaches the JSON without further work.
 */
#include "tools/rig/keys.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "base/math.h"
#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "fighter/fighter.h"
#include "gfx/game_graphics.h"
#include "mode/game_main.h"
#include "mode/name_entry/name_entry.h"
#include "snd/cue_names.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"
#include "tools/rig/rig.h"

namespace rig {
namespace {

using std::to_string;

constexpr const char* kNone = "none";

// The order of the tests matters: the current mode is asked for only once the program runs and is
// out of the test menu. Callers cast GetCurrent() to the mode's own class on the strength of this
// answer.
bool IsPlaying(Rig& rig, ModeId mode) {
    return !rig.IsBooting() && !rig.IsOff() && !rig.GameMain().IsInTestMenu() &&
           rig.GameMain().GetCurrent()->GetId() == mode;
}

// Must hold before GetFighter is called. It asks whether a battle is loaded, not which mode runs,
// so a caller that cares about the mode checks that as well.
bool HasFighters(Rig& rig) {
    return !rig.IsOff() && IsBattleLoaded();
}

std::string ModeName(Rig& rig) {
    if (rig.IsBooting()) return "boot";
    if (rig.IsOff()) return "off";
    if (rig.GameMain().IsInTestMenu()) return "test";
    // Indexed by ModeId, so the order must follow that enum. The empty strings hold places:
    // without the first, "battle" would no longer stand at 1.
    constexpr const char* kNames[] = {"",       "battle", "select",   "title",      "cutscene", "",
                                      "winner", "ending", "continue", "challenger", "staffroll"};
    return kNames[ToIndex(rig.GameMain().GetCurrent()->GetId())];
}

std::string AttractName(Rig& rig) {
    if (!IsPlaying(rig, ModeId::Title)) return kNone;
    // Indexed by the title's shown state, and must keep to the order of that enum.
    constexpr const char* kNames[] = {"logo",     "intro1", "intro2",   "movie",    "opening", "start",
                                      "ranking1", "demo",   "ranking2", "ranking3", "ranking4"};
    return kNames[ToIndex(static_cast<CMLTitle*>(rig.GameMain().GetCurrent())->GetShownState())];
}

// The second that the continue screen shows, or what has become of its offer.
std::string ContinueName(Rig& rig) {
    if (!IsPlaying(rig, ModeId::GameOver)) return kNone;
    const auto& screen = *static_cast<CMLGameOver*>(rig.GameMain().GetCurrent());
    // Whole seconds, rounded down: at 60 frames a second, 125 frames left read as "2" and 59 as
    // "0".
    if (screen.GetLook() == GameOverLook::Countdown) return to_string(screen.GetCountdown() / kFramesPerSecond);
    return screen.GetLook() == GameOverLook::Continued ? "taken" : "over";
}

std::string PlayersName(Rig&) {
    constexpr const char* kNames[] = {kNone, "1p", "2p", "both"};
    return kNames[ToIndex(CGameStatus::GetPlayMode())];
}

std::string PhaseName(Rig& rig) {
    const bool inBattle = IsPlaying(rig, ModeId::Battle);
    // Loading is answered before the fighters are asked about, since they may not be there yet.
    if (inBattle && static_cast<CMLBtl*>(rig.GameMain().GetCurrent())->IsLoading()) return "loading";
    // The title counts as well as the battle mode, so a battle loaded under it has a phase too.
    if (!(inBattle || IsPlaying(rig, ModeId::Title)) || !HasFighters(rig)) return kNone;
    const RoundPhase phase = GetRoundState().current;
    // Named before the comparison with Fight below, which would otherwise call it "intro" or
    // "finish".
    if (phase == RoundPhase::BattleOver) return "done";
    if (phase == RoundPhase::Fight) return "fight";
    return phase < RoundPhase::Fight ? "intro" : "finish";
}

std::string BgmId(Rig& rig) {
    const host::CueEvent* music = rig.Host().audio.Music();
    if (music == nullptr) return kNone;
    // Listed once, on the first call that finds music playing. The key is the cue's place in this
    // list, counted from 0; a cue that is not in it reads as the list's length.
    static const std::vector<std::string> names = ListBgmNames();
    return to_string(std::ranges::find(names, music->cue) - names.begin());
}

// FNV-1a, a word at a time.
class Hash {
public:
    void Add(uint32_t word) { value = (value ^ word) * 1099511628211u; }
    void Add(int number) { Add(static_cast<uint32_t>(number)); }
    // Takes the float's bits rather than its value, so the smallest shift counts, and 0.0 differs
    // from -0.0.
    void Add(float number) { Add(std::bit_cast<uint32_t>(number)); }

    // Adds from left to right. The order is part of the result: 1 then 2 gives another hash than 2
    // then 1.
    template <typename... Values>
    void AddAll(Values... values) {
        (Add(values), ...);
    }

    uint64_t value = 14695981039346656037u;
};

// Sums up the last frame's quads and draw commands and, when a battle is loaded, both fighters'
// gauges, positions and actions. Two runs that agree on it at the same frame very likely agree on
// all of these. Adding or reordering a field changes the hashes that scripts may have written
// down.
std::string StateHash(Rig& rig) {
    Hash hash;
    const platform::Frame frame = rig.Host().window.LastFrame();
    for (const platform::ScreenVertex& vertex : frame.quadVertices)
        hash.AddAll(vertex.x, vertex.y, vertex.color, vertex.u, vertex.v);
    for (const platform::DrawCommand& command : frame.commands)
        hash.AddAll(command.quadCount, ToIndex(command.state.blend));
    for (int side = 0; side < kPlayerCount && HasFighters(rig); ++side) {
        const CFighter& fighter = GetFighter(side);
        hash.AddAll(fighter.life, fighter.gauge.stock, fighter.gauge.power, fighter.gauge.bg, fighter.GetActionId());
        hash.AddAll(fighter.body->x, fighter.body->y, fighter.body->act, fighter.body->frame);
    }
    // The letter makes ShowKeys quote the value. As a bare JSON number, a hash above 2^53 would
    // lose digits in readers that keep numbers as doubles.
    return "h" + to_string(hash.value);
}

std::string ActionName(const CFighter& fighter) {
    constexpr const char* kCategories[] = {"basic.", "attack.", "reaction."};
    const Action action = fighter.CurrentAction();
    // None has no entry in the table, so it is tested before the lookup. The second category with
    // id 12 reads "attack.12".
    return action.category == ActionCategory::None ? kNone
                                                   : kCategories[ToIndex(action.category)] + to_string(action.id);
}

const PlayerStatus& MainPlayer() {
    return CGameStatus::GetPlayer(CGameStatus::GetMainSide());
}

// A plain function pointer is enough because the lambdas in the table capture nothing, which also
// lets the table be constexpr.
struct CabinetKey {
    const char* name;
    std::string (*read)(Rig&);
};

// These are matched first and whole, so a name here must not equal a per-side key with its digit,
// such as "life1", which it would hide.
constexpr CabinetKey kCabinetKeys[] = {
    {"frame", [](Rig& rig) { return to_string(rig.Frame()); }},
    {"mode", ModeName},
    {"attract", AttractName},
    {"players", PlayersName},
    {"offer", ContinueName},
    {"phase", PhaseName},
    {"stage", [](Rig&) { return to_string(GetMatchSetup().background); }},
    {"story", [](Rig&) { return to_string(CGameStatus::GetStage()); }},
    {"scene", [](Rig&) { return to_string(ToIndex(MainPlayer().scene)); }},
    {"time", [](Rig& rig) { return HasFighters(rig) ? to_string(GetRoundTimeCount()) : kNone; }},
    {"bgm", BgmId},
    {"asserts", [](Rig& rig) { return to_string(rig.Host().CountLogLines("_ASSERT : ")); }},
    {"traces", [](Rig& rig) { return to_string(rig.Host().log.size()); }},
    {"refused", [](Rig&) { return to_string(GetGraphics().RefusedCount()); }},
    {"hash", StateHash},
};

struct PlayerKey {
    const char* name;
    // Wide enough for the differing integer types of the rows, which are converted on return.
    int64_t (*read)(Rig&, int side);
    // Null marks a key that can only be read; rows that leave it out get that.
    void (*write)(int side, int value) = nullptr;
};

constexpr PlayerKey kPlayerKeys[] = {
    {"credits", [](Rig&, int side) -> int64_t { return GetCreditCount(side); }},
    {"chara",
     [](Rig& rig, int side) -> int64_t {
         // In a battle the fighter itself is asked; otherwise the answer is the character in the
         // player's status.
         return HasFighters(rig) ? GetFighter(side).character : CGameStatus::GetPlayer(side).chara;
     }},
    {"score", [](Rig&, int side) -> int64_t { return CGameStatus::GetPlayer(side).score; },
     [](int side, int value) { CGameStatus::GetPlayer(side).score = std::max(value, 0); }},
    {"naming", [](Rig&, int side) -> int64_t { return GetNameEntry().IsOpen(side); }},
    {"wins", [](Rig&, int side) -> int64_t { return GetRoundRecord(side).wins; }},
    {"combo", [](Rig&, int side) -> int64_t { return GetRoundRecord(side).comboCount; }},
};

// These read "none" outside a battle.
struct FighterKey {
    const char* name;
    std::string (*read)(const CFighter&);
    void (*write)(CFighter&, int);
};

// Gauges and life are clamped rather than refused: with a maxLife of 1000, setting life1 to 5000
// leaves 1000, and -5 leaves 0. The position x is taken as given. The cpu key writes the fighter
// and the match setup together, so that the two agree, and takes any value but 0 as 1.
constexpr FighterKey kFighterKeys[] = {
    {"life", [](const CFighter& f) { return to_string(f.life); },
     [](CFighter& f, int value) { f.life = std::clamp(value, 0, f.maxLife); }},
    {"stock", [](const CFighter& f) { return to_string(f.gauge.stock); },
     [](CFighter& f, int value) { f.gauge.stock = std::clamp(value, 0, kStockGaugeFull); }},
    {"power", [](const CFighter& f) { return to_string(f.gauge.power); },
     [](CFighter& f, int value) { f.gauge.power = std::clamp(value, 0, kPowerGaugeFull); }},
    {"bg", [](const CFighter& f) { return to_string(f.gauge.bg); },
     [](CFighter& f, int value) { f.gauge.bg = std::clamp(value, 0, kBgGaugeFull); }},
    {"x", [](const CFighter& f) { return to_string(ToInt(f.body->x)); },
     [](CFighter& f, int value) { f.body->x = static_cast<float>(value); }},
    {"y", [](const CFighter& f) { return to_string(ToInt(f.body->y)); }, nullptr},
    {"action", ActionName, nullptr},
    {"act", [](const CFighter& f) { return to_string(f.body->act); }, nullptr},
    {"cpu", [](const CFighter& f) { return to_string(f.isCpu ? 1 : 0); },
     [](CFighter& f, int value) { f.isCpu = GetMatchSetup().sides[f.side].cpu = value != 0; }},
};

// The row of that name in a table of per-side keys.
template <typename Key>
struct SideKey {
    // Points into the constexpr table, so it stays valid; null when no row has the name.
    const Key* key = nullptr;
    int side = 0;
};

// Splits the digit off the name: "life2" gives the row "life" and side 1, since '2' - '1' is 1.
template <typename Key, size_t Count>
SideKey<Key> FindSideKey(const Key (&table)[Count], std::string_view name) {
    // Also turns away an empty name, for which size() - 1 below would wrap around.
    if (!name.ends_with('1') && !name.ends_with('2')) return {};
    for (const Key& key : table) {
        if (name.substr(0, name.size() - 1) == key.name) return {&key, name.back() - '1'};
    }
    return {};
}

}  // namespace

std::string ReadKey(Rig& rig, std::string_view name) {
    for (const CabinetKey& key : kCabinetKeys) {
        if (name == key.name) return key.read(rig);
    }
    if (const auto [key, side] = FindSideKey(kPlayerKeys, name); key != nullptr) return to_string(key->read(rig, side));
    // A known fighter key without a battle is an answer, "none", while an unknown name throws. A
    // script can thus wait for a battle, yet a misspelt key still stops it.
    if (const auto [key, side] = FindSideKey(kFighterKeys, name); key != nullptr)
        return HasFighters(rig) ? key->read(GetFighter(side)) : kNone;
    throw std::invalid_argument("there is no key '" + std::string(name) + "'");
}

void WriteKey(Rig& rig, std::string_view name, int value) {
    // A player key without a writer, such as "wins1", falls through to the fighter table, is not
    // found there and ends in the same "cannot be set" as an unknown name.
    if (const auto [key, side] = FindSideKey(kPlayerKeys, name); key != nullptr && key->write != nullptr)
        return key->write(side, value);
    const auto [key, side] = FindSideKey(kFighterKeys, name);
    if (key == nullptr || key->write == nullptr)
        throw std::invalid_argument("'" + std::string(name) + "' cannot be set");
    // Asked only after the name has proved writable, so that the message gives the true reason.
    if (!HasFighters(rig)) throw std::invalid_argument("'" + std::string(name) + "' can be set only in a battle");
    key->write(GetFighter(side), value);
}

std::string ShowKeys(Rig& rig) {
    std::string json;
    const auto add = [&](const std::string& name) {
        const std::string value = ReadKey(rig, name);
        // A value of digits and minus signs goes out as a bare number, anything else as a string:
        // -12 stays bare, none becomes "none". Nothing is escaped, so a value must not contain a
        // quote or a backslash.
        const char* quote = value.find_first_not_of("-0123456789") == std::string::npos ? "" : "\"";
        // The first key opens the object and later ones start with a comma, so the closing brace
        // below relies on at least one key.
        json.append(json.empty() ? "{\"" : ",\"").append(name).append("\":").append(quote).append(value).append(quote);
    };
    for (const CabinetKey& key : kCabinetKeys)
        add(key.name);
    for (const char side : {'1', '2'}) {
        for (const PlayerKey& key : kPlayerKeys)
            add(std::string(key.name) + side);
        for (const FighterKey& key : kFighterKeys)
            add(std::string(key.name) + side);
    }
    return json + '}';
}

}  // namespace rig
