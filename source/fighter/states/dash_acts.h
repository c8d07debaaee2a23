// The TALIS dash has eight directions, but its attacks and its ending only five elevations, from up (0) to down (4).
#pragma once

#include <optional>

#include "act/act_ids.h"
#include "fighter/gauge.h"

inline constexpr int kDashElevationCount = 5;
inline constexpr int kDashMomentumScale = 200;

// In the order in which they may follow each other.
enum class DashStage { Dash, Light, Medium, Heavy };

// The elevation of a dash act, or of a dash attack no later than the given stage.
constexpr std::optional<int> GetDashElevation(int act, DashStage latest) {
    using namespace BodyAct;
    if (IsTalisDashAct(act)) return act <= kDashDown ? act - kDashUp : kDashUpBack + 1 - act;

    const auto isAmong = [act](int first, int count) { return act >= first && act < first + count; };
    if (latest >= DashStage::Light && isAmong(kDashLightAttack, kDashElevationCount)) return act - kDashLightAttack;
    if (latest >= DashStage::Medium && isAmong(kDashMediumAttack, kDashElevationCount)) return act - kDashMediumAttack;
    if (latest >= DashStage::Heavy && isAmong(kDashHeavyAttack, kDashElevationCount * kMaxPowerLevel)) {
        return (act - kDashHeavyAttack) / kMaxPowerLevel;
    }
    return std::nullopt;
}
