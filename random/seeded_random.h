#pragma once

// The random numbers behind the cases the tests and the benchmarks
// generate: splitmix64, small, fast and the same on every platform and
// standard library, unlike the standard distributions, so that a seed
// always gives the same cases (the engine check replays them in two
// builds; a benchmark measures the same file every time). Nothing the
// programs do draws from it.

#include <cstdint>
#include <initializer_list>

namespace orvane {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // True `percent` times in a hundred.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // One of `items`, each as likely.
    template <typename T>
    T oneOf(std::initializer_list<T> items) {
        return items.begin()[next() % items.size()];
    }

private:
    std::uint64_t state_;
};

}  // namespace orvane
