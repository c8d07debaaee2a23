// The pieces from which the screens' "restore defaults" are made.
#pragma once

#include "NVM/operator_settings.h"

namespace tmd {

void RestoreCoinSettings(OperatorSettings& settings);
void RestoreConfiguration(OperatorSettings& settings);

// The volumes are heard at once.
void RestoreVolumes(OperatorSettings& settings);
void ApplyVolumes(const OperatorSettings& settings);

// Rankings and use counts. Unlike the settings, they go to the backup memory at once.
void ClearRecords();

// The configuration, the volumes, the pads' buttons and the records.
void RestoreGameSettings(OperatorSettings& settings);

}  // namespace tmd
