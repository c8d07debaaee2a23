/*
 * Supplies the shots of a movie that is timed in beats. A shot pairs a length with a maker; the
 * maker paints the costly still parts into Cels once and returns a painter that composes a frame
 * for a given beat. Painters keep nothing between frames: motion comes from Progress, Remaining
 * and Ticked, and scattered details come from a Scatter restarted with the same seed. A frame can
 * therefore be drawn for any beat in any order.
 */
#include "content/movie/attract_movie.h"

#include <algorithm>
#include <cmath>

#include "content/audio/music/scores.h"
#include "content/fighters/art/portraits.h"
#include "content/fighters/cast.h"
#include "content/kit/art/surface.h"
#include "content/kit/ornaments.h"
#include "content/screens/logo.h"
#include "gfx/renderer.h"
#include "snd/sound_ids.h"

namespace content::movie {
namespace {

constexpr Box kScreen = {0, 0, kScreenWidth, kScreenHeight};
constexpr Point kMiddle = kScreen.Center();
constexpr float kBar = 4;
constexpr float kFighterBeats = 2;
constexpr int kCourtSize = 7;
constexpr float kFullTurn = 360;

// ---- Timing

// From 0 to 1 over this stretch of beats.
float Progress(float beat, float start, float length) {
    // Stays at 0 before the start and at 1 after the end, so callers need no checks of their own.
    // The length must not be zero.
    return std::clamp((beat - start) / length, 0.0f, 1.0f);
}

// The share of the way still to go, for something that arrives fast and settles.
float Remaining(float beat, float start, float length) {
    // Halfway through, an eighth is left. It is 1 before the start and exactly 0 after the end, so
    // an offset multiplied by it waits at its full distance and then comes to rest in place.
    return std::pow(1 - Progress(beat, start, length), 3.0f);
}

// Counts the beats as an escapement does, with a jerk on each.
float Ticked(float beat) {
    // The step takes 0.4 of a beat and then rests. At beat 2 this is 2, at 2.2 it is 2.875, and
    // from 2.4 it stays at 3, where the next beat takes over without a jump.
    return std::floor(beat) + 1 - Remaining(beat, std::floor(beat), 0.4f);
}

// ---- Painting

// A picture that is painted once and laid down in many frames.
class Cel {
public:
    // Runs `paint` before it returns and does not keep it, so callers can pass lambdas that
    // capture their locals by reference.
    Cel(Box area, const std::function<void(Surface&)>& paint) {
        Surface surface(static_cast<int>(area.width), static_cast<int>(area.height));
        // Lets `paint` work in screen coordinates even when the area starts to the left of the
        // screen or above it.
        surface.Translate({-area.x, -area.y});
        paint(surface);
        const Image whole = surface.ToImage();
        const PixelRect used = whole.Bounds();
        image_ = whole.Cropped(used);
        // Remembers where the cropped part belongs. If the area starts at -160 and the first used
        // column is 30, the picture goes to -130.
        place_ = {area.x + used.x, area.y + used.y, used.width, used.height};
    }

    // On whole pixels, which keeps it sharp.
    void Draw(Canvas& canvas, Point offset = {}) const {
        // Only the offset is rounded, so the area given to the constructor should itself lie on
        // whole pixels.
        canvas.Draw(image_,
                    {place_.x + std::round(offset.x), place_.y + std::round(offset.y), place_.width, place_.height});
    }

private:
    Image image_;
    Box place_;
};

void Wash(Canvas& canvas, Color color, float strength) {
    if (strength > 0) canvas.Flood(color.WithAlpha(strength));
}

// What `draw` paints about the origin is put at a place, turned and scaled.
void Placed(Canvas& canvas, Point at, float degrees, float scale, const Canvas::Drawing& draw) {
    // In this order `draw` is scaled and turned about its own origin, and `at` stays in the
    // caller's units.
    canvas.Scoped([&] {
        canvas.Translate(at);
        canvas.Rotate(degrees);
        canvas.Scale(scale, scale);
        draw();
    });
}

void PaintRays(Canvas& canvas, Point centre, float degrees, Color color) {
    Placed(canvas, centre, degrees, 1, [&] { Sunburst(canvas, {}, kScreenWidth, 18, color); });
}

void PaintEmbers(Canvas& canvas, float beat, Color color) {
    constexpr int kEmbers = 40;
    // The seed is the same in each frame, so an ember keeps its size and starting point and only
    // the beat moves it.
    Scatter scatter(kEmbers);
    for (int ember = 0; ember < kEmbers; ++ember) {
        const float size = scatter(1, 3.5f);
        const Point start = {scatter(0, kScreenWidth), scatter(0, kScreenHeight)};
        // Larger embers climb faster: 16 pixels a beat at size 1 and 56 at size 3.5. The remainder
        // brings an ember back at the bottom once it has left at the top, and its starting height
        // sets the phase of its sway.
        const Point at = {start.x + 9 * std::sin(beat + start.y),
                          kScreenHeight - std::fmod(start.y + 16 * size * beat, kScreenHeight)};
        canvas.Fill(Diamond(at, size, 1.8f * size), color);
    }
}

void PaintGears(Canvas& canvas, float beat) {
    struct Wheel {
        Point at;
        int teeth;
        float direction;
    };
    // Wheels that touch need opposite directions and centers about the sum of their radii apart.
    // The first two have radii of 144 and 86.4, together 230, and stand 236 apart. Moving a wheel
    // or changing its teeth means checking its neighbours.
    constexpr Wheel kWheels[] = {{{40, 70}, 20, 1},    {{92, 300}, 12, -1}, {{-10, 440}, 12, 1},
                                 {{610, 400}, 22, -1}, {{560, 150}, 12, 1}, {{650, 20}, 10, -1}};
    constexpr float kRadiusPerTooth = 7.2f;
    for (const Wheel& wheel : kWheels) {
        const float radius = kRadiusPerTooth * wheel.teeth;
        // Half a tooth per tick. With 20 teeth that is 9 degrees and with 12 it is 15, so the rims
        // travel equally far and stay in step.
        Placed(canvas, wheel.at, wheel.direction * Ticked(beat) * kFullTurn / wheel.teeth / 2, 1, [&] {
            Plate(canvas, Gear({}, wheel.teeth, radius - 8, radius + 8), kBronze.Shaded(0.55f), 0);
            // The ink disc hollows out the wheel. The star then reaches to 0.86 of the radius,
            // past the disc's 0.72, so its points merge with the rim as spokes.
            canvas.Fill(Circle({}, radius * 0.72f), kInk);
            canvas.Fill(Star({}, 5, radius * 0.2f, radius * 0.86f), kBronze.Shaded(0.55f));
            canvas.Fill(Circle({}, radius * 0.1f), kGold.Shaded(0.7f));
        });
    }
}

Cel Caption(std::string_view text, const Lettering& style) {
    return {kScreen, [&](Surface& surface) {
                surface.Fill(BrushStroke({10, 384, 620, 70}, 1), kInk);
                Letter(surface, text, {50, 398, 540, 42}, style);
            }};
}

// Dawn's fighters stand on the left and face right; the others are their mirror image.
float SideOf(const CastMember& member) {
    return member.court == Court::Dawn ? 1 : -1;
}

void FaceInwards(Canvas& canvas, const CastMember& member) {
    if (member.court == Court::Dawn) return;
    // Turns x into kScreenWidth - x for everything painted afterwards. It therefore comes after a
    // backdrop that should not be mirrored, and NameCard aligns its text instead of calling it,
    // since letters would come out reversed.
    canvas.Translate({kScreenWidth, 0});
    canvas.Scale(-1, 1);
}

Cel NameCard(const CastMember& member) {
    return {kScreen, [&](Surface& surface) {
                const bool isDawn = member.court == Court::Dawn;
                const Align align = isDawn ? Align::Left : Align::Right;
                // The id as seed gives a fighter the same brush stroke each time.
                surface.Fill(BrushStroke({0, 356, kScreenWidth, 112}, member.id), kInk.WithAlpha(0.88f));
                Letter(surface, member.name, {36, 352, 568, 76}, (isDawn ? kGoldTitle : kRedTitle).Aligned(align));
                Letter(surface, member.epithet, {44, 430, 552, 24}, kSmallPrint.Aligned(align));
            }};
}

// ---- Shots

// Among the clockmaker's gears, a talisman wakes.
FramePainter Waking() {
    const Cel backdrop(kScreen, [](Surface& surface) { Backdrop(surface, kOxblood); });
    const std::array captions = {Caption("A CLOCKMAKER GAVE THEM LIFE", kHeading),
                                 Caption("NOW HE WANTS IT BACK", kRedTitle)};
    // Captures by value because the painter outlives this function and its Cels.
    return [=](Canvas& canvas, float beat) {
        constexpr Point kHeart = {kMiddle.x, 205};
        // Stays at 0 through the first bar and reaches 1 at beat 8, as the shot ends. The pulse
        // below jumps to 1 on each beat and dies away before the next.
        const float woken = Progress(beat, kBar, kBar);
        const float pulse = Remaining(beat, std::floor(beat), 1);
        backdrop.Draw(canvas);
        if (woken > 0) PaintRays(canvas, kHeart, 6 * beat, kEmber.WithAlpha(0.1f + 0.25f * woken));
        PaintGears(canvas, beat);
        Placed(canvas, kHeart, -5 * beat, 0.85f + 0.05f * beat, [&] {
            Glow(canvas, {-190, -190, 380, 380}, kEmber.WithAlpha(0.25f + 0.3f * pulse + 0.4f * woken));
            Seal(canvas, {}, 150, Mix(kBronze, kPaleGold, 0.3f * pulse + 0.7f * woken));
        });
        Placed(canvas, kHeart, 3 * std::sin(beat), 1 + 0.04f * beat + 0.04f * pulse, [&] {
            Talisman(canvas, {-30, -95, 60, 190}, 3);
        });
        PaintEmbers(canvas, beat, kEmber);
        // Both captions rise from 110 pixels below. The second takes over at beat 4, when its own
        // Remaining is still 1, so it starts from the bottom as well.
        const bool isSecond = beat >= kBar;
        captions[isSecond ? 1 : 0].Draw(canvas, {0, 110 * Remaining(beat, isSecond ? kBar : 0.5f, 0.6f)});
        Wash(canvas, kBlack, 1 - Progress(beat, 0, 1.5f));
        // Covers the last half beat and is complete at beat 8, which hides the cut to the next
        // shot.
        Wash(canvas, kPaleGold, Progress(beat, 2 * kBar - 0.5f, 0.5f));
    };
}

void PaintSpeedLines(Canvas& canvas, float beat, float side, Color color) {
    constexpr int kLines = 22;
    constexpr float kTrack = 2 * kScreenWidth;
    Scatter scatter(kLines);
    for (int line = 0; line < kLines; ++line) {
        const float speed = scatter(500, 1100);
        // The position wraps a whole screen width away from the middle, where the jump is out of
        // sight.
        const float travelled = std::fmod(scatter(0, kTrack) + speed * beat, kTrack) - kTrack / 2;
        // Faster lines are longer and thicker: at a speed of 1100 the half length is 183 pixels
        // and the half height 2.2.
        canvas.Fill(Diamond({kMiddle.x - side * travelled, scatter(20, 360)}, speed / 6, speed / 500), color);
    }
}

// A close look on the first beat, and a blow on the second.
FramePainter Presenting(const CastMember& member) {
    const Color lacquer = Rgb(member.lacquer);
    const Color accent = Rgb(member.accent);
    // The extra 160 pixels on both sides keep parts of a figure that would otherwise be cut off at
    // the screen's edge and show as it slides.
    const Box wide = kScreen.Inset(-160, 0);
    const Cel backdrop(kScreen, [&](Surface& surface) {
        Backdrop(surface, lacquer);
        FaceInwards(surface, member);
        surface.Fill(Parallelogram({250, 0, 420, kScreenHeight}, 130),
                     Vertical(0, kScreenHeight, {{0, accent.WithAlpha(0.55f)}, {1, accent.WithAlpha(0)}}));
        surface.Layer({.opacity = 0.45f}, [&] { PaintCrest(surface.Context(), member.id, 480, 170, 150); });
    });
    const Cel bust(wide, [&](Surface& surface) {
        FaceInwards(surface, member);
        PaintBust(surface.Context(), member.id, {-330, 10, 1000, 470});
    });
    const auto figure = [&](FigurePose pose) {
        return Cel(wide, [&](Surface& surface) {
            FaceInwards(surface, member);
            PaintFigure(surface.Context(), member.id, pose, 420, 372, 0.9);
        });
    };
    // The card and both poses are painted here, when the painter is made, and not in each frame.
    return [=, side = SideOf(member), card = NameCard(member), ready = figure(FigurePose::Stance),
            striking = figure(FigurePose::Strike)](Canvas& canvas, float beat) {
        backdrop.Draw(canvas);
        PaintSpeedLines(canvas, beat, side, accent.WithAlpha(0.5f));
        // Rushes in from 320 pixels away, is 15 short of its place at half a beat, and then drifts
        // on to reach it at beat 2.
        bust.Draw(canvas, {side * (10 * beat - 20 - 300 * Remaining(beat, 0, 0.5f)), 0});
        if (beat < 1) {
            ready.Draw(canvas, {side * (50 + 260 * Remaining(beat, 0, 0.5f)), 0});
        } else {
            const float burst = 60 + 150 * (1 - Remaining(beat, 1, 0.7f));
            Placed(canvas, {kMiddle.x + side * 170, 230}, 0, 1, [&] {
                ShockRing(canvas, {-burst, -burst, 2 * burst, 2 * burst},
                          accent.WithAlpha(1 - Progress(beat, 1, 0.9f)));
            });
            striking.Draw(canvas, {-side * 40 * Remaining(beat, 1, 0.4f), 0});
        }
        // Comes in from the side opposite to the bust, so the two cross.
        card.Draw(canvas, {side * kScreenWidth * Remaining(beat, 0, 0.45f), 0});
        Wash(canvas, accent, 0.5f * Remaining(beat, 0, 0.5f));
    };
}

void PaintDial(Canvas& canvas, float beat) {
    constexpr int kHours = 12;
    constexpr float kHour = kFullTurn / kHours;
    constexpr Point kAxle = {kMiddle.x, 215};
    canvas.Fill(Circle(kAxle, 250), Radial(kAxle, 250, {{0, kEmber}, {0.6f, kVermilion}, {1, kOxblood}}));
    Plate(canvas, Ring(kAxle, 246, 262), kLacquer);
    for (int hour = 0; hour < kHours; ++hour)
        Placed(canvas, kAxle, kHour * hour, 1, [&] { canvas.Stroke(Rune({0, -208}, 40, hour), kInk, 5); });
    // It reaches midnight as the shot ends.
    Placed(canvas, kAxle, kHour * (Ticked(beat) - kBar), 1, [&] { canvas.Fill(Diamond({0, -100}, 13, 140), kInk); });
}

// The king comes out of the shadow of his clock.
FramePainter Looming() {
    const auto king = [](float shadow) {
        return Cel(kScreen.Inset(0, -60), [=](Surface& surface) {
            PaintBust(surface.Context(), kVortan, {0, 20, kScreenWidth, 500});
            // Atop mixing tints the bust and leaves the empty surface around it clear. With a
            // shadow of 0, Wash does nothing.
            surface.Layer({.mixing = Mixing::Atop}, [&] { Wash(surface, kInk, shadow); });
        });
    };
    return [hidden = king(0.93f), revealed = king(0), card = NameCard(*FindCastMember(kVortan))](Canvas& canvas,
                                                                                                 float beat) {
        // The two versions are swapped at beat 2, but the rise runs over the whole bar, so the
        // king does not jump at the swap.
        constexpr float kReveal = kBar / 2;
        canvas.Flood(kInk);
        PaintDial(canvas, beat);
        (beat < kReveal ? hidden : revealed).Draw(canvas, {0, 70 * Remaining(beat, 0, kBar)});
        PaintEmbers(canvas, 3 * beat, kPaleGold);
        card.Draw(canvas, {0, 140 * Remaining(beat, kReveal, 0.4f)});
        // The test is needed because Remaining is 1 before its start, and the wash would otherwise
        // lie over the whole first half.
        if (beat >= kReveal) Wash(canvas, kVermilion, 0.7f * Remaining(beat, kReveal, 0.8f));
    };
}

// The two courts draw up, a pair on every half beat, and close on each other.
FramePainter Mustering() {
    const Cel backdrop(kScreen, [](Surface& surface) {
        Backdrop(surface, kBronze);
        surface.Flood(Horizontal(
            0, kScreenWidth,
            {{0, kVermilion.WithAlpha(0.6f)}, {0.5f, kPaleGold.WithAlpha(0.2f)}, {1, kAzure.WithAlpha(0.5f)}}));
    });
    // From the back rank to the front.
    constexpr std::array<Point, kCourtSize> kPlaces = {
        {{235, 235}, {130, 245}, {40, 265}, {205, 350}, {80, 370}, {50, 475}, {190, 470}}};
    std::vector<Cel> figures;
    for (int place = 0; place < kCourtSize; ++place) {
        for (const int leader : {kVermil, kGlacienne}) {
            // Counts down from the last member to the leader, so that the leader is painted last
            // and stands in front. This needs the seven ids of a court to follow one another, and
            // FindCastMember to know them, as its result is used unchecked.
            const CastMember& member = *FindCastMember(leader + kCourtSize - 1 - place);
            figures.emplace_back(kScreen.Inset(-100, 0), [&](Surface& surface) {
                FaceInwards(surface, member);
                // Scale grows with height on the screen: about 0.54 at 235 and 0.77 at 470, which
                // gives the ranks their depth.
                PaintFigure(surface.Context(), member.id, FigurePose::Stance, kPlaces[place].x, kPlaces[place].y,
                            0.3 + kPlaces[place].y / 1000);
            });
        }
    }
    return [=](Canvas& canvas, float beat) {
        // Squared so that the rush gathers speed over the last 0.6 of a beat. The white wash below
        // uses the same value and is full at the end, where Titling opens in white.
        const float charge = std::pow(Progress(beat, kBar - 0.6f, 0.6f), 2.0f);
        backdrop.Draw(canvas);
        PaintRays(canvas, kMiddle, 8 * beat, kPaleGold.WithAlpha(0.14f));
        for (int i = 0; i < std::ssize(figures); ++i) {
            // Relies on the loop above adding the two courts in turn, so 14 pictures make 7 pairs.
            const int pair = i / 2;
            const float side = i % 2 == 0 ? 1 : -1;
            // Pairs start a third of a beat apart. The first starts before beat 0 and is about 17
            // pixels short of its place when the shot opens; the last is in place by beat 2.2.
            figures[i].Draw(canvas,
                            {side * (4 * beat + 110 * charge - 460 * Remaining(beat, (pair - 1) / 3.0f, 0.5f)), 0});
        }
        Wash(canvas, kWhite, charge);
    };
}

// Shared by the fade in Titling and the shot's length below, so that changing it moves both.
constexpr float kLogoBeats = 7;

FramePainter Titling() {
    constexpr Point kLowered = {0, 30};
    const Cel backdrop(kScreen, [](Surface& surface) { Backdrop(surface, kOxblood); });
    const Cel logo(kScreen, [](Surface& surface) { PaintLogo(surface); });
    return [=](Canvas& canvas, float beat) {
        const Point emblem = kLogoEmblemCenter + kLowered;
        const float ring = 100 + 500 * (1 - Remaining(beat, 0, 3));
        backdrop.Draw(canvas);
        PaintRays(canvas, emblem, 3 * beat, kEmber.WithAlpha(0.13f));
        Placed(canvas, emblem, -4 * beat, 1, [&] { Seal(canvas, {}, 215, kGold.WithAlpha(0.35f)); });
        // Past beat 2 the alpha would be negative.
        if (beat < 2)
            ShockRing(canvas, {emblem.x - ring, emblem.y - ring, 2 * ring, 2 * ring},
                      kPaleGold.WithAlpha(1 - beat / 2));
        PaintEmbers(canvas, beat, kEmber);
        // Subtracting the emblem puts it on the origin, so the logo shrinks from 1.9 times its
        // size about that point. At full rest the two shifts leave the plain offset kLowered.
        Placed(canvas, emblem, 0, 1 + 0.9f * Remaining(beat, 0, 0.6f), [&] { logo.Draw(canvas, kLowered - emblem); });
        Wash(canvas, kWhite, Remaining(beat, 0, 1.2f));
        // Black is complete at beat 6.8, a little before the shot ends.
        Wash(canvas, kBlack, Progress(beat, kLogoBeats - 1.5f, 1.3f));
    };
}

}  // namespace

// The two hidden fighters are kept secret.
std::vector<Shot> AttractShots() {
    // Stores the makers without calling them, so building the list paints nothing.
    std::vector<Shot> shots = {{2 * kBar, Waking}};
    for (int rank = 0; rank < kCourtSize; ++rank) {
        // The courts take turns, rank by rank. The lambda copies `leader` and `rank` because it
        // runs after the loop is over. The 14 fighters take 28 beats, and the whole movie 8 + 28 +
        // 4 + 4 + 7 = 51.
        for (const int leader : {kVermil, kGlacienne})
            shots.push_back({kFighterBeats, [=] { return Presenting(*FindCastMember(leader + rank)); }});
    }
    shots.insert(shots.end(), {{kBar, Looming}, {kBar, Mustering}, {kLogoBeats, Titling}});
    return shots;
}

// Taken from the score, so a change of its tempo changes the length of the shots in seconds and
// keeps them on the music's beat.
float SecondsPerBeat() {
    return audio::ScoreOf(bgm::kMovie).SecondsPerBeat();
}

}  // namespace content::movie
