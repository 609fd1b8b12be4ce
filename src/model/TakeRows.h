#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace norvik {

// Makes a document's list the wanted one in one gesture with as few records touched as the
// lists allow: rows that differ are changed in place as far as both lists go, then rows are
// added or taken away at the end. change(row) gives the record to write, insert(row, value)
// and erase(row) are the document's own calls.
template <typename Row, typename Change, typename Insert, typename Erase>
void TakeRows(const std::vector<Row>& current, const std::vector<Row>& wanted, Change change, Insert insert,
              Erase erase)
{
    // The calls change the current list, so its length is read once.
    const std::size_t had = current.size();
    const std::size_t common = std::min(had, wanted.size());
    for (std::size_t row = 0; row < common; ++row)
        if (!(current[row] == wanted[row]))
            change(row) = wanted[row];
    for (std::size_t row = common; row < wanted.size(); ++row)
        insert(row, wanted[row]);
    for (std::size_t row = had; row > common; --row)
        erase(row - 1);
}

} // namespace norvik
