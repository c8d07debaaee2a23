// An open-air puppet stage with a painted pine and torches.
#include "content/stages/art/kit.h"

namespace content::scenery {
namespace {

// Paints a dusk landscape and a puppet stage that stands before it. The near painter sets trees,
// galleries and banners at both sides, then the backdrop with its puppets, then the curtains,
// pillars and roof that frame them, and last the floor with what stands or drifts over it. The
// backdrop's box fixes the strings, the waves and the shadow, and its lower edge, 1040 + 300, is
// the floor's back edge. Paired pieces come from loops over a side of -1 and 1, which mirror
// offsets about kMiddle.
constexpr float kFloorBack = 1340;
constexpr Box kBackdrop = {700, 1040, 632, 300};
constexpr Color kDuskHaze = Rgb(0x8C4478);
constexpr Color kCypress = Rgb(0x80522C);
constexpr Color kCurtain = Rgb(0x582468);
constexpr Color kBlossom[] = {Rgb(0xA85480), Rgb(0x8C4478), Rgb(0xB86C90)};
constexpr Color kRobes[] = {Rgb(0x4C2858), Rgb(0x303058), Rgb(0x602838), Rgb(0x384044)};
constexpr BuildingLook kStageLook = {.timber = Rgb(0x643820), .wall = Rgb(0x584038), .tiles = Rgb(0x38283C)};

void PaintDusk(Painting& p) {
    Sky(p, {{0, Rgb(0x140C2C)}, {750, Rgb(0x38185C)}, {1050, Rgb(0x80347C)}, {1220, Rgb(0xD06C80)}});
    Stars(p, Rows(0, 950), 900);
    Clouds(p, {.area = Rows(560, 1160),
               .lit = Rgb(0xD87898),
               .dark = Rgb(0x40205C),
               .sun = {300, 1250},
               .size = {520, 90},
               .cover = 0.45f});
    Mountains(
        p, {.crest = 1090, .relief = 110, .width = 340, .color = Rgb(0x48286C), .haze = kDuskHaze, .hazeDepth = 140});
    Pagoda(p, {430, 1240}, 64, 5, kStageLook);
    Tower(p, Standing({1640, 1230}, 150, 46), 3, 0.7f, kStageLook);
    Thicket(p, Rows(1190, 1270), kBlossom, 3.5f);
    // Solid ground from 1262 down. It overlaps the lowest 8 of the thicket, so the sky cannot show
    // between the two.
    p.Fill(Rows(1262, 1536), Rgb(0x301838));
    Mist(p, Rows(1150, 1330), kDuskHaze, 0.55f);
}

void PaintPuppet(Painting& p, Point foot, Color robe) {
    for (const float x : {-16.0f, 0.0f, 16.0f}) {
        // The strings are half as far apart at the top as at the figure, 8 against 16 to each
        // side, so they fan out downward. They are painted first, so the figure and mask cover
        // their lower ends.
        p.Line({foot.x + x * 0.5f, kBackdrop.y}, foot + Point{x, -70}, kPaper.WithAlpha(0.4f), 1);
    }
    Onlooker(p, foot, 112, robe);
    Mask(p, foot - Point{0, 97}, 30, Rgb(0xC8BCA8), kOxblood);
}

void PaintBackdrop(Painting& p) {
    constexpr Color kLeaf = Rgb(0x84642C);
    Masonry(p, Rectangle(kBackdrop), kLeaf, {52, 50});
    // A half-clear coat of the same colour softens the joints of the squares beneath, so they read
    // as faint seams and not as a wall.
    p.Fill(kBackdrop, kLeaf.WithAlpha(0.55f));
    // The waves' box ends at 1346, which is 6 below the backdrop. The clip is a strip from 1284 to
    // 1340, so nothing spills past the lower edge.
    p.Clipped(Rectangle(Standing(Within(kBackdrop, 0.5f, 1), kBackdrop.width, 56)), [&] {
        Waves(p.GetCanvas(), {kBackdrop.x, 1290, kBackdrop.width, 56}, 44, kLeaf, Rgb(0x283858));
    });
    Pine(p, {1000, 1330}, 250, {.bark = Rgb(0x4C2C1C), .leaves = Rgb(0x1C4834), .lean = 0.1f}, Rgb(0x447448));
    PaintPuppet(p, {800, 1270}, Rgb(0x7C2428));
    PaintPuppet(p, {1236, 1256}, Rgb(0x284870));
    // Comes last so that the shade under the roof also falls on the pine, the puppets and the
    // upper ends of their strings.
    p.ShadowBelow({kBackdrop.x, kBackdrop.y, kBackdrop.width, 200}, 0.75f);
}

void PaintProscenium(Painting& p) {
    // The first colour is listed twice, which gives it two places out of five whenever a mask's
    // colour is picked.
    constexpr Color kGlazes[] = {Rgb(0xC8BCA8), Rgb(0xA83424), Rgb(0xC8BCA8), Rgb(0xA88438), Rgb(0x3C7870)};
    for (const float side : {-1.0f, 1.0f}) {
        // One curtain, drawn relative to the middle of the stage. It is 115 wide at the top, 33
        // where it is gathered at 1230 and 53 at the hem.
        const Path tied = Path()
                              .MoveTo({230, 1040})
                              .QuadTo({250, 1190}, {312, 1230})
                              .LineTo({292, 1340})
                              .LineTo({345, 1340})
                              .LineTo({345, 1040});
        // Mirroring has to come before the move: a factor of -1 flips about x = 0, which is the
        // stage's middle only as long as the path has not been shifted. The pillar that follows
        // covers the curtain's outer edge at 345.
        Drape(p, tied.Scaled(side, 1).Moved({kMiddle, 0}), kCurtain, 17);
        Pillar(p, Standing({kMiddle + side * 350, kFloorBack + 4}, 36, 320), kStageLook.timber);
    }
    // Each swag is 128 wide but they start every 112, so neighbours overlap by 16. The frieze
    // painted next runs from 1006 to 1046 and hides their upper ends at 1040.
    Spread(680, 1352, 112, [&](float x) { Drape(p, Cord({x - 64, 1040}, {x + 64, 1040}, 48), kCurtain, 15); });
    Frieze(p, Standing({kMiddle, 1046}, 780, 40), Rgb(0x4C1820), kBrass);
    Brackets(p, Standing({kMiddle, 1006}, 790, 40), kStageLook);
    Roof(p, Standing({kMiddle, 960}, 1020, 170), kStageLook);
    // Starting half a step after the swags, at 736 and not 680, puts each mask over the joint
    // between two of them.
    Spread(736, 1296, 112, [&](float x) { Mask(p, {x, 1066}, 50, p.AnyOf(kGlazes), kOxblood); });
    p.Relief(Star({kMiddle, 880}, 20, 74, 96), kBrass, 3);
    Mask(p, {kMiddle, 880}, 136, kGlazes[0], kVermilion.Shaded(0.7f));
}

void PaintTheatre(Painting& p) {
    for (const float side : {-1.0f, 1.0f}) {
        Tree(p, {kMiddle + side * 860, 1300}, 500,
             {.bark = Rgb(0x301C30), .leaves = kBlossom[0], .leaf = 5, .lean = side * -0.15f});
        // With a width of 700 about an offset of 700, the gallery's inner end lies 350 from the
        // middle. That is where the stage pillar stands, and being painted later it covers the
        // join.
        const Box gallery = Standing({kMiddle + side * 700, kFloorBack}, 700, 50);
        // The crowd is painted before the cloth of the gallery, which then hides everything below
        // 1290 and leaves the heads above the rail.
        Crowd(p, {gallery.x, 1318, gallery.width, 14}, 112, 30, kRobes);
        Drape(p, Rectangle(gallery), Rgb(0x6C2028), 26);
        Frieze(p, {gallery.x, gallery.y, gallery.width, 14}, kLacquer, kBrass);
        for (const float offset : {440.0f, 590.0f, 740.0f}) {
            // The pole starts at the gallery's top edge, 1290, and is always 22 to the left of its
            // banner on both sides, so this part is not mirrored. It ends at 1010, slightly above
            // the banner's top at 1020.
            p.Rod(Polyline({{kMiddle + side * offset - 22, 1290}, {kMiddle + side * offset - 22, 1010}}), kCypress, 4);
            // Comparing floats for equality works here because offset comes straight from the list
            // and 590 is held exactly. It gives the middle banner of each three its own colour.
            Banner(p, Standing({kMiddle + side * offset, 1190}, 38, 170), offset == 590 ? Rgb(0x8C2C24) : Rgb(0x28505C),
                   kPaper);
        }
    }
    PaintBackdrop(p);
    PaintProscenium(p);
    Floor(
        p,
        {.back = kFloorBack, .paving = Paving::Planks, .color = kCypress, .second = Rgb(0x704626), .size = {64, 900}});
    Reflect(p, {.area = Rows(kFloorBack, 1536), .strength = 0.42f, .sky = Rgb(0x482050), .ripple = 0.8f});
    FrameFloor(p, kFloorBack, Rgb(0x1C0C20));
    // The places pair up about 1016, the middle of the backdrop: 130 with 1902, 500 with 1532 and
    // 730 with 1302. They come after the floor because their feet at 1360 stand on it.
    for (const float x : {130.0f, 500.0f, 730.0f, 1302.0f, 1532.0f, 1902.0f}) {
        Brazier(p, {x, 1360}, 130);
    }
    Litter(p, Rows(kFloorBack + 8, 1536), 300, kBlossom);
    Motes(p, Rows(1000, 1330), 130, 1.6f, kEmber);
}

}  // namespace

extern const Scene kMaskTheatre = {{.sun = Rgb(0xFFB888), .shade = Rgb(0x160A20)}, PaintDusk, PaintTheatre};

}  // namespace content::scenery
