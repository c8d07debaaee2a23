// The final boss's companion: a slot object that projectile ids command, instead of making projectiles.
#include <cmath>

#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "effect/bullet/bullet_tools.h"
#include "effect/bullet/creation_table.h"

namespace {

// Global projectile ids; the flying act of each record is the companion's act. Any other id is an attack.
constexpr int kIdle = 2974;
constexpr int kVanish = 2975;
constexpr int kAppear = 2976;
constexpr int kTurn = 2977;
constexpr int kAttackAtPoint = 2980;
constexpr int kHide = 2981;

constexpr float kHomeDistance = 120.0f;  // behind the owner
constexpr float kLeashLength = 400.0f;
constexpr float kEdgeMargin = 24.0f;
constexpr int kStepsForward = 50;
constexpr int kStepsBack = 100;
constexpr float kCommandSpeed = 38.0f;  // until the act's next key stops it

enum class Mode { Idle, Turning, Attacking, Vanishing, Appearing, LeavingForPoint, ArrivingAtPoint, Hidden, Dismissed };

// The state that one command leaves for later updates. It lives in the companion's own work area
// and is valid only while UpdateCompanion drives the slot.
struct CompanionWork {
    Mode mode = Mode::Idle;
    int nextCommand = kNoBullet;
    float pointX = 0.0f;
    // Kept as an act and not as an id, because ArrivingAtPoint plays it directly without going
    // through Command.
    int pointAct = kNoAct;
};

CompanionWork& WorkOf(CTcb& companion) {
    return companion.effect.work.As<CompanionWork>();
}

int GetCommandAct(int id) {
    return GetBulletTable()[id].acts.flying;
}

bool IsAtEdge(const CTcb& companion) {
    return IsAtScreenEdge(companion.x, kEdgeMargin);
}

bool HasOpponentBehind(const CTcb& companion) {
    return companion.Forward(companion.ownerFighter->Opponent().body->x - companion.x) < 0.0f;
}

// Walks one unit at a time and stops as soon as the companion is clear of the edge margin, so it
// does nothing when the companion is already clear.
void StepOffEdge(CTcb& companion, float direction, int steps) {
    for (; steps > 0 && IsAtEdge(companion); --steps) {
        companion.x += direction;
    }
}

void MoveTo(CTcb& companion, float x) {
    const CTcb& body = *companion.ownerFighter->body;
    companion.x = x;
    if (IsAtEdge(companion)) {
        // A place at the edge is given up altogether, and the search starts again from the owner.
        // If 50 steps forward are not enough, the 100 steps back begin there and reach up to 50
        // units behind the owner.
        companion.x = body.x;
        StepOffEdge(companion, body.Forward(1.0f), kStepsForward);
        StepOffEdge(companion, body.Forward(-1.0f), kStepsBack);
    }
    if (HasOpponentBehind(companion)) companion.TurnAround();
}

void UpdateCompanion(CTcb& companion);

void Play(CTcb& companion, int id, Mode mode) {
    PlayNow(companion, GetCommandAct(id));
    WorkOf(companion).mode = mode;
}

// An attack from too far away, or from the edge of the screen, waits until the companion has come home.
void Attack(CTcb& companion, int id) {
    // With the owner at 300 and the companion at 750, the gap of 450 is over the leash, so it
    // vanishes first. A gap of exactly 400 still attacks on the spot.
    const bool astray = std::abs(companion.x - companion.ownerFighter->body->x) > kLeashLength || IsAtEdge(companion);
    Play(companion, astray ? kVanish : id, astray ? Mode::Vanishing : Mode::Attacking);
    // Play leaves nextCommand alone, so a direct attack has to clear an id that was waiting from
    // before.
    WorkOf(companion).nextCommand = astray ? id : kNoBullet;
}

void Command(CTcb& companion, int id, const CTcb& source) {
    CompanionWork& work = WorkOf(companion);
    switch (id) {
        case kIdle:
            Play(companion, id, Mode::Idle);
            work.nextCommand = kNoBullet;
            break;
        case kVanish: Play(companion, id, Mode::Vanishing); break;
        case kAppear: Play(companion, id, Mode::Appearing); break;
        case kTurn: Play(companion, id, Mode::Turning); break;
        case kAttackAtPoint:
            Play(companion, kVanish, Mode::LeavingForPoint);
            // Taken when the command comes, so the point stays put if the source moves while the
            // vanishing act plays.
            work.pointX = std::trunc(EventPointOf(source).x);
            work.pointAct = GetCommandAct(id);
            break;
        case kHide:
            Play(companion, id, Mode::Hidden);
            companion.flags.Set(TcbFlag::FixedStep);
            break;
        default: Attack(companion, id); break;
    }
    // Shared by every command: whatever drove the slot before, UpdateCompanion takes over from
    // here.
    companion.flags.Clear(TcbFlag::Inactive);
    companion.SetVx(kCommandSpeed);
    companion.drawFlags.Set(DrawFlag::Backmost);
    companion.callback = UpdateCompanion;
}

void Command(CTcb& companion, int id) {
    Command(companion, id, *companion.ownerFighter->body);
}

void AppearBehindOwner(CTcb& companion) {
    const CTcb& body = *companion.ownerFighter->body;
    // With the owner at 500 and facing right, home is 380, unless that is at the edge of the
    // screen and MoveTo picks another place.
    MoveTo(companion, body.x - body.Forward(kHomeDistance));
    Command(companion, kAppear);
}

void ReturnToIdle(CTcb& companion) {
    AppearBehindOwner(companion);
    WorkOf(companion).nextCommand = kIdle;
}

// The hiding act plays out first, then the empty act holds until the owner is back in a basic
// action.
void UpdateHidden(CTcb& companion) {
    if (companion.act != BodyAct::kEmpty) {
        if (companion.actEnded) PlayNow(companion, BodyAct::kEmpty);
    } else if (companion.ownerFighter->CurrentAction().IsBasic()) {
        companion.flags.Clear(TcbFlag::FixedStep);
        ReturnToIdle(companion);
    }
}

// Links acts into chains. A distant attack runs Vanishing, Appearing, then the id in nextCommand;
// an attack at a point runs LeavingForPoint, ArrivingAtPoint, Attacking. Turning, Attacking and
// Dismissed end in idle.
void OnActEnded(CTcb& companion, CompanionWork& work) {
    switch (work.mode) {
        case Mode::Vanishing: AppearBehindOwner(companion); break;
        case Mode::Appearing:
            if (work.nextCommand != kNoBullet) Command(companion, work.nextCommand);
            break;
        case Mode::LeavingForPoint:
            MoveTo(companion, work.pointX);
            Play(companion, kAppear, Mode::ArrivingAtPoint);
            break;
        case Mode::ArrivingAtPoint:
            PlayNow(companion, std::exchange(work.pointAct, kNoAct));
            work.mode = Mode::Attacking;
            break;
        default: Command(companion, kIdle); break;
    }
}

void UpdateCompanion(CTcb& companion) {
    CompanionWork& work = WorkOf(companion);
    if (!IsRoundFight()) {
        if (work.mode == Mode::Idle) return;
        work.mode = Mode::Dismissed;
        // Outside a fight the current act may finish, but without an owning slot the companion
        // goes idle at once.
        if (companion.actEnded || GetOwningSlot(companion) == nullptr) Command(companion, kIdle);
    } else if (work.mode == Mode::Idle) {
        if (!HasOpponentBehind(companion)) return;
        // The Turning mode keeps this branch from running again before the act has ended.
        Command(companion, kTurn);
        companion.TurnAround();
    } else if (work.mode == Mode::Hidden) {
        UpdateHidden(companion);
    } else if (companion.actEnded || work.mode == Mode::Dismissed) {
        OnActEnded(companion, work);
    }
}

}  // namespace

CBullet* CommandCompanion(CBulletMgr& manager, int id, CTcb& source) {
    CTcb* companion = manager.owner->GetSlotObject(SlotObject::kCompanion);
    if (companion == nullptr) return nullptr;
    // Fresh work only on takeover; a companion already under command keeps its state.
    if (companion->callback != UpdateCompanion) companion->effect.work.Start(CompanionWork{});
    Command(*companion, id, source);
    return nullptr;
}

void CompanionFollowCallback(CTcb& companion) {
    if (!IsRoundFight() || companion.ownerFighter == nullptr) return;
    companion.effect.work.Start(CompanionWork{});
    // Also ends this callback's part, since Command installs UpdateCompanion.
    ReturnToIdle(companion);
}

bool IsCompanionIdle(CTcb& companion) {
    return companion.callback == UpdateCompanion && WorkOf(companion).mode == Mode::Idle;
}
