#pragma once
// The two ways a real becomes an integer in this program. "Round" goes to the nearest
// integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4); "Trunc" cuts toward zero.
// std::round is never right here: it takes halves away from zero.

#include <cmath>

namespace vellix {

inline long Round(double value) {
    return std::lrint(value);
}

inline long Trunc(double value) {
    return static_cast<long>(value);
}

} // namespace vellix
