/*
 * Holds three banks of decoded act tables in one shared array and answers lookups by number.
 * SetAct has the file unpacked into the graphics work buffer and decoded into the bank's own
 * tables, so nothing refers to the buffer afterwards. Create has to come before the calls that
 * reach a bank, since GetBank goes straight through the pointer.
 */
#include "act/act_bank.h"

#include <array>
#include <memory>

#include "base/file_loader.h"
#include "base/math.h"
#include "base/trace.h"
#include "gfx/game_graphics.h"

namespace {

constexpr ActJdg kDefaultJdg;
constexpr ActPile kDefaultPile;

struct Bank {
    CAct acts;
    CharaId loaded = Chara::kNone;
};

std::unique_ptr<std::array<Bank, kActBankCount>> banks;

Bank& GetBank(int bank) {
    return (*banks)[bank >= 0 && bank < kActBankCount ? bank : kEffectActBank];
}

bool IsActFileIndex(CharaId index) {
    return IsBetween(index, 0, Chara::kSelectBank);
}

}  // namespace

CAct::CAct() {
    // Reserving the limits that decoding enforces lets a later load fit the memory already held.
    tables.keys.reserve(kMaxActKeys);
    tables.jdgs.reserve(kMaxActJdgs);
    tables.piles.reserve(kMaxActPiles);
}

bool CAct::Load(CharaId index) {
    tables.Clear();
    if (!IsActFileIndex(index)) return false;

    const std::string path = FormatPath(index);
    const std::span<std::uint8_t> buffer = GetGraphics().WorkBuffer();
    const std::optional<std::size_t> size = LoadPackedFile(path, buffer);
    return size && Parse(buffer.first(*size), path.c_str());
}

bool CAct::Parse(std::span<const std::uint8_t> bytes, const char* name) {
    const char* fault = DecodeActFile(bytes, tables);
    if (fault != nullptr) CmnTrace("%s is refused: %s.", name, fault);
    return fault == nullptr;
}

// The 1-based number of the frame's key, or 0 or less for none.
int CAct::FindKey(int act, int frame) const {
    // Acts past 2457 play as act 0, while negative ones find nothing. The frame is bounded because
    // act 3, frame 128 would otherwise read act 4's first entry.
    if (act > kLastAct) act = 0;
    if (act < 0 || frame < 0 || frame >= kMaxActFrames || tables.frameCounts[act] == 0) return 0;
    return tables.keyIndex[act * kMaxActFrames + frame];
}

const ActKey& CAct::GetKey(int act, int frame) const {
    const int number = FindKey(act, frame);
    // No upper check is needed here, as decoding refuses a file whose key numbers exceed its keys.
    return number > 0 ? tables.keys[number - 1] : kDefaultActKey;
}

bool CAct::IsKeyEmpty(int act, int frame) const {
    return FindKey(act, frame) <= 0;
}

const ActJdg& CAct::GetJdg(int index) const {
    return index > 0 && index <= std::ssize(tables.jdgs) ? tables.jdgs[index - 1] : kDefaultJdg;
}

const ActPile& CAct::GetPile(int index) const {
    return index > 0 && index <= std::ssize(tables.piles) ? tables.piles[index - 1] : kDefaultPile;
}

int CAct::GetFrameCount(int act) const {
    return IsBetween(act, 0, kLastAct) ? tables.frameCounts[act] : -1;
}

void CActMgr::Create() {
    if (!banks) banks = std::make_unique<std::array<Bank, kActBankCount>>();
}

void CActMgr::Init() {
    // Only the id is forgotten; the old tables stay readable until SetAct replaces them.
    GetBank(0).loaded = Chara::kNone;
    GetBank(1).loaded = Chara::kNone;
}

void CActMgr::Setup() {
    Init();
    // Without this, a bank that already holds the effects would make SetAct return early.
    GetBank(kEffectActBank).loaded = Chara::kNone;
    SetAct(kEffectActBank, Chara::kEffectBank);
}

void CActMgr::Release() {
    banks.reset();
}

bool CActMgr::SetAct(int bank, CharaId index) {
    Bank& target = GetBank(bank);
    if (index == target.loaded) return false;
    if (index > Chara::kSelectBank) index = 0;

    const bool loaded = target.acts.Load(index);
    // A refusal is stored as kNone, so the next request for the same file tries again.
    target.loaded = loaded ? index : Chara::kNone;
    return loaded;
}

CAct& CActMgr::GetAct(int bank) {
    return GetBank(bank).acts;
}

const ActJdg& CActMgr::GetJdg(int bank, int index) {
    return GetAct(bank).GetJdg(index);
}

CharaId CActMgr::GetLoadedIndex(int bank) {
    return GetBank(bank).loaded;
}
