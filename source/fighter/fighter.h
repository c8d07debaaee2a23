// CFighter, the record of one of the two fighters in a battle: its body, input, action, gauges, flags and life.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "act/tcb.h"
#include "act/timer_block.h"
#include "control/ai_controller.h"
#include "control/command_state.h"
#include "control/opponent_situation.h"
#include "effect/bullet_mgr.h"
#include "fighter/action_request.h"
#include "fighter/damage_record.h"
#include "fighter/fighter_flags.h"
#include "fighter/fighter_records.h"
#include "fighter/gauge.h"
#include "fighter/input_flags.h"
#include "fighter/moves/chain_route.h"
#include "fighter/sequence/seq_runner.h"
#include "fighter/states/state_data.h"
#include "fighter/states/state_slot.h"

struct JudgeBox;
struct MoveChoice;
enum class FixedCommand : bool;
enum class SelectMode : bool;
enum class GuardClass : std::uint8_t;

// A body flung at the wall is stopped this near the screen edge, closer than a fighter may stand.
inline constexpr float kFlungWallMargin = 4.0F;

class CFighter {
public:
    // Who it is
    int side = kNoSide;
    CharaId character = Chara::kNone;
    CharaId opponentCharacter = Chara::kNone;
    bool isCpu = false;
    int cpuLevelBonus = -1;

    // Its objects, which are valid from Setup until the next battle rebuilds the pools
    CTcb* body = nullptr;
    std::array<CTcb*, SlotObject::kCount> slotObjects{};
    CBulletMgr bullets;

    // Input
    AiController ai;
    CommandState commands;
    ChainRoute chainRoute;
    int lastCommandIndex = 0;  // the character command that the filter examined last

    // What it is doing
    ActionRequest request;
    InputFlags inputFlags;
    OpponentSituation situation;
    StateSlot stateSlot;
    StateData stateData;
    SeqRunner seqRunner;
    int pendingAct = kNoAct;
    int actionParameter = 0;  // the action's class, as the CPU opponent sees it
    JumpDirection jumpDirection = JumpDirection::Vertical;
    MoveVariant moveVariant = MoveVariant::Jump;
    AttackVariant attackVariant = AttackVariant::Forward;
    bool inputFacingLeft = false;  // the facing when a move that depends on a direction was chosen
    int airMoveCount = 0;          // air dashes and double jumps since it last stood on the ground
    int talisDashCount = 0;        // likewise
    int quickRecoveryAct = BodyAct::kQuickRecoveryInPlace;

    ModeFlags mode;
    StateFlags stateFlags;
    ControlFlags control;
    TimerBlock32 timers;

    // Life and gauges
    int life = 0;
    int maxLife = 0;
    int pendingDamage = 0;
    int poisonLevel = 1;
    FighterGauge gauge;

    // Being hit
    DamageRecord damage;
    HitSnapshot hitSnapshot;
    StatusColour statusColour = StatusColour::None;
    int watchedAct = kNoAct;  // an act of the opponent that this fighter cannot break out of
    Action stampedAction;     // the action that StateFlag::HitStamped belongs to
    Action comboWatch;        // the opponent's action when the power release was barred
    ThrowPath throwPath;

    // Character hooks
    HookMode hookMode = HookMode::Start;
    int hookSelector = 0;  // the question put to the wall-cling or the hover hook
    int hookStance = 0;

    // Forgotten at every round start
    CTcb* holdingObject = nullptr;  // the projectile that has caught this fighter
    CTcb* auraObject = nullptr;
    CBullet* residentProjectile = nullptr;
    int counterCharge = 0;

    int historyTick = 0;
    std::array<FighterHistory, kHistoryLength> history{};  // newest first
    SoundHandles sounds;

    // ---- Life cycle ----
    void Reset();
    void Setup(const FighterSetup& setup);
    void SetUpCommandState();
    void CreateSlotObjects();
    void Release();
    void StartRound(RoundStart start);

    // ---- The frame, in the order of its steps ----
    // Answers the life lost.
    int UpdateLife();
    void UpdateFrameFlags();
    void UpdateTimers();
    void UpdateStateFlags();
    void Update(bool allowActing);
    void ApplyPendingAct();
    void SetTimerSpeed();

    // ---- Flags ----
    bool TestFlag(StateFlag flag) const { return stateFlags.Test(flag); }
    void SetFlag(auto... flags) { stateFlags.Set(flags...); }
    void ClearFlag(auto... flags) { stateFlags.Clear(flags...); }
    void AssignFlag(StateFlag flag, bool on) { stateFlags.Assign(flag, on); }
    void ClearModeFlags();
    // Gives back the moves that work once in a jump.
    void ClearActionFlags();
    bool IsAirborne() const { return mode.Test(ModeFlag::Airborne); }
    bool IsCrouching() const { return mode.Test(ModeFlag::Crouching); }
    bool IsPoweredUp() const { return timers.IsRunning(FighterTimer::PowerUp); }

    // ---- Actions ----
    void Request(Action action) { request.Request(action); }
    Action CurrentAction() const { return request.current; }
    bool IsDoing(auto... actions) const { return request.current.IsAnyOf(actions...); }
    ActionCategory GetActionCategory() const { return request.current.category; }
    int GetActionId() const { return request.current.id; }
    std::uint16_t GetCurrentAttributeFlags() const { return request.attributeFlags; }
    // In, or about to begin, a reaction other than guarding and getting up.
    bool IsInReaction() const { return request.current.IsHitReaction(); }
    bool IsRequestedReaction() const { return request.pending && request.requested.IsHitReaction(); }
    void ProcessAction();
    // Commits and begins a requested action; answers whether an action waits for its state.
    bool ApplyActionRequest();
    bool OpensSuperCancelWindow(Action action) const;
    bool CheckForcedReaction();
    void CheckKnockedOutReaction();
    bool CanQuickRecover() const;
    InputKind ResolveInputKind(InputKind kind) const;

    // ---- Commands and move selection ----
    void EvaluateCommands();
    // The stick's direction, 0 to 7 clockwise from right, or -1. Mirrored by inputFacingLeft on request.
    int GetInputDirection(bool mirror) const;
    // True when it requested a special move.
    bool SelectMove();
    void ApplyChainRoute();
    void AdvanceChainRoute();
    // The current attack has been hit or guarded.
    bool HasAttackContact() const;
    // Of the current attack; null outside attacks.
    const CancelRow* GetCancelRow() const;

    // ---- The body ----
    // The act reaches the body in ApplyPendingAct.
    void SetNextAct(int act, ActRestart restart = ActRestart::IfDifferent);
    bool IsActFinished() const;
    bool IsAtLastFrame() const;
    // Without force an airborne fighter does not turn. Answers whether the facing changed.
    bool TurnToOpponent(bool force);
    // Whether the body is within the margin of an edge of the view.
    bool IsInFront(float margin, ScreenEdge edge) const;
    float GetWallMargin() const;
    // Where to show that the fighter has left the view upwards or downwards.
    std::optional<MarkerPos> GetMarkerPos() const;
    void UpdateThrowPath();
    void RecordHistory();
    void StoreHistoryEntry(FighterHistory& entry) const;
    void ClearHistory();
    void UpdateBodyColour();
    // The flash that marks a super cancel, a TALIS action or a shrugged-off hit.
    void StartFlash();
    std::uint32_t GetPowerUpColour() const;

    // ---- Its other objects and its sounds ----
    // Slots 1 to 5 are reset for a new effect on the way.
    CTcb* GetSlotObject(int slot);
    void SetSlotDrawOffset(int slot, float x, float y);
    void ReleaseActionBoundObjects() const;
    void SpawnCharacterBullet();
    CTcb& StartFollowEffect(int reaction);
    void StopFollowEffect();
    void ClearSoundHandles();
    void PushSoundHandle(int handle);
    void StopSounds();

    // ---- The opponent and the match ----
    CFighter& Opponent() const;
    bool HasWonMatch() const;
    bool HasOpponentWonMatch() const;
    bool IsOpponentAtMatchPoint() const;
    // The hits of the combo that this fighter is suffering.
    int GetOpponentComboCount() const;
    // The opponent attacks from close by, or has a projectile out that can hit.
    bool IsUnderAttack(bool projectilesOnly) const;
    void SetWatchedAct(int act);
    // Whether the opponent has played the watched act lately.
    bool UpdateWatchedAct();

    // ---- Stock gauge ----
    bool HasGauge(int amount) const { return gauge.stock >= amount; }
    bool HasGaugeStocks(int count) const { return gauge.GetStocks() >= count; }
    void UseGauge(int amount);
    void UseGaugeStocks(int count) { UseGauge(count * kStockGaugeFull); }
    void FillGauge() { gauge.stock = kStockGaugeFull; }
    void AddGauge(int amount);
    void AddGaugeScaled(int amount) { AddGauge(ScaleByPowerUp(amount)); }
    int ScaleByPowerUp(int value) const;

    // ---- Power gauge ----
    int GetPowerGauge() const { return gauge.power; }
    void SetPowerGauge(int value);
    void FillPowerGauge() { gauge.power = kPowerGaugeFull; }
    int GetPowerLevel() const;  // 1 to 3
    void SetPowerLevel(int level);
    bool HasPowerLevel(int level) const { return GetPowerLevel() >= level; }
    void AddPowerGauge(int amount, PowerGain gain = PowerGain::Fight);
    void AddPowerOnAttackHit(int damageDone);
    void AddPowerOnAttackGuarded(int damageDone);
    void AddPowerOnDamage(int damageTaken);
    void AddPowerOnGuard(int damageTaken);

    // ---- BG gauge ----
    int GetBgGauge() const { return gauge.bg; }
    bool IsOverheated() const { return TestFlag(StateFlag::Overheated); }
    bool IsNotOverheated() const { return !IsOverheated(); }
    void ResetBgGauge();
    // Answers what is left.
    int DamageBgGauge(int cost, BgCost kind);
    // A move's cost after the power-up's discount.
    int ScaleBgCost(int cost) const;
    void RecoverBgGauge();

    // ---- Damage ----
    // Also true when the pending damage is going to do it.
    bool IsKnockedOut() const;
    // A negative amount heals.
    void AddPendingDamage(int amount, bool neverLethal, bool countsAsHit);
    int GetAttackRate() const;
    int GetDefenseRate() const;
    // The base is in hundreds of life. Only a strike scales the combo. Without an attacker the opponent's rate counts.
    int CalcDamage(const CFighter* attacker, int base, const JudgeBox& struckBox, const JudgeBox& attackBox,
                   bool counterHit, bool guaranteed);
    int CalcScaledDamage(const CFighter* attacker, int base) const;
    void RegainDamageRates();

    // ---- Being hit ----
    // May rewrite the attack box: a catch that meets a fallen fighter becomes a medium blow.
    void ApplyHit(CTcb& attacker, JudgeBox& attackBox, const JudgeBox& struckBox, bool lowBox, bool counterHit);
    void ApplyGuard(CTcb& attacker, const JudgeBox& attackBox, GuardClass guard);
    void StoreAttackerSnapshot(const CTcb& attacker);
    void SetHitAttributes(std::uint8_t sparkKind, StatusKind status) { damage.SetHitAttributes(sparkKind, status); }
    void SetStatusEffect(StatusKind status, int reactionId);
    void ApplyStatusEffect(int reactionId);
    void ClearStatusEffect();
    bool IsThrowable(bool inAir) const;

    // ---- Attacking ----
    AttackLevel GetAttackLevel() const;
    MoveClass GetMoveButtonClass() const;  // of the current attack
    MoveClass GetMoveClass(int attackId) const;

private:
    void StartNoThrowWindow(Action next, Action previous);
    void TurnOnAirAction(Action next, Action previous);
    void BeginAction(Action action);
    void OnActionChange(Action action);
    void UpdatePushMirror();
    void UpdateBodyStateFlag(Action action);
    void StartNewAction();
    void PrepareActionMotion();
    void StartActionState();
    void OnActionStart(Action action);

    // Move selection (fighter/moves). Those that answer a bool say whether they requested an action.
    bool SelectDuringRoundCall();
    bool SelectFromCommands();
    bool TryFixedCommand(FixedCommand which);
    bool TryTalisCounter();
    bool TryTalisDash();
    bool TryTalisDashWhenBusy();
    bool TryAttackCancel();
    bool TryJumpCancel();
    bool TryChainAttack();
    void SelectBasicMove(MoveChoice& choice, SelectMode selectMode);
    void SelectCommonAttack(MoveChoice& choice);
    void SelectCancelAttack(const CancelRow& cancels, MoveChoice& choice);
    void SelectCancelJump(const CancelRow& cancels, MoveChoice& choice, SelectMode selectMode);
    std::optional<Action> SelectKeyJump();
    std::optional<Action> FindChainAttack(int attackId) const;
    std::optional<BasicAction> GetTalisDashBasic() const;
    // False when the move cannot be paid for.
    bool PrepareChosenMove(Action action);
    void OnTalisAction();
    // The cancel row, once the attack has connected.
    const CancelRow* GetOpenCancels() const;
    bool IsSuperOverSpecial(Action next) const;
    BasicAction MirrorBasicId(BasicAction action) const;
    BasicAction MirrorBasicIdResetPad(BasicAction action) const;
};

// Side 0 or 1.
CFighter& GetFighter(int side);

std::uint16_t GetActionAttributeFlags(const CFighter& fighter, Action action);
// Drops the hit stamp of an action that has ended, or moves it on to a throw or its escape.
void CarryHitStamp(CFighter& fighter);

// Of a projectile, by the special move that fired it.
AttackLevel GetTcbAttackLevel(const CTcb& object);
// Whether a body's or a projectile's attack is a super.
bool IsHeavyAttack(const CTcb& object);
// The class that a command's class bits give it, the lowest bit first; None when it has none of them.
MoveClass GetCommandClass(std::uint16_t flags);
// Freezes two objects together.
void ApplyHitStop(CTcb& first, CTcb& second, int hitStopFrames, int stunFrames);
// The callback to fall back on where one is needed but nothing is to change: it answers its second argument.
constexpr int PassThrough(int /*unused*/, int value) {
    return value;
}
