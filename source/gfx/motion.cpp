/*
 * Plays a motion as offsets from an element's authored place: Animate writes the offset into x and
 * y, cleared beforehand, and PlaceLayoutElement turns authored centre plus offset into the final
 * corner.
 */
#include "gfx/motion.h"

#include "gfx/pattern.h"

void AnimateInPlace(int index, const Motion& motion, int frame, bool mirrored) {
    LayoutElement& element = GetLayoutElement(index);
    // With the hidden sub-index of -1, PlaceLayoutElement would measure the pattern one lower.
    if (!element.IsShown()) element.Show();
    element.MoveTo(0, 0);
    Animate(element, motion, frame);

    const LayoutElement& authored = GetPrimitiveBackup(index);
    const PatternRecord& pattern = GetPattern(authored.pattern);
    PlaceLayoutElement(element, authored.x + pattern.Width() / 2 + (mirrored ? -element.x : element.x),
                       authored.y + pattern.Height() / 2 + element.y);
}
