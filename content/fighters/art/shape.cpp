/*
 * Makes the shapes that drawings are composed of, turning curves and simple figures into outlines
 * with a kind, a material and a shade. Each maker returns a list, so results can be joined with +,
 * and later shapes are drawn over earlier ones. Outlines have to run anticlockwise, because the
 * painter fills only what is wound that way.
 */
#include "content/fighters/art/shape.h"

namespace content {

Shapes operator+(Shapes first, const Shapes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Shapes Placed(Shapes shapes, const Placement& placement) {
    // Stretching by a negative amount on one axis turns the outline clockwise, and it would then
    // not be filled; reversing the points restores it. With both axes negative it is a half turn,
    // and the direction holds.
    const bool mirrored = placement.stretch.x * placement.stretch.y < 0;
    for (Shape& shape : shapes) {
        shape.outline = Placed(std::move(shape.outline), placement);
        if (mirrored) {
            std::ranges::reverse(shape.outline);
        }
    }
    return shapes;
}

Shapes Plate(Material material, std::string_view curve, Material edging) {
    return Plate(material, ClosedCurve(curve), edging);
}

Shapes Plate(Material material, Polygon outline, Material edging) {
    return {{ShapeKind::Plate, material, Anticlockwise(std::move(outline)), edging}};
}

Shapes Inlay(Material material, std::string_view curve) {
    // Not turned round here, unlike a plate, so ClosedCurve has to deliver it anticlockwise.
    return {{ShapeKind::Inlay, material, ClosedCurve(curve)}};
}

Shapes Daub(Material material, std::string_view curve) {
    return {{ShapeKind::Daub, material, ClosedCurve(curve)}};
}

Shapes Flat(Material material, Shade shade, Polygon outline) {
    return {{ShapeKind::Flat, material, Anticlockwise(std::move(outline)), kBare, shade}};
}

Shapes Rod(Material material, std::string_view spine, float start, float middle, float end) {
    return Plate(material, Band(OpenCurve(spine), start, middle, end));
}

Shapes Seam(std::string_view spine) {
    return {{ShapeKind::Daub, kInk, Band(OpenCurve(spine), 0.7F, 1.4F, 0.7F)}};
}

Shapes Stripe(Material material, std::string_view spine, float width) {
    return {{ShapeKind::Daub, material, Band(OpenCurve(spine), width, width, width)}};
}

Shapes Stud(Material material, Vec centre, float radius) {
    return Plate(material, Ellipse(centre, {radius, radius}));
}

Shapes Hoop(Material material, Vec centre, Vec radii, float width) {
    // The band overlaps itself a little, so that its ends leave no seam.
    Polygon spine = Ellipse(centre, radii);
    // The list copies the three points before the vector grows, so its own elements can be
    // inserted.
    spine.insert(spine.end(), {spine[0], spine[1], spine[2]});
    return Plate(material, Band(spine, width, width, width));
}

Shapes Cog(Material material, Vec centre, float radius, int teeth) {
    // A radius of 10 gives teeth from 7.8 to 10 and a hub of 3.6.
    const float hub = radius * 0.36F;
    return Plate(material, StarOutline(centre, radius * 0.78F, radius, teeth, 1)) +
           Shapes{{ShapeKind::Inlay, kFrame, Ellipse(centre, {hub, hub})}};
}

Shapes Lamp(std::string_view curve) {
    const Polygon opening = ClosedCurve(curve);
    // Socket, light and hot centre, each drawn over the last. Only glowing marks use their own
    // shade, so kGleam sets the centre apart.
    return {{ShapeKind::Daub, kInk, Swollen(opening, 1.4F)},
            {ShapeKind::Daub, kGlow, opening},
            {ShapeKind::Daub, kGlow, Swollen(opening, -0.5F * Thickness(opening)), kBare, kGleam}};
}

Shapes Gem(Vec centre, float radius) {
    // For a radius of 10 the spark has radius 5 and sits 1.5 right and 2 up, towards the light.
    // The stud gives the stone its own plate, so a gem can go anywhere.
    const float spark = radius * 0.5F;
    return Stud(kBrass, centre, radius + 3.5F) +
           Shapes{{ShapeKind::Inlay, kGlow, Ellipse(centre, {radius, radius})},
                  {ShapeKind::Daub, kGlow, Ellipse(centre + Vec{0.3F, 0.4F} * spark, {spark, spark}), kBare, kGleam}};
}

}  // namespace content
