// The post pass and the drawing of one object.
#include "act/act_bank.h"
#include "act/frame_draw.h"
#include "act/game_speed.h"
#include "act/tcb.h"
#include "base/math.h"
#include "effect/effect_ids.h"
#include "fighter/fighter.h"
#include "gfx/banks.h"

namespace {

constexpr float kShadowDrop = 0.5f;  // of the height: the shadow slides towards the viewer as the object rises

// Acts that are tiled from several cells, drawn a little larger so that no seam opens between them.
struct OversizedActs {
    CharaId chara;
    int firstAct;
    int lastAct;
    int extraWidth;
    int extraHeight;
};

constexpr auto kOversizedActs = std::to_array<OversizedActs>({
    {Chara::kGlacienne, 490, 494, 4, 0},
    {Chara::kHalcyre, 487, 487, 4, 0},
    {Chara::kEffectBank, EffectAct::kWideBurstA, EffectAct::kWideBurstA, 4, 0},
    {Chara::kEffectBank, EffectAct::kWideBurstB, EffectAct::kWideBurstB, 4, 0},
    {Chara::kAurelis, 720, 723, 2, 0},
    {Chara::kAurelis, 630, 630, 0, 3},
});

// Mixed as a difference, so that a channel which is the same at both ends never flickers by rounding.
std::uint32_t GetFadeColor(const ColorFade& fade) {
    // Each channel is mixed on its own: from 0x40 to 0xC0 at ratio 0.5 gives 64 + 128 * 0.5 = 128,
    // or 0x80. The ratio has to stay within 0 to 1, or a channel may spill into its neighbour's
    // bits.
    std::uint32_t color = 0;
    for (const int shift : {24, 16, 8, 0}) {
        const auto from = static_cast<float>(fade.from >> shift & 0xFF);
        const auto to = static_cast<float>(fade.to >> shift & 0xFF);
        color |= static_cast<std::uint32_t>(ToInt(from + (to - from) * fade.ratio)) << shift;
    }
    return color;
}

std::uint32_t Darken(std::uint32_t argb) {
    // Halves red, green and blue with one shift. The mask drops the bit that each channel receives
    // from the one above, and alpha is kept: 0xFF804020 becomes 0xFF402010.
    return (argb & 0xFF000000) | (argb >> 1 & 0x007F7F7F);
}

// An ordinary copy takes the source's colour first and its flash second, because a listed flash
// type replaces the colour. A power-up copy ignores the source and shows its owner's power-up
// colour, or colour 0 while there is none.
void TakeCopyColor(CTcb& copy, const CTcb& source) {
    if (!copy.flags.Test(TcbFlag::PowerUpCopy)) {
        copy.SetColor(source.color);
        copy.SetFlashByType(source.flashType);
    } else if (copy.ownerFighter != nullptr && copy.ownerFighter->IsPoweredUp()) {
        copy.flags.Set(TcbFlag::Silhouette);
        copy.SetColor(copy.ownerFighter->GetPowerUpColour());
    } else {
        copy.SetColor(0);
    }
}

void FollowCopySource(CTcb& copy) {
    const CTcb* source = copy.copySource;
    // linkValue1 holds the act the copy was made for. Once the source leaves it, the copy ends
    // itself, and Inactive already keeps it out of this frame's drawing.
    if (source == nullptr || source->act != copy.linkValue1) {
        copy.flags.Set(TcbFlag::Inactive, TcbFlag::Finished);
        return;
    }
    copy.SetPos(source->x, source->y);
    copy.FaceSameAs(*source);
    TakeCopyColor(copy, *source);
    // GetFrameNumber counts from 1, SetFrame from 0.
    copy.SetFrame(source->GetFrameNumber() - 1);
}

// What an object and its shadow have in common.
FrameDraw DescribeFrame(const CTcb& object) {
    DrawFlags flags = object.drawFlags;
    flags.Clear(DrawFlag::FlatColor);
    return {.act = object.act,
            .frame = object.frame,
            .x = object.x + object.Forward(object.drawOffsetX + object.hit.GetShakeOffset()),
            .flags = flags,
            .scale = object.scale,
            .pieceScaleX = object.scaleX.value,
            .pieceScaleY = object.scaleY.value,
            .angle = object.rotation.value};
}

bool CastsShadow(const CTcb& object) {
    if (object.flags.TestAny(TcbFlag::Inactive, TcbFlag::Hidden, TcbFlag::NoShadow)) return false;
    return !object.IsBody() || (object.character != Chara::kTinkrum && object.character != Chara::kTinkrumDouble);
}

}  // namespace

// The copy step runs last, so a followed source's facing and colour win over the object's own fade
// and fixed facing.
void CTcb::UpdatePost() {
    if (flags.Test(TcbFlag::AlwaysFacesRight)) FaceRight();
    if (flags.Test(TcbFlag::ColorFading)) SetColor(GetFadeColor(fade));
    if (flags.Test(TcbFlag::FollowsCopySource)) FollowCopySource(*this);
}

int CTcb::Draw(bool heightTint) const {
    if (flags.TestAny(TcbFlag::Inactive, TcbFlag::Hidden)) return 0;

    FrameDraw draw = DescribeFrame(*this);
    draw.frameTime = frameTime;
    draw.y = y + drawOffsetY;
    // Goes by the owner's side, not the time side, and by the mark alone, so a marked side darkens
    // even if it is not really stopped. Objects without a side keep their colour.
    draw.color = IsTimeStopSet(ownerSide) ? Darken(color) : color;
    draw.angleAboutX = rotationX.value;
    draw.angleAboutY = rotationY.value;
    draw.postScaleX = scaleX2.value;
    draw.postScaleY = scaleY2.value;
    draw.heightTint = heightTint;
    draw.silhouette = flags.Test(TcbFlag::Silhouette);
    for (const OversizedActs& row : kOversizedActs) {
        if (row.chara != character || !IsBetween(act, row.firstAct, row.lastAct)) continue;
        draw.extraWidth = row.extraWidth;
        draw.extraHeight = row.extraHeight;
    }

    SelectSpriteBank(bank);
    return GetAct().DrawFrame(draw);
}

void CTcb::DrawShadow() {
    if (!CastsShadow(*this)) return;

    FrameDraw draw = DescribeFrame(*this);
    draw.y = shadowY;
    // Takes effect at the next call, since this frame's height was read above. At y 100 it stores
    // -50.
    SetShadowY(-kShadowDrop * y);
    SelectSpriteBank(bank);
    GetAct().DrawShadow(draw);
}
