#include <cctype>

#include "TMD/names_content.h"
#include "content/fighters/cast.h"
#include "mode/name_entry/initials_content.h"

Initials GetDefaultInitials(int chara) {
    const content::CastMember* member = content::FindCastMember(chara);
    if (member == nullptr) return ToInitials("TAL");
    Initials initials;
    // Reads one letter per initial, so a cast name must be at least that long.
    for (size_t i = 0; i < initials.size(); ++i)
        initials[i] = ToLetterCode(static_cast<char>(std::toupper(member->name[i])));
    return initials;
}

std::span<const Initials> GetForbiddenInitials() {
    // Static, because the returned span points into it after the function has ended.
    static constexpr std::array kForbidden = {
        ToInitials("ASS"), ToInitials("COK"), ToInitials("CUM"), ToInitials("DIK"),
        ToInitials("FAG"), ToInitials("FCK"), ToInitials("FUC"), ToInitials("FUK"),
        ToInitials("KKK"), ToInitials("NIG"), ToInitials("SEX"), ToInitials("TIT"),
    };
    return kForbidden;
}

std::string GetCharaDisplayName(int chara) {
    const content::CastMember* member = content::FindCastMember(chara);
    return member != nullptr ? std::string(member->name) : "SPARE " + std::to_string(chara);
}
