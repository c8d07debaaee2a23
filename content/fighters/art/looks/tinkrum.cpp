// Tinkrum: a round pedlar who floats under a towering pack, with a lucky mallet.
#include "content/fighters/art/looks/looks.h"
#include "content/fighters/art/parts.h"

namespace content {
namespace {

// The coin is drawn at radius 20 and scaled by radius / 20, so the hole and the seams keep their
// proportions. Coin(13) scales by 0.65, which makes the half width of the hole 3.25.
Shapes Coin(float radius) {
    return Placed(Plate(kBrass, "o 0,0 20,20") + Inlay(kFrame, "-5,5! 5,5! 5,-5! -5,-5!") + Seam("-12,9 -15,0 -12,-9") +
                      Seam("12,9 15,0 12,-9"),
                  {{}, 0, Vec{1, 1} * (radius / 20)});
}

Shapes Teapot() {
    // Handle and spout come before the pot, which hides their inner ends; the lid's knob sits at y
    // 19, just over the top at 17.
    return Hoop(kBrass, {-20, 2}, {9, 10}, 4) + Rod(kPorcelain, "14,-4 26,2 32,14", 10, 7, 5) +
           Plate(kPorcelain, "o 0,0 20,17") + Stripe(kCloth, "-20,0 0,-4 20,0", 6) + Stud(kBrass, {0, 19}, 4);
}

Shapes Pack() {
    // The umbrella's pole goes in first, so the box covers its lower end, from 60 up to about 86.
    // The teapot stands on the lid: its base is 17 x 0.8 = 13.6 below 101, near 87, and the lid is
    // at about 88 there. Changing its y scale means changing its height too.
    return Rod(kTrim, "-40,60 -46,138", 2.5F, 2.5F, 2.5F) + Plate(kSash, "-76,118! -64,138 -46,146 -26,141 -16,124!") +
           Seam("-46,145 -58,120") + Seam("-46,145 -34,123") + Placed(Teapot(), {{-26, 101}, -10, {0.5F, 0.8F}}) +
           Plate(kTrim, "-62,84! -14,90! -14,0! -58,-2!", kBrass) + Seam("-60,56 -14,60") + Seam("-60,28 -14,30") +
           Stud(kBrass, {-50, 70}, 2.5F) + Stud(kBrass, {-50, 42}, 2.5F) + Stud(kBrass, {-50, 14}, 2.5F) +
           Plate(kCloth, "o -52,93 11,11") + Seam("-52,93 -48,97 -54,100 -59,92 -50,86");
}

Shapes Head() {
    const Shapes face = Plate(kPorcelain, "-14,34 6,42 26,34 32,14 24,-4 4,-8 -16,2 -19,18") +
                        Lamp("-1,22! 5,28 12,22! 5,24") + Lamp("19,22! 24,28 29,22! 24,24") +
                        Daub(kSash, "o -5,12 6,4") + Inlay(kFrame, "4,7! 16,6 26,8! 16,-3");
    // Both halves of the moustache taper away from the middle, and the nose at 18,17 is added
    // after them to cover the spot where they start. The band comes last, over the lower edge of
    // the cap.
    return face + Rod(kTrim, "16,14 4,11 -4,19", 5, 5, 0) + Rod(kTrim, "18,14 29,12 37,20", 5, 5, 0) +
           Stud(kSash, {18, 17}, 4.5F) + Plate(kCloth, "-20,32! -32,44 -18,60 10,62 28,50 27,35!") +
           Rod(kBrass, "-20,31 4,37 28,34", 7, 7, 7);
}

// A wind-up toy cart: a tin box on four spoked wheels, with its key on top.
Shapes Cart() {
    // The wheel is drawn once about its own hub and placed twice, at 20 on either side. Its radius
    // of 11 brings the cart's lowest point to y -19, and its top at 3 overlaps the box, which
    // starts at -4.
    const Shapes wheel = Hoop(kSteel, {}, {11, 11}, 4) + Seam("-8,0 8,0") + Seam("0,-8 0,8") + Stud(kBrass, {}, 3);
    return Plate(kLacquer, "-34,-4! 34,-4! 30,22! -30,22!", kBrass) + Stripe(kSash, "-32,8 32,8", 5) +
           Plate(kTrim, "-26,22! 26,22! 20,28! -20,28!") + Rod(kBrass, "0,28 0,40", 4, 4, 4) +
           Plate(kBrass, "-14,36! 0,42! -14,50!") + Plate(kBrass, "14,36! 0,42! 14,50!") +
           Placed(wheel, {{-20, -8}, 0, {1, 1}}) + Placed(wheel, {{20, -8}, 0, {1, 1}});
}

// A stoppered bottle of his tonic.
Shapes Tonic() {
    // The stopper spans y 26 to 36 and so plugs the neck, which ends at 28.
    return Plate(kGlow, "o 0,0 14,16") + Plate(kPorcelain, "-5,14! 5,14! 5,28! -5,28!") + Stud(kTrim, {0, 31}, 5) +
           Stripe(kSash, "-12,2 12,2", 5);
}

}  // namespace

Look TinkrumLook() {
    Look look = parts::Mechanism();
    look.schemes = {{{0xC8702C, 0x5A3828, 0x2A8A8A, 0xE04838, 0x5CFFE0, 0xF0C040},
                     {0xC83048, 0x3A2830, 0xF0E8D8, 0x38A058, 0xFFE870},
                     {0x4858B8, 0x282848, 0xE8B838, 0xF080A8, 0xFFA0F0, 0xC8D0DC},
                     {0x68A040, 0x484028, 0x8A48A8, 0xF09828, 0xFFFFA0}}};
    look.head = Head();
    look.back = Pack();
    // The coin is scaled a second time: Coin(13) at 0.8 and 1.2 is 10.4 wide and 15.6 high from
    // its centre. Its hole then measures 2.6 by 3.9 from the centre, which the glowing stud of
    // radius 4 nearly fills. The stud shares the place 22,10, so the two move together.
    look.chest = Plate(kPorcelain, "-22,60 6,66 28,54 42,20 38,-18 8,-36 -26,-24 -38,14") + Seam("10,44 24,40 36,42") +
                 Plate(kLacquer, "-26,60! -2,67! 2,30 -4,-4 -12,-34! -32,-22 -41,14", kBrass) +
                 Rod(kSash, "-37,-12 4,-26 40,-14", 11, 13, 11) + Placed(Coin(13), {{22, 10}, 0, {0.8F, 1.2F}}) +
                 Stud(kGlow, {22, 10}, 4);
    // Both parts that came with the mechanism are emptied, not just left alone. The chest above
    // reaches down to y -36 and takes up their room.
    look.belly = look.pelvis = {};
    look.shoulder = parts::PuffedSleeve(kLacquer, kSash);
    look.forearm = parts::WideSleeve(kLacquer, kBrass);
    look.hand = parts::Fist(kPorcelain);
    look.thigh = parts::Breeches(kCloth);
    look.shin = Plate(kCloth, "0,12 18,0 17,-28 8,-52! -8,-52! -19,-26 -18,0") + Rod(kBrass, "0,-50 0,-68", 16, 12, 12);
    look.foot = Plate(kSash, "-9,4! 8,4! 22,-3 36,8! 33,-9 20,-14! -12,-14!");
    // The shaft ends at 90, well inside the mallet's head, which spans 76 to 134. The gem at 105
    // is the middle of that span, and the two brass bands mirror each other across y 0.
    look.weapon = Rod(kTrim, "-28,0 90,0", 9, 9, 11) + Plate(kSash, "84,46! 126,46! 134,0 126,-46! 84,-46! 76,0") +
                  Inlay(kBrass, "70,34! 140,34! 140,52! 70,52!") + Inlay(kBrass, "70,-34! 140,-34! 140,-52! 70,-52!") +
                  Gem({105, 0}, 10);
    // The first ribbon is tied at -28,0, the butt of the mallet's shaft, and the second in the
    // pack's area behind his back.
    look.streamers = {{Mount::Weapon, {-28, 0}, 200, 44, {4, 8, 14}, kSash},
                      {Mount::Back, {-58, 80}, 200, 84, {12, 16, 16}, kSash, kPorcelain}};
    // Nothing names these eight props here: their place in the list is all that tells them apart,
    // so a new one disturbs the others least at the end. In the fifth, the fuse starts just inside
    // the ball's radius of 22 and ends in the spark.
    look.props = {Coin(20),
                  Teapot(),
                  Cog(kSteel, {}, 24, 9),
                  Plate(kSash, "0,24! 20,6 16,-14 0,-20 -16,-14 -20,6") + Seam("0,22 5,0 0,-19"),
                  Rod(kBrass, "16,14 24,26", 4, 3, 2) + Stud(kFrame, {}, 22) + Stud(kGlow, {25, 28}, 5),
                  Gem({}, 16),
                  Cart(),
                  Tonic()};
    // The same coin once more, scaled by 31 / 20 = 1.55, so a change to Coin shows in the chest,
    // the first prop and the emblem alike.
    look.emblem = Coin(31);
    return look;
}

}  // namespace content
