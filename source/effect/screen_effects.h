// Effects that cover the screen: the scrolling bands behind a super move, and the tint.
#pragma once

#include <cstdint>

class CFighter;

void StartSuperBackdrop(CFighter& fighter);
// One of these two runs in every drawn frame.
void ScrollSuperBackdrop();
void FadeSuperBackdrop();

void FadeScreenTintIn(int frames, std::uint32_t colour);
void FadeScreenTintOut(int frames);
