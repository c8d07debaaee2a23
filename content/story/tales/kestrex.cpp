/*
 * Produces Kestrex's tale as one value made only of literals and character ids, so calling it has
 * no side effects beyond building the result. His boasting covers a question that the scenes open
 * step by step: Trivane asks why he faces the sea, Glacienne asks what he watches for, and he puts
 * the question to Vortan himself before the last fight. Vortan's memory of a late ship is the
 * answer. The hidden fight with Charrow stands outside that chain, while the ending completes it
 * on the roof with a sail.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale KestrexTale() {
    // The clues have to stay in their order: "face the sea" in afterRival, "What are you watching
    // for?" in afterGate, "facing it" in beforeFinal, then the ship in afterFinal. Naming the ship
    // sooner would answer the question before it is asked. Vortan's crow in the ending takes up
    // the "Show me." that closes afterFinal, and at 21 characters, dots and hyphens included, it
    // still fits the 22 that the longest opening rows use elsewhere. The sail must not be hers,
    // because the next row turns on that. The defeat lines also read in order: a demand for
    // another go, a recovery, then giving up.
    return {
        .hero = kKestrex,
        .opening = {
            "Kestrex sits on the\ntop roof, and takes\ncredit for the dawn.",
            "Last night the wind\nstopped. He means to\nfind who is to blame.",
        },
        .beforeRival = {
            {kTrivane, "Behold, the comic relief! (With spurs.) PLUCK HIM."},
            {kKestrex, "Comic? I raise the SUN, you hat stand!"},
            {kTrivane, "So do we! (With a rope.)"},
        },
        .afterRival = {
            {kTrivane, "Why do you always face the sea, when no wind blows?"},
            {kKestrex, "I do not! It is a stiff bearing! Shut up!"},
        },
        .beforeGate = {
            {kGlacienne, "Deliveries go round the back."},
            {kKestrex, "I look down on you every day, teacup!"},
            {kGlacienne, "Yes. One has had to buy a parasol."},
        },
        .afterGate = {
            {kGlacienne, "All that strutting. What are you watching for?"},
            {kKestrex, "I will know it when I crow it."},
        },
        .beforeHidden = {
            {kCharrow, "First up. First to crow. I hate anything first."},
            {kKestrex, "And you are what, second? Second-hand?"},
            {kCharrow, "I am going to enjoy the smell of this."},
        },
        .afterHidden = {
            {kKestrex, "Hot air rises, cinders. You could go far."},
            {kCharrow, "Was that kindness? It needs work."},
        },
        .beforeFinal = {
            {kVortan, "I stopped the wind. It was wearing out the hours."},
            {kKestrex, "I have pointed at nothing for three days!"},
            {kVortan, "There is nothing out there to point at."},
            {kKestrex, "Then why did you build me facing it?"},
        },
        .afterFinal = {
            {kVortan, "Her ship was nine days late. I sat on the roof all night."},
            {kVortan, "At dawn the wind turned. I saw the sail, and I... crowed."},
            {kKestrex, "You? Ha! Show me. From the chest!"},
        },
        .ending = {
            {kVortan, "It is cold up here."},
            {kKestrex, "Hush. Feel that?"},
            {kVortan, "West. And freshening."},
            {kKestrex, "Sail! Sail! A sail!"},
            {kVortan, "It is not hers."},
            {kKestrex, "It is somebody's!"},
            {kVortan, "...Cock-a-doodle-doo."},
            {kKestrex, "We will work on it."},
        },
        .defeat = {
            "A crosswind! That does not count! Again!",
            "Ha! The wind has turned!",
            "Fine. Get your own sun up tomorrow.",
        },
        .challenges = {
            "Rise and shine! Then fall and rust!",
            "Who said you could fight under my roof?",
            "Forecast: me, with scattered you!",
        },
        .easyWins = {
            "Cock-a-doodle-DONE!",
            "I could do that on one leg. I do everything on one leg!",
            "First up, last standing!",
        },
        .evenWins = {
            "Now you know which way the wind blows!",
            "I was not crouching. I was brewing!",
            "That sunrise? Mine. This win? Also mine!",
        },
        .narrowWins = {
            "Never in doubt! Who has seen my tail?",
            "Ruffled? This is how I wear it!",
            "A light breeze! Barely felt... ow.",
        },
        .retorts = {
            {kVermil, "First Blade? I was up hours before you!"},
            {kTollan, "Anyone can do noon! Try dawn!"},
            {kOrrelle, "I put your stars out every morning!"},
            {kFusewick, "Call that a light? Look east at six!"},
            {kSpindle, "Pick a direction!"},
            {kTrivane, "Three beaks and nothing to crow about!"},
            {kHalcyre, "Even the pigeons think you are a statue!"},
            {kGlacienne, "Storm, meet teacup!"},
            {kSkitter, "Early bird! You know the rest, bug!"},
            {kMothlin, "Bedtime, fluff! The day shift is here!"},
            {kGrumbold, "Nobody is roasting anybody!"},
            {kTinkrum, "I know wind, and you are full of it!"},
            {kVesperine, "It is morning! No U in it!"},
            {kVortan, "Wake up, old man! That is my whole job!"},
            {kCharrow, "Smoke shows the wind too. Badly!"},
            {kAurelis, "Gilded! Hmph. I could be gilded."},
        },
    };
}
// clang-format on

}  // namespace content
