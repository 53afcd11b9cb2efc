#pragma once

#include <cstdint>

/// SplitMix64: tiny, and its sequence is fixed by its seed alone, unlike the standard
/// library's distributions, so the drawn pictures come out byte for byte the same everywhere.
class SplitMix
{
public:
    explicit SplitMix(std::uint64_t seed)
        : state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    /// A number from 0 to bound - 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state = 0;
};
