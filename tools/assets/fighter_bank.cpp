/*
 * Paints the figures and glyphs of fighters' frames into palette sprites and fills the act tables
 * that place them. The calls build on each other: AddScheme gives a palette row, Cast picks the
 * fighter and that row, FitToPages settles the resolution before AddAct paints with it, and Write
 * comes last. AddAct looks each picture up in a cache first, so that equal ones share a cell.
 */
#include "tools/assets/fighter_bank.h"

#include <set>
#include <stdexcept>

#include "content/fighters/art/energy.h"
#include "content/fighters/kit/boxes.h"

namespace assets {
namespace {

using namespace content;

constexpr float kGlyphDetail = 2;       // pixels a unit: glyphs are often shown enlarged
constexpr float kFigurePixels = 41e6F;  // what 50 pages hold, less glyphs and the gaps between cells
constexpr int kHaloRadius = 50;
constexpr int kThrowLineHeight = 110;

std::int16_t Whole(float value) {
    return static_cast<std::int16_t>(std::lround(value));
}

std::uint32_t ColourWithOpacity(float opacity) {
    // The opacity, from 0 to 1, becomes the top byte and is rounded down: 0.5 gives 127.
    return static_cast<std::uint32_t>(opacity * 255) << 24 | (kPileFullColor & 0xFFFFFF);
}

std::pair<Pose, Smear> PictureOf(const Frame& frame) {
    // Without a trail the rest of the smear is dropped, so that frames differing only there share
    // one cell. The frame must have a pose.
    return {*frame.pose, frame.smear.trail == Trail::None ? Smear{} : frame.smear};
}

ActJdg Over(ActJdg box, const Area& area) {
    box.x = static_cast<std::int16_t>(area.x);
    box.y = static_cast<std::int16_t>(area.y);
    box.width = static_cast<std::int16_t>(area.width);
    box.height = static_cast<std::int16_t>(area.height);
    return box;
}

}  // namespace

int FighterBank::AddScheme(const Scheme& scheme) {
    return sprites_.AddPalette(PaletteOf(scheme));
}

void FighterBank::Cast(const Design& design, int paletteRow) {
    design_ = &design;
    look_ = FindLook(design.id);
    paletteRow_ = paletteRow;
    // Cells of the previous fighter must not be found for this one, though they stay in sprites_
    // for the acts that use them. The design is held by address and has to outlive the calls that
    // follow.
    figures_.clear();
    glyphs_.clear();
}

FighterBank::Cell FighterBank::AddCell(const IndexedSprite& sprite) {
    IndexedImage image(sprite.width, sprite.height);
    image.pixels = sprite.pixels;
    // Cell numbers start at 1; a Cell not yet filled has 0.
    return {static_cast<std::uint16_t>(sprites_.AddIndexed(std::move(image), paletteRow_) + 1),
            {static_cast<float>(sprite.left), static_cast<float>(sprite.top)},
            {static_cast<float>(sprite.width), static_cast<float>(sprite.height)}};
}

Shapes FighterBank::FigureShapes(const Frame& frame) const {
    const Build& build = design_->body.build;
    return SmearShapes(frame.smear, *frame.pose, build) + Dress(*look_, build, *frame.pose);
}

void FighterBank::FitToPages(const std::map<int, Clip>& clips) {
    std::set<std::pair<Pose, Smear>> seen;
    float area = 0;
    for (const auto& [act, clip] : clips) {
        for (const Frame& frame : clip.frames) {
            if (!frame.pose || !seen.insert(PictureOf(frame)).second) continue;
            const Vec size = BoundsOf(FigureShapes(frame)).Size();
            area += size.x * size.y;
        }
    }
    // Pixels grow with the square of the detail, hence the root: an area of 164 million gives 0.5.
    // With no figures the quotient is infinite and the detail is 1.
    detail_ = std::min(std::sqrt(kFigurePixels / area), 1.0F);
}

ActPile FighterBank::FigurePile(const Frame& frame) {
    const auto [entry, isNew] = figures_.try_emplace(PictureOf(frame));
    if (isNew) entry->second = AddCell(ToIndexed(PaintShapes(FigureShapes(frame), detail_)));
    const Cell& cell = entry->second;
    // Dividing by the detail undoes the shrinking: at 0.5, a corner 60 pixels left of the origin
    // is placed 120 units left, and the cell is drawn at twice its size.
    return {.flags = {PileFlag::Present, PileFlag::LinearFilter},
            .cell = cell.number,
            .x = Whole(cell.corner.x / detail_),
            .y = Whole(cell.corner.y / detail_),
            .color = ColourWithOpacity(frame.opacity),
            .scaleX = 1 / detail_,
            .scaleY = 1 / detail_};
}

ActPile FighterBank::SpritePile(const Sprite& sprite) {
    const bool isHalo = sprite.glyph == Glyph::Halo;
    const bool isProp = sprite.glyph == Glyph::Prop;
    const float detail = isHalo || isProp ? 1 : kGlyphDetail;
    // Halo and Seal keep one cell for all phases. For a Prop the phase is an index into the
    // fighter's props.
    const auto [entry, isNew] =
        glyphs_.try_emplace({sprite.glyph, isHalo || sprite.glyph == Glyph::Seal ? 0 : sprite.phase});
    if (isNew) {
        const Shapes shapes =
            isProp ? look_->props.at(static_cast<std::size_t>(sprite.phase)) : GlyphShapes(sprite.glyph, sprite.phase);
        entry->second = AddCell(isHalo ? HaloSprite(kHaloRadius) : ToIndexed(PaintShapes(shapes, detail)));
    }
    const Cell& cell = entry->second;
    const Vec scale = sprite.scale * (1 / detail);
    const Vec corner{cell.corner.x * scale.x, cell.corner.y * scale.y};
    // The y axis points up, so half the height is taken off the top corner to reach the centre.
    // The pivot leads from there back to the sprite's origin, about which it turns.
    const Vec centre = corner + Vec{cell.size.x * scale.x, -cell.size.y * scale.y} * 0.5F;
    // The angle changes its sense and ends within 0 to 359: 90 becomes 270, and the outer
    // remainder keeps 0 at 0.
    return {.flags = {PileFlag::Present, PileFlag::LinearFilter},
            .cell = cell.number,
            .x = Whole(sprite.at.x + corner.x),
            .y = Whole(sprite.at.y + corner.y),
            .color = ColourWithOpacity(sprite.opacity),
            .blend = isHalo ? PileBlend::Additive : PileBlend::Alpha,
            .angle = static_cast<std::int16_t>((360 - Whole(sprite.angle) % 360) % 360),
            .pivotX = Whole(-centre.x),
            .pivotY = Whole(-centre.y),
            .scaleX = scale.x,
            .scaleY = scale.y};
}

void FighterBank::AddPiles(ActKey& key, const Frame& frame) {
    std::size_t slot = 0;
    const auto addSprites = [&](bool behind) {
        for (const Sprite& sprite : frame.sprites) {
            if (sprite.behind == behind) key.piles.at(slot++) = tables_.AddPile(SpritePile(sprite));
        }
    };
    // Slots fill from back to front, with the figure between the two groups of sprites. More piles
    // than slots make at() throw.
    addSprites(true);
    if (frame.pose) key.piles.at(slot++) = tables_.AddPile(FigurePile(frame));
    addSprites(false);
}

void FighterBank::AddBoxes(ActKey& key, const Frame& frame) {
    const Build& build = design_->body.build;
    std::size_t slot = 0;
    for (const FrameBox& box : BodyBoxes(frame, build))
        key.jdgs.at(slot++) = tables_.AddJdg(Over({true, box.type}, box.area));
    if (frame.hit) {
        key.jdgs.at(slot++) =
            tables_.AddJdg(Over(AttackBox(*frame.hit, frame.hit->type.value()), HitArea(frame, build)));
        key.flags |= GuardFlags(frame.hit->guard);
    }
    if (frame.pose && frame.throwable) {
        key.throwableX = static_cast<std::int16_t>(-BodyRadius(build));
        key.throwableY = kThrowLineHeight;
        key.throwableLength = static_cast<std::int16_t>(2 * BodyRadius(build));
    }
}

void FighterBank::AddAct(int act, const Clip& clip) {
    for (const Frame& frame : clip.frames) {
        ActKey key = frame.key;
        key.duration = static_cast<std::int16_t>(frame.ticks);
        // Only the last frame of a looping clip gets its end code here. With 6 frames and a loop
        // from frame 2, it jumps back 3, from 5 to 2.
        if (clip.loops && &frame == &clip.frames.back()) {
            key.endCode = clip.loopStart == 0
                              ? kEndCodeLoop
                              : EndCodeJumpBack(static_cast<int>(clip.frames.size()) - 1 - clip.loopStart);
        }
        AddPiles(key, frame);
        AddBoxes(key, frame);
        tables_.AddFrame(act, key);
    }
}

void FighterBank::Write(Output& output, const std::string& stem, const BankRoom& room, int actIndex) const {
    if (tables_.keys.size() > kMaxActKeys) throw std::length_error(stem + " has too many keys");
    sprites_.Write(output, stem, room);
    const std::string path = FormatPath(actIndex);
    // Cuts the path's first folder. Without a slash, npos + 1 is 0 and the whole path remains.
    output.WritePacked(path.substr(path.find('/') + 1), EncodeActFile(tables_));
}

}  // namespace assets
