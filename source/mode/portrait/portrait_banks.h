// Loads the pictures of a screen that shows one fighter's portrait.
#pragma once

#include <initializer_list>
#include <string_view>

#include "gfx/banks.h"

// Frees the last screen's banks, then loads the portraits' and the screen's own. `label` names the screen.
inline void LoadPortraitScreenBanks(std::string_view label, int chara, std::initializer_list<int> ownBanks) {
    ResetBankSlots(label);
    SetSharedActorSprites(false);
    LoadBankSync(kBankChr0);
    LoadBankSync(FindCharaBank(kBankChr0, chara));
    for (const int bank : ownBanks) {
        LoadBankSync(bank);
    }
}
