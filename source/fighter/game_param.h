// The battle's global tuning values. Times are in frames, speeds in world units per frame.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int kGameParamCount = 210;

// The values from 96 up have key names but no reader, and so no enumerator.
enum class GameParamId : std::uint8_t {
    CameraMarginCharaX = 0,               // C_MARGIN_CHARA_X
    CameraMax = 1,                        // C_CAMERA_MAX
    CameraFocusSpeedX = 2,                // C_FOCUS_SPD_X
    CameraFocusSpeedY = 3,                // C_FOCUS_SPD_Y
    CameraZoomInSpeed = 4,                // C_Z_IN_SPD
    CameraZoomOutSpeed = 5,               // C_Z_OUT_SPD
    CameraZoomDistanceY = 6,              // C_Z_DIST_Y
    CameraYMargin = 7,                    // C_Y_MARGIN
    CameraTopMargin = 8,                  // C_TOP_MARGIN
    CameraZoomInWait = 9,                 // C_Z_IN_WAIT
    CameraZoomInFrame = 10,               // C_Z_IN_FRAME
    CameraZoomWaitBorder = 11,            // C_Z_WAIT_BORDER
    CameraZoomWaitBorderStep = 12,        // C_Z_WAIT_BORDER_STEP
    CameraZoomWaitMin = 13,               // C_Z_WAIT_MIN
    CameraZoomWaitMax = 14,               // C_Z_WAIT_MAX
    CameraZoomInSpeedMin = 15,            // C_Z_IN_SPD_MIN
    JumpDriftMaxDx = 16,                  // JD_MAX_DX
    JumpDriftDx = 17,                     // JD_DX
    JumpDriftDdx = 18,                    // JD_DDX
    BgRecRate = 19,                       // BG_REC_RATE
    BgRecPenalty = 20,                    // BG_REC_PENALTY
    BgRecoverRate = 21,                   // BG_RECOVER_RATE
    BgRecoverDamageRate = 22,             // BG_RECOVER_DMG_RATE
    BgRecoverFloatRate = 23,              // BG_RECOVER_FLOAT_RATE
    BgRecoverComboPenaltyStart = 24,      // BG_RECOVER_COMBOPENALTY_START
    BgRecoverComboPenaltyEnd = 25,        // BG_RECOVER_COMBOPENALTY_END
    BgRecoverBonus100 = 26,               // BG_RECOVERBONUS_100
    BgRecoverBonus90 = 27,                // BG_RECOVERBONUS_90
    BgRecoverBonus80 = 28,                // BG_RECOVERBONUS_80
    BgRecoverBonus70 = 29,                // BG_RECOVERBONUS_70
    BgRecoverBonus60 = 30,                // BG_RECOVERBONUS_60
    BgRecoverBonus50 = 31,                // BG_RECOVERBONUS_50
    BgRecoverBonus40 = 32,                // BG_RECOVERBONUS_40
    BgRecoverBonus30 = 33,                // BG_RECOVERBONUS_30
    BgRecoverBonus20 = 34,                // BG_RECOVERBONUS_20
    BgRecoverBonus10 = 35,                // BG_RECOVERBONUS_10
    BgRecoverBonus0 = 36,                 // BG_RECOVERBONUS_0
    BgPenaltyCancelDash = 37,             // BG_PENALTY_CANCEL_DASH
    BgPenaltyTalisReflectTime30 = 38,     // BG_PENALTY_TALIS_RIFRECT_TIME_30
    BgPenaltyTalisReflectTime20 = 39,     // BG_PENALTY_TALIS_RIFRECT_TIME_20
    BgPenaltyTalisReflectTime10 = 40,     // BG_PENALTY_TALIS_RIFRECT_TIME_10
    BgPenaltyTalisDashTime30 = 41,        // BG_PENALTY_TALIS_DASH_TIME_30
    BgPenaltyTalisDashTime20 = 42,        // BG_PENALTY_TALIS_DASH_TIME_20
    BgPenaltyTalisDashTime10 = 43,        // BG_PENALTY_TALIS_DASH_TIME_10
    BgOverheatTime = 44,                  // BG_OVERHEAT_TIME
    StockAddL = 45,                       // P_ADD_L
    StockAddM = 46,                       // P_ADD_M
    StockAddH = 47,                       // P_ADD_H
    StockAddDamageRate = 48,              // P_ADD_DAMAGE_RATE
    StockAddGuardRate = 49,               // P_ADD_GUARD_RATE
    StockAddAttackDamageRate = 50,        // P_ADD_ATK_DAMAGE_RATE
    StockAddAttackGuardRate = 51,         // P_ADD_ATK_GUARD_RATE
    PowerAddDamageRate = 52,              // L_ADD_DAMAGE_RATE
    PowerAddGuardRate = 53,               // L_ADD_GUARD_RATE
    PowerAddAttackDamageRate = 54,        // L_ADD_ATK_DAMAGE_RATE
    PowerAddAttackGuardRate = 55,         // L_ADD_ATK_GUARD_RATE
    FramesBeatCancel = 56,                // FT_BEAT_CANCEL
    FramesSuperCancel = 57,               // FT_SUPER_CANCEL
    FramesNoTurn = 58,                    // FT_TURN_NG
    FramesGetUpNoThrow = 59,              // FT_GET_UP_NG_THROW
    FramesDamageNoThrow = 60,             // FT_DMG_NG_THROW
    FramesNoGuardCancel = 61,             // FT_NG_GUARD_CANCEL
    JumpSpecialAdjust = 62,               // JUMP_SPL_ADJ
    GuardAirDx = 63,                      // GUARD_AIR_DX
    GuardAirDdx = 64,                     // GUARD_AIR_DDX
    GuardAirDy = 65,                      // GUARD_AIR_DY
    GuardAirDdy = 66,                     // GUARD_AIR_DDY
    FramesNoAirDashAfterDoubleJump = 67,  // FT_NG_AIR_DASH_AFTER_W_JUMP
    FramesNoDoubleJumpAfterAirDash = 68,  // FT_NG_W_JUMP_AFTER_AIR_DASH
    ButtonIgnoreY = 69,                   // BUTTON_IGNORE_Y
    BdcRegainBlowAdjust = 70,             // BDC_REGAIN_BLOW_ADJ
    BdcRegainComboAdjust = 71,            // BDC_REGAIN_COMBO_ADJ
    BdDamageFrame = 72,                   // BD_DMG_FRAME
    TalisReflectDx = 73,                  // TALIS_REFLECT_DX
    TalisReflectDdx = 74,                 // TALIS_REFLECT_DDX
    TalisReflectTimer = 75,               // TALIS_REFLECT_TIMER
    TalisCounterTimer = 76,               // TALIS_COUNTER_TIMER
    BodySpeedDown = 77,                   // BODY_SPEED_DOWN
    PoisonLv1 = 78,                       // POISON_LV1
    PoisonLv2 = 79,                       // POISON_LV2
    PoisonLv3 = 80,                       // POISON_LV3
    PoisonDamageLv1 = 81,                 // POISON_DAMAGE_LV1
    PoisonDamageLv2 = 82,                 // POISON_DAMAGE_LV2
    PoisonDamageLv3 = 83,                 // POISON_DAMAGE_LV3
    CounterAddFrameL = 84,                // COUNTER_ADDFRAME_L
    CounterAddFrameM = 85,                // COUNTER_ADDFRAME_M
    CounterAddFrameH = 86,                // COUNTER_ADDFRAME_H
    CounterUpDamage = 87,                 // COUNTER_UPDAMAGE
    DownDamageCorrection = 88,            // DOWN_DAMAGE_CORRECTION
    SuperDamageGuarantee = 89,            // 3G_SPL_DMG_GUARANTEE
    Sticking = 90,                        // STICKING
    NoHoverY = 91,                        // NG_HOVER_Y
    HoverDownAdjust = 92,                 // HOVER_DOWN_ADJ
    HoverDownDy = 93,                     // HOVER_DOWN_DY
    HoverMaxFrame = 94,                   // HOVER_MAX_FRAME
};

float GetGameParam(GameParamId id);
// Truncated, for frames and amounts.
int GetGameParamInt(GameParamId id);
// The member of a run of values, such as the three poison levels, that comes so many places after its first.
constexpr GameParamId GameParamAfter(GameParamId first, int places) {
    return static_cast<GameParamId>(static_cast<int>(first) + places);
}
std::string_view GetGameParamKey(GameParamId id);
