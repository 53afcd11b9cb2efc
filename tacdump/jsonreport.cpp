#include "tacdump/jsonreport.h"

#include "tacdump/tacticsdump.h"

#include <array>
#include <charconv>
#include <cstring>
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

    /// Goes on inside a container `depth` levels down that already holds something.
    JsonWriter(JsonLayout layout, int depth)
        : JsonWriter(layout)
    {
        this->depth = depth;
    }

    /// Fields written by a writer that went on at this writer's depth.
    void fields(std::string_view written)
    {
        room(written.size());
        put(written);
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

/// How deep a player's object lies: in the root, "areas", an area and its "players".
constexpr int playerDepth = 5;

/// A player's fields from "code" on, which hang on the code alone (nothing for a byte beyond
/// the end), as they go into the player's object.
std::string codeFields(std::optional<CellCode> code, JsonLayout layout)
{
    JsonWriter json(layout, playerDepth);
    const auto place = code ? cellPlace(*code) : std::nullopt;
    const auto placeValue = [&](int CellPlace::*field) {
        if (place) {
            json.value((*place).*field);
        } else {
            json.null();
        }
    };
    json.key("code");
    if (code) {
        json.value(int(*code));
    } else {
        json.null();
    }
    json.key("cell");
    placeValue(&CellPlace::cell);
    json.key("column");
    placeValue(&CellPlace::column);
    json.key("row");
    placeValue(&CellPlace::row);
    json.key("marker");
    if (place) {
        json.beginObject();
        json.key("x").value(place->marker.x);
        json.key("y").value(place->marker.y);
        json.endObject();
    } else {
        json.null();
    }
    return std::string(json.written());
}

/// The fields of every code, and of none, written once: a folder of files repeats them.
const std::string &cachedCodeFields(std::optional<CellCode> code, JsonLayout layout)
{
    constexpr std::size_t none = 256;
    static std::array<std::array<std::string, none + 1>, 2> cache;
    std::string &fields = cache[layout == JsonLayout::indented][code ? *code : none];
    if (fields.empty()) {
        fields = codeFields(code, layout);
    }
    return fields;
}

void writePlayer(JsonWriter &json, int player, const PlayerByte &read, JsonLayout layout)
{
    json.beginObject();
    json.key("player").value(player);
    json.key("position").value(int(read.position));
    json.fields(cachedCodeFields(read.code, layout));
    json.endObject();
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
        json.beginObject();
        json.key("area").value(int(reads.area));
        json.key("players");
        json.beginArray();
        for (int player = 1; player <= playerCount; ++player) {
            writePlayer(json, player, reads.players[player - 1], layout);
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.finish();
}
