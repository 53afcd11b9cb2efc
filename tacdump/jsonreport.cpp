#include "tacdump/jsonreport.h"

#include "tacdump/tacticsdump.h"
#include "tactics/cellplace.h"
#include "tactics/pitchgeometry.h"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tactics;

namespace {

/// Writes JSON straight into bytes, in the order the fields are given: a report of a folder
/// of files is mostly this, and building a document of objects first, or appending piece by
/// piece with a check each time, costs several times more than reading the files.
class JsonWriter
{
public:
    explicit JsonWriter(JsonLayout layout)
        : indented(layout == JsonLayout::indented)
    {
        // Room for a whole file's report at once, most often.
        grow(indented ? 65536 : 40960);
    }

    /// Where a piece of a report, to be copied into one, goes in its container.
    enum class Piece { first, next };

    /// Writes a piece that goes on inside a container `depth` levels down.
    JsonWriter(JsonLayout layout, int depth, Piece piece)
        : JsonWriter(layout)
    {
        this->depth = depth;
        empty[depth] = piece == Piece::first;
    }

    /// A piece written by another writer at this writer's depth, separators and all.
    void copy(std::string_view piece)
    {
        room(piece.size());
        put(piece);
        empty[depth] = false;
    }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    JsonWriter &key(std::string_view name)
    {
        separate(name.size() + 4);
        put('"');
        put(name);
        put(indented ? std::string_view("\": ") : std::string_view("\":"));
        afterKey = true;
        return *this;
    }
    void value(int number)
    {
        separate(12);
        used = std::to_chars(out + used, out + bytes.size(), number).ptr - out;
    }
    void value(bool truth)
    {
        separate(5);
        put(truth ? std::string_view("true") : std::string_view("false"));
    }
    void null()
    {
        separate(4);
        put("null");
    }
    void value(const QString &text);

    QByteArray finish()
    {
        room(1);
        put('\n');
        bytes.truncate(qsizetype(used));
        return std::move(bytes);
    }
    std::string_view written() const { return { bytes.constData(), used }; }

private:
    static constexpr int maxDepth = 8;

    void open(char bracket)
    {
        separate(1);
        put(bracket);
        empty[++depth] = true;
    }
    void close(char bracket)
    {
        const bool wasEmpty = empty[depth--];
        room(1 + 4 * maxDepth + 1);
        if (!wasEmpty) {
            newLine();
        }
        put(bracket);
    }
    /// Room for what follows, and the comma and line break before a value or a key, unless
    /// it follows its key.
    void separate(std::size_t size)
    {
        room(size + 2 + 4 * maxDepth);
        if (afterKey) {
            afterKey = false;
            return;
        }
        if (depth == 0) {
            return;
        }
        if (!empty[depth]) {
            put(',');
        }
        empty[depth] = false;
        newLine();
    }
    void newLine()
    {
        if (indented) {
            put('\n');
            std::memset(out + used, ' ', 4 * std::size_t(depth));
            used += 4 * std::size_t(depth);
        }
    }
    void room(std::size_t size)
    {
        if (std::size_t(bytes.size()) - used < size) {
            grow(2 * (used + size));
        }
    }
    /// Growing leaves the new bytes as they are: every byte up to `used` is written.
    void grow(std::size_t size)
    {
        bytes.resize(qsizetype(size));
        out = bytes.data();
    }
    // Only after room() has made the room.
    void put(char byte) { out[used++] = byte; }
    void put(std::string_view text)
    {
        std::memcpy(out + used, text.data(), text.size());
        used += text.size();
    }

    QByteArray bytes;
    /// The bytes' own storage, kept so that no write asks the array for it again.
    char *out = nullptr;
    std::size_t used = 0;
    std::array<bool, maxDepth + 1> empty {};
    int depth = 0;
    bool indented;
    bool afterKey = false;
};

void JsonWriter::value(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Six bytes at most for each byte of the text, and the quotes.
    separate(6 * std::size_t(utf8.size()) + 2);
    put('"');
    for (const char byte : utf8) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '"' || byte == '\\') {
            put('\\');
            put(byte);
        } else if (code < 0x20) {
            put("\\u00");
            put("0123456789abcdef"[code >> 4]);
            put("0123456789abcdef"[code & 0x0F]);
        } else {
            put(byte);
        }
    }
    put('"');
}

/// How deep an area's object lies: in the root and "areas".
constexpr int areaDepth = 3;
/// How deep a player's object lies: in an area's "players".
constexpr int playerDepth = areaDepth + 2;

/// An area's object up to the start of its players, with the separator before it.
std::string areaStart(int area, bool first, JsonLayout layout)
{
    JsonWriter json(layout, areaDepth - 1,
                    first ? JsonWriter::Piece::first : JsonWriter::Piece::next);
    json.beginObject();
    json.key("area").value(area);
    json.key("players");
    json.beginArray();
    return std::string(json.written());
}

/// The end of an area's players and of its object.
std::string areaEnd(JsonLayout layout)
{
    JsonWriter json(layout, playerDepth - 1, JsonWriter::Piece::next);
    json.endArray();
    json.endObject();
    return std::string(json.written());
}

/// A player's object up to his byte's position, with the separator before it.
std::string playerStart(int player, int position, JsonLayout layout)
{
    // The players go in order: the first is player 1.
    JsonWriter json(layout, playerDepth - 1,
                    player == 1 ? JsonWriter::Piece::first : JsonWriter::Piece::next);
    json.beginObject();
    json.key("player").value(player);
    json.key("position").value(position);
    return std::string(json.written());
}

void nullableValue(JsonWriter &json, std::optional<int> value)
{
    if (value) {
        json.value(*value);
    } else {
        json.null();
    }
}

/// What `of` gives for the cell, or nothing without one.
template<typename Of>
std::optional<int> ofCell(std::optional<CellIndex> cell, Of of)
{
    if (!cell) {
        return std::nullopt;
    }
    return of(*cell);
}

/// A player's fields from "code" on, which hang on the code alone (nothing for a byte beyond
/// the end), and the end of his object.
std::string codeFields(std::optional<CellCode> code, JsonLayout layout)
{
    JsonWriter json(layout, playerDepth, JsonWriter::Piece::next);
    const auto cell = code ? CellOfCode(*code) : std::nullopt;
    json.key("code");
    nullableValue(json, code ? std::optional<int>(*code) : std::nullopt);
    json.key("cell");
    nullableValue(json, cell);
    // Counted as the code's own digits count them: renamed from "column" and "row", which
    // counted from the left and the top.
    json.key("columnFromRight");
    nullableValue(json, ofCell(cell, [](CellIndex at) { return placeOfCell(at).column; }));
    json.key("rowFromBottom");
    nullableValue(json, ofCell(cell, [](CellIndex at) { return placeOfCell(at).row; }));
    json.key("marker");
    if (const auto marker = code ? MarkerOrigin(*code) : std::nullopt) {
        json.beginObject();
        json.key("x").value(marker->x);
        json.key("y").value(marker->y);
        json.endObject();
    } else {
        json.null();
    }
    json.endObject();
    return std::string(json.written());
}

/// Texts written once for each key and layout, kept for the rest of the run.
class WrittenOnce
{
public:
    template<typename Write>
    std::string_view get(std::size_t key, JsonLayout layout, Write write)
    {
        std::vector<std::string> &texts = byLayout[layout == JsonLayout::indented];
        if (key >= texts.size()) {
            texts.resize(key + 1);
        }
        if (texts[key].empty()) {
            texts[key] = write();
        }
        return texts[key];
    }

private:
    std::array<std::vector<std::string>, 2> byLayout;
};

/// A player's object, pieced together from texts written once: a report of a folder of files
/// repeats the same few hundred of them.
void writePlayer(JsonWriter &json, int player, const PlayerByte &read, JsonLayout layout)
{
    static WrittenOnce starts;
    static WrittenOnce ends;
    constexpr std::size_t noCode = 256;
    const std::size_t start = std::size_t(read.position) * (playerCount + 1) + player;
    json.copy(
        starts.get(start, layout, [&] { return playerStart(player, read.position, layout); }));
    json.copy(ends.get(read.code ? *read.code : noCode, layout,
                       [&] { return codeFields(read.code, layout); }));
}

/// An area's object, pieced together as its players' are.
void writeArea(JsonWriter &json, const AreaReads &reads, bool first, JsonLayout layout)
{
    static WrittenOnce starts;
    static WrittenOnce ends;
    json.copy(starts.get(std::size_t(reads.area) * 2 + first, layout,
                         [&] { return areaStart(reads.area, first, layout); }));
    for (int player = 1; player <= playerCount; ++player) {
        writePlayer(json, player, reads.players[player - 1], layout);
    }
    json.copy(ends.get(0, layout, [&] { return areaEnd(layout); }));
}

} // namespace

QByteArray jsonReport(const QString &fileName, const TacticsDump &dump, JsonLayout layout)
{
    JsonWriter json(layout);
    json.beginObject();
    json.key("format").value(jsonFormat);
    json.key("file").value(fileName);
    json.key("reach").value(dump.reach.bytes);
    json.key("reachOrMore").value(dump.reach.orMore);
    json.key("playerBytes").value(dump.playerBytes());
    json.key("beyondEnd").value(dump.beyondEnd());
    json.key("noCell").value(dump.noCell());
    json.key("areas");
    json.beginArray();
    for (const AreaReads &reads : dump.areas) {
        writeArea(json, reads, &reads == &dump.areas.front(), layout);
    }
    json.endArray();
    json.endObject();
    return json.finish();
}
