// Keeps bodies from standing inside each other.
#pragma once

#include "hit/hit_record.h"

// Each overlap yields two records, so each one moves the pair half the way apart.
void ResolveBodyPush(const HitRecord& record);
// Slows the bodies that were pushed in this frame, and gives the others their full speed back.
void UpdatePushedBodySpeeds();
