/*
 * Lists the characters in a fixed order, which decides whom a given random number picks.
 */
#include "status/chara_pool.h"

#include "base/random.h"

void CCharaPool::Create(bool firstHiddenUnveiled, bool secondHiddenUnveiled) {
    // Assigning replaces the old list, so repeated calls add no duplicates.
    charas = {0, 7, 10, 12, 1, 2, 3, 4, 5, 6, 8, 9, 11, 13};
    if (firstHiddenUnveiled) charas.push_back(kFirstHiddenChara);
    if (secondHiddenUnveiled) charas.push_back(kSecondHiddenChara);
}

int CCharaPool::PickRandom() const {
    const int pick = RandBelow(Count());
    return charas.empty() ? 0 : charas[pick];
}
