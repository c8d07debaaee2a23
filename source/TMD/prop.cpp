/*
 * Steps numbers round a range, and gives the menu one way to read, write and word a number that
 * lives elsewhere as a byte or an int. A property keeps only a pointer to its number, so that
 * number must outlive it.
 */
#include "TMD/prop.h"

#include <cstdio>
#include <string_view>

#include "base/math.h"
#include "base/trace.h"

namespace tmd {
namespace {

constexpr int kFormatAssertLine = 39;

// Searches from the first percent sign on; without one the search starts past the end and fails.
bool HasNumberField(std::string_view format) {
    return format.find_first_of("dXx", format.find('%')) != std::string_view::npos;
}

}  // namespace

void WrapAdd(int& value, int step, int low, int high) {
    // Adding the range keeps the remainder from going negative for a value inside it: 1 stepped by
    // -1 in 1 to 12 gives 1 + (0 + 12 - 1) % 12 = 12. An empty range leaves the value alone.
    const int range = high - low + 1;
    if (range > 0) value = low + (value - low + range + step % range) % range;
}

void WrapSubtract(int& value, int step, int low, int high) {
    WrapAdd(value, -step, low, high);
}

Prop::Prop(int column, Wording wording, Value value, int min, int max)
    : column(column), min(min), max(max), wording(wording), value(value) {
    if (const auto* format = std::get_if<const char*>(&wording))
        CmnAssert(HasNumberField(*format), __FILE__, kFormatAssertLine);
}

int Prop::Get() const {
    const auto* byte = std::get_if<uint8_t*>(&value);
    // A byte of 200 reads as -56.
    return byte != nullptr ? static_cast<int8_t>(**byte) : *std::get<int*>(value);
}

void Prop::Set(int newValue) {
    // Read before the write, which would overwrite it. A byte keeps the low 8 bits, so -1 is
    // stored as 255.
    previous = Get();
    std::visit([newValue](auto* target) { *target = newValue; }, value);
}

// Works on a copy and stores nothing. In 0 to 3, a stored -10 stepped up gives -5 % 4 = -1, then
// -1 + 4 = 3.
int Prop::Stepped(int direction) const {
    int stepped = Get();
    WrapAdd(stepped, direction, min, max);
    // A stored value far enough below the range leaves a negative remainder, which one turn more brings into it.
    if (stepped < min && min <= max) stepped += max - min + 1;
    return stepped;
}

const char* Prop::Format(TextBuffer& buffer) const {
    if (const auto* table = std::get_if<ValueNames>(&wording)) {
        // The range is tested, not the table, so the names must cover everything from min to max.
        const bool named = IsBetween(Get(), min, max);
        return named ? table->names[Get() - table->base] : "?";
    }
    std::snprintf(buffer.data(), buffer.size(), std::get<const char*>(wording), Get());
    return buffer.data();
}

}  // namespace tmd
