// The sprite banks by number, and the directory of the bitmap banks that hold the screens' pictures.
#pragma once

#include <optional>
#include <span>
#include <string>

// A bank that ends in Chara is the first of 29, one for each character; see FindCharaBank.
enum BankId : int {
    kBankSide0 = 0,
    kBankSide1 = 1,
    kBankEffect = 2,
    kBankCommonSet = 3,  // loads the three resident bitmap banks
    kBankSpecial = 4,

    kBankCmn0 = 5,  // resident
    kBankChr0 = 6,  // portraits and names
    kBankChr0Chara = 7,
    kBankChr1 = 36,  // pictures of the fighters during a battle
    kBankChr1Chara = 37,
    kBankWarning = 66,
    kBankLog = 67,
    kBankTitle0 = 68,
    kBankTitle1 = 69,
    kBankSelect0 = 70,
    kBankSelect1 = 71,
    kBankSelect2 = 72,
    kBankLoading = 73,
    kBankLoadingChara = 74,
    kBankBattle = 103,
    kBankChallenger = 104,  // resident
    kBankWinner0 = 105,
    kBankWinner1 = 106,
    kBankContinue = 107,
    kBankGameOver = 108,
    kBankClear = 109,
    kBankEnding = 110,
    kBankEvent = 111,
    kBankStaffRoll = 112,
    kBankAqv0 = 113,
    kBankAqv1 = 114,  // the demonstration battle
    kBankAqv2 = 115,  // the attract screens
    kBankStage = 116,
    kBankSymbol = 117,  // crests
    kBankOpeningDemo = 118,
    kBankCommon = 119,  // resident
};

inline constexpr int kBankCount = 121;
inline constexpr int kFirstBmpBank = kBankCmn0;
inline constexpr int kLastBmpBank = kBankCommon;
inline constexpr int kBanksPerCharaFamily = 29;
inline constexpr int kTextureIdCount = 235;

struct BmpBankInfo {
    std::string name;  // as in the bank's file names
    int window1Pages = 0;
    int window3Pages = 0;

    // A DXT1 page has one record to draw from and one with its pixels. The end record counts.
    int Records() const { return window1Pages + 2 * window3Pages + 1; }
};

// `bank` is a bitmap bank.
std::string BmpBankName(int bank);
BmpBankInfo GetBmpBankInfo(int bank);

// The character's own bank in the family of kBankChr0, kBankChr1 or kBankLoading; `bank` itself when there is none.
int FindCharaBank(int bank, int chara);

// An entry of the TextureDirectory, which numbers the drawable pages of all bitmap banks in bank order.
struct TextureEntry {
    int bank;
    int record;
};

// The TextureDirectory, by texture id.
std::span<const TextureEntry> TextureDirectory();
std::optional<TextureEntry> FindTextureEntry(int textureId);
