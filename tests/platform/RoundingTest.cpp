/*
 * Checks two ways from a double to a whole number: to the nearest, with ties going to the even
 * neighbour, and by dropping the fraction, so -2.7 gives -3 and -2.
 */
#include "platform/Rounding.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(Rounding, HalvesGoToEvenTruncCutsTowardZero) {
    const struct {
        double value;
        long round, trunc;
    } cases[] = {{2.5, 2, 2},  {3.5, 4, 3},  {-2.5, -2, -2}, {12.5, 12, 12},
                 {0.49, 0, 0}, {2.51, 3, 2}, {-2.7, -3, -2}, {87.5, 88, 87}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.round) << c.value;
        EXPECT_EQ(Trunc(c.value), c.trunc) << c.value;
    }
}
