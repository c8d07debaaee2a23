// Membership of the small compiled-in lists that rules are written as.
#pragma once

#include <algorithm>
#include <iterator>

template <typename List, typename Value>
constexpr bool IsListed(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}
