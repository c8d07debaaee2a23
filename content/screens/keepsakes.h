// The small things that fill the air of the endings, one for each fighter's hour. Each is painted about the origin,
// some 40 pixels across.
#pragma once

#include "content/kit/canvas.h"

namespace content::keepsake {

void MapleLeaf(Canvas& canvas);
void Bell(Canvas& canvas);
void Comet(Canvas& canvas);
void Firework(Canvas& canvas);
void Note(Canvas& canvas);
void Mask(Canvas& canvas);
void GreenLeaf(Canvas& canvas);
void Snowflake(Canvas& canvas);
void Pear(Canvas& canvas);
void Lantern(Canvas& canvas);
void Loaf(Canvas& canvas);
void Coin(Canvas& canvas);
void Lily(Canvas& canvas);
void Gust(Canvas& canvas);
void Flame(Canvas& canvas);
void MendedCup(Canvas& canvas);

}  // namespace content::keepsake
