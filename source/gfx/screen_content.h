// The tables that the screen descriptions in content/screens supply.
#pragma once

#include <span>

#include "gfx/layout.h"
#include "gfx/pattern.h"

struct BmpBankPages {
    int window1 = 0;
    int window3 = 0;
};

std::span<const PatternRecord, kPatternCount> GetPatternTable();
std::span<const LayoutElement, kLayoutElementCount> GetAuthoredLayout();
BmpBankPages GetBmpBankPages(int bank);
