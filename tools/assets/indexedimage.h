#pragma once

#include <cstdint>
#include <vector>

struct Rgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

/// A picture of palette indexes; writes outside it are dropped, so drawings may run off the edge.
class IndexedImage
{
public:
    IndexedImage(int width, int height, std::vector<Rgb> palette, std::uint8_t fill = 0);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<Rgb> &palette() const { return colours; }
    const std::vector<std::uint8_t> &pixels() const { return data; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t index);

private:
    int w = 0;
    int h = 0;
    std::vector<Rgb> colours;
    std::vector<std::uint8_t> data;
};
