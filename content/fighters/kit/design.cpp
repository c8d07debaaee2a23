/*
 * Turns a fighter's moves into tables: clips by act number, sequence steps, commands, projectiles
 * and box attributes. Special and Super begin a move and ask its technique for one script per
 * grade; the technique adds clips through AddClip, then AddVersion records the command and hands
 * the script to AddProgram. A running count of commands supplies the default program numbers, so
 * the order in which moves are added decides their numbering. Box rows for specials are claimed as
 * clips come in.
 */
#include "content/fighters/kit/design.h"

#include <stdexcept>

#include "battle/camera/close_up.h"
#include "content/fighters/cast.h"
#include "content/fighters/kit/normals.h"
#include "effect/effect_ids.h"

namespace content {
namespace {

constexpr int kFirstFreeAct = 1000;  // clear of every act that the engine names
constexpr int kPowerLevels = 3;
// Above the highest motion priority, 30, so a super beats a special that the same input completes.
constexpr std::uint8_t kSuperPriority = 100;
constexpr int kLongestSuperFreeze = 96;
constexpr int kZoomReturn = 8;  // the action resumes while the camera is still drawing back

// When one input completes two motions, the one that contains the other must win.
std::uint8_t PriorityOf(CommandMotion motion) {
    switch (motion) {
        case CommandMotion::QuarterForward:
        case CommandMotion::QuarterBack: return 10;
        case CommandMotion::DownDown: return 5;
        case CommandMotion::ZigzagForward:
        case CommandMotion::ZigzagBack: return 30;
        default: return 20;
    }
}

// A tap move is ranked by info.motion as well, which gives 10 unless the motion is set, since the
// default is QuarterForward.
CommandRecord CommandFor(const MoveInfo& info, CommandButton button, int flags) {
    return {
        PriorityOf(info.motion),
        info.tap ? StickCommand(info.tap->stick, info.tap->button) : MotionCommand(info.motion, button),
        info.condition,
        info.inAir ? InputCondition::Air : InputCondition::Ground,
        static_cast<std::uint16_t>(flags | CommandFlag::kSuperCancel | (info.inAir ? CommandFlag::kSecondFacing : 0)),
        static_cast<std::int16_t>(info.limitGroup)};
}

// A character's close-up acts serve its supers in turn.
SpecialZoomRow ZoomRowFor(int chara, int turn) {
    std::vector<SpecialZoomRow> rows;
    std::ranges::copy_if(GetSpecialZoomRows(), std::back_inserter(rows),
                         [&](const SpecialZoomRow& row) { return row.chara == chara; });
    // Wraps round: with two rows, supers 0, 1 and 2 take rows 0, 1 and 0. The character needs at
    // least one row.
    return rows.at(static_cast<std::size_t>(turn) % rows.size());
}

// The world stops while the fighter gathers itself and then blazes up.
Clip SuperFlash(const Body& body, int ticks) {
    constexpr int kBeat = 4;
    const Pose gathered = Blown({legs::kDipped, trunk::kGather}, {0.3F, 0.2F});
    const Pose blazing{legs::kWide, trunk::kExult};
    const Vec chest = Solve(gathered, body.build).chest({10, 34});
    Clip clip;
    clip.Add({3, Blend(body.Stance(), gathered, 0.6F)})
        .Stopping()
        .Playing(Sfx::SuperFlash)
        .Effect(EffectId::kSuperFlash, chest);
    clip.Add({ticks / 4, gathered}).Saying(Cry::Super).Particles(CommonParticle::kGatherLight, chest);
    clip.Add({2, Blend(gathered, blazing, 0.6F)}).Effect(EffectId::kAwakening);
    // Only whole beats are added, so the clip can end up to 3 ticks early: for 96 ticks the
    // opening takes 3 + 24 + 2 = 29, and 16 beats bring it to 93.
    for (int beat = 0; clip.Ticks() + kBeat <= ticks; ++beat) {
        const int phase = beat % kGlyphPhases;
        Frame& frame = clip.Add({kBeat, Blown(blazing, {-0.6F, 1.3F}, static_cast<float>(phase) / kGlyphPhases)});
        frame.Showing({Glyph::Seal, {2.6F, 2.6F}, {0, chest.y + 20}, static_cast<float>(beat) * 4, 0.8F, 0, true});
        frame.Showing({Glyph::Halo, {4, 4}, {0, chest.y}, 0, 0.7F, 0, true});
        if (beat % 6 == 0) frame.Particles(CommonParticle::kEmbers, {0, 60});
    }
    for (Frame& frame : clip.frames)
        frame.Invincible().With({KeyFlag::Freeze, KeyFlag::Darken, KeyFlag::NoGravity});
    return clip;
}

// Calls out the move on its first frame, and marks the version that burns gauge with a flash.
void Announce(Clip& clip, int moveNumber, Grade grade) {
    constexpr int kSpecialCries = 4;
    Frame& first = clip.frames.front();
    // A sound or event that the technique has already put on the frame is kept. The cries repeat
    // after four, so move number 4 says Special1 again.
    if (first.key.sound == 0) {
        first.Saying(static_cast<Cry>(static_cast<int>(Cry::Special1) + moveNumber % kSpecialCries));
    }
    if (grade.IsCharged() && first.key.frameEvent == kNoFrameEvent) first.Effect(EffectId::kSpecialFlash, {0, 160});
}

}  // namespace

Design::Design(int chara, const Body& fighterBody, CpuStyle style)
    : id(chara), body(fighterBody), cpuStyle(style), normals(StandardNormals(fighterBody)), nextAct_(kFirstFreeAct) {
    // Two essences are enough to fill the normal rows, since NormalBoxType tells only Blade from
    // the rest.
    for (int impact = 0; impact < kImpactCount; ++impact) {
        for (const Essence essence : {Essence::Blunt, Essence::Blade}) {
            const Hit hit{.impact = static_cast<Impact>(impact), .essence = essence};
            boxAttrs.low.at(static_cast<std::size_t>(NormalBoxType(hit) - BoxType::FirstCharaAttack)) =
                AttributesOf(hit);
        }
    }
}

void Design::Special(const MoveInfo& info, const Technique& technique) {
    const int number = static_cast<int>(moves.size());
    // This reference points into the moves vector, so a technique must not begin another move
    // while it builds: growth could leave the reference dangling.
    Move& move = BeginMove(info, technique.role, false);
    const auto add = [&](Grade grade, CommandButton button, int flags) {
        const Script script = technique.build(*this, grade);
        Announce(clips.at(script.front().act), number, grade);
        AddVersion(move, grade, CommandFor(info, button, flags), script);
    };
    if (info.tap || info.program) {
        add({1}, CommandButton::B, CommandFlag::kClassSpecial);
        return;
    }
    add({0}, CommandButton::A, CommandFlag::kClassSpecial);
    add({1}, CommandButton::B, CommandFlag::kClassSpecial);
    // The final boss is always at the highest level.
    for (int level = id == kVortan ? kPowerLevels - 1 : 0; level < kPowerLevels; ++level) {
        // The shift binds before the ors, so level 2 adds kPowerLevel1 << 2 to the two class
        // flags. A fighter that starts at the top level gets this command once, and three commands
        // in all.
        add({2, level}, CommandButton::C,
            CommandFlag::kClassLevelled | CommandFlag::kLevelled | CommandFlag::kPowerLevel1 << level);
    }
}

void Design::Super(const MoveInfo& info, const Technique& technique) {
    // Counted before BeginMove appends this super, so the first one is number 0.
    const int number = static_cast<int>(std::ranges::count_if(moves, &Move::isSuper));
    Move& move = BeginMove(info, technique.role, true);
    for (int level = 0; level < 2; ++level) {
        const SpecialZoomRow zoom = ZoomRowFor(id, number);
        // Both levels pin the same act, so the second pass replaces the flash with an equal one. A
        // zoom that ends at 80 gives 72 ticks; one that ends at 120 is held to 96.
        const int flash = AddClip(SuperFlash(body, std::min(zoom.end - kZoomReturn, kLongestSuperFreeze)), zoom.act);
        Script script = technique.build(*this, {2, level, true});
        // The flash must go in before the next steps: ForbidTalis has to reach its frames, and
        // AddVersion takes the front step as the version's first act.
        script.insert(script.begin(), {.act = static_cast<std::int16_t>(flash)});
        ForbidTalis(script);
        CommandRecord command =
            CommandFor(info, CommandButton::C, CommandFlag::kClassSuper | (level > 0 ? CommandFlag::kPoweredUp : 0));
        // The powered-up version gets 101, so it is preferred to the stock version when both
        // match.
        command.priority = static_cast<std::uint8_t>(kSuperPriority + level);
        AddVersion(move, {2, level, true}, command, script);
    }
}

// A super is seen through to its end: no TALIS dash or counter cuts it short.
void Design::ForbidTalis(const Script& script) {
    for (const SeqStep& step : script) {
        for (const std::int16_t act : {step.act, step.hitAct, step.resultAct, step.wallAct}) {
            // Acts without a clip in this design are passed over. The mark sits on the clip
            // itself, so another move that uses the same act is barred from TALIS there too.
            const auto clip = clips.find(act);
            if (clip == clips.end()) continue;
            for (Frame& frame : clip->second.frames)
                frame.NoTalis();
        }
    }
}

Move& Design::BeginMove(const MoveInfo& info, CpuMoveRole role, bool isSuper) {
    return moves.emplace_back(Move{info, role, isSuper, commandCount_, {}});
}

void Design::AddVersion(Move& move, Grade grade, CommandRecord command, Script script) {
    const int program = move.info.program.value_or(commandCount_);
    // The first act is read before the script is moved away. The script needs at least one step.
    move.versions.push_back({grade, command, program, script.front().act});
    AddProgram(program, std::move(script));
    ++commandCount_;
}

void Design::AddProgram(int program, Script script) {
    // The number is stored in one byte, so it must stay within 0 to 255.
    script.front().program = static_cast<std::uint8_t>(program);
    script.back().flags.last = true;
    steps.insert(steps.end(), script.begin(), script.end());
}

int Design::AddClip(Clip clip, std::optional<int> act) {
    for (Frame& frame : clip.frames) {
        // Damage is scaled here, once, as the clip is stored; adding a stored clip again would
        // scale it twice. With a power of 110, 15 becomes 16, and a hit that deals anything keeps
        // at least 1.
        frame.key.damageToOpponent = static_cast<std::uint8_t>(Scaled(frame.key.damageToOpponent));
        if (!frame.hit) continue;
        frame.hit->damage = Scaled(frame.hit->damage);
        if (!frame.hit->type) frame.hit->type = SpecialBoxType(*frame.hit);
        frame.With(KeyFlag::GuardDamage);
    }
    // A pinned number leaves nextAct_ alone, and a clip already stored under it is replaced.
    const int number = act ? *act : nextAct_++;
    clips[number] = std::move(clip);
    return number;
}

SeqStep Design::Step(const Clip& clip, SeqEnd end) {
    return {.end = end, .act = static_cast<std::int16_t>(AddClip(clip))};
}

void Design::PinAct(SeqStep& step, int act) {
    const auto current = clips.find(step.act);
    // Fails if the step's clip has already moved away or the target number is taken. Only this
    // step is renumbered, so no other step may still name the old act.
    if (current == clips.end() || clips.contains(act)) throw std::logic_error("an act is pinned twice");
    clips[act] = std::move(current->second);
    clips.erase(current);
    step.act = static_cast<std::int16_t>(act);
}

int Design::AddBullet(const BulletData& bullet, std::optional<int> globalId) {
    // Free ids are taken from the end of the block, away from the pinned ones.
    int local = globalId ? *globalId - GetCharaBulletBase(id) : GetCharaBulletBlock(id).count - 1;
    constexpr int kPinnedAtEnd = 30;
    // In a block of 100 the search starts at 99 - 30 = 69 and goes down, so the last 30 ids are
    // never handed out unasked.
    if (!globalId) local -= kPinnedAtEnd;
    while (!globalId && bullets.contains(local))
        --local;
    bullets[local] = bullet;
    return local;
}

namespace {

// Projectiles have boxes of their own, so no normal takes the rows of this impact.
constexpr Hit kSpareNormal{.impact = Impact::Shot, .essence = Essence::Blunt};

}  // namespace

void Design::PinNormalRow(BoxType type, const BoxAttr& attr) {
    if (movedRow_) throw std::logic_error("a fighter has one spare row for its normals");
    const auto row = [this](BoxType of) -> BoxAttr& {
        return boxAttrs.low.at(static_cast<std::size_t>(of - BoxType::FirstCharaAttack));
    };
    // The former attributes must be copied out before the row is overwritten, or the normals that
    // used them would lose them.
    row(NormalBoxType(kSpareNormal)) = row(type);
    row(type) = attr;
    movedRow_ = type;
}

BoxType Design::NormalRow(const Hit& hit) const {
    // A hit that names its row skips the redirection, which is how a normal gets the pinned
    // attributes. For the others the answer changes once PinNormalRow has run, so rows should be
    // looked up after it.
    if (hit.type) return *hit.type;
    const BoxType row = NormalBoxType(hit);
    if (!movedRow_) return row;
    if (row == NormalBoxType(kSpareNormal)) throw std::logic_error("a normal takes the spare row");
    return row == *movedRow_ ? NormalBoxType(kSpareNormal) : row;
}

BoxType Design::SpecialBoxType(const Hit& hit) {
    const BoxAttr wanted = AttributesOf(hit);
    for (int row = BoxType::FirstCharaSpecial - BoxType::FirstCharaAttack; row < kCharaAttackBoxCount; ++row) {
        BoxAttr& attr = boxAttrs.low.at(static_cast<std::size_t>(row));
        // A row of kind None is free. It is claimed and then passes the comparison below at once,
        // so the rows fill from the front without gaps.
        if (attr.kind == BoxKind::None) attr = wanted;
        // The counter blow need not be compared: in the impact table, kind, level and blow
        // together belong to a single impact. Energy and Poison hits of one impact share a row, as
        // they sound the same.
        if (attr.hitLevel == wanted.hitLevel && attr.blow == wanted.blow && attr.kind == wanted.kind &&
            attr.hitSound == wanted.hitSound) {
            return BoxType::FirstCharaAttack + row;
        }
    }
    throw std::length_error("a fighter's specials have room for 16 pairs of impact and essence");
}

}  // namespace content
