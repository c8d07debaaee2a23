#include "app/backup_check.h"

#include "NVM/nv_mem.h"
#include "NVM/system_area.h"
#include "base/trace.h"
#include "gfx/font.h"
#include "io/fram.h"
#include "platform/host.h"

namespace {

// The whole image takes three seconds on a good line, and many times that on a bad one.
constexpr uint64_t kDrainLimitMs = 60'000;
constexpr int kDrainPauseMs = 4;

}  // namespace

bool DrainBackupWrites() {
    NVMem& memory = GetNVMem();
    const int lostBefore = GetFram().LostRanges();
    const uint64_t deadline = platform::NowMs() + kDrainLimitMs;
    while (!memory.IsSaved()) {
        if (platform::NowMs() >= deadline || GetFram().LostRanges() != lostBefore) break;
        memory.Flush();
        platform::Sleep(kDrainPauseMs);
    }
    const bool saved = memory.IsSaved() && GetFram().LostRanges() == lostBefore;
    if (!saved) CmnTrace("BACKUP:Not everything could be saved.");
    return saved;
}

void CheckAndRepairBackup() {
    SystemArea header{};
    if (GetFram().ReadHeader(header) != BoardResult::Ok) {
        // A header that could not be read may well be sound, so nothing is wiped.
        CmnTrace("BACKUP:The I/O board does not answer; the default settings are used.");
        return;
    }
    const BackupDamage damage = CheckSystemArea(header);
    if (!damage.systemArea && !damage.dataArea) return;

    NVMem& memory = GetNVMem();
    if (damage.systemArea) ConsolePrintf("BACKUP:System area initialization.");
    if (damage.dataArea) {
        ConsolePrintf("BACKUP:Data area initialization.");
        memory.ResetDataArea();
    }
    ConsolePrintf("BACKUP:Saving data.");
    memory.ResetHighScores();
    memory.ResetTimeAttack();
    memory.ResetStraightWins();
    memory.ClearCharaCounts();

    // The header goes last, so that a power cut never leaves it vouching for half-written data.
    if (!DrainBackupWrites()) return;
    memory.ResetSystemArea();
    DrainBackupWrites();
}
