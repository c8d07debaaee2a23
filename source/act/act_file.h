// The act file: the tables of one bank of action data, and their form as bytes (before packing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "act/act_records.h"
#include "act/chara_id.h"

inline constexpr int kActTableSize = 2560;  // acts that the file has room for
inline constexpr int kLastAct = 2457;       // the last one that can be played
inline constexpr int kMaxActFrames = 128;
inline constexpr std::size_t kMaxActKeys = 10240;
inline constexpr std::size_t kMaxActJdgs = 81920;
inline constexpr std::size_t kMaxActPiles = 81920;

inline constexpr std::size_t kActHeaderBytes = 657932;
inline constexpr std::size_t kActKeyBytes = 80;
inline constexpr std::size_t kActJdgBytes = 14;
inline constexpr std::size_t kActPileBytes = 44;

struct ActTables {
    // For act a and frame f, entry a * kMaxActFrames + f is the 1-based index of the key; 0 or less is none.
    std::vector<std::int16_t> keyIndex = std::vector<std::int16_t>(std::size_t{kActTableSize} * kMaxActFrames);
    std::vector<std::uint8_t> frameCounts = std::vector<std::uint8_t>(kActTableSize);  // 0: the act is absent
    std::vector<ActKey> keys;
    std::vector<ActJdg> jdgs;
    std::vector<ActPile> piles;

    // Removes every act but keeps the memory.
    void Clear();
    // Appends a key as the next frame of an act.
    void AddFrame(int act, const ActKey& key);
    // Append a record and answer the number by which a key's slot refers to it.
    std::uint16_t AddJdg(const ActJdg& jdg);
    std::uint16_t AddPile(const ActPile& pile);
};

// The act file of a bank, "FlashRom/act/...": index is a character, Chara::kEffectBank or Chara::kSelectBank.
std::string FormatPath(CharaId index);

std::vector<std::uint8_t> EncodeActFile(const ActTables& tables);

// Answers null, or what is wrong with the file; the tables are then left empty.
const char* DecodeActFile(std::span<const std::uint8_t> bytes, ActTables& tables);
