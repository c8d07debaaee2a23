// The CPU tables of the battle in progress: the common routines, and one character's tables for each side.
#pragma once

#include "control/ai_content.h"

struct AiCommonData {
    bool loaded = false;
    AiCommonRoutines routines{};
};

struct AiCharaData {
    static constexpr int kNoChara = -1;

    bool loaded = false;
    int chara = kNoChara;
    AiCharaTables tables;
};

AiCommonData& GetAiCommonData();
AiCharaData& GetAiCharaData(int side);

void ResetAiCommonData();
void ClearAiCharaData(AiCharaData& data);
// Both loads are skipped when their tables are already there.
void LoadAiCommonRoutines();
void LoadAiCharaData(AiCharaData& data, int chara);

const AiRoutine& AiGetRoutine(int routine, int side);
