/*
 * Checks how described pictures and runs become numbered pattern and layout tables, and how
 * rectangles are packed on pages. The fixture's tests fill a book through its shelves and then
 * derive the tables; conflicts between numbers, runs or bank sizes come out at that step as a
 * logic_error whose words are compared. The packer is tested by itself with a fixed list of sizes.
 */
#include <gmock/gmock.h>

#include "content/screens/screen_tables.h"

namespace content {
namespace {

void PaintNothing(Canvas& /*canvas*/) {}

// Matches a callable, not a value: the matcher calls it and looks at what it throws.
auto FailsWith(const char* words) {
    return testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(words));
}

class ScreenDescription : public testing::Test {
protected:
    ScreenBook book;
    Shelf shelf = book.In(kBankBattle);
    // Derives from the book as it stands at the time of the call, so a test can add pictures and
    // call it again.
    std::function<void()> derive = [this] { DeriveTables(book); };
};

TEST_F(ScreenDescription, ASeriesTakesConsecutiveNumbersAroundThePinnedOnes) {
    // A series needs its ten numbers in a row. The backdrop holds 4, which leaves too few before
    // it, so the digits take 5 to 14 and digits[2] is 7.
    const Picture digits = shelf.AddSeries("digits", 10, {8, 8}, PaintNothing);
    shelf.Compressed().At(4).Add("backdrop", kFullScreen, PaintNothing);
    book.Run(7, {Skipped(), Put(digits[2], 10, 20).Mirrored()});

    const ScreenTables tables = DeriveTables(book);
    EXPECT_EQ(tables.layout[7].pattern, LayoutElement::kSkipped);
    EXPECT_EQ(tables.layout[8].pattern, 7);
    // Mirrored across a width of 640, a picture 8 wide at 10 lands at 640 - 10 - 8 = 622.
    EXPECT_EQ(tables.layout[8].x, 622);
    EXPECT_EQ(tables.layout[9].pattern, LayoutElement::kEndOfRun);
    EXPECT_EQ(tables.patterns[7].texture, 0);
    EXPECT_EQ(tables.patterns[4].texture, 1) << "compressed pages come after the others";
}

TEST_F(ScreenDescription, ARunMayNotTakeAnothersEndMarker) {
    // Two entries fill 10 and 11, and the end marker takes 12, just where the next run wants to
    // begin.
    book.Run(10, {Skipped(), Skipped()});
    book.Run(12, {Skipped()});
    EXPECT_THAT(derive, FailsWith("run 12 overlaps run 10"));
}

TEST_F(ScreenDescription, TwoPicturesMayNotPinOneNumber) {
    // Ten numbers from 100 reach 109, so the slash meets the last digit.
    shelf.At(100).AddSeries("digits", 10, {8, 8}, PaintNothing);
    shelf.At(109).Add("slash", {8, 8}, PaintNothing);
    EXPECT_THAT(derive, FailsWith("slash takes a pattern number of digits"));
}

TEST_F(ScreenDescription, BothFightersBanksCountAgainstTheirMode) {
    // These large pictures still fit. One tiny picture in a character's bank is then too much,
    // because that bank is added to the battle bank's total.
    shelf.AddSeries("pages", 29, {1024, 1024}, PaintNothing);
    EXPECT_NO_THROW(derive());
    book.In(FindCharaBank(kBankChr1, 3)).Add("face", {8, 8}, PaintNothing);
    EXPECT_THAT(derive, FailsWith("battle banks are overfull"));
}

TEST(RectPacker, RectanglesStayOnThePageAndKeepTheirDistance) {
    constexpr int kSide = 256;
    // The first rectangle fills a page by itself, which shows that no distance is kept from the
    // page's edge. The others run through widths of 1 to 90 and heights of 1 to 70, the same in
    // every run.
    std::vector<PixelSize> sizes = {{kSide, kSide}};
    for (int i = 0; i < 300; ++i) {
        sizes.push_back({1 + i * 37 % 90, 1 + i * 53 % 70});
    }
    const Packing packing = PackRectangles(sizes, kSide, 2, 4);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PagePlace a = packing.places[i];
        ASSERT_TRUE(a.x % 4 == 0 && a.y % 4 == 0 && a.x + sizes[i].width <= kSide && a.y + sizes[i].height <= kSide);
        for (size_t j = 0; j < i; ++j) {
            const PagePlace b = packing.places[j];
            // Two rectangles on one page are far enough apart once either axis has a gap of 2, on
            // either side.
            ASSERT_TRUE(a.page != b.page || a.x >= b.x + sizes[j].width + 2 || b.x >= a.x + sizes[i].width + 2 ||
                        a.y >= b.y + sizes[j].height + 2 || b.y >= a.y + sizes[i].height + 2);
        }
    }
    // Without a limit, a packer that gave each rectangle its own page would pass.
    EXPECT_LE(packing.pageCount, 13);
}

}  // namespace
}  // namespace content
