// The coin, the menus, the round's clock and the title.
#include "content/audio/effects/effects.h"
#include "content/audio/synth/sources.h"
#include "snd/sound_ids.h"

namespace content::audio {
namespace {

using enum Material;

// A coin drops into a brass bowl, and a shop bell answers.
Signal Coin() {
    // The rattle starts at once and the peal 0.05 later, so the two overlap instead of following
    // each other.
    return InRoom(0.6f * Rattle(Blade, 3300, 4, 0.08f) + After(0.05f, Peal(1175, {0, 7, 5, 12}, 0.06f, 0.9f)), 0.8f,
                  0.25f);
}

// A seal stamped on paper.
Signal Confirm() {
    const Signal stamp =
        Driven(Tone({260, 80}, {0, 0.16f}) + Ring(Wood, 480, 0.1f) + 0.6f * Noise({3000}, 0.7f, {0, 0.05f}), 2);
    // The peal is added after Driven, so only the stamp is driven.
    return InRoom(stamp + 0.8f * Peal(880, {0, 12}, 0.05f, 0.7f), 0.8f, 0.3f);
}

Signal Gong(float hertz, float decay) {
    return Ring(Plate, hertz, decay) + 0.6f * Ring(Bell, hertz * 2, decay) +
           0.2f * Noise({1500, 3800}, 2, {0.2f, decay * 0.7f});
}

Signal Title() {
    const Signal strike = Driven(Tone({150, 40}, {0, 1}) + 0.7f * Noise({4000, 400}, 0.7f, {0, 0.6f}), 2);
    return InRoom(0.7f * strike + Gong(110, 4) + After(0.25f, 0.35f * Peal(587, {0, 3, 7, 12, 14, 19}, 0.11f, 1.8f)), 2,
                  0.4f);
}

}  // namespace

// Appends to whatever the list already holds. The entries carry functions, not finished signals,
// so nothing is synthesized in this call.
void AddCabinetSounds(SoundList& sounds) {
    sounds.insert(sounds.end(),
                  {
                      {se::kCoin, 0.62f, Coin},
                      {se::kCursor, 0.36f, [] { return Ring(Wood, 1050, 0.07f) + 0.5f * Ring(Bell, 1760, 0.16f); }},
                      {se::kConfirm, 0.58f, Confirm},
                      {se::kTitle, 0.8f, Title},
                      {se::kClockTick, 0.42f,
                       [] { return InRoom(Ring(Wood, 820, 0.12f) + 0.6f * Ring(Bell, 1319, 0.35f), 0.5f, 0.3f); }},
                      {se::kClockZero, 0.5f, [] { return InRoom(Gong(220, 1.8f), 1.2f, 0.3f); }},
                  });
}

}  // namespace content::audio
