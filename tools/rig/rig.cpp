/*
 * Runs the game's own WinMain in a second thread and lets it go one frame at a time. Each
 * presented frame ends in HoldFrame, which signals frameDone and waits for frameAllowed; RunFrame
 * does the reverse from the script's side. Until the first frame is presented, and after WinMain
 * returns, there is nothing to hand over, and a frame is just simulated time. Waiting, pressing
 * and random play are all built on RunFrame, so what they change is in place before the game moves
 * on.
 */
#include "tools/rig/rig.h"

#include <stdexcept>

#include "app/application.h"
#include "battle/battle.h"
#include "battle/battle_loader.h"
#include "battle/stage/stage_layout.h"
#include "gfx/brightness.h"
#include "status/game_status.h"
#include "tools/rig/keys.h"
#include "tools/rig/switches.h"

namespace rig {
namespace {

// Rounded down: 16,666 microseconds at 60 frames a second.
constexpr uint64_t kFrameUs = 1'000'000 / kFramesPerSecond;
// Frames that Press leaves after letting go, so that a second press of the same switch is seen as
// a new one.
constexpr int kReleaseFrames = 2;
constexpr BoardInputWord kAllSwitches = UINT32_MAX;
// The line's faults draw from a stream of their own, so that they do not follow the random player's moves.
constexpr uint32_t kLineSeedMix = 0x9E3779B9;

// The CPU's level in a duel is that of the middle of the story.
constexpr int kDuelLevelBonus = 4;

// A group of switches that a random player changes together, about once in `period` frames.
struct RandomHabit {
    uint16_t switches;
    unsigned period;
    bool tapped;  // Closed for one frame, rather than left as drawn.
};

// The order of the rows decides how the random numbers are used up, so changing it changes the
// moves that a seed gives.
constexpr RandomHabit kRandomHabits[] = {
    {button::kUp | button::kDown | button::kLeft | button::kRight, 5, false},
    {button::kA, 14, true},
    {button::kB, 18, true},
    {button::kC, 20, true},
    {button::kD, 50, true},
    {button::kA | button::kB | button::kC | button::kD, 40, false},
    {button::kStart, 500, true},
    {button::kCoin, 6000, true},
};

}  // namespace

// A battle whose match is given, rather than taken from the game status.
class Rig::DuelMode : public CMLBtl {
public:
    std::array<int, kPlayerCount> charas{};
    int stage = 0;

private:
    void Init() override {
        CGameStatus::GetEntryFlags() = {.joinBlocked = true};
        for (int side = 0; side < kPlayerCount; ++side) {
            PlayerStatus& player = CGameStatus::GetPlayer(side);
            // Two of the same character get colours 0 and 1, to be told apart.
            player.color = side == 1 && charas[0] == charas[1] ? 1 : 0;
            player.committed = true;
            CGameStatus::SetStoryMode(side, charas[side], /*keepPlan=*/false);
        }
        InitBattle(/*demo=*/false);
        MatchSetup& setup = GetMatchSetup();
        // Written after InitBattle, so that the given match has the last word, and before the
        // battle is loaded.
        setup.background = stage;
        setup.stageNumber = kDuelLevelBonus;
        for (MatchSide& side : setup.sides)
            side.cpu = true;
        ResetBattleCamera();
        LoadBattleSync(/*loadAi=*/true);
        SetScreenBrightness(kFullBrightness);
    }
};

Rig::Rig(const host::SimOptions& options)
    : host(options),
      application(std::make_unique<Application>()),
      duel(std::make_unique<DuelMode>()),
      frameDone(host.scheduler.MakeEvent()),
      frameAllowed(host.scheduler.MakeEvent()),
      random(options.seed),
      lineRandom(options.seed ^ kLineSeedMix) {
    // Set before the thread starts, so that the very first frame is already held.
    host.window.onPresent = [this] { HoldFrame(); };
    program = platform::StartThread([this] {
        application->WinMain();
        booting = false;
        // Set before the event, so that a RunFrame woken by it finds the program off. Without the
        // event it would wait for a frame that never comes.
        off = true;
        frameDone->Set();
    });
}

Rig::~Rig() {
    // Closing comes first, so that HoldFrame lets any later frame through; then the held frame is
    // released. The thread goes while the application, the events and the host it uses still
    // exist.
    host.window.closed = true;
    frameAllowed->Set();
    program.reset();
}

CMLGameMain& Rig::GameMain() {
    return application->GetGameMain();
}

// On the render thread, while the main thread waits for it.
void Rig::HoldFrame() {
    if (host.window.closed) return;
    booting = false;
    // Reset before frameDone is set: the other way round, the main thread could give its
    // permission in between, and the reset would wipe it out.
    frameAllowed->Reset();
    frameDone->Set();
    frameAllowed->Wait();
}

void Rig::RunFrame() {
    ++frame;
    if (booting || off) return host.scheduler.SleepUntil(host.scheduler.NowUs() + kFrameUs);
    // Cleared before the game is let go, or the end of the previous frame would pass for the end
    // of this one.
    frameDone->Reset();
    frameAllowed->Set();
    frameDone->Wait();
}

void Rig::Boot() {
    while (booting)
        RunFrame();
}

void Rig::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame();
}

// The condition is tested before the first frame and again after the last: a limit of 3 runs at
// most 3 frames and makes up to 4 tests, and 0 tests once without running any.
bool Rig::Until(const std::function<bool()>& done, int within) {
    for (int waited = 0; !done(); ++waited) {
        if (waited >= within) return false;
        RunFrame();
    }
    return true;
}

bool Rig::Until(std::string_view key, std::string_view value, int within) {
    return Until([&] { return Get(key) == value; }, within);
}

void Rig::Hold(std::string_view switches) {
    host.board.SetSwitches(ParseSwitches(switches), true);
}

void Rig::Release(std::string_view switches) {
    host.board.SetSwitches(ParseSwitches(switches), false);
}

void Rig::Press(std::string_view switches, int frames) {
    Hold(switches);
    Wait(frames);
    Release(switches);
    Wait(kReleaseFrames);
}

void Rig::PlayAtRandom(int frames) {
    for (int i = 0; i < frames; ++i) {
        for (int player = 0; player < kPlayerCount; ++player) {
            for (const RandomHabit& habit : kRandomHabits) {
                if (random() % habit.period != 0) continue;
                const BoardInputWord group = SwitchOf(player, habit.switches);
                // A group that is not tapped gets a fresh random subset; the rest of it is opened
                // below, so the new draw replaces the old.
                const BoardInputWord closed = habit.tapped ? group : group & random();
                host.board.SetSwitches(closed, true);
                host.board.SetSwitches(habit.tapped ? group : group & ~closed, false);
            }
        }
        RunFrame();
    }
    // Opens the switches that Hold had closed as well, not just those of the random play.
    host.board.SetSwitches(kAllSwitches, false);
}

void Rig::DamageLine(int percent) {
    if (percent < 0 || percent > 100) throw std::invalid_argument("a share of packets is 0 to 100 percent");
    host.board.chooseFault = [this, percent](protocol::Command) {
        // Draws run from 0 to 99: at 25 percent, 0 to 24 damage the packet; 0 percent never does
        // and 100 always does.
        if (static_cast<int>(lineRandom() % 100) >= percent) return host::LineFault::None;
        return host::NthLineFault(lineRandom());
    };
}

void Rig::Duel(int chara1, int chara2, int stage) {
    for (const int chara : {chara1, chara2}) {
        // Allowed are 0 to kFirstHiddenChara, and kSecondHiddenChara by itself. Arguments are
        // checked before anything is changed, so a bad one leaves the running game alone.
        if (chara < 0 || (chara > kFirstHiddenChara && chara != kSecondHiddenChara)) {
            throw std::invalid_argument("there is no fighter " + std::to_string(chara));
        }
    }
    if (stage < 0 || stage >= kStageLayoutCount)
        throw std::invalid_argument("there is no stage " + std::to_string(stage));
    Boot();
    if (off || GameMain().IsInTestMenu()) throw std::invalid_argument("the game is not running");

    GameMain().GetCurrent()->End();
    ResetBattleLoader();
    CGameStatus::ResetSession();
    CGameStatus::SetPlayMode(PlayMode::Versus);
    // Filled in before the mode is entered, because its Init reads them.
    duel->charas = {chara1, chara2};
    duel->stage = stage;
    GameMain().Enter(*duel, PlayMode::Versus);
    RunFrame();
}

std::string Rig::Get(std::string_view key) {
    return ReadKey(*this, key);
}

void Rig::Set(std::string_view key, int value) {
    WriteKey(*this, key, value);
}

host::Screenshot Rig::Shot() {
    Boot();
    RunFrame();
    // Asked after the frame, since the program may have ended during it.
    if (off) throw std::invalid_argument("the game is not running");
    return host.window.Capture();
}

}  // namespace rig
