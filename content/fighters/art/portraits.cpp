/*
 * Paints fighters and their seals into a cairo context. The public functions look up a fighter's
 * look and design, choose a pose, dress the build in it and hand the shapes to Paint, directly or
 * through PaintFramed, which adds a clip. Paint turns the shapes into an image at device
 * resolution and lays it on the context. Shapes have y upward and cairo has y downward, so heights
 * change sign on the way.
 */
#include "content/fighters/art/portraits.h"

#include "content/fighters/art/energy.h"
#include "content/fighters/art/look.h"
#include "content/fighters/roster.h"

namespace content {
namespace {

// What a frame shows of the standard figure, in its units.
constexpr float kBustAboveFace = 68;
constexpr float kBustBelowFace = 108;
constexpr float kFaceSpan = 74;
// The seal's star reaches 47 units and its ink up to 2.7 more at one pixel per unit, which still
// fits within 50.
constexpr float kCrestRadius = 50;

// The smear stays empty except for the striking poses.
struct Figure {
    Pose pose;
    Smear smear;
};

Figure FigureOf(const Design& design, FigurePose pose) {
    const Body& body = design.body;
    const auto striking = [&](AttackAction attack) {
        const StrokePoses poses = PosesOf(body, design.normals.at(static_cast<std::size_t>(attack)).stroke);
        return Figure{poses.strike, poses.smear};
    };
    switch (pose) {
        case FigurePose::Intro: return {body.salute, {}};
        case FigurePose::Strike: return striking(AttackAction::Heavy);
        case FigurePose::Special: return striking(AttackAction::CrouchHeavy);
        case FigurePose::Victory: return {Blown(body.victory, {-0.9F, 0.2F}), {}};
        case FigurePose::Hurt: return {Blown({legs::kCoiled, trunk::kReeling}, {1, 0.5F}), {}};
        case FigurePose::Defeated: return {Blown({legs::kKneel, trunk::kSlumped}, {-0.1F, 0}), {}};
        // Takes the stance, and also any pose without a case of its own.
        default: return {Blown(body.Stance(), {-0.8F, 0.15F}), {}};
    }
}

// Paints the shapes with their origin at (x, y), at the resolution of the device and only where the clip lets them
// show.
void Paint(cairo_t* cr, const Shapes& shapes, const Scheme& scheme, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    double unitX = 1;
    double unitY = 0;
    // The length of one drawing unit in device pixels, whatever the rotation or mirroring: a
    // context scaled by 2 and a scale of 1.5 give 3. Only the x axis is measured, so the context
    // must scale both axes alike.
    cairo_user_to_device_distance(cr, &unitX, &unitY);
    const auto detail = static_cast<float>(std::hypot(unitX, unitY));
    double left = 0, top = 0, right = 0, bottom = 0;
    // Asked after the translation and scaling, so that the clip comes back in drawing units and
    // can limit what is painted.
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    Extent window;
    window.Add({static_cast<float>(left), static_cast<float>(-top)}, 4);
    window.Add({static_cast<float>(right), static_cast<float>(-bottom)}, 4);

    const ToneImage image = PaintShapes(shapes, detail, &window);
    if (!image.samples.empty()) {
        std::vector<std::uint32_t> pixels = ToTrueColour(image, scheme);
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                image.width, image.height, image.width * 4);
        // Undoes the detail, so that one unit is one image pixel; left and top are already counted
        // in pixels.
        cairo_scale(cr, 1 / detail, 1 / detail);
        cairo_set_source_surface(cr, surface, image.left, -image.top);
        cairo_paint(cr);
        // The context still holds the surface as its source until the restore. Finishing it here
        // ends its use of the pixels before the vector that owns them goes away.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    cairo_restore(cr);
}

// Paints the figure so that `focus` is in the middle of the frame.
void PaintFramed(cairo_t* cr, const Shapes& shapes, const Scheme& scheme, const PortraitFrame& frame, Vec focus,
                 double scale) {
    cairo_save(cr);
    // The path is not part of what cairo_save keeps, so one left by the caller would otherwise
    // join the clip. The caller's path is lost.
    cairo_new_path(cr);
    cairo_rectangle(cr, frame.x, frame.y - frame.headroom, frame.width, frame.height + frame.headroom);
    cairo_clip(cr);
    // With a focus of (10, 200), a scale of 2 and a frame of 400 by 300 at 0,0, the origin goes to
    // (180, 550), which puts the focus at (200, 150), the middle.
    Paint(cr, shapes, scheme, frame.x + frame.width / 2 - focus.x * scale, frame.y + frame.height / 2 + focus.y * scale,
          scale);
    cairo_restore(cr);
}

// Numbers past the last palette wrap round, so 5 gives 1. The reference points into the look.
const Scheme& SchemeOf(const Look& look, int palette) {
    return look.schemes.at(static_cast<std::size_t>(palette) % kSchemesPerFighter);
}

}  // namespace

void PaintFigure(cairo_t* cr, int chara, FigurePose pose, double footX, double footY, double scale, int palette) {
    const Look* look = FindLook(chara);
    if (look == nullptr) return;
    // Relies on every number that has a look having a design as well.
    const Design& design = *FindDesign(chara);
    const Figure figure = FigureOf(design, pose);
    const Build& build = design.body.build;
    // The smear comes first, so it lies behind the figure.
    Paint(cr, SmearShapes(figure.smear, figure.pose, build) + Dress(*look, build, figure.pose),
          SchemeOf(*look, palette), footX, footY, scale);
}

void PaintBust(cairo_t* cr, int chara, const PortraitFrame& frame, FigurePose pose, int palette) {
    const Look* look = FindLook(chara);
    if (look == nullptr) return;
    const Design& design = *FindDesign(chara);
    const Build& build = design.body.build;
    const Pose posed = FigureOf(design, pose).pose;
    const float above = kBustAboveFace * build.head;
    const float below = kBustBelowFace * build.torso;
    // For a build of 1, above is 68 and below 108: the focus lies 20 under the face, and 176 units
    // fill the height, from 68 over the face to 108 under it. The -12 sets the face a little to
    // the right of the middle.
    const Vec focus = Solve(posed, build).face + Vec{-12, (above - below) / 2};
    PaintFramed(cr, Dress(*look, build, posed), SchemeOf(*look, palette), frame, focus, frame.height / (above + below));
}

void PaintFace(cairo_t* cr, int chara, const PortraitFrame& frame, int palette) {
    const Look* look = FindLook(chara);
    if (look == nullptr) return;
    const Build& build = FindDesign(chara)->body.build;
    // A fixed pose, so the face looks the same whatever the fighter's stance.
    const Pose posed{legs::kUpright, {6, 2, 0, {-100, 0.95F}, -80, {-85, 0.95F}, -70, 0}};
    PaintFramed(cr, Dress(*look, build, posed), SchemeOf(*look, palette), frame, Solve(posed, build).face + Vec{0, 5},
                std::min(frame.width, frame.height) / (kFaceSpan * build.head));
}

void PaintCrest(cairo_t* cr, int chara, double centreX, double centreY, double radius) {
    const Look* look = FindLook(chara);
    if (look == nullptr) return;
    // The frame disc is an inlay in the lacquer one and leaves a lacquer ring 5 units wide. Marks
    // that open the emblem fall on that lacquer plate.
    const Shapes seal = Plate(kBrass, StarOutline({}, 44, 47, 24, 1)) + Plate(kLacquer, "o 0,0 42,42") +
                        Inlay(kFrame, "o 0,0 37,37") + Placed(look->emblem, {{}, 0, {0.88F, 0.88F}});
    Paint(cr, seal, look->schemes.front(), centreX, centreY, radius / kCrestRadius);
}

}  // namespace content
