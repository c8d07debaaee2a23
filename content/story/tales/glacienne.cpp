/*
 * Assembles Glacienne's script in a single expression and hands it to the caller, keeping nothing
 * between calls. Her fear of being chipped moves the story: the opening shows it as pride, the
 * gate scenes with Vermil tie it to her sister, Charrow offers another way to live, and the fight
 * with Vortan leaves her with a real crack. The ending with Aurelis then tests that fear against a
 * mark she has survived. Aurelis's own tale tells the same accident from the other side, so facts
 * about the sweeping up should agree in both.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale GlacienneTale() {
    return {
        .hero = kGlacienne,
        .opening = {
            "Glacienne has fought a\nthousand duels without\na single chip.",
            "They call it pride.\nOnly she knows how her\nhand shakes at night.",
        },
        .beforeRival = {
            {kKestrex, "Storm coming, teacup! Hail as big as eggs!"},
            {kGlacienne, "I do not converse with roof fittings."},
            {kKestrex, "Then why are you rattling?"},
        },
        .afterRival = {
            {kKestrex, "Not a scratch! Do you never get tired of it?"},
            {kGlacienne, "Constantly. Good day."},
        },
        .beforeGate = {
            {kVermil, "Madam, you fence as if carrying a full cup."},
            {kGlacienne, "I saw my sister swept up with a brush, sir."},
            {kVermil, "Then I shall take care. But I shall not hold back."},
        },
        .afterGate = {
            {kVermil, "She was mended, you know. She asks after you."},
            {kGlacienne, "I cannot look at her. She is so... happy."},
        },
        .beforeHidden = {
            {kCharrow, "Same fire made us both. You, it kissed."},
            {kGlacienne, "Keep away. You will craze the glaze."},
            {kCharrow, "That is the idea."},
        },
        .afterHidden = {
            {kGlacienne, "So much damage, and you simply... go on?"},
            {kCharrow, "It is less work than what you do."},
        },
        .beforeFinal = {
            {kVortan, "My one flawless piece. I must break you to get it out."},
            {kGlacienne, "You made me afraid. Why would you keep such an hour?"},
            {kVortan, "I do not recall. Hold still and it will be quick."},
            {kGlacienne, "I have held still all my life. En garde!"},
        },
        .afterFinal = {
            {kVortan, "The night my girl was born. I was so afraid to drop her."},
            {kGlacienne, "Then it was never fear. It was... Oh. My cheek."},
            {kVortan, "Only a hairline. I have a little gold left."},
        },
        .ending = {
            {kAurelis, "Sister! Let me see!"},
            {kGlacienne, "It is hideous."},
            {kAurelis, "It is tiny!"},
            {kGlacienne, "It is a vast chasm."},
            {kAurelis, "And are you dead?"},
            {kGlacienne, "...Apparently not."},
            {kAurelis, "Then come skating!"},
            {kGlacienne, "Hold on to me."},
        },
        .defeat = {
            "Is it cracked? Do not look! Is it?",
            "A smudge. You will pay for the polish.",
            "Sweep carefully. I should like to be all there.",
        },
        .challenges = {
            "You may look. You may not touch.",
            "I am told you fence. I am here to correct that.",
            "Wash your hands, and then en garde.",
        },
        .easyWins = {
            "Mint condition.",
            "You never came near me. How considerate.",
            "I have had rougher treatment from a duster.",
        },
        .evenWins = {
            "Distance, dear. It is the soul of good manners.",
            "You were almost worth the risk.",
            "Do pick yourself up. You are making the place untidy.",
        },
        .narrowWins = {
            "That is not a crack. It is a hair. IT IS A HAIR.",
            "I am not trembling. It is called resonance.",
            "Fetch me a mirror. No! Just tell me.",
        },
        .retorts = {
            {kVermil, "Gallant, correct, and second."},
            {kTollan, "One more note like that and I should have shattered."},
            {kOrrelle, "You foresaw that, I trust? Then why the face?"},
            {kFusewick, "Soot. On ME."},
            {kSpindle, "You are an accident looking for a shelf."},
            {kTrivane, "Three faces, and none fit for company."},
            {kHalcyre, "You have a bird's nest in you. Did you know?"},
            {kSkitter, "I am not part of a set, and not yours."},
            {kMothlin, "So frail, and you fly about in the open? How?"},
            {kGrumbold, "I left the kiln long ago. I do not visit."},
            {kTinkrum, "Slightly used? SLIGHTLY USED?"},
            {kVesperine, "Stop measuring me for a box."},
            {kKestrex, "Tin."},
            {kVortan, "You will find I am harder than I look."},
            {kCharrow, "I shall have nightmares. It is not your fault."},
            {kAurelis, "Did I hurt you? Stop laughing! Did I?"},
        },
    };
}
// clang-format on

}  // namespace content
