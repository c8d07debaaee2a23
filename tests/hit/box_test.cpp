/*
 * Checks the geometry of judge boxes and the tables that give them their meaning. The first tests
 * turn a box and its object's placement into edges and compare them with worked numbers. The
 * others decode boxes with unusable types or moves, and scan the box, move and projectile tables
 * for kinds that bind.
 */
#include <gtest/gtest.h>

#include <array>

#include "act/chara_id.h"
#include "act/tcb.h"
#include "base/game_limits.h"
#include "base/math.h"
#include "effect/bullet_content.h"
#include "fighter/move_tables.h"
#include "hit/box_content.h"
#include "hit/judge_box.h"

namespace {

std::array<int, 4> Edges(const BoxRect& rect) {
    return {rect.left, rect.right, rect.top, rect.bottom};
}

using Edge4 = std::array<int, 4>;

TEST(Boxes, AreMirroredAndScaledAboutTheirObject) {
    EXPECT_EQ(Edges(BuildBoxRect({10, 5, 30, 20}, {100, 0})), (Edge4{110, 140, 5, 25}));
    // Mirroring negates the offset and swaps the edges: x runs from 100 - 40 = 60 to 100 - 10 =
    // 90, y from -25 to -5.
    EXPECT_EQ(Edges(BuildBoxRect({10, 5, 30, 20}, {100, 0, true, true})), (Edge4{60, 90, -25, -5}));
    // Negative sizes reach backwards from the offset, and scale applies to both: 100 + 60 = 160 is
    // the right edge, 160 - 45 = 115 the left. The edges still come out in ascending order.
    EXPECT_EQ(Edges(BuildBoxRect({40, 25, -30, -20}, {100, 0, false, false, 1.5F, 2})), (Edge4{115, 160, 10, 50}));
}

TEST(Boxes, KeepTheirAreaWhenRotatedWhateverTheirSignOrSize) {
    EXPECT_EQ(Edges(RotateBoxRect({10, 0, 40, 10}, {100, 0}, 0)), (Edge4{110, 150, 0, 10}));
    EXPECT_EQ(Edges(RotateBoxRect({10, 0, 40, 10}, {100, 0, true}, 0)), (Edge4{50, 90, 0, 10}));
    EXPECT_EQ(Edges(RotateBoxRect({-20, -5, 40, 10}, {}, 90)), (Edge4{-5, 5, -20, 20}));
    // The same box as above, described from its other side, must give the same rectangle.
    EXPECT_EQ(Edges(RotateBoxRect({20, -5, -40, 10}, {}, 90)), (Edge4{-5, 5, -20, 20}));
    // A quarter turn swaps the half sizes, 1016 by 762, even for a box this large.
    EXPECT_EQ(Edges(RotateBoxRect({-1016, -762, 2032, 1524}, {}, 90)), (Edge4{-762, 762, -1016, 1016}));
}

TEST(Boxes, OverlapWhenTheyOnlyTouch) {
    const BoxRect box = BuildBoxRect({0, 0, 50, 50}, {});
    BoxOverlap overlap;
    ASSERT_TRUE(IntersectBoxes(overlap, box, BuildBoxRect({50, 20, 50, 50}, {})));
    // The boxes share just the line x = 50, yet this counts as contact, with a width of 2 rather
    // than 0. The y is the middle of the common span 20 to 50. One unit further apart, as below,
    // they miss.
    EXPECT_EQ((std::array{overlap.x, overlap.y, overlap.width}), (std::array{50, 35, 2}));
    EXPECT_FALSE(IntersectBoxes(overlap, box, BuildBoxRect({51, 20, 50, 50}, {})));
    EXPECT_FALSE(IntersectBoxes(overlap, box, BuildBoxRect({0, 51, 50, 50}, {})));
}

TEST(Boxes, ATypeOrMoveWithoutARowIsNoBox) {
    struct Case {
        int type;
        CharaId chara;
        int attackIndex;
    };
    const ActKey key;
    // The cases vary type number, character and attack index; each also asks for a rate row, 200,
    // that must fall back to row 0.
    for (const Case bad :
         {Case{112, Chara::kVermil, 0}, Case{255, 28, 0}, Case{32, Chara::kEffectBank, 0}, Case{11, Chara::kVermil, -1},
          Case{12, Chara::kVermil, 60}, Case{11, Chara::kEffectBank, 0}}) {
        CTcb object;
        object.kind = TcbKind::Attachment;
        object.key = &key;
        object.character = bad.chara;
        object.attackIndex = bad.attackIndex;
        const JudgeBox box =
            DecodeHitBox({.active = true, .boxType = static_cast<BoxType>(bad.type), .rateRow = 200}, object);
        EXPECT_FALSE(IsJudgedKind(box.attr.kind)) << bad.type << " of " << bad.chara;
        EXPECT_EQ(box.rates, GetDamageRateRow(0));
    }
}

// A binding box below the fighters' own types would name no hold and undo its own hit.
TEST(Boxes, OnlyAFightersOwnBoxesBind) {
    constexpr int kHighestAttackId = 255;
    const auto binds = [](BoxKind kind) { return kind == BoxKind::Bind || kind == BoxKind::BindDown; };
    for (CharaId chara = 0; chara < kCharaCount; ++chara) {
        if (!IsFighterChara(chara)) continue;
        // Stops where the fighters' own types begin, since those may bind.
        for (int type = 0; type < ToIndex(BoxType::FirstCharaExtra); ++type) {
            EXPECT_FALSE(binds(GetBoxAttrRow(static_cast<BoxType>(type), chara).kind)) << type << " of " << chara;
        }
        // Goes through each id up to the limit, so an id for which the fighter has no move must
        // also yield a record that does not bind.
        for (int attack = 0; attack <= kHighestAttackId; ++attack) {
            EXPECT_FALSE(binds(GetMoveRecord(chara, attack, nullptr).attack.kind)) << attack << " of " << chara;
        }
    }
    for (int id = 0; id < kBulletDataCount; ++id) {
        // The first attack byte of a projectile holds its box kind.
        EXPECT_FALSE(binds(static_cast<BoxKind>(GetBulletTable()[id].attackBytes[0]))) << "projectile " << id;
    }
}

}  // namespace
