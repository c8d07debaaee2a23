// The hit judgement: once a frame, compares the boxes of every registered object with those of every other.
#pragma once

class CTcb;

void ClearHitEntries();
// Registers the object for this frame, and moves it so that its bound boxes are inside the stage or the view.
void EntryHitObject(CTcb& object);
// Judges all pairs, resolves the contacts and leaves each object's hit results in its flags.
void JudgeHits();
