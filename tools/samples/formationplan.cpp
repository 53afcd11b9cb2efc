/*
 * Parses a line-based description of formations into FormationPlan records. parseFormationPlans
 * passes each line to Reader, which drops everything from '#', dispatches on the first word, and
 * fills in the last plan in its list; Words splits one line and stores the reason for a failed
 * read in its fault field. Each "formation" line first finishes the previous plan, checking that
 * it gave a width and every player, and the same check runs once after the last line. The first
 * fault stops parsing and is returned with its line number.
 */
#include "tools/samples/formationplan.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

namespace samples {

namespace {

template<typename Number>
std::optional<Number> numberOf(const std::string &word)
{
    Number value {};
    const char *end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    // The whole word must be a number: "12x" fails because parsing stops before the end, and an
    // empty word fails outright.
    if (fault != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Reads the words of one description line, keeping track of what went wrong.
class Words
{
public:
    explicit Words(const std::string &text)
        : stream(text)
    {
    }

    std::optional<std::string> word()
    {
        std::string next;
        if (!(stream >> next)) {
            return std::nullopt;
        }
        return next;
    }

    // Both a missing word and a word that is not a number set fault and give nullopt, so callers
    // only need to test the result.
    template<typename Number>
    std::optional<Number> number(const char *what)
    {
        const auto next = word();
        if (!next) {
            fault = std::string("missing ") + what;
            return std::nullopt;
        }
        const auto value = numberOf<Number>(*next);
        if (!value) {
            fault = std::string("'") + *next + "' is not a " + what;
        }
        return value;
    }

    // Reads exactly ballRows numbers; on the first failure the fault set by number() stands and
    // nothing is returned.
    template<typename Number>
    std::optional<std::array<Number, ballRows>> perBallRow(const char *what)
    {
        std::array<Number, ballRows> values {};
        for (auto &value : values) {
            const auto next = number<Number>(what);
            if (!next) {
                return std::nullopt;
            }
            value = *next;
        }
        return values;
    }

    bool expect(const std::string &keyword)
    {
        // A missing word also fails here, since nullopt never equals the keyword.
        if (word() != keyword) {
            fault = "expected '" + keyword + "'";
            return false;
        }
        return true;
    }

    std::string rest()
    {
        std::string text;
        // Leading whitespace is skipped; the result is empty when nothing follows.
        std::getline(stream >> std::ws, text);
        return text;
    }

    // True when nothing but whitespace is left, or when the stream has already failed.
    bool atEnd() { return !(stream >> std::ws) || stream.peek() == EOF; }

    std::string fault;

private:
    std::istringstream stream;
};

// widthGiven and playerGiven describe only plans.back() and are reset each time a formation
// starts.
class Reader
{
public:
    std::string readText(const std::string &text);
    std::string finishFormation();

    std::vector<FormationPlan> plans;

private:
    std::string startFormation(Words &words);
    std::string readWidth(Words &words);
    std::string readLine(Words &words);
    std::string readPlayer(Words &words);

    bool widthGiven = false;
    std::array<bool, tactics::playerCount> playerGiven {};
};

std::string Reader::readText(const std::string &text)
{
    // Blank lines and lines holding only a comment give no keyword and are accepted without
    // effect.
    Words words(text.substr(0, text.find('#')));
    const auto keyword = words.word();
    if (!keyword) {
        return {};
    }
    if (*keyword == "formation") {
        return startFormation(words);
    }
    // width, line and player lines fill in the current formation, so they need one to exist.
    if (plans.empty()) {
        return "'" + *keyword + "' before the first formation";
    }
    if (*keyword == "width") {
        return readWidth(words);
    }
    if (*keyword == "line") {
        return readLine(words);
    }
    if (*keyword == "player") {
        return readPlayer(words);
    }
    return "unknown keyword '" + *keyword + "'";
}

std::string Reader::startFormation(Words &words)
{
    if (!plans.empty()) {
        // Finishing the earlier formation first makes its fault name that formation's file before
        // a new one begins.
        if (auto fault = finishFormation(); !fault.empty()) {
            return fault;
        }
    }
    const auto fileName = words.word();
    if (!fileName) {
        return "missing file name";
    }
    // Files go only into the output folder.
    if (fileName->find('/') != std::string::npos || fileName->starts_with('.')) {
        return "'" + *fileName + "' is not a plain file name";
    }
    for (const auto &plan : plans) {
        if (plan.fileName == *fileName) {
            return "a second formation for " + *fileName;
        }
    }
    FormationPlan plan;
    plan.fileName = *fileName;
    // Whatever follows the file name, possibly nothing, becomes the formation's display name.
    plan.name = words.rest();
    plans.push_back(std::move(plan));
    widthGiven = false;
    playerGiven = {};
    return {};
}

std::string Reader::readWidth(Words &words)
{
    const auto width = words.perBallRow<double>("width");
    if (!width) {
        return words.fault;
    }
    // Too few widths have already failed with "missing width"; this catches any word left over
    // after them.
    if (!words.atEnd()) {
        return "more than " + std::to_string(ballRows) + " widths";
    }
    // Zero and negative widths are rejected; a second width line for the same formation replaces
    // the first.
    if (std::any_of(width->begin(), width->end(), [](double value) { return value <= 0; })) {
        return "a width must be above 0";
    }
    plans.back().width = *width;
    widthGiven = true;
    return {};
}

std::string Reader::readLine(Words &words)
{
    Line line;
    const auto name = words.word();
    if (!name) {
        return "missing line name";
    }
    line.name = *name;
    // Line names need to be unique only within one formation.
    for (const auto &other : plans.back().lines) {
        if (other.name == line.name) {
            return "a second line " + line.name;
        }
    }
    // When the keyword is wrong, expect() sets the fault and the number is not read.
    const auto follow = words.expect("follow") ? words.number<double>("number") : std::nullopt;
    if (!follow) {
        return words.fault;
    }
    line.follow = *follow;
    const auto rows = words.expect("rows") ? words.perBallRow<int>("row") : std::nullopt;
    if (!rows) {
        return words.fault;
    }
    line.rows = *rows;
    if (!words.atEnd()) {
        return "more than " + std::to_string(ballRows) + " rows";
    }
    plans.back().lines.push_back(line);
    return {};
}

std::string Reader::readPlayer(Words &words)
{
    FormationPlan &plan = plans.back();
    const auto number = words.number<int>("player number");
    if (!number) {
        return words.fault;
    }
    // Player numbers run from 1 to playerCount and are stored at index number - 1.
    if (*number < 1 || *number > tactics::playerCount) {
        return "player numbers run from 1 to " + std::to_string(tactics::playerCount);
    }
    if (playerGiven[*number - 1]) {
        return "player " + std::to_string(*number) + " twice";
    }
    // Lines must come before the players that name them; a missing name matches no line and shows
    // as empty quotes.
    const auto lineName = words.word();
    const auto line = std::find_if(plan.lines.begin(), plan.lines.end(),
                                   [&](const Line &each) { return each.name == lineName; });
    if (line == plan.lines.end()) {
        return "no line '" + lineName.value_or("") + "' above this player";
    }
    const auto column = words.number<double>("column");
    // The row count is read only after the column succeeded, so the fault reported is that of the
    // first failed read.
    const auto ahead = column ? words.number<int>("number of rows") : std::nullopt;
    if (!ahead) {
        return words.fault;
    }
    if (*column < 0 || *column > lastColumn) {
        return "columns run from 0 to " + std::to_string(lastColumn);
    }
    // Every ball row is checked: a line standing on row 0 with ahead at -1 would put the player on
    // row -1, which is rejected.
    for (const int row : line->rows) {
        if (row + *ahead < 0 || row + *ahead > lastRow) {
            return "this player leaves the pitch's rows 0 to " + std::to_string(lastRow);
        }
    }
    PlayerPlan player;
    player.line = static_cast<std::size_t>(line - plan.lines.begin());
    player.column = *column;
    player.ahead = *ahead;
    // What follows names his role for the reader.
    if (words.word() == "wide") {
        const auto wide = words.number<int>("number of rows");
        if (!wide) {
            return words.fault;
        }
        // Wide 0 is accepted and changes nothing; a wide player must not stand on the centre
        // column, which belongs to neither flank.
        if (*wide < 0 || *column == centreColumn) {
            return "a wide player goes up 0 rows or more, from one side of the middle";
        }
        player.wide = *wide;
    }
    // The player is stored only after every check has passed, so a rejected line leaves the plan
    // unchanged.
    plan.players[*number - 1] = player;
    playerGiven[*number - 1] = true;
    return {};
}

std::string Reader::finishFormation()
{
    const auto missing = std::find(playerGiven.begin(), playerGiven.end(), false);
    // The lowest missing player number is the one reported.
    if (missing != playerGiven.end()) {
        return plans.back().fileName + " has no player "
            + std::to_string(missing - playerGiven.begin() + 1);
    }
    if (!widthGiven) {
        return plans.back().fileName + " has no width";
    }
    return {};
}

} // namespace

FormationPlans parseFormationPlans(std::istream &in)
{
    Reader reader;
    std::string text;
    // Line numbers in messages count from 1, including blank and comment lines.
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        if (auto fault = reader.readText(text); !fault.empty()) {
            return { {}, "line " + std::to_string(lineNumber) + ": " + fault };
        }
    }
    // A description with no formation line at all is an error, not an empty result.
    if (reader.plans.empty()) {
        return { {}, "no formation" };
    }
    if (auto fault = reader.finishFormation(); !fault.empty()) {
        return { {}, fault };
    }
    return { std::move(reader.plans), {} };
}

} // namespace samples
