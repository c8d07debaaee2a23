/*
 * Holds Grumbold's part of the story as constant data wrapped in one function, so changing his
 * words means changing this initialiser and no logic. Two complaints run through it, that nobody
 * thanks him and that nobody shuts his door. Spindle hears the second one in the rival scene and
 * is there again in the ending, where the door comes back as the last word. Between them come
 * Halcyre at the gate, Charrow with the truth about the furnace, and Vortan, whose memory of
 * waiting for bread explains why the ending is about baking.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale GrumboldTale() {
    // Several rows depend on facts told elsewhere. Charrow's "lifted from the inside" in
    // afterHidden fits the opening of his own tale, where he climbs out of the furnace by himself,
    // so neither can change alone. The green loaf in the ending follows from the lead and arsenic
    // of beforeFinal, and "He has earned that." points at Vortan, who named the bread in
    // afterFinal. The ending's eight rows alternate strictly, four for Spindle and four for
    // Grumbold, with each impatient question answered by the next row. "Ninety years" stands in
    // both the opening and beforeFinal and should stay equal.
    return {
        .hero = kGrumbold,
        .opening = {
            "Grumbold fired every\ntalis in the city, and\nnot one has written.",
            "He has had something\nto say for ninety\nyears. It is ready.",
        },
        .beforeRival = {
            {kSpindle, "Uncle Oven! Why are you always so cross?"},
            {kGrumbold, "I am full of poison and nobody shuts my door."},
            {kSpindle, "You need a twirl!"},
        },
        .afterRival = {
            {kSpindle, "Under the fumes you smell of something nice. Toast?"},
            {kGrumbold, "Take that back."},
        },
        .beforeGate = {
            {kHalcyre, "I can wait here... longer than you."},
            {kGrumbold, "I once took nine days over a teapot."},
            {kHalcyre, "Then we had better... just fight."},
        },
        .afterGate = {
            {kHalcyre, "You were not built... for glaze. Look at your shelves."},
            {kGrumbold, "Leave my shelves out of this."},
        },
        .beforeHidden = {
            {kCharrow, "You. He threw me in, and you burned me."},
            {kGrumbold, "I went as cool as I could, boy. Who unlatched the door?"},
            {kCharrow, "Liar!"},
        },
        .afterHidden = {
            {kCharrow, "The latch. It was lifted from the inside."},
            {kGrumbold, "Never lost a piece yet. Stand up straight."},
        },
        .beforeFinal = {
            {kVortan, "The kiln. I had forgotten you could walk."},
            {kGrumbold, "Ninety years of lead and arsenic. Not one thank-you."},
            {kVortan, "One does not thank an oven."},
            {kGrumbold, "Right. In you go."},
        },
        .afterFinal = {
            {kVortan, "That warmth. My mother's kitchen, before it was light."},
            {kVortan, "You are the wait for the bread. And I filled you with lead."},
            {kGrumbold, "Bread. BREAD? ...Get me a flue brush."},
        },
        .ending = {
            {kSpindle, "Is it ready yet?"},
            {kGrumbold, "No."},
            {kSpindle, "Is it ready now?"},
            {kGrumbold, "The first is for him."},
            {kSpindle, "It is a bit green."},
            {kGrumbold, "He has earned that."},
            {kSpindle, "Uncle, you are warm!"},
            {kGrumbold, "...Shut my door."},
        },
        .defeat = {
            "Gone out. Well? Are you going to stoke me or gawp?",
            "Hmph. Now I am preheated.",
            "Cold at last. Do not touch the pots.",
        },
        .challenges = {
            "You. You look underdone.",
            "I could hear you having fun from the yard.",
            "Come here. I am not going to chase you.",
        },
        .easyWins = {
            "Half baked.",
            "I have had more fight from a soap dish.",
            "Do not breathe in. Too late. Hmph.",
        },
        .evenWins = {
            "Leave to cool for two days.",
            "Low heat, long time. Works on everything.",
            "There. Now you have a finish.",
        },
        .narrowWins = {
            "You made me boil over. I hate that.",
            "Cracked my lining. Happy now?",
            "Hmph. Not bad. Do not let it go to your lid.",
        },
        .retorts = {
            {kVermil, "Six coats of red I gave you. Look at the state of it."},
            {kTollan, "I should have cast you solid."},
            {kOrrelle, "Head in the stars, feet in my claws."},
            {kFusewick, "Call that a fire?"},
            {kSpindle, "Sit. Down."},
            {kTrivane, "I fired four masks. You lost the quiet one."},
            {kHalcyre, "Patience is no good without spite."},
            {kGlacienne, "My best work, and not so much as a card."},
            {kSkitter, "So that is where my tongs went."},
            {kMothlin, "Stay out of my firebox. I mean it, little one."},
            {kTinkrum, "You have been selling my seconds as antiques."},
            {kVesperine, "I do my own cremations."},
            {kKestrex, "Forty minutes, and turn once."},
            {kVortan, "That is for the arsenic."},
            {kCharrow, "You came out strong, at least."},
            {kAurelis, "Third time this month. I am running out of gold."},
        },
    };
}
// clang-format on

}  // namespace content
