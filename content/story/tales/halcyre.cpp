/*
 * Returns the complete tale of Halcyre, whose slowness is set against a hurried opponent in one
 * scene after another. Kestrex scolds him as the rival, Tinkrum tries to sell him speed at the
 * gate, Charrow refuses to be calmed, and Vortan counts every second. Each fight has its talk
 * before and after, and the last one turns the idea round: the hour Vortan gets back is one in
 * which nothing happened. The ending keeps the two of them together under that mood, so it reads
 * properly only after afterFinal.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale HalcyreTale() {
    // Dots inside a sentence are Halcyre's way of speaking, and they follow him into the other
    // tales where he appears, so they should not be tidied away. Two rows, one in beforeHidden and
    // one in the ending, are nothing but "...". They are real turns of three characters, not
    // blanks: Charrow's "And do not do that, either!" answers the first, and the second leaves the
    // gap before Vortan notices the leaf. Dropping either row would put two rows of the same
    // speaker together and remove what the next one reacts to. Plain answers such as "Autumn."
    // stand out because they have no pause.
    return {
        .hero = kHalcyre,
        .opening = {
            "Halcyre has guarded\none tree for ninety\nyears. Nobody came.",
            "The summons says to\ncome at once. He will\nfinish his thought.",
        },
        .beforeRival = {
            {kKestrex, "Still here? The bell rang three days ago!"},
            {kHalcyre, "I am... hurrying."},
            {kKestrex, "There is moss on you! Move, or be moved!"},
        },
        .afterRival = {
            {kKestrex, "How did you get there before my dagger?"},
            {kHalcyre, "I was... already there."},
        },
        .beforeGate = {
            {kTinkrum, "Roller skates, Warden! Think of the time you would save!"},
            {kHalcyre, "Where... would I keep it?"},
            {kTinkrum, "I sell a box for that! Hold still. Ah, you are."},
        },
        .afterGate = {
            {kTinkrum, "There must be something you want."},
            {kHalcyre, "You are standing... in my sun."},
        },
        .beforeHidden = {
            {kCharrow, "I have burned for ninety years. Do not tell me to be calm."},
            {kHalcyre, "..."},
            {kCharrow, "And do not do that, either!"},
        },
        .afterHidden = {
            {kHalcyre, "It rains... at my shrine. You might like it."},
            {kCharrow, "...Is there room under the tree?"},
        },
        .beforeFinal = {
            {kVortan, "You are late. Every second you waste is mine."},
            {kHalcyre, "You have one hour... and you spend it counting."},
            {kVortan, "What else is an hour for?"},
            {kHalcyre, "Sit down. I will... help you."},
        },
        .afterFinal = {
            {kVortan, "An afternoon under a tree. Nothing happened at all."},
            {kVortan, "Why did I count that among the best?"},
            {kHalcyre, "Come... and see."},
        },
        .ending = {
            {kVortan, "What do we do now?"},
            {kHalcyre, "This."},
            {kVortan, "And after that?"},
            {kHalcyre, "..."},
            {kVortan, "A leaf fell."},
            {kHalcyre, "Yes. A busy day."},
            {kVortan, "What time is it?"},
            {kHalcyre, "Autumn."},
        },
        .defeat = {
            "I am not down. I am... resting. Shall I rise?",
            "Very well. Once... more.",
            "This is... a good spot. I will stay.",
        },
        .challenges = {
            "I set out to fight you... last spring.",
            "You seem... in a hurry. I can cure that.",
            "Wait. ...There. Now I am ready.",
        },
        .easyWins = {
            "Have we... begun?",
            "You ran into my staff... eleven times.",
            "The river is quick. The stone... is still here.",
        },
        .evenWins = {
            "Lie there a while. Notice... the sky.",
            "Good. Now... breathe out.",
            "You fought well. I will tell you so... in time.",
        },
        .narrowWins = {
            "That was... almost exciting.",
            "I nearly had... to take a step.",
            "...Ow.",
        },
        .retorts = {
            {kVermil, "Some things are settled... by leaving them be."},
            {kTollan, "Between the chimes... is the good part."},
            {kOrrelle, "You know where the stars go. Do you... like them?"},
            {kFusewick, "No fires... in the wood."},
            {kSpindle, "The middle of a wheel... is still. Start there."},
            {kTrivane, "Try a fourth mask. One with... no mouth."},
            {kGlacienne, "Moss would... suit you."},
            {kSkitter, "The offerings are... for the squirrels."},
            {kMothlin, "You may rest on my hat. It will not... move."},
            {kGrumbold, "You wait in anger. I just... wait."},
            {kTinkrum, "About your offer of last year... no."},
            {kVesperine, "Not dead. Only... slow. It is a common error."},
            {kKestrex, "The sun comes up... without you. I checked."},
            {kVortan, "There. You have... stopped."},
            {kCharrow, "After a fire... the best things grow."},
            {kAurelis, "Look first. Then... never mind."},
        },
    };
}
// clang-format on

}  // namespace content
