// The one description of a fighter. Its acts, commands, programs, costs, boxes and CPU tables all come from it.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/cpu/cpu_profile.h"
#include "content/fighters/kit/body.h"
#include "control/command_content.h"
#include "effect/bullet_content.h"
#include "effect/particle_content.h"
#include "fighter/actions.h"
#include "fighter/move_content.h"
#include "fighter/sequence/pair_seq_content.h"
#include "hit/box_content.h"

namespace content {

struct Normal {
    Stroke stroke;
    Timing timing;
    Hit hit;
    float advance = 0;      // speed forward, from the end of the wind-up through the strike
    int specialWindow = 0;  // frames from the strike on in which a special may be entered, whether it hits or not
};
inline constexpr int kNormalCount = static_cast<int>(AttackAction::Throw);

// Which version of a move is being built.
struct Grade {
    int strength = 0;  // 0 with A, 1 with B, 2 with C and for supers
    int level = 0;     // with C, the power level less one; for a super, 1 while powered up
    bool isSuper = false;

    bool IsCharged() const { return strength == 2; }
    template <typename T>
    T Pick(T light, T medium, T charged) const {
        return strength == 0 ? light : strength == 1 ? medium : charged;
    }
    // The start-up and the damage of this version, from those of the A version. A super has had its flash to start in.
    int Startup(int base) const { return isSuper ? std::min(base, 6) : std::max(base + Pick(0, 3, -1), 3); }
    int Damage(int base) const { return base * (100 + (isSuper ? 20 * level : 15 * strength + 10 * level)) / 100; }
};

// The steps of a move. The final one is always marked as a last step.
using Script = std::vector<SeqStep>;

class Design;

// How a move is performed: one of the templates, or a fighter's own function.
struct Technique {
    CpuMoveRole role = CpuMoveRole::Strike;
    std::function<Script(Design&, Grade)> build;
};

// A button with the stick held, rather than after a motion.
struct Tap {
    CommandStick stick = CommandStick::Any;
    CommandButton button = CommandButton::B;
};

struct MoveInfo {
    std::string name;
    CommandMotion motion = CommandMotion::QuarterForward;
    std::string note;  // one sentence for the move list
    bool inAir = false;
    CommandCondition condition = CommandCondition::None;
    int limitGroup = kNoLimitGroup;  // 0 allows one of the fighter's limited shots at a time
    std::optional<int> program;      // for the programs that a character's hooks name
    std::optional<Tap> tap;          // in place of the motion; with this or a program the move has only its B version
    std::string after;               // the move that makes the condition hold
};

// One row of the command list.
struct MoveVersion {
    Grade grade;
    CommandRecord command;
    int program = 0;
    int firstAct = 0;
};

struct Move {
    MoveInfo info;
    CpuMoveRole role = CpuMoveRole::Strike;
    bool isSuper = false;
    int firstCommand = 0;
    std::vector<MoveVersion> versions;
};

// The group of the shots that limit group 0 counts.
inline constexpr int kLimitedShotGroup = 10;

class Design {
public:
    Design(int chara, const Body& fighterBody, CpuStyle style);

    // Five commands: with A, with B, and with C (which burns BG gauge) at each power level.
    void Special(const MoveInfo& info, const Technique& technique);
    // Two commands, with C: on a stock, and while powered up. The kit puts the flash and the close-up in front.
    void Super(const MoveInfo& info, const Technique& technique);

    Normal& NormalOf(AttackAction attack) { return normals.at(static_cast<std::size_t>(attack)); }

    // For techniques. Clips added here count as special attacks; `act` pins the number, or replaces a common act.
    int AddClip(Clip clip, std::optional<int> act = {});
    SeqStep Step(const Clip& clip, SeqEnd end = SeqEnd::ActEnd);
    // Moves the step's act to a number that the engine names, for a version whose clip is its own.
    void PinAct(SeqStep& step, int act);
    void AddProgram(int program, Script script);
    // Answers the projectile's local id; `globalId` pins it.
    int AddBullet(const BulletData& bullet, std::optional<int> globalId = {});
    int Scaled(int damage) const { return std::max(damage * body.power / 100, damage > 0 ? 1 : 0); }
    // Gives one of the rows of the normals the attributes that the engine pins to it for this fighter. The normals that
    // would take the row take a spare one with its former attributes, and a normal whose hit names the row takes it.
    void PinNormalRow(BoxType type, const BoxAttr& attr);
    // The row of a normal's hit.
    BoxType NormalRow(const Hit& hit) const;
    BoxAttr& ExtraBox(BoxType type) {
        return boxAttrs.high.at(static_cast<std::size_t>(type - BoxType::FirstCharaExtra));
    }

    int id;
    Body body;
    CpuStyle cpuStyle;
    std::array<Normal, kNormalCount> normals;
    std::vector<Move> moves;
    std::map<int, Clip> clips;  // by act
    std::vector<SeqStep> steps;
    std::vector<PairSeqStep> pairSteps;
    std::vector<ActHitInfo> commandThrows;
    std::map<int, BulletData> bullets;      // by local id
    std::map<int, ParticleData> particles;  // by local id
    CharaBoxAttrs boxAttrs;
    std::array<ProjectileLimit, 2> limits{{{kLimitedShotGroup, 1, ProjectileLimitMode::FewerThan}}};
    std::vector<MoveCostRecord> hookCosts;  // the first cost records, for a hook that reads them by position
    std::string trait;                      // what sets the fighter apart, for the move list

private:
    Move& BeginMove(const MoveInfo& info, CpuMoveRole role, bool isSuper);
    void AddVersion(Move& move, Grade grade, CommandRecord command, Script script);
    BoxType SpecialBoxType(const Hit& hit);
    void ForbidTalis(const Script& script);

    int nextAct_;
    std::optional<BoxType> movedRow_;  // the pinned row whose normals take the spare one
    int commandCount_ = 0;
};

}  // namespace content
