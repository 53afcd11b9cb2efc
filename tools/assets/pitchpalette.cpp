/*
 * Builds the pitch picture's 256-entry colour table, each tone set at its own enum index. The
 * remaining slots keep the default black. The eight netting greys are filled in a loop over
 * consecutive tones starting at Grey41.
 */
#include "tools/assets/pitchpalette.h"

namespace pitch {

std::vector<Rgb> palette()
{
    std::vector<Rgb> colours(256);
    colours[GrassYellow] = { 148, 148, 0 };
    colours[GrassMid] = { 115, 148, 0 };
    colours[GrassDeep] = { 99, 148, 0 };
    colours[White] = { 255, 255, 255 };
    colours[SoftSand] = { 198, 189, 140 };
    colours[SoftSage] = { 181, 198, 156 };
    colours[SpeckleDark] = { 123, 132, 0 };
    colours[SpeckleBright] = { 132, 173, 41 };
    colours[Black] = { 0, 0, 0 };
    colours[ShadowDeep] = { 57, 90, 0 };
    colours[ShadowLight] = { 74, 107, 0 };
    colours[PoleBrown] = { 99, 33, 0 };
    colours[PoleHighlight] = { 181, 66, 0 };
    colours[PennantRed] = { 255, 0, 0 };
    colours[PennantMid] = { 206, 0, 0 };
    colours[PennantDark] = { 99, 0, 33 };
    colours[FlagShadow] = { 0, 33, 0 };
    // Each level matches the number in its tone's name, so the grey tones must stay in this order
    // in the enum.
    const std::uint8_t greys[] = { 41, 68, 95, 122, 149, 177, 204, 231 };
    for (int i = 0; i < 8; ++i) {
        colours[Grey41 + i] = { greys[i], greys[i], greys[i] };
    }
    return colours;
}

} // namespace pitch
