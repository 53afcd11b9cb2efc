#include "pitch/pitchanimation.h"

#include "pitch/gifencoder.h"
#include "pitch/pitchitems.h"
#include "tactics/pitchgeometry.h"

#include <QHash>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

using namespace tactics;

namespace {

MarkerOrigins stepOrigins(const PlayStep &step)
{
    MarkerCodes codes;
    std::copy(step.codes.begin(), step.codes.end(), codes.begin());
    return markerOrigins(codes);
}

/// How often each colour is used, and whether the first frame uses it.
struct ColourUse
{
    qint64 count = 0;
    bool first = false;
};

/// The palette of the frames: the first frame's colours, then the others, the most used
/// first. Past 255 of them (one index stays free for "as before") the rarest give way, drawn
/// in the nearest colour kept: shades of the numbers' smoothed edges in between two places.
/// So the first frame is always the picture as shown, exactly.
std::vector<QRgb> framesPalette(const QHash<QRgb, ColourUse> &uses)
{
    std::vector<std::tuple<bool, qint64, QRgb>> order;
    for (auto it = uses.begin(); it != uses.end(); ++it) {
        order.emplace_back(!it.value().first, -it.value().count, it.key());
    }
    std::sort(order.begin(), order.end());
    std::vector<QRgb> palette;
    for (std::size_t i = 0; i < order.size() && i < 255; ++i) {
        palette.push_back(std::get<2>(order[i]));
    }
    return palette;
}

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

std::uint8_t nearestIndex(const std::vector<QRgb> &palette, QRgb colour)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < palette.size(); ++i) {
        if (distance(palette[i], colour) < distance(palette[best], colour)) {
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

void forEachPixel(const QImage &image, const std::function<void(QRgb)> &visit)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            visit(line[x] | 0xFF000000u);
        }
    }
}

std::optional<QHash<QRgb, ColourUse>> colourUses(const std::vector<PlayStep> &steps, int frames,
                                                 const std::function<bool(int)> &goOn)
{
    QHash<QRgb, ColourUse> uses;
    for (int frame = 0; frame < frames; ++frame) {
        if (!goOn(frame)) {
            return std::nullopt;
        }
        QRgb last = 0;
        ColourUse *use = nullptr;
        forEachPixel(playFrame(steps, frame), [&](QRgb colour) {
            // Runs of one colour are common: one look-up for each.
            if (!use || colour != last) {
                use = &uses[colour];
                use->first = use->first || frame == 0;
                last = colour;
            }
            ++use->count;
        });
    }
    return uses;
}

/// A frame's pixels as indices of the palette.
class FrameColours
{
public:
    explicit FrameColours(std::vector<QRgb> palette)
        : palette(std::move(palette))
    {
        for (std::size_t i = 0; i < this->palette.size(); ++i) {
            indexOf.insert(this->palette[i], static_cast<std::uint8_t>(i));
        }
    }

    std::vector<GifEncoder::Colour> gifPalette() const
    {
        std::vector<GifEncoder::Colour> colours;
        for (const QRgb colour : palette) {
            colours.push_back({ std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)),
                                std::uint8_t(qBlue(colour)) });
        }
        return colours;
    }

    std::vector<std::uint8_t> indices(const QImage &frame)
    {
        std::vector<std::uint8_t> indices;
        indices.reserve(std::size_t(frame.width()) * frame.height());
        forEachPixel(frame, [&](QRgb colour) {
            auto found = indexOf.find(colour);
            if (found == indexOf.end()) {
                found = indexOf.insert(colour, nearestIndex(palette, colour));
            }
            indices.push_back(found.value());
        });
        return indices;
    }

private:
    std::vector<QRgb> palette;
    QHash<QRgb, std::uint8_t> indexOf;
};

} // namespace

double easedStep(double t)
{
    return t * t * (3 - 2 * t);
}

QPoint markerBetween(QPoint from, QPoint to, double t)
{
    if (from == PitchItems::outOfSight || to == PitchItems::outOfSight) {
        return t < 0.5 ? from : to;
    }
    return { qRound(from.x() + (to.x() - from.x()) * t),
             qRound(from.y() + (to.y() - from.y()) * t) };
}

MarkerOrigins playPose(const std::vector<PlayStep> &steps, std::size_t from, double fraction)
{
    const MarkerOrigins start = stepOrigins(steps.at(from));
    if (fraction <= 0 || from + 1 >= steps.size()) {
        return start;
    }
    const MarkerOrigins end = stepOrigins(steps[from + 1]);
    const double t = easedStep(fraction);
    MarkerOrigins origins;
    for (int index = 0; index < playerCount; ++index) {
        origins[index] = markerBetween(start[index], end[index], t);
    }
    return origins;
}

int frameCentiseconds(double secondsPerArea)
{
    return std::max(1, qRound(secondsPerArea * 100 / framesPerArea));
}

int playFrameCount(const std::vector<PlayStep> &steps)
{
    if (steps.size() < 2) {
        return 0;
    }
    const int frames = int(steps.size() - 1) * framesPerArea + 1;
    return steps.front() == steps.back() ? frames - 1 : frames;
}

QImage playFrame(const std::vector<PlayStep> &steps, int frame)
{
    const std::size_t from = std::min<std::size_t>(frame / framesPerArea, steps.size() - 1);
    const int within = frame % framesPerArea;
    const bool moving = within != 0 && from + 1 < steps.size();
    // The ball leads: it is in the next area while the team moves there.
    return shownPicture(playPose(steps, from, double(within) / framesPerArea),
                        steps[moving ? from + 1 : from].area);
}

QByteArray playAnimation(const std::vector<PlayStep> &steps, double secondsPerArea,
                         const AnimationProgress &progress)
{
    const int frames = playFrameCount(steps);
    if (frames == 0) {
        return {};
    }
    // Two passes: the colours of all the frames first, for one palette, then the frames;
    // holding every frame at once would take tens of megabytes.
    const auto goOn = [&](int done) { return !progress || progress(done, 2 * frames); };
    const std::optional<QHash<QRgb, ColourUse>> uses = colourUses(steps, frames, goOn);
    if (!uses) {
        return {};
    }
    FrameColours colours(framesPalette(*uses));
    const int delay = frameCentiseconds(secondsPerArea);
    GifEncoder gif(pitchWidth, pitchHeight, colours.gifPalette());
    for (int frame = 0; frame < frames; ++frame) {
        if (!goOn(frames + frame)) {
            return {};
        }
        gif.addFrame(colours.indices(playFrame(steps, frame)), delay);
    }
    goOn(2 * frames);
    const std::vector<std::uint8_t> bytes = gif.finish();
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}
