/*
 * Builds the expected header at compile time and compares a stored header with it to tell which
 * areas are damaged. The header carries a title, a version, a data-invalid word and a sum of the
 * bytes before the sum.
 */
#include "NVM/system_area.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace {

constexpr size_t kLeadAt = 0;
constexpr size_t kTitleAt = 4;
constexpr size_t kVersionAt = 36;
constexpr size_t kDataInvalidAt = 44;
constexpr size_t kSumAt = 48;

constexpr std::string_view kTitle = "VORTAN TALIS 1";
constexpr uint32_t kVersion = 0x01010010;

constexpr uint32_t ByteSum(const SystemArea& header) {
    return std::accumulate(header.begin(), header.begin() + kSumAt, 0u);
}

constexpr SystemArea kTemplate = [] {
    SystemArea header{};
    std::ranges::copy(kTitle, header.begin() + kTitleAt);
    ByteWriter(std::span(header).subspan(kVersionAt)).U32(kVersion);
    // The sum comes last, because it covers the title and version written above, up to byte 47.
    ByteWriter(std::span(header).subspan(kSumAt)).U32(ByteSum(header));
    return header;
}();

uint32_t WordAt(const SystemArea& header, size_t offset) {
    return ByteReader(std::span(header).subspan(offset)).U32();
}

}  // namespace

const SystemArea& GetSystemAreaTemplate() {
    return kTemplate;
}

BackupDamage CheckSystemArea(const SystemArea& header) {
    const auto differsAt = [&header](size_t offset) { return WordAt(header, offset) != WordAt(kTemplate, offset); };
    const bool corrupt = differsAt(kLeadAt) || ByteSum(header) != WordAt(header, kSumAt);
    // A title altered along with a matching sum marks only the system area; a different version or
    // a wrong sum marks both.
    return {.systemArea = header != kTemplate,
            .dataArea = corrupt || differsAt(kVersionAt) || differsAt(kDataInvalidAt)};
}
