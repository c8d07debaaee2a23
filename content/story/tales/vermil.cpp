/*
 * Builds the whole script for one playable character as a single value, with no state and no
 * logic. Scenes come in pairs, one before and one after each of four duels: Halcyre as rival,
 * Glacienne at the gate, Charrow as the hidden opponent and Vortan at the last. Within a scene the
 * entries run in speaking order, each naming its speaker. The scenes lean on one another:
 * Halcyre's hint about the furnace prepares for Charrow, and Vortan's burned quarrel leads to the
 * ending. A change to one scene therefore has to be followed through the later ones.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale VermilTale() {
    // Designated initialisers must stand in the order in which Tale declares its members, so a
    // block cannot be moved here alone. The opening carries its own line feeds, and its longest
    // line, "duel settles anything.", is 22 characters. The ending keeps to the same width without
    // line feeds: Vermil's last sentence is split by hand into two entries, "Every dawn, brother,"
    // and "for as long as we run." Retorts are keyed by the beaten opponent, sixteen in all, with
    // none for Vermil himself. "You waited." answers his request to Charrow in afterHidden, so
    // those two lines must change together.
    return {
        .hero = kVermil,
        .opening = {
            "First of them all was\nVermil, who thinks a\nduel settles anything.",
            "He oils his sabre, and\ngoes to disagree with\nhis maker. Politely.",
        },
        .beforeRival = {
            {kHalcyre, "Our maker calls. A good son... would kneel."},
            {kVermil, "A good son would ask why. Stand aside, Warden."},
            {kHalcyre, "I have not stood aside in... ninety years."},
        },
        .afterRival = {
            {kHalcyre, "You argue well. Ask him... about the furnace."},
            {kVermil, "The furnace? I was the first. Was I not?"},
        },
        .beforeGate = {
            {kGlacienne, "Only one of us may go up. Naturally, the best."},
            {kVermil, "Agreed, madam. How kind of you to see me off."},
            {kGlacienne, "Oh, I shall enjoy this."},
        },
        .afterGate = {
            {kGlacienne, "You pulled that last cut. You spared my glaze!"},
            {kVermil, "I missed, madam. I shall tell everyone so."},
        },
        .beforeHidden = {
            {kCharrow, "First Blade? I came out of the mould a minute before you."},
            {kVermil, "That is my face. What happened to it?"},
            {kCharrow, "Father did. Draw."},
        },
        .afterHidden = {
            {kCharrow, "Go on. Finish what the furnace started."},
            {kVermil, "No. Wait for me here. I want a word with him."},
        },
        .beforeFinal = {
            {kVortan, "My first work. I will have that hour back now."},
            {kVermil, "Which hour am I, sir?"},
            {kVortan, "How should I know? I gave it to you."},
            {kVermil, "Then I shall show you. On guard."},
        },
        .afterFinal = {
            {kVortan, "That bow... My brother and I, with wooden swords."},
            {kVortan, "You are the hour we made peace. I burned the quarrel."},
            {kVermil, "One needs both, sir. I will go and fetch it."},
        },
        .ending = {
            {kVermil, "You waited."},
            {kCharrow, "I was rusting."},
            {kVermil, "He says he is sorry."},
            {kCharrow, "That settles nothing."},
            {kVermil, "No. Best of three?"},
            {kCharrow, "You will lose."},
            {kVermil, "Every dawn, brother,"},
            {kVermil, "for as long as we run."},
        },
        .defeat = {
            "A fair blow. Might I trouble you for another?",
            "Thank you. I have thought of a better argument.",
            "Then it is settled. A pity I was right.",
        },
        .challenges = {
            "We seem to disagree. Shall we?",
            "Vermil, First Blade. Forgive the interruption.",
            "After you. I insist. I do my best work second.",
        },
        .easyWins = {
            "You were rash. I merely pointed it out.",
            "A short debate, but a very civil one.",
            "Next time, do let me finish my bow.",
        },
        .evenWins = {
            "Well argued. I had the sharper point.",
            "There. Do you not feel better for that?",
            "A good duel clears the air like rain.",
        },
        .narrowWins = {
            "You very nearly changed my mind.",
            "I shall keep this dent. It was beautifully made.",
            "One more word from you and I was done.",
        },
        .retorts = {
            {kTollan, "Punctual as ever. That is how I knew when to parry."},
            {kOrrelle, "Your sums were perfect. I simply stood elsewhere."},
            {kFusewick, "A fine display. You are still a little on fire."},
            {kSpindle, "Thank you for the dance. You may stop now."},
            {kTrivane, "My compliments to all three of you."},
            {kHalcyre, "Take your time getting up. I know you will."},
            {kGlacienne, "Flawless form, madam. Try using it."},
            {kSkitter, "The sabre is not for sale. Nor for stealing."},
            {kMothlin, "Mind your wings, little one. I cut around them."},
            {kGrumbold, "I would shake your hand, but I need mine."},
            {kTinkrum, "No, I do not wish to buy a spare of me."},
            {kVesperine, "Keep the flowers. I shall not be needing them."},
            {kKestrex, "Crow after the duel. It is the custom."},
            {kVortan, "With respect, sir, you are mistaken."},
            {kCharrow, "You fight as I would, if I had been hurt."},
            {kAurelis, "You never guard! It is terribly charming."},
        },
    };
}
// clang-format on

}  // namespace content
