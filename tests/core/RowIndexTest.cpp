#include "model/RowIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace norvik {
namespace {

// A row is signed and a size is not: -1 must not pass as a huge unsigned row, and a wide
// index must not pass by being cut to an int.
TEST(RowIndex, OnlyTheRowsOfTheListAreValid)
{
    const std::vector<int> three{10, 20, 30};
    const std::vector<int> none;
    struct Case {
        long long Row;
        bool InThree;
    };
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}, Case{INT_MIN, false},
                         Case{1LL << 32, false}, Case{(1LL << 32) + 1, false}}) {
        SCOPED_TRACE(c.Row);
        EXPECT_EQ(ValidRow(c.Row, three), c.InThree);
        EXPECT_EQ(ValidRow(c.Row, three.size()), c.InThree);
        EXPECT_EQ(ValidRow(c.Row, 3), c.InThree);
        EXPECT_FALSE(ValidRow(c.Row, none));
        EXPECT_FALSE(ValidRow(c.Row, 0));
    }
    EXPECT_FALSE(ValidRow(0, -5)) << "a negative count holds no rows";
}

TEST(RowIndex, RowAtGivesTheElementItselfOrNothing)
{
    std::vector<std::string> names{"Red", "Gold"};
    ASSERT_EQ(RowAt(names, 1), &names[1]);
    *RowAt(names, 0) = "Blue";
    EXPECT_EQ(names[0], "Blue");
    EXPECT_EQ(RowAt(names, -1), nullptr);
    EXPECT_EQ(RowAt(names, 2), nullptr);

    const std::array<int, 2> fixed{4, 5};
    static_assert(std::is_same_v<decltype(RowAt(fixed, 0)), const int*>, "a const list gives const elements");
    EXPECT_EQ(*RowAt(fixed, 1), 5);
    EXPECT_EQ(RowAt(fixed, 2), nullptr);
}

} // namespace
} // namespace norvik
