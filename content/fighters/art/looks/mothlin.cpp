// Mothlin: a small moth of silk and paper, with a fur collar, plumed feelers and a darning needle.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// Both halves start at or beside the origin, which is the root of the wing, and stretch towards
// negative x. Callers can therefore scale or mirror it without pulling it off the body. The upper
// half is added second and overlaps the lower.
Shapes Wing() {
    const Shapes lower = Plate(kLacquer, "0,0! -50,-8 -84,-34 -86,-66 -100,-104! -64,-80 -30,-60 -8,-28", kTrim) +
                         Seam("-4,-6 -44,-36 -74,-72") + Inlay(kSash, "o -58,-42 9,9");
    const Shapes upper = Plate(kCloth, "0,4! -26,56 -74,98 -134,112! -132,70 -112,22 -70,-8 -30,-10", kTrim) +
                         Inlay(kLacquer, "-98,110! -102,60 -72,-12! -150,0! -150,120!") + Seam("-4,6 -56,56 -124,102") +
                         Seam("-6,2 -60,22 -116,38") + Inlay(kTrim, "o -72,50 18,18") + Lamp("o -72,50 10,10");
    return lower + upper;
}

// A feeler's foot moves against its lean, by a quarter of the angle: -24 puts it at x 14, and 26
// at x 1.5. The one leaning forward thus also starts further forward, and the two spread apart
// instead of crossing.
Shapes Feeler(float lean) {
    return Placed(Plate(kBrass, "0,0! 9,16 8,34 -4,48! -10,30 -7,14") + Seam("0,2 1,24 -3,44") +
                      Seam("-8,26 0,18! 9,26") + Seam("-8,36 0,28! 7,36"),
                  {{8 - lean / 4, 44}, lean});
}

Shapes Head() {
    // One feeler is added before the head and the other after the hair, which sets one behind and
    // one in front. The second eye is narrower, 3.6 against 6, as the face is turned.
    return Feeler(-24) + Plate(kSash, "-24,8 -26,34 -8,52 16,50 29,32 24,6 0,0") + parts::DollMask() +
           Inlay(kFrame, "o 4,19 6,7.5") + Inlay(kFrame, "o 20,19 3.6,7") + Daub(kGlow, "o 5,18 3.2,4.4") +
           Daub(kGlow, "o 20,18 2,4") +
           Plate(kSash, "-18,14! -18,38 -2,51 18,48 29,28! 19,31! 14,26! 7,33! -3,27! -7,30!") + Feeler(26);
}

}  // namespace

Look MothlinLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0x9A78D8, 0x4A3878, 0xE8D8F8, 0xFFF8EC, 0xFFE49A},
                     {0x78D0A0, 0x286858, 0xE0FFE8, 0xFFFFFF, 0xFF9AC8},
                     {0xE86828, 0x30242C, 0xFFC868, 0x5A4850, 0xFFFFD0},
                     {0x1E8CB4, 0x0E2A3C, 0x9CE8F0, 0xD8E8F0, 0xFFE070, 0xC8D0DC}}};
    look.head = Head();
    look.wing = Wing();
    // The star is flattened to 0.48 of its height and slightly widened, which turns a round ruff
    // into a collar seen from the side.
    look.chest = parts::Bodice(kLacquer, kTrim) + Gem({10, 32}, 5.5F) +
                 Placed(Plate(kSash, StarOutline({}, 27, 36, 13, 0.3F)), {{2, 58}, 0, {1.05F, 0.48F}});
    look.pelvis =
        Plate(kLacquer, "-16,24! 17,24! 36,-2 42,-32! 28,-26! 18,-40! 2,-30! -14,-40! -26,-26! -42,-30! -34,0", kSash) +
        Seam("-6,18 -14,-28") + Seam("8,18 16,-28");
    look.upperArm = parts::DollUpperArm(kTrim);
    look.forearm = parts::WideSleeve(kCloth, kLacquer);
    look.hand = parts::Fist(kPorcelain);
    look.thigh = parts::DollThigh(kTrim);
    look.shin = parts::TallBoot(kTrim) + Placed(Plate(kSash, StarOutline({}, 11, 16, 8)), {{0, -56}, 0, {1, 0.7F}});
    look.foot = parts::HeeledShoe(kLacquer);
    // The hoop spans x -44 to -16 and the shaft starts at -18, so the needle's eye and its shaft
    // overlap and hold together.
    look.weapon = Hoop(kSteel, {-30, 0}, {14, 5}, 4) + Rod(kSteel, "-18,0 140,0", 8, 7, 0.5F);
    // The thread starts at x -38, inside the needle's eye; move it along if the hoop changes.
    look.streamers = {{Mount::Weapon, {-38, 0}, 190, 110, {2.5F, 2.5F, 2}, kGlow, kBare, 0.1F, 2}};
    // The second wing has a negative x scale, which mirrors it into the other half of the pair.
    // The ellipse is added last, to cover the two roots.
    look.props = {Placed(Wing(), {{}, 0, {0.25F, 0.25F}}) + Placed(Wing(), {{}, 0, {-0.25F, 0.25F}}) +
                  Plate(kSash, "o 0,0 4,11")};
    // Copies the first prop, so props must be filled before this line and must not be empty.
    look.emblem = look.props.front();
    return look;
}

}  // namespace content
