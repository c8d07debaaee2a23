// Action data at run time. A CAct is one bank of acts; CActMgr keeps the three that a battle uses: one for each
// side's character and one for the common effects. Lookups never fail: what is missing reads as a default record.
#pragma once

#include <cstdint>
#include <span>

#include "act/act_file.h"

struct FrameDraw;

inline constexpr int kActBankCount = 3;
inline constexpr int kEffectActBank = 2;

class CAct {
public:
    CAct();

    // Reads the act file of a character or of a common bank. A file that is refused leaves the bank empty.
    bool Load(CharaId index);
    // The same from unpacked bytes; the name is for the complaint.
    bool Parse(std::span<const std::uint8_t> bytes, const char* name);

    const ActKey& GetKey(int act, int frame) const;
    bool IsKeyEmpty(int act, int frame) const;
    const ActJdg& GetJdg(int index) const;
    const ActPile& GetPile(int index) const;
    // 0 for an absent act, -1 for a number that is no act.
    int GetFrameCount(int act) const;

    // Queue a frame's pieces, or their shadow, from the current sprite bank. Answer how many pieces the frame has.
    int DrawFrame(const FrameDraw& draw) const;
    int DrawShadow(const FrameDraw& draw) const;

private:
    int FindKey(int act, int frame) const;

    ActTables tables;
};

class CActMgr {
public:
    static void Create();
    // Forgets which characters the two sides' banks hold, so that the next battle loads them afresh.
    static void Init();
    // Init, and the effect acts into their bank.
    static void Setup();
    static void Release();

    // True when the bank was loaded anew; false when it held that file already or the file was refused.
    static bool SetAct(int bank, CharaId index);
    // A number that is no bank reads the effect bank.
    static CAct& GetAct(int bank);
    static const ActJdg& GetJdg(int bank, int index);
    static CharaId GetLoadedIndex(int bank);
};
