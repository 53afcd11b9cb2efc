/*
 * Checks that formatCodes writes ten codes as upper-case two-digit hex words split by single
 * spaces, and that parseCodes reads them back while taking lower case, a 0x prefix and any run of
 * whitespace. Anything else leaves codes empty and gives a problem text, with the word count or
 * the first bad word and its number.
 */
#include "tactics/codetext.h"

#include <gtest/gtest.h>

#include <random>

using namespace tactics;

TEST(CodeText, FormatsTenUpperCaseCodes)
{
    EXPECT_EQ(formatCodes({ 0x00, 0x0F, 0x77, 0xE0, 0xEF, 0xFF, 0x5A, 0xA5, 0x10, 0x01 }),
              "00 0F 77 E0 EF FF 5A A5 10 01");
}

TEST(CodeText, ReadsWhatItWritesAndTheUsualVariants)
{
    const AreaCodes expected { 0x00, 0x0F, 0x77, 0xE0, 0xEF, 0xFF, 0x5A, 0xA5, 0x10, 0x01 };
    const char *texts[] = {
        "00 0F 77 E0 EF FF 5A A5 10 01",
        "00 0f 77 e0 ef ff 5a a5 10 01",
        "  00\t0F 77 E0 EF\nFF 5A A5 10 01\r\n",
        "0x00 0X0F 0x77 0xE0 0xef 0xFF 0x5A 0xA5 0x10 0x01",
        "00    0F 77 E0 EF FF 5A A5 10 01\n\n",
    };
    for (const char *text : texts) {
        const ParsedCodes parsed = parseCodes(text);
        EXPECT_EQ(parsed.codes, expected) << text;
        EXPECT_EQ(parsed.problem, "") << text;
    }
}

TEST(CodeText, RoundTrips)
{
    // A fixed seed makes the same hundred sets of ten codes on every run.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> code(0, 255);
    for (int round = 0; round < 100; ++round) {
        AreaCodes codes {};
        for (auto &c : codes) {
            c = static_cast<CellCode>(code(random));
        }
        EXPECT_EQ(parseCodes(formatCodes(codes)).codes, codes);
    }
}

TEST(CodeText, AnyOtherTextIsRefusedWithAReason)
{
    const struct
    {
        std::string text;
        std::string problem;
    } cases[] = {
        { "", "this text has none." },
        { " \n\t ", "this text has none." },
        { "00 0F 77 E0 EF FF 5A A5 10", "this text has 9." },
        { "00 0F 77 E0 EF FF 5A A5 10 01 02", "this text has more than ten." },
        { "Dear diary, today I", "this text has 4." },
        { "00 0F 77 E0 EF FF 5A A5 10 G1", "Code 10, \"G1\", is not a two-digit hex code" },
        { "0 0F 77 E0 EF FF 5A A5 10 01", "Code 1, \"0\", is not" },
        { "000 0F 77 E0 EF FF 5A A5 10 01", "Code 1, \"000\", is not" },
        { "00,0F,77,E0,EF,FF,5A,A5,10,01 a b c d e f g h i", "Code 1, \"00,0F,77,E0,EF,F...\"" },
        { "00 0F 77 E0 EF FF 5A A5 10 0x", "Code 10, \"0x\", is not" },
        { "00 0F 77 E0 EF FF 5A A5 10 0x1", "Code 10, \"0x1\", is not" },
        { "00 0F 77 E0 EF FF 5A A5 10 -1", "Code 10, \"-1\", is not" },
        { "00 0F 77 E0 EF FF 5A A5 10 ９９", "Code 10, \"９９\", is not" },
        { std::string("00 0F 77 E0 EF FF 5A A5 10 0\0", 30), "Code 10," },
    };
    // Only part of each message is matched: the word count is judged before any word, so "Dear
    // diary, today I" is refused for having 4 words, not for its letters.
    for (const auto &[text, problem] : cases) {
        const ParsedCodes parsed = parseCodes(text);
        EXPECT_FALSE(parsed.codes.has_value()) << text;
        EXPECT_NE(parsed.problem.find(problem), std::string::npos)
            << text << " gave: " << parsed.problem;
    }
}

// The parts a translated message is made of: the count of words, or the first word that is no
// code and its number.
TEST(CodeText, RefusalNamesTheCountOrTheWord)
{
    const struct
    {
        std::string text;
        // Counting stops one past ten: twelve words give playerCount + 1.
        std::size_t wordCount;
        // Numbered from 1, so "zz" as the fifth word is 5; 0 when the count is what is wrong.
        std::size_t badCode;
        std::string badWord;
    } cases[] = {
        { "", 0, 0, "" },
        { "00 0F 77 E0 EF FF 5A A5 10", 9, 0, "" },
        { "00 0F 77 E0 EF FF 5A A5 10 01 02 03", playerCount + 1, 0, "" },
        { "00 0F 77 E0 zz FF 5A A5 10 G1", playerCount, 5, "zz" },
        { "ééééééééééé 0F 77 E0 EF FF 5A A5 10 01", playerCount, 1, "éééééééé..." },
    };
    for (const auto &[text, wordCount, badCode, badWord] : cases) {
        const ParsedCodes parsed = parseCodes(text);
        EXPECT_FALSE(parsed.codes.has_value()) << text;
        EXPECT_EQ(parsed.wordCount, wordCount) << text;
        EXPECT_EQ(parsed.badCode, badCode) << text;
        EXPECT_EQ(parsed.badWord, badWord) << text;
    }
}

TEST(CodeText, QuotesALongWordShortWithoutSplittingALetter)
{
    // A quoted word keeps 16 bytes at most: each é is two bytes in UTF-8, so eight of them fill it
    // before "...", as "00,0F,77,E0,EF,F" does in the refusals above.
    const ParsedCodes parsed = parseCodes("ééééééééééé 0F 77 E0 EF FF 5A A5 10 01");
    EXPECT_NE(parsed.problem.find("\"éééééééé...\""), std::string::npos) << parsed.problem;
}
