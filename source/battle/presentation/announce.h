// The banner that announces a super move, and the dimming of the stage under it.
#pragma once

#include <cstdint>

enum class AnnounceKind : std::uint8_t { FromLeft, FromRight };

// The layout elements of a character's banner.
struct AnnounceRun {
    int first;
    int count;
};

AnnounceRun GetAnnounceRun(AnnounceKind kind, int chara);

void ResetAnnounce();
// Ignored while the other side's banner shows. A fighter that faces left is announced from the right.
void StartAnnounce(int side, AnnounceKind kind);
void TickAnnounce();
void DrawAnnounce();

// The stage's brightness in percent. Each call moves it one step.
int GetAnnounceDimLevel();
