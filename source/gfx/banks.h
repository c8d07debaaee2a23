// Loads sprite banks into the texture pools and selects the one to draw from. Loads take no lock: only one thread at
// a time may load, and nobody draws from a pool while it is being filled.
#pragma once

#include <span>
#include <string_view>

#include "gfx/bank_ids.h"
#include "gfx/cell.h"

// A bank's kind says which pool holds it. Kinds are numbered like the banks: a loaded bitmap bank's kind is its own
// id, or kBankCommonSet when it is resident.
inline constexpr int kBankNotLoaded = -1;
int BankKind(int id);

// At start-up: forgets every bank, then loads the effect bank, the resident bitmap banks and the special textures.
void ResetAllBanks();

// Every mode starts with this. Without `all`, the fighters', effect and resident banks stay. `label` names the caller.
void ResetBankSlots(std::string_view label, bool all = false);

// The interface banks that follow are packed from the start of their pool again.
void ResetBankCursor();

// `arg` is the character of a side's bank. For kBankEffect, non-zero loads the shared actors into `side` instead.
bool LoadBank(int id, int kind, int arg, int side);
inline bool LoadBankSync(int id, int kind, int arg, int side) {
    return LoadBank(id, kind, arg, side);
}
inline bool LoadBankSync(int id) {
    return LoadBank(id, id, 0, 0);
}

// Loads end inside their call.
constexpr bool IsBankLoadPending(int /*id*/) {
    return false;
}

// The player's colour reaches the cells through the SidePaletteRow, which must be set before the load.
void SetSidePaletteRow(int side, int row);
int SidePaletteRow(int side);
bool SetPlayerCharaBank(int side, int chara, int color);

// While SharedActorSprites is on, kBankEffect draws the shared actors.
void SetSharedActorSprites(bool on);
bool SharedActorSprites();
// The side whose pool holds the shared actors.
int SharedActorSide();

// Empty when the bank is not loaded.
struct SpriteBank {
    int id = kBankNotLoaded;
    std::span<Texture* const> pool;
    std::span<const CellRecord> cells;

    // Each is null when there is nothing to draw. Cells count from 0.
    const CellRecord* Cell(int index) const;
    const Texture* PageOf(const CellRecord& cell) const;
};

const SpriteBank& SelectSpriteBank(int id);
const SpriteBank& GetCurrentSpriteBank();

// Receives each special texture, with its record's index, when kBankSpecial loads.
using SpecialTextureSink = void (*)(int index, Texture* texture);
void SetSpecialTextureSink(SpecialTextureSink sink);
