// Each automaton's voice and lines. Text in double brackets is eSpeak's phonemes.
#include <algorithm>
#include <array>
#include <string>

#include "content/audio/voices/speech.h"
#include "content/audio/voices/voices.h"
#include "content/fighters/cast.h"
#include "content/fighters/roster.h"
#include "content/fighters/sounds.h"
#include "snd/sound.h"

namespace content::audio {
namespace {

// The wordless noises of effort and pain.
struct Grunts {
    // Filled by position, so the rows below depend on this order. `heavy` also stands in for a
    // move's name, and `scream` serves two cries.
    const char *light, *medium, *heavy, *hurt, *hurtBadly, *scream;
};

constexpr Grunts kKeen = {"[[h'a]]!", "[[s'eI]]!", "[[h'aI;,a:]]!", "[[k'Vh]]!", "[[gw'A:]]!", "[[w'A:A:A:]]!"};
constexpr Grunts kGruff = {"[[h'Vm]]!", "[[h'oU]]!", "[[dr'A:]]!", "[['Uf]]!", "[[gr'O:]]!", "[[gw'O:O:O:]]!"};
constexpr Grunts kBright = {"[[j'a]]!", "[[h'eI]]!", "[[tj'A:]]!", "[['aU]]!", "[[j'aI]]!", "[['aIi:i:i:]]!"};
constexpr Grunts kSoft = {"[[h'U]]!", "[[h'E]]!", "[[s'A:]]!", "[['a]]!", "[['A:h]]!", "[['A:A:A:]]!"};

struct Lines {
    // Filled by position too. Some lines serve two cues: `intro` is also recorded for SelectIdle,
    // `powerUp` for Continued and `lose` for GameOver.
    const char *chosen, *intro, *win, *lose, *super, *grab, *powerUp, *wounded;
};

// What sets one fighter's recordings apart; the manners further down are shared by the whole cast.
struct Speaker {
    int chara;
    Throat throat;
    Grunts grunts;
    Lines lines;
};

// One row for each fighter. A second row for the same `chara` would fill the same cues, and
// AssignSounds would throw. A throat that ends early leaves its last value at the default.
constexpr Speaker kSpeakers[] = {
    {kVermil,
     {"en-gb-x-rp+m3", 52, 175, 1, 310, 55, 0.12f},
     kKeen,
     {"My blade is yours.", "Let us settle this.", "Well fought.", "I was rash.", "Day breaks!", "Forgive me!",
      "Burn bright!", "A fine stroke."}},
    {kTollan,
     {"en-us+m2", 60, 190, 1.04f, 220, 110, 0.22f, 0.25f},
     kGruff,
     {"Right on time!", "Ding ding! Wake up!", "That rang true!", "Late again.", "Hear me ring!", "Up you go!",
      "Full peal!", "My ears!"}},
    {kOrrelle,
     {"en-gb-x-rp+f2", 48, 165, 1, 520, 80, 0.14f, 0.25f},
     kSoft,
     {"As predicted.", "I have your range.", "Exactly as plotted.", "A rounding error.", "Stars, align!", "Too close!",
      "Full orbit!", "Correcting."}},
    {kFusewick,
     {"en-us+m4", 85, 205, 0.88f, 440, 24, 0.22f},
     kBright,
     {"Show time!", "Hee hee! Got a light?", "And, boom!", "What a dud.", "Big finish!", "Catch!", "Light them up!",
      "Hey, careful!"}},
    {kSpindle,
     {"en-us+f4", 78, 210, 0.9f, 660, 13, 0.2f},
     kBright,
     {"Wind me up!", "Dance with me!", "Again, again!", "So dizzy.", "Round and round!", "Twirl!", "Faster!",
      "My skirt!"}},
    {kTrivane,
     {"en-gb-x-rp+m1", 45, 150, 1.05f, 150, 36, 0.2f, 0.35f},
     kKeen,
     {"We accept the part!", "Raise the curtain!", "Applause, please!", "Who wrote this?", "The final act!", "Exit!",
      "Encore!", "A plot twist!"}},
    {kHalcyre,
     {"en+m7", 22, 130, 1.14f, 130, 30, 0.1f, 0.35f},
     kGruff,
     {"I will stand.", "This ground is sacred.", "Be at peace.", "The gate, is open.", "Be still!", "Kneel!",
      "I endure!", "Patience."}},
    {kGlacienne,
     {"en-gb-x-rp+f3", 58, 170, 0.97f, 880, 140, 0.12f, 0.2f},
     kKeen,
     {"Naturally.", "On guard.", "Not a scratch.", "Is that a crack?", "Flawless!", "Away!", "Freeze!",
      "How dare you!"}},
    {kSkitter,
     {"en-us+croak", 92, 225, 0.8f, 740, 47, 0.38f, 0.08f},
     kBright,
     {"Shiny, shiny!", "What have you got?", "Mine! All mine!", "Give it back.", "Snip snip snip!", "Got you!",
      "More, more!", "Not fair!"}},
    {kMothlin,
     {"en+f5", 82, 150, 0.88f, 590, 19, 0.25f, 0.3f},
     kSoft,
     {"Oh. Me?", "What a pretty light.", "Good night.", "It has gone dark.", "Shine for me!", "Sorry!", "So warm!",
      "My wings!"}},
    {kGrumbold,
     {"en-gb-scotland+m1", 12, 140, 1.28f, 95, 33, 0.32f},
     kGruff,
     {"If I must.", "Into the kiln.", "Well done. Crispy.", "Fire's out.", "Bake!", "Come here!", "Stoke it!",
      "Now I'm cross."}},
    {kTinkrum,
     {"en-029+m2", 66, 185, 1.1f, 260, 8, 0.2f},
     kGruff,
     {"A wise purchase!", "Step right up!", "No refunds!", "I am ruined.", "Everything must go!", "Sold!",
      "Half price!", "You break it, you buy it!"}},
    {kVesperine,
     {"en+f1", 30, 135, 1.04f, 200, 6, 0.25f, 0.55f},
     kSoft,
     {"The hour is come.", "My condolences.", "Rest now.", "Who mourns for me?", "Last rites!", "Hush!", "I fade.",
      "It tolls."}},
    {kKestrex,
     {"en-us+m5", 72, 200, 0.93f, 390, 170, 0.25f},
     kKeen,
     {"Who else?", "The wind is mine!", "Cock a doodle doo!", "The wind changed.", "Storm warning!", "Heads up!",
      "Blow, wind!", "Lucky shot!"}},
    {kVortan,
     {"en-gb-x-rp+m3", 8, 130, 1.3f, 75, 28, 0.3f, 0.45f},
     kGruff,
     {"I am waiting.", "Your time is mine.", "All things run down.", "My hour, is past.", "Midnight!", "Return to me!",
      "Time, obey!", "You dare?"}},
    {kCharrow,
     {"en-gb-x-rp+m3", 28, 165, 1.12f, 160, 71, 0.4f},
     kGruff,
     {"About time.", "Burn.", "Now who is first?", "Cast off, again.", "To ashes!", "Choke!", "Hotter!",
      "I've had worse."}},
    {kAurelis,
     {"en-us+f3", 52, 185, 1, 700, 95, 0.15f, 0.2f},
     kKeen,
     {"Gladly!", "Go on, break me!", "Good as gold!", "More seams to gild.", "Shine through!", "Over you go!",
      "No fear!", "That will mend!"}},
};

// How a text is spoken, and how loud it ends up. Sound::Render scales the finished wave to `peak`,
// so a change of `force` does not move that limit.
struct Manner {
    Delivery delivery;
    float peak;
};

constexpr Manner kGrunted = {{.pitch = 14, .pace = 1.15f, .force = 2.5f}, 0.34f};
constexpr Manner kShouted = {{.pitch = 18, .pace = 1.15f, .force = 3}, 0.42f};
constexpr Manner kPained = {{.pitch = 26, .pace = 1, .force = 3, .runDown = 0.15f}, 0.34f};
constexpr Manner kScreamed = {{.pitch = 34, .pace = 0.7f, .force = 3.5f, .runDown = 0.55f}, 0.44f};
// The empty braces keep the defaults of Delivery.
constexpr Manner kSpoken = {{}, 0.52f};
constexpr Manner kRunningDown = {{.pitch = -4, .pace = 0.95f, .force = 1.5f, .runDown = 0.3f}, 0.48f};

// Turns one speaker's texts into entries of the shared list. It only refers to both, so it must
// not outlive them. Nothing is spoken here; that waits until a sound is rendered.
class VoiceBooth {
public:
    VoiceBooth(const Speaker& speaker, SoundList& sounds) : speaker_(speaker), sounds_(sounds) {}

    void Record(Cry cry, const std::string& text, const Manner& manner) {
        // The cries of a fighter have consecutive cues, so the order of Cry is also the order of
        // the cues: changing one means changing the other.
        Add(FirstVoiceCue(speaker_.chara) + static_cast<int>(cry), text, manner);
    }

    void Record(CharaVoice voice, const std::string& text, const Manner& manner) {
        const int cue = GetCharaVoiceId(speaker_.chara, voice);
        // A fighter may lack a cue for this voice, in which case the text is dropped silently.
        if (cue != kNoSe) Add(cue, text, manner);
    }

private:
    void Add(int cue, const std::string& text, const Manner& manner) {
        // Copies what the sound needs instead of capturing the booth, which is gone by the time
        // the list is rendered: AddFighterVoices makes a new one for each speaker.
        sounds_.push_back({cue, manner.peak, [text, throat = speaker_.throat, delivery = manner.delivery] {
                               return Speak(text, throat, delivery);
                           }});
    }

    const Speaker& speaker_;
    SoundList& sounds_;
};

// A cue takes one sound only, so the scream is added twice, once for each of its cries. The two
// texts written out here are the same for all fighters and differ by throat alone.
void RecordGrunts(VoiceBooth& booth, const Grunts& grunts) {
    booth.Record(Cry::Light, grunts.light, kGrunted);
    booth.Record(Cry::Medium, grunts.medium, kGrunted);
    booth.Record(Cry::Heavy, grunts.heavy, kShouted);
    booth.Record(Cry::Recover, "[[h'Vp]]!", kGrunted);
    booth.Record(Cry::Hurt, grunts.hurt, kPained);
    booth.Record(Cry::HurtBadly, grunts.hurtBadly, kPained);
    booth.Record(Cry::KnockedOut, grunts.scream, kScreamed);
    booth.Record(Cry::Defeated, grunts.scream, kScreamed);
    booth.Record(Cry::DefeatedBySuper, "[[n'oU:U:]]!", kScreamed);
}

// Fills both kinds of cue: cries count on from the fighter's first voice cue, while the CharaVoice
// ones are looked up and may be missing. A line that serves two cues has the same manner in both.
void RecordLines(VoiceBooth& booth, const Lines& lines) {
    booth.Record(Cry::Intro, lines.intro, kSpoken);
    booth.Record(Cry::Win, lines.win, kSpoken);
    booth.Record(Cry::Lose, lines.lose, kRunningDown);
    booth.Record(Cry::Super, lines.super, kShouted);
    booth.Record(Cry::Throw, lines.grab, kShouted);
    booth.Record(Cry::PowerUp, lines.powerUp, kShouted);
    booth.Record(Cry::Wounded, lines.wounded, kGrunted);
    booth.Record(Cry::NearDeath, "Not yet!", kPained);
    booth.Record(Cry::PowerLevel2, "Winding up.", kGrunted);
    booth.Record(Cry::PowerLevel3, "Fully wound!", kGrunted);
    booth.Record(CharaVoice::SelectIdle, lines.intro, kSpoken);
    booth.Record(CharaVoice::SelectDecide, lines.chosen, kSpoken);
    booth.Record(CharaVoice::ContinueOffer, "Wind me up, once more.", kRunningDown);
    booth.Record(CharaVoice::Continued, lines.powerUp, kShouted);
    booth.Record(CharaVoice::GameOver, lines.lose, kRunningDown);
}

// The moves take the special cries in turn. A cry that several moves share cannot name any of them.
void RecordMoveNames(VoiceBooth& booth, const Speaker& speaker) {
    constexpr std::array kCries = {Cry::Special1, Cry::Special2, Cry::Special3, Cry::Special4};
    // The result of FindDesign is followed at once, so each speaker needs a design in the roster.
    const std::vector<Move>& moves = FindDesign(speaker.chara)->moves;
    std::array<std::vector<std::string>, kCries.size()> names;
    for (size_t move = 0; move < moves.size(); ++move) {
        // A super takes its turn without leaving a name, so the moves after it keep their cries.
        // With six ordinary moves, the first and fifth share Special1, the second and sixth
        // Special2, and only the third and fourth are called by name.
        if (!moves[move].isSuper) names[move % kCries.size()].push_back(moves[move].info.name + "!");
    }
    // No name and several names both lead to the heavy grunt, so each special cry gets a sound in
    // any case.
    for (size_t cry = 0; cry < kCries.size(); ++cry)
        booth.Record(kCries[cry], names[cry].size() == 1 ? names[cry].front() : speaker.grunts.heavy, kShouted);
}

}  // namespace

// Adds the voices speaker by speaker. The order of the rows and of these calls fixes the place of
// each wave in the bank, and with it the choice when a cue without a sound borrows one from its
// group.
void AddFighterVoices(SoundList& sounds) {
    for (const Speaker& speaker : kSpeakers) {
        VoiceBooth booth(speaker, sounds);
        RecordGrunts(booth, speaker.grunts);
        RecordLines(booth, speaker.lines);
        RecordMoveNames(booth, speaker);
    }
}

}  // namespace content::audio
