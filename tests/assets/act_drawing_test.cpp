// An act and its sprites go through the builder's writers, the game's loaders and the renderer, down to pixels.
#include <gtest/gtest.h>

#include "act/act_bank.h"
#include "act/tcb_pool.h"
#include "battle/camera/camera.h"
#include "gfx/banks.h"
#include "gfx/brightness.h"
#include "host/sim/sim_host.h"
#include "tools/assets/formats/sprite_set.h"

namespace {

// Without alpha, for comparison with RgbAt; InstallFiles adds 0xFF000000 where an image needs
// opaque pixels.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

enum Act { kStill = 1, kRising, kSpinning, kBadCell };

// A flag 40 wide and 100 high, red above and blue below, that stands just ahead of the object.
constexpr ActPile kFlag{.flags = PileFlag::Present, .cell = 1, .x = 10, .y = 100};

// Each add appends one frame that lasts four updates. kRising is added twice and so has two keys,
// which play in the order of the calls.
ActTables MakeActs() {
    ActTables tables;
    const auto add = [&](int act, const ActPile& pile) {
        tables.AddFrame(act, {.piles = {tables.AddPile(pile)}, .duration = 4});
    };
    ActPile low = kFlag;
    low.effects = PileEffect::LerpOffset;
    // Copied once the effect is set, so both keys of kRising carry LerpOffset and differ only by
    // 80 units of height.
    ActPile high = low;
    high.y += 80;
    ActPile spinning = kFlag;
    // The count itself is not an index into a table of that many presets, yet the piece must still
    // be drawn.
    spinning.spinPreset = kSpinPresetCount;
    ActPile badCell = kFlag;
    badCell.cell = 999;

    add(kStill, kFlag);
    add(kRising, low);
    add(kRising, high);
    add(kSpinning, spinning);
    add(kBadCell, badCell);
    return tables;
}

void InstallFiles() {
    content::Image flag(40, 100, 0xFF000000 | kRed);
    // Image rows run downwards, so a paste at row 50 colours the lower half.
    flag.Paste(content::Image(40, 50, 0xFF000000 | kBlue), 0, 50);
    assets::SpriteSet sprites;
    sprites.AddDirect(flag, assets::PageKind::Translucent);

    assets::Output output;
    sprites.Write(output, "act/effect/effect_00_", assets::kEffectRoom);
    output.WritePacked("act/effect/act_00.pk3", EncodeActFile(MakeActs()));
    for (const auto& [path, bytes] : output.Files())
        host::SimHost::Current().files.Replace("FlashRom/" + path, bytes);
}

class ActDrawing : public testing::Test {
protected:
    // The files go in before the graphics, the banks and the act manager are set up, so whatever
    // these load comes from here. The camera looks at the stage centre, where the object also
    // stands.
    ActDrawing() {
        host::SimHost::Current().echoLog = false;
        InstallFiles();
        GetGraphics().Create({});
        GetGraphics().Init();
        ResetAllBanks();
        SetScreenBrightness(kFullBrightness);
        CActMgr::Create();
        CActMgr::Setup();
        ResetCamera();
        SetCameraView(kStageCentreX, kViewHeight / 2, kViewWidth);

        object.Setup(kNoSide, Chara::kEffectBank, TcbKind::Effect);
        object.SetPos(kStageCentreX, 160);
        object.RequestAct(kStill, ActStart::Now);
    }

    ~ActDrawing() override { GetGraphics().Destroy(); }

    // White goes down first, so an untouched pixel compares equal to kWhite. The capture comes
    // after Flip, and ColorAt reads that stored picture, so a change to the object shows only
    // after another Shoot.
    void Shoot() {
        GetGraphics().PutRect(0, 0, kScreenWidth, kScreenHeight, kOpaqueWhite);
        object.DrawShadow();
        object.Draw(false);
        GetGraphics().Flip();
        shot = host::SimHost::Current().window.Capture();
    }

    // Relative to the object, in world units.
    std::uint32_t ColorAt(float dx, float dy) const {
        const CameraPoint point = WorldToScreen(object.x + dx, object.y + dy, 0);
        return shot.RgbAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    CTcb object;
    host::Screenshot shot;
};

TEST_F(ActDrawing, APieceStandsAheadOfItsObjectAboveItsShadow) {
    // The flag covers 10 to 50 across and 0 to 100 up from the object. Raised to 60, it leaves a
    // gap above the ground: the sample at -45 is at height 15, inside the shadow, and the one at
    // -25 is at height 35, between shadow and flag.
    object.SetY(60);
    Shoot();
    EXPECT_EQ(ColorAt(30, 75), kRed);
    EXPECT_EQ(ColorAt(30, 25), kBlue);
    EXPECT_EQ(ColorAt(5, 25), kWhite);
    EXPECT_NEAR(ColorAt(30, -45) & 0xFF, 0xFF - 0x50, 8) << "the shadow, squashed to 30 units on the ground";
    EXPECT_EQ(ColorAt(30, -25), kWhite);
    EXPECT_EQ(object.shadowY, -30);
}

TEST_F(ActDrawing, FacingMirrorsThePieceButNotTheObjectsRotation) {
    object.FaceLeft();
    Shoot();
    EXPECT_EQ(ColorAt(-30, 75), kRed);

    // Mirrored, the red sample is at (-30, 75). A quarter turn takes (x, y) to (-y, x), which
    // gives (-75, -30); if facing mirrored the turn as well, red would land at (75, 30).
    object.StartRotation(90, 0, 0);
    Shoot();
    EXPECT_EQ(ColorAt(-75, -30), kRed);
    EXPECT_EQ(ColorAt(-25, -30), kBlue);
}

TEST_F(ActDrawing, APieceGlidesTowardsTheNextKeyAndRestsOnTheLast) {
    object.RequestAct(kRising, ActStart::Now);
    // Two of a key's four updates give half of the 80 units, four give all of them, and the third
    // round shows that the last key holds. The flag's lower edge is sampled 3 units to either
    // side.
    for (const float rise : {40.0f, 80.0f, 80.0f}) {
        object.UpdateAnim();
        object.UpdateAnim();
        Shoot();
        EXPECT_EQ(ColorAt(30, rise + 3), kBlue);
        EXPECT_EQ(ColorAt(30, rise - 3), kWhite);
    }
}

TEST_F(ActDrawing, WhatCannotBeSeenTakesNoQuad) {
    // Nothing is flipped in between, so the queue only grows and the difference is what this one
    // Draw added.
    const auto countQuads = [](const CTcb& drawn) {
        const std::size_t before = GetGraphics().QueuedQuads().size();
        drawn.Draw(false);
        return GetGraphics().QueuedQuads().size() - before;
    };
    // In turn: far from the camera, almost transparent, tinted black, with a cell that does not
    // exist, and turned edge-on so that no width is left.
    std::array<CTcb, 5> unseen;
    unseen.fill(object);
    unseen[0].SetX(0);
    unseen[1].SetColor(0x04FFFFFF);
    unseen[2].SetColor(0xFF000000);
    unseen[3].RequestAct(kBadCell, ActStart::Now);
    unseen[4].StartScaleX(100, 0, 0);
    unseen[4].StartRotationY(270, 0, 0);
    for (const CTcb& drawn : unseen)
        EXPECT_EQ(countQuads(drawn), 0u) << &drawn - unseen.data();

    object.RequestAct(kSpinning, ActStart::Now);
    EXPECT_EQ(countQuads(object), 1u);
}

TEST_F(ActDrawing, ABankLoadsOnceAndTriesAgainAfterAFailure) {
    // False also means that the bank already holds these acts, not only that a load failed.
    EXPECT_FALSE(CActMgr::SetAct(kEffectActBank, Chara::kEffectBank));
    EXPECT_TRUE(CActMgr::SetAct(0, Chara::kEffectBank));

    // The failed load must also clear the acts that slot 0 held, or the old frames would play
    // under the new name. With kNone recorded, a later request is not mistaken for one already
    // met.
    host::SimHost::Current().files.Hide(FormatPath(Chara::kTrivane));
    EXPECT_FALSE(CActMgr::SetAct(0, Chara::kTrivane));
    EXPECT_EQ(CActMgr::GetLoadedIndex(0), Chara::kNone);
    EXPECT_EQ(CActMgr::GetAct(0).GetFrameCount(kStill), 0);
    EXPECT_EQ(host::SimHost::Current().CountLogLines("act/chara/act_05.pk3"), 1);
}

}  // namespace
