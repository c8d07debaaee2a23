// The two fighter records: their set-up for a battle and for a round, and small queries.
#include "fighter/fighter.h"

#include <memory>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "base/math.h"
#include "battle/battle.h"
#include "battle/camera/camera.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/freeze.h"
#include "control/chara_param.h"
#include "fighter/chara_tables.h"
#include "status/game_status.h"

namespace {

constexpr int kBaseLife = 24000;

constexpr float kMarkerTopY = 96;
constexpr float kMarkerBottomY = 400;
constexpr float kMarkerGroundTolerance = 2;

std::array<CFighter, kSideCount> fighters;

void PlaceOnMark(CFighter& fighter) {
    CTcb& body = *fighter.body;
    body.SetFacingLeft(fighter.side == 1);
    body.SetPos(GetStartMarkX(fighter.side), 0);
}

// The newcomer introduces itself: a challenger, the player on the first stage, each new opponent after that.
bool TakesIntro(const CFighter& fighter) {
    const int stage = CGameStatus::GetStage();
    if (stage == kNoStage) return fighter.side == CGameStatus::GetEntryFlags().challengerSide;
    return fighter.isCpu != (stage == 0);
}

// PoseFinished starts out set for a side that has no intro to play. A fighter that already stands
// gets no new request.
void RequestOpeningAction(CFighter& fighter, RoundStart start) {
    const bool intro = start == RoundStart::WithIntro && TakesIntro(fighter);
    fighter.AssignFlag(StateFlag::PoseFinished, !intro);
    if (intro) {
        fighter.Request(BasicAction::Intro);
    } else if (!fighter.IsDoing(BasicAction::Stand)) {
        fighter.Request(BasicAction::Stand);
    }
}

void ForgetLastRound(CFighter& fighter) {
    fighter.holdingObject = nullptr;
    fighter.auraObject = nullptr;
    fighter.residentProjectile = nullptr;
    fighter.counterCharge = 0;
    fighter.ClearHistory();
    fighter.SetWatchedAct(kNoAct);
    // The combo this fighter has been suffering is counted in the other side's round record, the
    // same one that GetOpponentComboCount reads.
    EndCombo(OtherSide(fighter.side));
    fighter.body->SetBank(fighter.body->ownerSide);
    // The opening action may have left these behind.
    fighter.ClearFlag(StateFlag::Overheated, StateFlag::ProgramValueSet);
    if (fighter.chainRoute.simpleMode) fighter.chainRoute.Restart();
}

// Unlike being airborne, this stops even a forced turn in TurnToOpponent.
bool IsTurnForbidden(const CFighter& fighter) {
    return fighter.CurrentAction().IsSpecial() && fighter.TestFlag(StateFlag::SpecialFromAirAttack) &&
           !fighter.body->flags.Test(TcbFlag::MayTurnInSpecial);
}

// Whole units keep fractions out of the facing test: bodies at 100.2 and 100.4 both give 100, so
// TurnToOpponent sees a distance of 0 and leaves the facing alone.
int GetRoundedX(const CFighter& fighter) {
    return ToInt(fighter.body->x + 0.5f);
}

}  // namespace

CFighter& GetFighter(int side) {
    return fighters[side];
}

CFighter& CFighter::Opponent() const {
    return GetFighter(side == 0 ? 1 : 0);
}

// Rebuilding in place keeps the address, so references from GetFighter still reach this fighter.
// The calls on ai, commands and bullets must follow the rebuild, which would wipe their work.
// Until Setup runs, side is kNoSide and body is null.
void CFighter::Reset() {
    // The projectile pool cannot be assigned, so the record is built afresh in its place.
    bullets.Release();
    std::destroy_at(this);
    std::construct_at(this);

    AiInit(ai);
    commands.Reset();
    bullets.Init(*this);
    SetFrontPlayer(1);
}

// The identity fields are filled first because later steps read them: SetUpCommandState takes
// character and simpleMode from the members, not from its caller.
void CFighter::Setup(const FighterSetup& setup) {
    isCpu = setup.isCpu;
    side = setup.side;
    character = setup.character;
    opponentCharacter = setup.opponentCharacter;
    cpuLevelBonus = setup.cpuLevelBonus;
    chainRoute.simpleMode = setup.simpleCommands;
    hookStance = 0;

    CActMgr::SetAct(side, character);
    body = NewBattleTcb(side);
    body->ownerFighter = this;
    body->Setup(side, character, TcbKind::Body);
    body->SetGravity(GetCharaParamF(character, CharaFloat::Gravity));
    CreateSlotObjects();

    gauge.Setup(side, character);
    SetUpCommandState();
    AiSetup(ai, side, cpuLevelBonus, character);
    AiSetSetupWord(ai, opponentCharacter);
    CGameStatus::ClearPeak(side);
}

void CFighter::SetUpCommandState() {
    commands.Setup(character, chainRoute.simpleMode);
}

// IsAtLastFrame answers false for the null body left here, while StartRound, IsActFinished and
// TurnToOpponent need one that Setup has made.
void CFighter::Release() {
    bullets.Release();
    DeleteBattleTcb(body);
    body = nullptr;
}

void CFighter::StartRound(RoundStart start) {
    SetGameSpeed(1);
    hookMode = HookMode::Idle;
    // A LifeBonus of 1000 gives 25000 for both values, so the round starts at full life whatever
    // the character.
    life = maxLife = kBaseLife + GetCharaParam(character, CharaParam::LifeBonus);
    pendingDamage = 0;
    gauge.RestoreBg();
    TimerBlockReset32(timers);
    ClearModeFlags();
    AiReset(ai);

    body->ClearFlags();
    body->StopMove();
    // An InPlace round leaves the fighter where it is and only corrects its facing; any other
    // start puts it back on its mark at height 0.
    if (start == RoundStart::InPlace) {
        TurnToOpponent(true);
    } else {
        PlaceOnMark(*this);
    }

    RequestOpeningAction(*this, start);
    ProcessAction();
    ForgetLastRound(*this);
}

// The fighter's timers and those of its AI share the body's time step, so they slow down or speed
// up together.
void CFighter::SetTimerSpeed() {
    timers.step = ai.timers.step = body->GetTimeStep();
}

// Only the last act requested before ApplyPendingAct counts. An ordinary request does not take
// back RestartAct, so it still restarts if a forced one came just before it.
void CFighter::SetNextAct(int act, ActRestart restart) {
    pendingAct = act;
    if (restart == ActRestart::Forced) SetFlag(StateFlag::RestartAct);
}

// While another act is pending, actEnded still describes the old one and must not count.
bool CFighter::IsActFinished() const {
    return body->actEnded && pendingAct == kNoAct;
}

// Frames count from 0: with 12 frames this turns true at frame 11, since 11 + 1 reaches 12.
bool CFighter::IsAtLastFrame() const {
    return pendingAct == kNoAct && body != nullptr && body->frame + 1 >= body->GetFrameCount();
}

bool CFighter::TurnToOpponent(bool force) {
    if ((!force && IsAirborne()) || IsTurnForbidden(*this)) return false;

    // The distance is taken along the facing, so a negative one means the opponent is behind. A
    // fighter at 200 that faces left, with its opponent at 300, gets -100 and turns; at exactly 0
    // it does not.
    const int towardsOpponent = GetRoundedX(Opponent()) - GetRoundedX(*this);
    if (body->Forward(static_cast<float>(towardsOpponent)) >= 0) return false;

    // Speeds act along the facing, so a jump keeps its course only if they turn too.
    body->TurnAround();
    if (IsAirborne()) {
        body->vx = -body->vx;
        body->ax = -body->ax;
    }
    return true;
}

bool CFighter::IsInFront(float margin, ScreenEdge edge) const {
    // Facing left, Ahead gives false and so picks the left edge; any other value gives true, the
    // right edge. For Either the last argument is false as well.
    const bool right = (edge == ScreenEdge::Ahead) == body->IsFacingRight();
    return IsAtScreenEdge(body->x, margin, right, edge != ScreenEdge::Either);
}

float CFighter::GetWallMargin() const {
    return GetCharaWallMargin(character);
}

std::optional<MarkerPos> CFighter::GetMarkerPos() const {
    const ViewRect& view = GetCamera().visible;
    // World heights grow upwards, whereas the marker rows 96 and 400 are screen positions. With
    // the view's bottom at 0, a body at -1 is within the tolerance and not yet below. A body that
    // has left only sideways gets no marker.
    const bool above = body->y > view.top;
    const bool below = body->y < view.bottom - kMarkerGroundTolerance;
    // Shown while the movement pass finds the body out of view. The act-change bit is no test for that: every act
    // start clears it, so by the time the HUD draws it is almost never set and the marker would never show.
    if (!body->flags.Test(TcbFlag::OffScreen) || (!above && !below)) return std::nullopt;
    return MarkerPos{.screenX = WorldToScreen(body->x, body->y, 0).x,
                     .screenY = below ? kMarkerBottomY : kMarkerTopY,
                     .below = below};
}

bool CFighter::IsThrowable(bool inAir) const {
    if (CurrentAction().IsReaction() || IsFreezeActive(side)) return false;
    if (timers.IsRunning(FighterTimer::ThrowImmunity) || timers.IsRunning(FighterTimer::TimeStop)) return false;
    // A key with a throwable length of 0 rules out every throw. Otherwise the kind must match
    // exactly: a fighter in an air action counts as airborne even before it takes off, so only an
    // air throw can catch it.
    return body->key->throwableLength != 0 && mode.TestAny(ModeFlag::Airborne, ModeFlag::AirborneOrJumping) == inAir;
}

bool CFighter::HasWonMatch() const {
    const RoundRecord& record = GetRoundRecord(side);
    return record.wins >= record.winsNeeded;
}

bool CFighter::HasOpponentWonMatch() const {
    return Opponent().HasWonMatch();
}

// Also true once the match is won: with 2 wins needed, both 1 and 2 wins pass.
bool CFighter::IsOpponentAtMatchPoint() const {
    const RoundRecord& record = GetRoundRecord(OtherSide(side));
    return record.wins + 1 >= record.winsNeeded;
}

int CFighter::GetOpponentComboCount() const {
    return GetRoundRecord(OtherSide(side)).comboCount;
}
