// CSpriteGroup draws a run of the layout table as one picture. It keeps no copy: it shows the elements as they are.
#pragma once

#include "gfx/layout.h"
#include "gfx/sprite.h"

class CSpriteGroup : public CPrimitive {
public:
    CSpriteGroup() = default;
    explicit CSpriteGroup(int first) { SetGroup(first); }

    // Selects the run and measures its extent, which always holds the origin.
    void SetGroup(int first);
    // Writes the colour into the run's elements.
    void SetColor(uint32_t argb) const;
    void Draw() override;

    int firstElement = -1;
};

CSpriteGroup& SharedSpriteGroup();

// An element's picture as a sprite of its own, with the element's place, scale, flips and blend. It is white and
// unturned, and shows even when the element is hidden.
CSprite SpriteOfElement(const LayoutElement& element);

// Turns GroupCentreScaling on: the next group draw scales each element about its own centre. Call it after SetGroup.
void SetGroupCentreScaling();
bool GroupCentreScaling();
