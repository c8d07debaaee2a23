// Where everything lies in the backup memory. All numbers in it are little-endian.
#pragma once

#include <cstddef>

namespace backup {

inline constexpr size_t kImageSize = 4096;

inline constexpr size_t kSystemAreaSize = 64;
inline constexpr size_t kDataAt = kSystemAreaSize;

inline constexpr size_t kSettingsAt = 64;
inline constexpr size_t kDayCountAt = 104;
inline constexpr size_t kRankingsAt = 108;  // One table for each RankingKind, in its order.
inline constexpr size_t kCharaCountsAt = 348;
inline constexpr size_t kDayRecordsAt = 464;

inline constexpr size_t kCountSize = 4;
inline constexpr size_t kRankingEntrySize = 8;
inline constexpr size_t kDayRecordSize = 24;

}  // namespace backup
