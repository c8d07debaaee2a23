// Turns fighters' clips into a bank: the act file's tables, and the cells that they show, each painted once.
#pragma once

#include <map>

#include "act/act_file.h"
#include "content/fighters/art/look.h"
#include "content/fighters/kit/design.h"
#include "tools/assets/formats/sprite_set.h"

namespace assets {

class FighterBank {
public:
    // Answers the palette row.
    int AddScheme(const content::Scheme& scheme);

    // The clips that follow show this fighter, in that palette row.
    void Cast(const content::Design& design, int paletteRow);

    // Lowers the resolution of the figures, if the cast fighter's would not otherwise fit a side's pages.
    void FitToPages(const std::map<int, content::Clip>& clips);

    void AddAct(int act, const content::Clip& clip);

    // Writes the cells under `stem`, and the act file of `actIndex`.
    void Write(Output& output, const std::string& stem, const BankRoom& room, int actIndex) const;

private:
    // A cell, and where its top left corner is from the drawing's origin.
    struct Cell {
        std::uint16_t number = 0;
        content::Vec corner;
        content::Vec size;
    };

    content::Shapes FigureShapes(const content::Frame& frame) const;
    Cell AddCell(const content::IndexedSprite& sprite);
    ActPile FigurePile(const content::Frame& frame);
    ActPile SpritePile(const content::Sprite& sprite);
    void AddPiles(ActKey& key, const content::Frame& frame);
    void AddBoxes(ActKey& key, const content::Frame& frame);

    const content::Design* design_ = nullptr;
    const content::Look* look_ = nullptr;
    int paletteRow_ = 0;
    float detail_ = 1;  // pixels a unit, of figures
    SpriteSet sprites_;
    ActTables tables_;
    std::map<std::pair<content::Pose, content::Smear>, Cell> figures_;
    std::map<std::pair<content::Glyph, int>, Cell> glyphs_;
};

}  // namespace assets
