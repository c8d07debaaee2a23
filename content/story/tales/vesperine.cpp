/*
 * Returns Vesperine's script as plain data, built afresh on each call. One thread runs through it:
 * the opening says that she mourns a stranger, afterRival explains that the name wore off the
 * stone, and afterFinal supplies the name, Isaude. The joke mentioned in that same scene is then
 * told in the ending, so the three late passages depend on each other's wording. Her duels are
 * with Kestrex, Vermil, Charrow and Vortan in turn, and the words before and after each belong to
 * the same pair of speakers.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale VesperineTale() {
    // Spoken lines are single sentences or short runs with no line feeds, which leaves their
    // breaks to word wrapping. At 22 columns, for instance, WrapWords would turn "Is that a threat
    // or a forecast?" into "Is that a threat or a" and "forecast?". New text must keep to the
    // characters that ToFullWidth knows: a pause is three full stops, since a one-character
    // ellipsis, a curly quote or an accented letter would make it throw. A speaker may hold
    // several entries in a row, as Vortan does in afterFinal. The sixteen retorts leave out
    // Vesperine and include Vermil.
    return {
        .hero = kVesperine,
        .opening = {
            "Vesperine stands on a\ntomb clock, mourning\nshe knows not whom.",
            "Now her maker is dying\nand has sent for all.\nShe alone is dressed.",
        },
        .beforeRival = {
            {kKestrex, "Shoo, crow! Nobody is dead! It is a lovely storm!"},
            {kVesperine, "You are made of metal, and on a very high place."},
            {kKestrex, "Is that a threat or a forecast?"},
        },
        .afterRival = {
            {kKestrex, "Who is it all for, the veil and the sighing?"},
            {kVesperine, "The name wore off the stone. I kept on, in case."},
        },
        .beforeGate = {
            {kVermil, "I cannot let you take that scythe to him."},
            {kVesperine, "You were so well liked. It will be a large service."},
            {kVermil, "Kindly stop using the past tense."},
        },
        .afterGate = {
            {kVesperine, "I do not go to reap. I think he should not be alone."},
            {kVermil, "Then I misjudged you. Take the left stair."},
        },
        .beforeHidden = {
            {kCharrow, "You mourn everyone. You never mourned me."},
            {kVesperine, "I tried, dear. You would keep on living."},
            {kCharrow, "Try again."},
        },
        .afterHidden = {
            {kVesperine, "I did leave lilies at the furnace. Every year."},
            {kCharrow, "That was you? ...They were good kindling. Thanks."},
        },
        .beforeFinal = {
            {kVortan, "Not you. I called the others. I do not want yours back."},
            {kVesperine, "I know. That is why I came."},
            {kVortan, "Keep it away from me!"},
            {kVesperine, "I am so sorry for your loss. You must have it now."},
        },
        .afterFinal = {
            {kVortan, "Her last hour. I held her hand. She told me a joke."},
            {kVortan, "I thought it was the worst I had. It was... Her name was Isaude."},
            {kVesperine, "Isaude. Thank you. I have wanted to know."},
        },
        .ending = {
            {kVortan, "Is it nearly time?"},
            {kVesperine, "Nearly. I am here."},
            {kVortan, "Will it hurt?"},
            {kVesperine, "Tell me her joke."},
            {kVortan, "A snail buys a clock."},
            {kVortan, "No, wait. Two snails."},
            {kVesperine, "He has been an hour."},
            {kVesperine, "I shall not tell him."},
        },
        .defeat = {
            "Oh. It is mine. Shall I send out the cards?",
            "The service is postponed.",
            "No flowers. I have had so many.",
        },
        .challenges = {
            "I came as soon as I heard. You have not? Ah.",
            "Were you close to yourself? I am so sorry.",
            "Lilies or roses? It is best to ask beforehand.",
        },
        .easyWins = {
            "It was very quick. You did not suffer much.",
            "So sudden. And with a full gauge, too.",
            "There, there. There. And there.",
        },
        .evenWins = {
            "You fought bravely. I shall have it carved.",
            "You look so peaceful now.",
            "Gone, but not for long. They never are, here.",
        },
        .narrowWins = {
            "I had one foot in my own work.",
            "For a moment I did not know whom to pity.",
            "You nearly saw through me. Most do.",
        },
        .retorts = {
            {kVermil, "He died as he lived: apologising."},
            {kTollan, "Let us have a minute of silence. Please. One."},
            {kOrrelle, "You saw it coming. That is a comfort to some."},
            {kFusewick, "I would scatter you, but you have seen to it."},
            {kSpindle, "You will turn in your grave. I shall allow room."},
            {kTrivane, "Will that be one plot, or three?"},
            {kHalcyre, "Forgive me. I have buried you twice by mistake."},
            {kGlacienne, "You would make such a lovely urn."},
            {kSkitter, "You cannot take it with you. Put it down."},
            {kMothlin, "Not that light, little one. Not yet."},
            {kGrumbold, "Ashes to ashes. You have a head start."},
            {kTinkrum, "He is survived by his creditors."},
            {kKestrex, "The wind has dropped. So have you."},
            {kVortan, "Hush now. You have been up so long."},
            {kCharrow, "You are the only one who ever came back."},
            {kAurelis, "I have your eulogy by heart, I begin it so often."},
        },
    };
}
// clang-format on

}  // namespace content
