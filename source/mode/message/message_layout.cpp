/*
 * Maps a speaker to its name picture and to the plate that fits it.
 */
#include "mode/message/message_layout.h"

#include "control/chara_param.h"
#include "mode/message/message_row.h"

namespace {

// The reserved characters borrow the pair of a fighter.
constexpr std::array<int, kCharaCount> kNamePairs = {0,  1, 2, 3, 4, 5, 6, 7,  8, 9, 10, 11, 12, 13, 14,
                                                     15, 1, 2, 3, 4, 5, 6, 16, 8, 9, 10, 11, 12, 13};

}  // namespace

int GetNameGraphic(int speaker) {
    // Speaker 16 borrows pair 1 and gets picture 2; adding kCharaCount to the speaker gives 3, the
    // epithet.
    return 2 * kNamePairs[speaker % kCharaCount] + speaker / kCharaCount;
}

int GetSpeakerPlate(int speaker) {
    const int widthClass = speaker < kFirstExtraSpeaker ? GetCharaParam(speaker, CharaParam::Speaker)
                                                        : GetCharaTableValue(speaker - kFirstExtraSpeaker, 0);
    // Width classes run opposite to the plates: class 0 gives plate 2, the narrowest.
    return static_cast<int>(kSpeakerPlateWidths.size()) - 1 - widthClass;
}
