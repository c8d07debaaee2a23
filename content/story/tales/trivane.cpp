/*
 * Delivers the script for Trivane, three characters on one neck who want the last page of their
 * play. The code knows a single speaker, kTrivane, so the voices are told apart inside the
 * strings: plain text, text in brackets, and capitals. Vortan is addressed as the author from the
 * opening on, and afterFinal explains why no last page exists: the play was a bedtime story and
 * the listener fell asleep. The ending repeats that evening with Vortan in the listener's place,
 * which is why its final lines grow quiet and stop at "Curtain."
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale TrivaneTale() {
    // A line usually runs plain, bracketed, capitals, as in "Boo! (Boo.) REWRITE!", but a voice
    // may be left out: the retort to kOrrelle has two and the one to kFusewick only one. Keep the
    // marks when editing, since they alone show who is talking; in the ending, Vortan asks for a
    // deeper demon and the reply comes in capitals. The quotation marks around "and then" in
    // afterRival are escaped so that they do not close the string. That phrase is the break in the
    // script; it returns in beforeFinal and again near the end, where Trivane speaks the last four
    // entries in a row.
    return {
        .hero = kTrivane,
        .opening = {
            "Trivane is a hero, a\ndemon and a sage, with\none neck between them.",
            "Their play has no last\npage. For once, all\nagree: see the author.",
        },
        .beforeRival = {
            {kSkitter, "Three shiny faces! You can spare two!"},
            {kTrivane, "Never! (Take the sage.) I HEARD THAT."},
            {kSkitter, "I will just take whichever falls off."},
        },
        .afterRival = {
            {kSkitter, "Here, have your script. It only says \"and then\"."},
            {kTrivane, "We know, insect. It is our tragedy."},
        },
        .beforeGate = {
            {kHalcyre, "One may pass. You are... three."},
            {kTrivane, "We are one! (Roughly.) AND TWO OF US BITE."},
            {kHalcyre, "I will... count again."},
        },
        .afterGate = {
            {kHalcyre, "Some tales stop... because they have done their work."},
            {kTrivane, "Deep! (Obvious.) I DO NOT GET IT."},
        },
        .beforeHidden = {
            {kCharrow, "Is there a part for the one who got cut?"},
            {kTrivane, "A wronged twin! (How stale.) I LOVE HIM."},
            {kCharrow, "It is not a costume."},
        },
        .afterHidden = {
            {kTrivane, "Sir, you upstaged us. (All three.) COME BY ON FRIDAY."},
            {kCharrow, "I do not do matinees."},
        },
        .beforeFinal = {
            {kVortan, "The puppet. Why did I give you so many voices?"},
            {kTrivane, "Author! The hero is at the demon's door, and then?"},
            {kVortan, "And then nothing. That is how all things end."},
            {kTrivane, "Boo! (Boo.) REWRITE!"},
        },
        .afterFinal = {
            {kVortan, "It was a bedtime story. I did all the voices."},
            {kVortan, "There is no last page. She fell asleep."},
            {kTrivane, "Asleep! (Oh.) ...THE FINEST REVIEW WE EVER HAD."},
        },
        .ending = {
            {kTrivane, "Once upon a time!"},
            {kVortan, "The demon is deeper."},
            {kTrivane, "LIKE THIS?"},
            {kVortan, "Yes. Just... so..."},
            {kTrivane, "The hero knocked,"},
            {kTrivane, "and then..."},
            {kTrivane, "(Hush. Look at him.)"},
            {kTrivane, "Curtain."},
        },
        .defeat = {
            "We die! (Again?) ASK IF THEY WANT AN ENCORE.",
            "Act two! (Learn your lines.) BLOOD!",
            "Exeunt. (All of us?) ALL OF US.",
        },
        .challenges = {
            "Enter the hero! (And friends.) AND ME.",
            "Hark, a rival! (An amateur.) LUNCH!",
            "This stage is ours! (It is rented.) STILL OURS.",
        },
        .easyWins = {
            "A triumph! (A walkover.) A SNACK.",
            "No flowers, please! (Some flowers.) ALL THE FLOWERS.",
            "You die well! (It is your whole range.)",
        },
        .evenWins = {
            "I won! (I planned it.) I DID THE HITTING.",
            "Take a bow! (He cannot.) PROP HIM UP.",
            "Fine support! (Do not get ideas.)",
        },
        .narrowWins = {
            "Suspense! (Incompetence.) WHO FORGOT TO BLOCK?",
            "All rehearsed! (It was not.) MY NOSE!",
            "We live! (Barely.) I WANT A STUNT DOUBLE.",
        },
        .retorts = {
            {kVermil, "A true hero! (So dull.) SO DENTED."},
            {kTollan, "What projection! (What?) HE SAID PROJECTION."},
            {kOrrelle, "You told us the ending! (Unforgivable.)"},
            {kFusewick, "The effects must never upstage the cast!"},
            {kSpindle, "The ballet is cut! (Thank heaven.) I FEEL SICK."},
            {kHalcyre, "Such pauses! (He forgot his line.)"},
            {kGlacienne, "One face, and she never moves it! (Wasteful.)"},
            {kSkitter, "Down from our rafters! (Buy a ticket.)"},
            {kMothlin, "Out of our spotlight! (Gently.) SHOO."},
            {kGrumbold, "A born villain! (Typecast.) TEACH ME."},
            {kTinkrum, "No selling during the show! (One ice, please.)"},
            {kVesperine, "It was a stage death, madam! (Put that down.)"},
            {kKestrex, "What a ham! (It is poultry.) IT IS DINNER."},
            {kVortan, "Author! Author! (He is on the floor.)"},
            {kCharrow, "Such rage! (Such pain.) SUCH CHEEKBONES."},
            {kAurelis, "A comeback! (We adore a comeback.)"},
        },
    };
}
// clang-format on

}  // namespace content
