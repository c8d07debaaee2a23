// Which battle object is drawn over which. A smaller sort key is nearer the viewer.
#pragma once

inline constexpr int kCommonPrioritySlot = 2;

// The side that was hit last, which is drawn behind the other.
void SetFrontPlayer(int side);

// Finds a character's sprite priorities for a side's slot, or the effect bank's for kCommonPrioritySlot.
void BuildPriorityRange(int slot, int chara);

// Gives every object its sort key; once a frame, before the objects are sorted.
void UpdateDrawPriority();
// Locks the keys of the objects whose act has a priority of its own.
void ApplyPartPriority();
