#pragma once

#include "tools/assets/indexedimage.h"

#include <cstdint>
#include <vector>

namespace pitch {

/// The colours of the pitch picture, by their index in its colour table.
enum Tone : std::uint8_t {
    GrassYellow, // (148, 148, 0): most of the light squares
    GrassMid, // (115, 148, 0): most of the dark squares
    GrassDeep, // (99, 148, 0): a quarter of both
    White,
    SoftSand, // lines blending into arcs, spots and goals
    SoftSage,
    SpeckleDark,
    SpeckleBright,
    Black,
    ShadowDeep,
    ShadowLight,
    PoleBrown,
    PoleHighlight,
    PennantRed,
    PennantMid,
    PennantDark,
    FlagShadow,
    Grey41, // netting greys, darkest first
    Grey68,
    Grey95,
    Grey122,
    Grey149,
    Grey177,
    Grey204,
    Grey231,
    ToneCount
};

/// The 256 entries of the colour table; those past the tones above stay black and unused.
std::vector<Rgb> palette();

} // namespace pitch
