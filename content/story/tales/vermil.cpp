#include "content/story/tales/tales.h"

namespace content {

Tale VermilTale() {
    return {
        .hero = kVermil,
        .defeat = {"A fair blow. May I ask for another?", "Thank you. I shall do better.", "Then it is settled."},
        .challenges = {"We seem to disagree. Shall we?", "Vermil, first blade. At your service.",
                       "After you. I insist."},
        .easyWins = {"You were rash.", "You were rash.", "You were rash."},
        .evenWins = {"Well fought.", "Well fought.", "Well fought."},
        .narrowWins = {"That was close.", "That was close.", "That was close."},
    };
}

}  // namespace content
