// The header that vouches for the backup memory, and the verdict on a stored one.
#pragma once

#include <array>
#include <cstdint>

#include "NVM/backup_map.h"

using SystemArea = std::array<uint8_t, backup::kSystemAreaSize>;

// The header as this program writes it.
const SystemArea& GetSystemAreaTemplate();

struct BackupDamage {
    bool systemArea = false;
    bool dataArea = false;
};

BackupDamage CheckSystemArea(const SystemArea& header);
