/*
 * Paints buildings and their parts from the front, layer by layer: later paint covers earlier
 * paint, so the order of calls matters throughout. The roof painters share one mapping from roof
 * coordinates to the stage, which bends tiles, ribs, snow and ridges alike. Larger pieces are
 * stacked from smaller ones: a tower is made of halls, a hall of a storey and a roof, a storey of
 * lattice windows, posts and brackets. Many sizes are shares of the given box, and several parts
 * reach outside it.
 */
#include "content/stages/art/buildings.h"

#include "content/stages/art/shapes.h"

namespace content::scenery {
namespace {

// A point of a roof's face: `across` from -1 to 1, `down` from 0 at the ridge to 1 at the eaves.
Point OnRoof(Box box, float across, float down) {
    // The ridge is shorter than the eaves by `hip` at each end. A box 200 by 40 has a hip of
    // min(50, 72) = 50, so the ridge spans the middle 100 and the eaves the full 200.
    const float hip = std::min(box.height * 1.25f, box.width * 0.36f);
    const float halfWidth = box.width / 2 - hip * (1 - down * (0.35f + 0.65f * down));
    // Is 1 at the tip and falls to 0 at 1.3 hips inwards. Squared below, it lifts the tips of the
    // eaves by 34% of the height, while their middle stays on the bottom of the box.
    const float corner = std::max(1 - (1 - std::abs(across)) * box.width / 2 / (hip * 1.3f), 0.0f);
    return {box.Center().x + across * halfWidth, box.y + box.height * down * (1 - 0.34f * corner * corner * down)};
}

std::vector<Point> RoofLine(Box box, Point from, Point to) {
    // A line down the face bends little, so 6 steps do; a line across needs 40 to show the swept
    // corners.
    const int steps = from.x == to.x ? 6 : 40;
    std::vector<Point> line;
    for (int i = 0; i <= steps; ++i) {
        const Point on = from + (to - from) * (static_cast<float>(i) / steps);
        line.push_back(OnRoof(box, on.x, on.y));
    }
    return line;
}

// The face from the ridge to a share of the way down.
Path RoofFace(Box box, float down) {
    std::vector<Point> outline = RoofLine(box, {-1, 0}, {-1, down});
    std::ranges::copy(RoofLine(box, {-1, down}, {1, down}), std::back_inserter(outline));
    std::ranges::copy(RoofLine(box, {1, down}, {1, 0}), std::back_inserter(outline));
    return Polygon(outline);
}

void RoofTiles(Painting& p, Box box, const BuildingLook& look) {
    const float pitch = std::clamp(box.height * 0.13f, 4.0f, 13.0f);
    Spread(0, 1, pitch / box.height, [&](float down) {
        p.Stroke(Polyline(RoofLine(box, {-1, down}, {1, down})), p.Tone(look.tiles, -0.7f).WithAlpha(0.4f), 1);
    });
    // Half the width is 1 in `across`, so the ribs stand one pitch apart at the eaves: at width
    // 200 and pitch 5 the step is 0.05, or 5 units. They draw together towards the ridge.
    Spread(-1, 1, 2 * pitch / box.width, [&](float across) {
        const Path rib = Polyline(RoofLine(box, {across, 0}, {across, 1}));
        p.Stroke(rib, p.Tone(look.tiles, -0.8f).WithAlpha(0.6f), pitch * 0.36f);
        p.Stroke(rib.Moved({p.LightSide() * pitch * 0.3f, 0}), p.Tone(look.tiles, 0.6f).WithAlpha(p.Chance(0.2f, 0.5f)),
                 pitch * 0.2f);
        if (pitch > 5) p.Fill(Circle(OnRoof(box, across, 1), pitch * 0.3f), Mix(look.tiles, look.trim, 0.6f));
    });
}

void RoofRidges(Painting& p, Box box, const BuildingLook& look) {
    const float width = box.height * 0.085f;
    // The snow's alpha serves as its share here: at 0 the ridges keep the colour of the tiles.
    const Color color = Mix(look.tiles, look.snow.WithAlpha(1), look.snow.a);
    p.Rod(Polyline({OnRoof(box, -1, 0), OnRoof(box, 1, 0)}), color, width * 1.6f);
    for (const float side : {-1.0f, 1.0f}) {
        p.Rod(Polyline(RoofLine(box, {side, 0}, {side, 1})), color, width);
        const auto horn = [&](Point at, float size) {
            p.Fill(
                Taper({at, at + Point{side * 0.7f, -0.6f} * size, at + Point{side * 0.4f, -1.7f} * size}, size, 0.5f),
                look.trim);
        };
        horn(OnRoof(box, side, 0), width * 1.8f);
        horn(OnRoof(box, side, 1), width);
    }
}

void Window(Painting& p, Box box, const BuildingLook& look) {
    const Color paper = p.Tone(look.window, p.Chance(0, 1) < 0.25f ? -0.7f : p.Chance(-0.3f, 0));
    Lattice(p, Rectangle(box), paper, p.Tone(look.timber, -0.55f), std::max(box.height / 5, 5.0f));
}

void House(Painting& p, Box box, const BuildingLook& look) {
    p.Block(box, p.Tone(look.wall, p.Chance(-0.4f, 0.1f)));
    Spread(box.x, box.Right(), box.width / 4, [&](float x) {
        const Color pane = p.Chance(0, 1) < 0.5f ? look.window : p.Tone(look.timber, -0.5f);
        p.Fill(Box{x - box.width * 0.05f, box.y + box.width * 0.12f, box.width * 0.1f, box.width * 0.13f}, pane);
    });
    // The roof's foot lies 5% below the top of the wall, so the two overlap and the roof rises
    // above the box.
    const Box roof = Standing(Within(box, 0.5f, 0.05f), box.width * 1.3f, box.width * 0.3f);
    const Color tiles = p.Tone(Mix(look.tiles, look.timber, p.Chance(0, 0.7f)), p.Chance(-0.2f, 0.15f));
    p.ShadowBelow({box.x, box.y, box.width, box.width * 0.2f});
    p.Fill(RoofFace(roof, 1),
           Vertical(roof.y, roof.Bottom(), {{0, p.Tone(tiles, 0.4f)}, {0.25f, tiles}, {1, p.Tone(tiles, -0.3f)}}));
    Spread(-1, 1, 8 / roof.width, [&](float across) {
        p.Line(OnRoof(roof, across, 0.1f), OnRoof(roof, across, 1), p.Tone(tiles, -0.7f).WithAlpha(0.3f), 1);
    });
}

Path Finial(Box box) {
    return Lathe(box, {{0, 0}, {0.35f, 0.2f}, {1, 0.5f}, {0.45f, 0.75f}, {0.9f, 0.88f}, {0.9f, 1}});
}

}  // namespace

void Roof(Painting& p, Box box, const BuildingLook& look) {
    const float soffit = box.height * 0.13f;
    const Path face = RoofFace(box, 1);
    // The dark underside goes first, lowered by `soffit`, so that the face painted over it leaves
    // a strip showing below the eaves for the rafter ends.
    p.Fill(RoofFace(box.Inset(soffit, 0), 1).Moved({0, soffit}), p.Tone(look.timber, -0.75f));
    Spread(-0.97f, 0.97f, 2 * std::max(soffit, 5.0f) / box.width, [&](float across) {
        const Point eave = OnRoof(box, across, 1);
        p.Line(eave, eave + Point{-across * 0.6f, 0.75f} * soffit, p.Tone(look.timber, -0.1f), soffit * 0.35f);
    });
    p.Fill(face, Vertical(box.y, box.Bottom(),
                          {{0, p.Tone(look.tiles, -0.45f)}, {0.7f, p.Tone(look.tiles, 0.15f)}, {1, look.tiles}}));
    RoofTiles(p, box, look);
    p.Weather(face, 0.5f, {60, 50});
    // Snow comes after the weathering, so that it stays unworn, and before the ridges, which would
    // otherwise be buried.
    if (look.snow.a > 0) {
        p.Fill(RoofFace(box, 0.66f),
               Vertical(box.y, box.Bottom(), {{0, p.Tone(look.snow, -0.25f)}, {0.6f, look.snow}}));
        Spread(-1, 1, 14 / box.width, [&](float across) {
            p.Fill(Ellipse(OnRoof(box, across, 0.66f), 6, box.height * p.Chance(0.02f, 0.11f)), look.snow);
            const Point eave = OnRoof(box, across, 1);
            // Two draws multiplied make short icicles common and long ones rare, up to 1.7 * 1.7 =
            // 2.89 soffits.
            p.Fill(
                Polygon({eave, eave + Point{3, 0}, eave + Point{1.5f, soffit * p.Chance(0, 1.7f) * p.Chance(0, 1.7f)}}),
                look.snow);
        });
    }
    RoofRidges(p, box, look);
}

void Brackets(Painting& p, Box box, const BuildingLook& look) {
    constexpr int kTiers = 3;
    const float tier = box.height / kTiers;
    p.Fill(box, p.Tone(look.timber, -0.8f));
    // The sets are 4.5 tiers apart and the widest arm, the top one, measures 1.2 + 2 * 1.3 = 3.8
    // tiers, so neighbours keep a gap of 0.7 tier.
    Spread(box.x, box.Right(), box.height * 1.5f, [&](float x) {
        for (int i = 0; i < kTiers; ++i) {
            const Box arm = Standing({x, box.Bottom() - i * tier}, tier * (1.2f + 1.3f * i), tier * 0.7f);
            p.Fill(arm, p.Tone(look.timber, -0.05f - 0.17f * i));
            for (const float end : {arm.x, arm.Right() - tier * 0.4f}) {
                p.Fill(Box{end, arm.y - tier * 0.25f, tier * 0.4f, tier * 0.5f}, p.Tone(look.trim, -0.15f * i));
            }
        }
    });
}

void Lattice(Painting& p, const Path& opening, Color paper, Color frame, float mesh) {
    const Box box = opening.Bounds();
    // The gold share grows with the square of the red, so bright paper glows in the middle and
    // dark paper hardly does.
    const Ramp glow = {{0, Mix(paper, kPaleGold, paper.r * paper.r * 0.4f)}, {1, p.Tone(paper, -0.5f)}};
    p.Fill(opening, Oval(Within(box, 0.5f, 0.65f), {box.width * 0.85f, box.height * 0.85f}, glow));
    Path bars;
    Spread(box.x, box.Right(), mesh * 0.7f, [&](float x) { bars.MoveTo({x, box.y}).LineTo({x, box.Bottom()}); });
    Spread(box.y, box.Bottom(), mesh * 1.2f, [&](float y) { bars.MoveTo({box.x, y}).LineTo({box.Right(), y}); });
    // The bars span the bounding box, so they are clipped to the opening; the frame follows
    // unclipped and hides their cut ends.
    p.Clipped(opening, [&] { p.Stroke(bars, frame, mesh * 0.14f); });
    p.Stroke(opening, frame, mesh * 0.3f);
}

void Storey(Painting& p, Box box, const BuildingLook& look) {
    const float post = std::max(box.height * 0.085f, 2.0f);
    const int bays = std::max(1, static_cast<int>(std::lround(box.width / box.height / 0.72f)));
    // One post width is set aside so that bays + 1 posts end flush with the box. At 300 by 100 the
    // post is 8.5 wide and there are 4 bays of 72.9; the last post runs from 291.5 to 300.
    const float bay = (box.width - post) / bays;
    p.Block(box, look.wall);
    for (int i = 0; i < bays; ++i) {
        const float left = box.x + post + i * bay;
        Window(p, Box{left, box.y + box.height * 0.32f, bay - post, box.height * 0.4f}.Inset(bay * 0.1f, 0), look);
        p.Block(Box{left, box.y + box.height * 0.8f, bay - post, box.height * 0.2f}.Inset(post * 0.3f),
                p.Tone(look.timber, -0.4f));
    }
    for (const float down : {0.19f, 0.75f}) {
        p.Block({box.x, box.y + box.height * down, box.width, post * 0.7f}, look.timber);
    }
    for (int i = 0; i <= bays; ++i) {
        p.Cylinder(Rectangle({box.x + i * bay, box.y, post, box.height}), look.timber);
    }
    Brackets(p, {box.x - post, box.y, box.width + 2 * post, box.height * 0.19f}, look);
    p.ShadowBelow({box.x, box.y, box.width, box.height * 0.5f}, 0.55f);
}

void Hall(Painting& p, Box box, const BuildingLook& look) {
    Storey(p, box, look);
    // The roof overhangs by 0.55 of the storey's height on each side. It starts 4% above the wall,
    // and its underside, which hangs about 7% lower, closes that gap.
    Roof(p, Standing(Within(box, 0.5f, -0.04f), box.width + box.height * 1.1f, box.height * 0.55f), look);
}

// Builds from the ground up, so each storey covers the ridge of the roof below it. `storeys` must
// be at least 1, since `top` is set inside the loop.
Point Tower(Painting& p, Box lowest, int storeys, float taper, const BuildingLook& look) {
    Box box = lowest;
    Point top;
    for (int i = 0; i < storeys; ++i) {
        Hall(p, box, look);
        // The roof's foot is at -0.04 and it is 0.55 tall, which puts the ridge at -0.59. This
        // must be read before `box` becomes the next storey.
        top = Within(box, 0.5f, -0.59f);
        // Width shrinks by `taper` but height by its square root: at 0.87, a storey of 100 by 48
        // is followed by one of 87 by 44.8.
        box = Standing(Within(box, 0.5f, -0.42f), box.width * taper, box.height * std::sqrt(taper));
    }
    return top;
}

void Pagoda(Painting& p, Point foot, float width, int storeys, const BuildingLook& look) {
    constexpr int kSpireRings = 7;
    const Point top = Tower(p, Standing(foot, width, width * 0.48f), storeys, 0.87f, look);
    p.Rod(Polyline({top, top - Point{0, width * 0.85f}}), look.trim, width * 0.035f);
    // The rings climb from 0.14 to 0.59 of the width above the ridge, which leaves the top of the
    // rod bare.
    for (int i = 0; i < kSpireRings; ++i) {
        p.Fill(Ellipse(top - Point{0, width * (0.14f + 0.075f * i)}, width * (0.09f - 0.008f * i), width * 0.02f),
               look.trim);
    }
}

// Rows run from the back forwards, 0.42 of a house apart for walls 0.8 tall, so nearer houses hide
// the lower part of those behind. The area bounds the grid, not the houses: random shifts and wide
// roofs can carry them past its edges.
void Town(Painting& p, Box area, float house, const BuildingLook& look) {
    Spread(area.y, area.Bottom(), house * 0.42f, [&](float y) {
        Spread(area.x, area.Right(), house * 1.15f, [&](float x) {
            const float width = house * p.Chance(0.6f, 1.15f);
            House(p, {x + house * p.Chance(-0.9f, -0.1f), y + house * p.Chance(-0.2f, 0.2f), width, house * 0.8f},
                  look);
        });
    });
}

void Minaret(Painting& p, Box box, Color wall, Color dome) {
    const float w = box.width;
    // The other parts are sized by the width, so a taller box lengthens the shaft alone; the
    // height must exceed 1.1 widths. The dome ends 0.05 of a width below the shaft's top, and the
    // upper band covers that joint.
    const Box shaft = {box.x + w * 0.1f, box.y + w * 1.1f, w * 0.8f, box.height - w * 1.1f};
    p.Cylinder(Rectangle(shaft), wall);
    Spread(shaft.x + w * 0.05f, shaft.Right() - w * 0.05f, w * 0.2f, [&](float x) {
        p.Fill(Arch({x - w * 0.045f, shaft.y + w * 0.14f, w * 0.09f, w * 0.24f}), p.Tone(wall, -0.75f));
    });
    p.Ball(Lathe({box.x, box.y + w * 0.15f, w, w}, {{0, 0}, {0.25f, 0.2f}, {0.85f, 0.48f}, {1, 0.72f}, {0.8f, 1}}),
           dome);
    p.Cylinder(Finial(Standing(Within(box, 0.5f, 0) + Point{0, w * 0.22f}, w * 0.09f, w * 0.24f)), kBrass);
    for (const float down : {0.0f, 0.48f}) {
        p.Cylinder(Rectangle({box.x + w * 0.04f, shaft.y + w * down, w * 0.92f, w * 0.07f}), p.Tone(wall, 0.15f));
    }
}

void Masonry(Painting& p, const Path& shape, Color color, Point stone) {
    const Box box = shape.Bounds();
    p.Clipped(shape, [&] {
        p.Fill(box, p.Tone(color, -0.7f));
        // `stone.y` must be above 0, or the loop would not end. Each course starts a random part
        // of a stone left of the box, which staggers the upright joints; the dark ground left
        // between stones becomes the mortar.
        for (int course = 0; course * stone.y < box.height; ++course) {
            const float y = box.y + course * stone.y;
            for (float x = box.x - p.Chance(0, stone.x); x < box.Right();) {
                const Box face = {x, y, stone.x * p.Chance(0.7f, 1.3f), stone.y - 1.5f};
                const Color own = p.Tone(color, p.Chance(-0.3f, 0.08f));
                p.Fill(face, own);
                p.Fill(Box{x, y, face.width, 1.5f}, p.Tone(own, 0.3f));
                x = face.Right() + 1.5f;
            }
        }
    });
    p.Weather(shape, 0.6f, {50, 70});
}

void ArchStones(Painting& p, Box opening, float depth, Color color) {
    const float radius = opening.width / 2;
    const Point center = {opening.x + radius, opening.y + radius};
    // The count is odd so that one stone sits at the crown. An opening 100 wide with a depth of 20
    // gives int(5.5) * 2 + 1 = 11 stones; number 5 spans about 262 to 278 degrees, with the top at
    // 270, and stands out 26 instead of 20.
    const int stones = static_cast<int>(radius * 2.2f / depth) * 2 + 1;
    for (int i = 0; i < stones; ++i) {
        const float from = 180 + 180.0f * i / stones;
        const float to = from + 180.0f / stones;
        const float outer = radius + depth * (i == stones / 2 ? 1.3f : 1);
        p.Relief(Path().Arc(center, outer, from, to).Arc(center, radius, to, from).Close(),
                 p.Tone(color, p.Chance(-0.2f, 0.1f)), 1.5f);
    }
}

void Boards(Painting& p, Box box, float width, Color color) {
    p.Clipped(Rectangle(box), [&] {
        // `width` must be above 0 for the loop to end. The last board may pass the edge of the
        // box, where the clip cuts it.
        for (int i = 0; i * width < box.width; ++i) {
            const Box board = {box.x + i * width, box.y, width, box.height};
            p.Fill(board, p.Tone(color, p.Chance(-0.3f, 0.08f)));
            p.Weather(Rectangle(board), 0.55f, {9, 220});
            p.Fill(Box{board.x, board.y, 1.5f, board.height}, p.Tone(color, -0.75f));
        }
    });
}

void Frieze(Painting& p, Box box, Color color, Color ornament) {
    const float moulding = box.height * 0.16f;
    p.Block(box, color);
    // A fret is 2.6 * 0.2 = 0.52 of the height wide, so a spacing of 0.8 keeps neighbours apart.
    Spread(box.x, box.Right(), box.height * 0.8f, [&](float x) {
        const float r = box.height * 0.2f;
        const Path fret = Polyline({{-1.4f, 1}, {-1.4f, -1}, {1.2f, -1}, {1.2f, 0.4f}, {-0.3f, 0.4f}, {-0.3f, -0.2f}});
        p.Stroke(fret.Scaled(r, r).Moved({x, box.Center().y}), ornament.WithAlpha(0.7f), box.height * 0.07f);
    });
    p.Block({box.x, box.y, box.width, moulding}, ornament);
    p.Block({box.x, box.Bottom() - moulding, box.width, moulding}, p.Tone(ornament, -0.25f));
}

void Beam(Painting& p, Point from, Point to, float width, Color color) {
    constexpr float kDegreesPerRadian = 57.29578f;
    p.Placed(from, 1, [&] {
        // atan stays within 90 degrees either way, so a beam that runs to the left is not turned
        // upside down; its box lies on the negative side of `from` instead. An upright beam has an
        // infinite slope, which gives 90 degrees. The two ends must differ.
        p.GetCanvas().Rotate(std::atan((to.y - from.y) / (to.x - from.x)) * kDegreesPerRadian);
        const float length = Length(to - from);
        const Box box = {to.x < from.x ? -length : 0, -width / 2, length, width};
        p.Block(box, color);
        p.Weather(Rectangle(box), 0.7f, {240, 8});
        for (const float along : {0.06f, 0.94f}) {
            p.Block(Around(Within(box, along, 0.5f), width * 0.2f, width * 0.53f), Rgb(0x38343A));
            p.Ball(Circle(Within(box, along, 0.5f), width * 0.09f), kBrass);
        }
    });
}

void Pillar(Painting& p, Box box, Color color, Color trim) {
    const float w = box.width;
    p.Cylinder(Rectangle(box), color);
    // The lower band ends 0.6 of a width above the bottom, right where the base begins. The bands
    // keep clear of each other while the pillar is taller than 2 widths.
    for (const float y : {box.y + w * 0.3f, box.Bottom() - w * 1.15f}) {
        p.Cylinder(Rectangle({box.x - 1, y, w + 2, w * 0.55f}), trim);
        Spread(box.x, box.Right(), w / 4, [&](float x) {
            p.Fill(Diamond({x, y + w * 0.28f}, w * 0.08f, w * 0.17f), p.Tone(trim, -0.7f));
        });
        p.ShadowBelow({box.x, y + w * 0.55f, w, w * 0.2f}, 0.5f);
    }
    p.Cylinder(Lathe({box.x - w * 0.3f, box.y - w * 0.1f, w * 1.6f, w * 0.42f}, {{1, 0}, {0.95f, 0.5f}, {0.66f, 1}}),
               trim);
    const Box base = Standing(Within(box, 0.5f, 1), w * 1.55f, w * 0.6f);
    p.Cylinder(Lathe(base, {{0.68f, 0}, {0.92f, 0.25f}, {0.82f, 0.55f}, {1, 0.7f}, {1, 1}}),
               Mix(color, Rgb(0x6A6668), 0.7f));
}

void Balustrade(Painting& p, Box box, Color color, Color trim) {
    const float h = box.height;
    Spread(box.x, box.Right(), h * 0.27f, [&](float x) {
        // The balusters rise to 0.7 of the height, so the two rails painted next hide both their
        // ends.
        const Box baluster = Standing({x, box.Bottom()}, h * 0.15f, h * 0.7f);
        p.Cylinder(Lathe(baluster, {{0.8f, 0}, {0.45f, 0.2f}, {1, 0.6f}, {0.5f, 0.8f}, {0.9f, 1}}),
                   p.Tone(color, -0.15f));
    });
    p.Block({box.x, box.y + h * 0.2f, box.width, h * 0.13f}, color);
    p.Block({box.x, box.y + h * 0.87f, box.width, h * 0.13f}, color);
    // Rounded down: 500 by 100 gives 2 bays, with posts at 0, 250 and 500. The outer posts are
    // centred on the box's edges, so half of each stands outside.
    const int bays = std::max(1, static_cast<int>(box.width / h / 2.2f));
    for (int i = 0; i <= bays; ++i) {
        const Point foot = Within(box, static_cast<float>(i) / bays, 1);
        p.Block(Standing(foot, h * 0.22f, h * 0.95f), color);
        p.Cylinder(Finial(Standing(foot - Point{0, h * 0.95f}, h * 0.24f, h * 0.34f)), trim);
    }
}

void Stairs(Painting& p, Box box, int steps, float recede, Color color) {
    const float rise = box.height / steps;
    for (int i = 0; i < steps; ++i) {
        // Step 0 is the top one. With 4 steps and a `recede` of 40 the insets are 30, 20, 10 and
        // 0, so the bottom step has the full width. The extra 0.5 of height runs under the next
        // step and hides the seam.
        const Box step =
            Box{box.x, box.y + i * rise, box.width, rise + 0.5f}.Inset(recede * (steps - 1 - i) / steps, 0);
        p.Block(step, p.Tone(color, -0.25f));
        p.Fill(Box{step.x, step.y, step.width, rise * 0.3f}, p.Tone(color, 0.2f));
        p.Weather(Rectangle(step), 0.4f);
    }
}

}  // namespace content::scenery
