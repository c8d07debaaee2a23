/*
 * Assembles the script in which Spindle looks for the missing half of her waltz and finds it in
 * Vortan. Each scene passes a clue to the next: Tinkrum says the king hums, Vermil notices the gap
 * on her left at every third beat, and Charrow turns out not to be the partner who fills it. The
 * final scene then relies on all of that when she asks Vortan why he is standing on her left. The
 * result holds only text and speaker values, and its scenes take their meaning from being read in
 * the order they are written.
 */
#include "content/story/tales/tales.h"

namespace content {

// clang-format off
Tale SpindleTale() {
    // The gap on the left and the count of three are the threads to keep intact. They start in
    // afterGate, return in beforeFinal, are answered in afterFinal by the steps Vortan says he
    // trod, and come up again in his retort, "You were counting in threes!". In the ending one
    // sentence is split over two entries, "There! That is how" and "the tune ends!", both spoken
    // by Spindle, so they must stay next to each other and in that order. The split keeps the
    // lines short: none of the eight is longer than 20 characters, while scene lines elsewhere run
    // to about 60.
    return {
        .hero = kSpindle,
        .opening = {
            "Spindle danced on a\nmusic box till the lid\ncame off in a storm.",
            "She knows one half of\na waltz. Someone must\nhave the other half.",
        },
        .beforeRival = {
            {kTinkrum, "The rest of your tune? I have it in stock! Somewhere."},
            {kSpindle, "That is a duck call!"},
            {kTinkrum, "No refunds once you have heard it."},
        },
        .afterRival = {
            {kTinkrum, "All right! Try the king. He hums when he thinks he is alone."},
            {kSpindle, "He HUMS? Oh, I am dizzy! More than usual!"},
        },
        .beforeGate = {
            {kVermil, "It is not safe above, miss. Please stand still."},
            {kSpindle, "Stand what?"},
            {kVermil, "Ah. Then may I have this duel?"},
        },
        .afterGate = {
            {kVermil, "You leave a gap on your left, every third beat."},
            {kSpindle, "That is where somebody goes!"},
        },
        .beforeHidden = {
            {kCharrow, "Stop spinning. It fans the coals."},
            {kSpindle, "Are you my somebody? You are very warm!"},
            {kCharrow, "I am nobody's somebody."},
        },
        .afterHidden = {
            {kSpindle, "Not you, then. But you have good feet!"},
            {kCharrow, "Get off them."},
        },
        .beforeFinal = {
            {kVortan, "Round and round, and getting nowhere. Be still."},
            {kSpindle, "Says the clock!"},
            {kVortan, "I do not dance."},
            {kSpindle, "Then why are you standing on my left?"},
        },
        .afterFinal = {
            {kVortan, "I danced once. One hour. I trod on her hem."},
            {kVortan, "I gave you her steps. Mine were not worth keeping."},
            {kSpindle, "They are the ones I am missing! Up you get!"},
        },
        .ending = {
            {kSpindle, "One, two, three!"},
            {kVortan, "That was your foot."},
            {kSpindle, "I have another!"},
            {kVortan, "One... two..."},
            {kSpindle, "There! That is how"},
            {kSpindle, "the tune ends!"},
            {kVortan, "And what comes then?"},
            {kSpindle, "It starts again!"},
        },
        .defeat = {
            "Why has the room stopped? Wind me up!",
            "Wheee! From the top!",
            "So this is standing still. I do not care for it.",
        },
        .challenges = {
            "May I cut in? I am cutting in!",
            "Dance with me! It only stings a bit!",
            "Ooh, a new partner! The last one melted!",
        },
        .easyWins = {
            "One, two, three, DOWN! You nearly had it!",
            "Was that the fight? I was warming up!",
            "You are meant to spin too, silly!",
        },
        .evenWins = {
            "Round and round and round and you fell over!",
            "We had such a spark! Nine thousand volts!",
            "Again! Faster! Other way round!",
        },
        .narrowWins = {
            "Which of you three did I beat?",
            "Wobble, wobble... still up! Ta-da!",
            "You lead very hard! I liked it!",
        },
        .retorts = {
            {kVermil, "Lovely bow! You should try the rest of the dance!"},
            {kTollan, "You keep time, I will spend it!"},
            {kOrrelle, "Planets spin too, and nobody tells THEM off!"},
            {kFusewick, "Oops! Was that your fuse?"},
            {kTrivane, "Three partners at once! What a night!"},
            {kHalcyre, "I went round you eighty times. Did you notice?"},
            {kGlacienne, "You would be so good if you let yourself wobble!"},
            {kSkitter, "All those legs and no rhythm!"},
            {kMothlin, "Sorry! I am a bit of a draught!"},
            {kGrumbold, "No hugging! It is not that kind of dance!"},
            {kTinkrum, "You bounce! Why did nobody tell me you bounce?"},
            {kVesperine, "Do you know any faster ones?"},
            {kKestrex, "You only turn when the wind does? How sad!"},
            {kVortan, "See? You were counting in threes!"},
            {kCharrow, "Hot, hot, hot! Lovely, but hot!"},
            {kAurelis, "You fall over better than anyone I know!"},
        },
    };
}
// clang-format on

}  // namespace content
