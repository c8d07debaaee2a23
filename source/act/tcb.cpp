// A battle object's set-up, queries and setters.
#include "act/tcb.h"

#include "act/act_bank.h"

namespace {

struct FlashColor {
    int type;
    std::uint32_t color;
};

constexpr auto kFlashColors = std::to_array<FlashColor>({
    {17, 0xFF6080FF},
    {18, 0xFFFF4040},
    {20, 0xFF30B0FF},
    {21, 0xFFD240E6},
    {22, 0xFF808080},
});

bool PlaysOwnersActs(TcbKind kind) {
    return kind == TcbKind::Body || kind == TcbKind::Attachment || kind == TcbKind::Projectile ||
           kind == TcbKind::ActObject;
}

}  // namespace

// The pool links and the group are wiped too, so clearing an object that is still linked cuts the
// list at that point.
void CTcb::Clear() {
    *this = CTcb();
}

void CTcb::Setup(int side, CharaId chara, TcbKind newKind) {
    drawFlags.Reset();
    if (PlaysOwnersActs(newKind)) {
        kind = newKind;
        ownerSide = timeSide = bank = side;
        character = chara;
    } else {
        // Kinds past ActObject are stored as ActObject. Afterwards the effect bank and the missing
        // side tell them apart, not the kind.
        kind = newKind > TcbKind::ActObject ? TcbKind::ActObject : newKind;
        ownerSide = timeSide = kNoSide;
        bank = kEffectActBank;
        character = Chara::kEffectBank;
        paletteVariant = 0;
    }
    // The bank has to be set by now, because act 0 is looked up in it. Forced, since a cleared
    // record already stands on act 0 and the request would count as no change.
    RequestAct(0, ActStart::Now, ActRestart::Forced);
}

// Despite the name the act is not taken over: Setup starts act 0 and the caller requests another.
// The time side and the facing must follow Setup, which overwrites the one and resets the other.
void CTcb::CopyActFrom(const CTcb& source, TcbKind newKind) {
    Setup(source.ownerSide, source.character, newKind);
    frameStep = source.frameStep;
    timeSide = source.timeSide;
    StopMove();
    SetPos(source.x, source.y);
    FaceSameAs(source);
    color = kOpaqueWhite;
    paletteVariant = bank == 0 ? source.paletteVariant : -1;
    if (source.flags.Test(TcbFlag::PassesGround)) flags.Set(TcbFlag::PassesGround);
}

void CTcb::ClearFlags() {
    flags.Reset();
    options.Reset();
    judge.Reset();
    drawFlags.Reset();
}

// The exact match comes first, so asking for kFree finds free records, while kAny never does. An
// object also belongs to the group of the side whose time it runs on, which need not be its
// owner's.
bool CTcb::IsInGroup(int wanted) const {
    if (wanted == group) return true;
    if (IsFree()) return false;
    return wanted == TcbGroup::kAny || (IsFighterSide(timeSide) && wanted == TcbGroup::OwnedBy(timeSide));
}

bool CTcb::IsJudged() const {
    return kind == TcbKind::Body || kind == TcbKind::Attachment || kind == TcbKind::Projectile ||
           kind == TcbKind::AfterImage || flags.Test(TcbFlag::Judged);
}

const CAct& CTcb::GetAct() const {
    return CActMgr::GetAct(bank);
}

CharaId CTcb::GetBankChara() const {
    return CActMgr::GetLoadedIndex(bank);
}

void CTcb::SetPos(float newX, float newY) {
    x = newX;
    y = newY;
}

void CTcb::SetSlide(float speed, float deceleration) {
    slideVx = speed;
    slideAx = deceleration;
}

void CTcb::SetColor(std::uint32_t argb) {
    color = argb;
    drawFlags.Clear(DrawFlag::Tinted);
}

// The type is stored even when the table has no row for it; the colour then stays as it was.
void CTcb::SetFlashByType(int type) {
    flashType = type;
    for (const FlashColor& flash : kFlashColors) {
        if (flash.type == type) SetColor(flash.color);
    }
}

void CTcb::SetSortKey(float value) {
    sortKey = value;
    flags.Clear(TcbFlag::SortKeyLocked);
}

void CTcb::SetSortKeyLocked(float value) {
    sortKey = value;
    flags.Set(TcbFlag::SortKeyLocked);
}

// kNoBlow falls back to record 0, so a flight starts in any case.
void CTcb::StartBlow(CharaId chara, int id, int durationPercent) {
    BlowStart(blow, GetBlowParam(chara, id == kNoBlow ? 0 : id), chara, durationPercent);
}

void CTcb::StartBlowRecord(const BlowParam& record, int durationPercent) {
    BlowStart(blow, record, character, durationPercent);
}

// The old callback and hit state must not act on the held object, and with both finish flags
// cleared an earlier request can't end it during the hold.
void CTcb::PrepareForHold() {
    callback = nullptr;
    hit.Clear();
    flags.Set(TcbFlag::HeldInPair);
    flags.Clear(TcbFlag::Finished, TcbFlag::FinishWithAct);
}

void CTcb::CallHook() {
    if (callback != nullptr) callback(*this);
}
