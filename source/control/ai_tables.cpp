/*
 * Holds the common routines once and a character's tables for each side, and turns a routine
 * number into an entry of one or the other; both loads must have run before a lookup.
 */
#include "control/ai_tables.h"

#include <array>

namespace {

struct AiTables {
    AiCommonData common;
    std::array<AiCharaData, 2> sides;
};

AiTables tables;

}  // namespace

AiCommonData& GetAiCommonData() {
    return tables.common;
}

AiCharaData& GetAiCharaData(int side) {
    return tables.sides[side];
}

void ResetAiCommonData() {
    tables.common = {};
}

void ClearAiCharaData(AiCharaData& data) {
    data = {};
}

void LoadAiCommonRoutines() {
    if (!tables.common.loaded) tables.common = {true, GetAiCommonRoutines()};
}

void LoadAiCharaData(AiCharaData& data, int chara) {
    if (!data.loaded || data.chara != chara) data = {true, chara, GetAiCharaTables(chara)};
}

const AiRoutine& AiGetRoutine(int routine, int side) {
    if (routine < kAiFirstCharaRoutine) return tables.common.routines[routine];
    // Character routines are numbered on from the common ones, so the first of them maps to index
    // 0.
    return tables.sides[side].tables.routines[routine - kAiFirstCharaRoutine];
}
