// Which cue each of a fighter's cries plays.
#include "act/voice_content.h"
#include "content/fighters/cast.h"
#include "content/fighters/tables/per_chara.h"

namespace content {
namespace {

// A fighter who cried out at every jab would soon be tiresome.
std::int16_t SilenceWeight(Cry cry) {
    switch (cry) {
        case Cry::Light: return 4;
        case Cry::Medium:
        case Cry::Hurt: return 2;
        case Cry::Heavy:
        case Cry::Recover: return 1;
        default: return 0;
    }
}

CharaVoiceData VoicesOf(const Design& design) {
    CharaVoiceData data;
    for (int cry = 0; cry < kCryCount; ++cry) {
        VoiceSlot& slot =
            (cry < kVoiceSlotCount ? data.moves : data.events).at(static_cast<std::size_t>(cry % kVoiceSlotCount));
        slot.choices[0] = {static_cast<std::int16_t>(FirstVoiceCue(design.id) + cry), 1};
        slot.choices[1].weight = SilenceWeight(static_cast<Cry>(cry));
    }
    return data;
}

}  // namespace
}  // namespace content

const CharaVoiceData& GetCharaVoiceData(CharaId chara) {
    return content::PerChara<content::VoicesOf>(chara);
}
