// What the talismans do: shots, blasts, supers and the gauges.
#include "content/audio/effects/effects.h"
#include "content/audio/synth/sources.h"
#include "snd/sound_ids.h"

namespace content::audio {
namespace {

using enum Material;

// `size` is 1 for a plain shot.
Signal Shot(float size) {
    // Size divides the pitches and multiplies the lengths, so it must be above zero. At 1.8 the
    // buzz falls from about 611 to 83 instead of 1100 to 150, and lasts 0.504 instead of 0.28.
    const Signal launch =
        0.5f * Buzz({1100 / size, 150 / size}, {0.004f, 0.28f * size}) + 0.7f * Tone({260, 70}, {0, 0.16f * size});
    const Signal flight = Modulated(Noise({3400, 700}, 2.5f, {0.03f, 0.5f * size}), 31, 0.25f);
    // Size also sets the drive, 1.5 for a plain shot and 2.7 at 1.8. The bell is added after
    // Driven, so it stays clear of the distortion but shares the room.
    return InRoom(Driven(launch + flight, 1.5f * size) + 0.15f * Ring(Bell, 1568 / size, 0.4f), 0.6f, 0.25f);
}

Signal Blast() {
    const Signal fire = Noise({1900, 130}, 0.5f, {0, 1.2f}) + 0.6f * Noise({160, 60}, 1, {0.02f, 1.3f});
    // Fire, tone and the short opening crack go through Driven as one sum, so they distort
    // together rather than layer by layer.
    const Signal boom = Driven(0.8f * Tone({170, 34}, {0, 0.8f}) + fire + 0.6f * Noise({5000}, 0.5f, {0, 0.06f}), 3.5f);
    // The wooden debris is added outside the drive and starts 0.12 late, so the first burst
    // doesn't cover it.
    return InRoom(boom + After(0.12f, 0.1f * Rattle(Wood, 1400, 12, 0.6f)), 1, 0.25f);
}

// A mainspring wound tighter and tighter.
Signal WindUp(float seconds) {
    // Played backwards, a rattle that dies away becomes one that gathers.
    const Signal ratchet = Reversed(Rattle(Plate, 1700, 14, seconds));
    // The ratchet's length is also the first time of the buzz and the noise, so all three build
    // towards the same moment. A new length needs only the one argument.
    return 0.5f * ratchet + 0.35f * Buzz({70, 420}, {seconds, 0.2f}) + Noise({300, 4200}, 4, {seconds, 0.25f});
}

Signal SuperFlash() {
    // The blade at 2349 lies an octave above the peal's 1175, and the plate at 147 below lies
    // three octaves under it, so the metal sounds as one chord.
    const Signal glint = Ring(Blade, 2349, 1.3f) + 0.8f * Peal(1175, {0, 7, 12, 19}, 0.035f, 1.1f);
    const Signal surge = Driven(Tone({220, 44}, {0, 0.8f}) + 0.8f * Noise({1200, 9000}, 1.5f, {0.01f, 0.7f}), 2.5f);
    // Only the surge has been driven. The glint and the plate join afterwards, which keeps their
    // pitches clean.
    return InRoom(surge + 0.6f * glint + 0.4f * Ring(Plate, 147, 1.4f), 1.4f, 0.4f);
}

Signal Vanish() {
    return InRoom(Noise({700, 7000}, 5, {0.07f, 0.25f}) + 0.4f * Modulated(Tone({500, 2600}, {0.05f, 0.25f}), 35, 0.5f),
                  0.7f, 0.4f);
}

Signal Awaken() {
    // The tone climbs one octave, from 110 to 220, and the peal waits 0.12 so that the wooden
    // rattle is heard first.
    return InRoom(0.5f * Rattle(Wood, 1500, 8, 0.3f) + 0.4f * Tone({110, 220}, {0.15f, 0.7f}) +
                      After(0.12f, Peal(587, {0, 7, 12}, 0.06f, 1)),
                  1, 0.3f);
}

Signal Release() {
    return InRoom(
        Driven(Tone({240, 50}, {0, 0.5f}) + Noise({5200, 500}, 1, {0.005f, 0.8f}), 2.5f) + 0.5f * Ring(Bell, 392, 1.1f),
        1, 0.3f);
}

Signal Steam() {
    return Noise({6500, 3200}, 1, {0.02f, 0.6f}) + After(0.12f, 0.6f * Peal(784, {0, 5}, 0.08f, 0.4f));
}

}  // namespace

void AddPowerSounds(SoundList& sounds) {
    sounds.insert(sounds.end(),
                  {
                      {CueOf(Sfx::Shot), 0.44f, [] { return Shot(1); }},
                      {CueOf(Sfx::BigShot), 0.56f, [] { return Shot(1.8f); }},
                      {CueOf(Sfx::Blast), 0.68f, Blast},
                      {CueOf(Sfx::Charge), 0.42f, [] { return WindUp(0.4f); }},
                      {CueOf(Sfx::SuperFlash), 0.72f, SuperFlash},
                      {CueOf(Sfx::Chime), 0.34f,
                       [] {
                           return InRoom(Peal(880, {0, 7, 14}, 0.07f, 1), 1, 0.35f);
                       }},
                      {CueOf(Sfx::Vanish), 0.32f, Vanish},
                      {CueOf(Sfx::Awaken), 0.3f, Awaken},
                      {se::kGaugeAttack, 0.5f, [] { return Shot(1.4f) + 0.6f * Ring(Plate, 520, 0.6f); }},
                      {se::kReflect, 0.42f,
                       [] {
                           return Noise({900, 5200}, 2, {0.02f, 0.45f}) + 0.5f * Peal(1319, {0, 12}, 0.04f, 0.4f);
                       }},
                      {se::kAbsorb, 0.32f,
                       [] {
                           // The reversed bell swells instead of fading, and the falling tone is
                           // set at 0.12, close to the 0.14 given to the bell, so one seems to
                           // swallow the other.
                           return Reversed(Ring(Bell, 660, 0.14f)) + After(0.12f, Tone({900, 180}, {0, 0.2f}));
                       }},
                      {se::kPowerRelease, 0.62f, Release},
                      {se::kOverheatEnd, 0.26f, Steam},
                      {se::kPowerLevelUp, 0.32f,
                       [] {
                           return InRoom(Peal(659, {0, 5, 7, 12}, 0.055f, 0.6f), 0.7f, 0.3f);
                       }},
                      {se::kStockGained, 0.26f,
                       [] {
                           return InRoom(Peal(1568, {0, 7}, 0.06f, 0.5f), 0.6f, 0.3f);
                       }},
                  });
}

}  // namespace content::audio
