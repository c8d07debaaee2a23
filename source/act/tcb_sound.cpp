// The sounds and voices of a battle object.
#include <algorithm>

#include "act/tcb.h"
#include "act/voice_content.h"
#include "base/random.h"
#include "fighter/fighter.h"
#include "snd/sound.h"

namespace {

// Negative weights count as 0. With weights 3, 0 and 5 the total is 8: draws 0 to 2 take the first
// choice, 3 to 7 the third.
int PickWeighted(const VoiceSlot& slot) {
    int total = 0;
    for (const VoiceChoice& choice : slot.choices)
        total += std::max<int>(choice.weight, 0);
    if (total == 0) return kNoVoice;

    int pick = RandBelow(total);
    for (const VoiceChoice& choice : slot.choices) {
        pick -= std::max<int>(choice.weight, 0);
        if (pick < 0) return choice.voice;
    }
    return kNoVoice;
}

bool IsSound(int id) {
    // kNoVoice is positive, so the sign test alone would let it through.
    return id >= 0 && id != kNoVoice;
}

bool IsStoppedByOpponent(const CTcb& object) {
    const CFighter* fighter = object.GetBodyFighter();
    return fighter != nullptr && fighter->Opponent().timers.IsRunning(FighterTimer::TimeStop);
}

}  // namespace

void CTcb::PlaySe(int id) const {
    if (flags.Test(TcbFlag::Silent) || !IsSound(id)) return;
    if (id >= kVoiceSoundBase) {
        // Only voice slots are muted here; plain sounds go on playing while the opponent's time
        // stop runs.
        if (IsStoppedByOpponent(*this)) return;
        id = PickVoice(id - kVoiceSoundBase, VoiceTable::Moves);
        if (!IsSound(id)) return;
    }

    const bool owned = IsFighterSide(ownerSide);
    if (owned && HasKeyFlag(KeyFlag::TrackSound)) GetFighter(ownerSide).PushSoundHandle(id);
    // An object owned by neither side plays as side 0.
    PlaySE(id, owned ? ownerSide : 0);
}

// Answers a sound id, or kNoVoice for a character that is no fighter or a slot below 0.
int CTcb::PickVoice(int slot, VoiceTable table) const {
    if (!IsFighterChara(character) || slot < 0) return kNoVoice;

    const CharaVoiceData& voices = GetCharaVoiceData(character);
    // From the move table, slot 18 leads to event slot 2.
    const bool event = table == VoiceTable::Events || slot >= kVoiceSlotCount;
    const VoiceSlot& lines = (event ? voices.events : voices.moves)[slot % kVoiceSlotCount];

    const CharaId opponent = IsFighterSide(ownerSide) ? GetFighter(OtherSide(ownerSide)).character : Chara::kNone;
    for (const VoiceAnswer& answer : lines.answers) {
        // Unused answers hold kNone, so without the first test a missing opponent would match
        // them.
        if (opponent != Chara::kNone && answer.opponent == opponent) return answer.voice;
    }
    return PickWeighted(lines);
}
