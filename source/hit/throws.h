// Throws and catches between the two fighters, and breaking out of a throw.
#pragma once

#include "hit/hit_record.h"

void ResolveThrow(const HitRecord& record);
// A blow meets a catching box. True when the record is to be dropped.
bool ResolveKind2(HitRecord& record);

// Starts both fighters' escape actions if a thrown one has broken free.
bool CheckThrowEscape();
// Parts the two bodies after that.
void SeparateAfterThrowEscape();
