#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>
#include <utility>

namespace norvik {

// Rows, list positions and table indexes are signed, with -1 (or any other number outside
// the list) for none; these are the one place that compares them with a size.

// Whether `row` is one of the first `count` rows.
template <std::integral Row, std::integral Count> constexpr bool ValidRow(Row row, Count count)
{
    return row >= 0 && std::cmp_less(row, count);
}

// Whether `row` names an element of the list.
template <std::integral Row, std::ranges::sized_range List> constexpr bool ValidRow(Row row, const List& list)
{
    return ValidRow(row, std::ranges::size(list));
}

// The element at `row`, or null for a row outside the list.
template <std::ranges::random_access_range List, std::integral Row> constexpr auto* RowAt(List& list, Row row)
{
    return ValidRow(row, list) ? &list[static_cast<std::size_t>(row)] : nullptr;
}

} // namespace norvik
