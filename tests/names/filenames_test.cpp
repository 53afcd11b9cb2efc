/*
 * Checks quotedName, which shows a name's bytes as shell text, and the pair argumentText and
 * argumentBytes, which carry an argument's bytes through QString and back unchanged. Each test
 * runs through its _data table, and the rows give the exact output expected, so changing an escape
 * rule means changing rows here.
 */
#include "names/filenames.h"

#include <QtTest>

class FileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void quoted_data();
    void quoted();
    void argumentKeepsItsBytes_data();
    void argumentKeepsItsBytes();
    void loneSurrogateNamesNoOtherFile_data();
    void loneSurrogateNamesNoOtherFile();
};

// Printable names stay bare, and names with spaces or shell characters go in single quotes. Names
// with a control byte, a byte that is not valid UTF-8, or a format character go in $'…' with octal
// escapes; for example, byte 0xFF shows as \377.
void FileNamesTest::quoted_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QByteArray("dir/team-4_4+2.tac") << "dir/team-4_4+2.tac";
    QTest::newRow("letters beyond ASCII")
        << QByteArray("\xc3\x89quipe.TAC") << QString::fromUtf8("\xc3\x89quipe.TAC");
    QTest::newRow("empty") << QByteArray() << "''";
    QTest::newRow("no-break space")
        << QByteArray("4\u00a04\u00a02.tac") << QStringLiteral(u"4\u00a04\u00a02.tac");
    QTest::newRow("at sign") << QByteArray("me@home.tac") << "me@home.tac";
    QTest::newRow("space") << QByteArray("my team.tac") << "'my team.tac'";
    QTest::newRow("shell characters") << QByteArray("a$b*c;d") << "'a$b*c;d'";
    // Inside single quotes a quote would end the quoting, so it is written as a closing quote, an
    // escaped quote, then a reopening quote.
    QTest::newRow("single quote") << QByteArray("it's.tac") << "'it'\\''s.tac'";
    QTest::newRow("newline") << QByteArray("missing\nfile.tac") << "$'missing\\nfile.tac'";
    QTest::newRow("tab and carriage return") << QByteArray("a\tb\rc") << "$'a\\tb\\rc'";
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mred.tac") << "$'\\033[31mred.tac'";
    QTest::newRow("delete") << QByteArray("a\x7f") << "$'a\\177'";
    QTest::newRow("byte that is not UTF-8") << QByteArray("bad\xff.tac") << "$'bad\\377.tac'";
    QTest::newRow("cut UTF-8 sequence") << QByteArray("\xc3") << "$'\\303'";
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "$'\\300\\257'";
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << "$'\\355\\240\\200'";
    QTest::newRow("C1 control") << QByteArray("a\xc2\x9b") << "$'a\\302\\233'";
    // Once $'…' is chosen, a quote and a backslash inside it are each escaped with a backslash
    // instead.
    QTest::newRow("quote and backslash beside a control")
        << QByteArray("it's\\\n") << "$'it\\'s\\\\\\n'";
    // Valid letters beyond ASCII stay as they are even inside $'…'; only the control byte is
    // escaped.
    QTest::newRow("letters beside a control")
        << QByteArray("\xc3\xa9\n") << QString::fromUtf8("$'\xc3\xa9\\n'");
    // Format characters change how the rest of the line shows, or hide; a name holding one
    // would not read as the name it is.
    QTest::newRow("right-to-left override")
        << QByteArray("evil\xe2\x80\xaegpj.tac") << "$'evil\\342\\200\\256gpj.tac'";
    QTest::newRow("line separator") << QByteArray("a\342\200\250b") << "$'a\\342\\200\\250b'";
    QTest::newRow("paragraph separator") << QByteArray("a\342\200\251b") << "$'a\\342\\200\\251b'";
    QTest::newRow("zero width space") << QByteArray("a\xe2\x80\x8b") << "$'a\\342\\200\\213'";
    QTest::newRow("byte order mark") << QByteArray("\357\273\277a") << "$'\\357\\273\\277a'";
    QTest::newRow("tag character beyond the BMP")
        << QByteArray("a\xf3\xa0\x80\x81") << "$'a\\363\\240\\200\\201'";
}

void FileNamesTest::quoted()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(quotedName(name), shown);
}

void FileNamesTest::argumentKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("--area=18") << "--area=18";
    QTest::newRow("UTF-8") << QByteArray("\xc3\x89quipe \xf0\x9f\x98\x80.tac")
                           << QString::fromUtf8("\xc3\x89quipe \xf0\x9f\x98\x80.tac");
    // Each byte that is not part of valid UTF-8 becomes the lone surrogate 0xDC00 plus that byte,
    // so 0xFF becomes U+DCFF. argumentBytes turns it back, which makes the round trip in
    // argumentKeepsItsBytes hold.
    QTest::newRow("byte that is not UTF-8")
        << QByteArray("bad\xff.tac") << QStringLiteral("bad") + QChar(0xDCFF) + ".tac";
    QTest::newRow("cut sequence at the end")
        << QByteArray("a\xe2\x82") << QStringLiteral("a") + QChar(0xDCE2) + QChar(0xDC82);
    // F4 90 starts a code point above U+10FFFF, so none of the four bytes is taken as UTF-8, and
    // each one gets its own surrogate.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80")
        << QString() + QChar(0xDCF4) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80);
}

void FileNamesTest::argumentKeepsItsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(argumentText(bytes), text);
    QCOMPARE(argumentBytes(text), bytes);
}

void FileNamesTest::loneSurrogateNamesNoOtherFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    const QString smiley = QString() + QChar(0xD83D) + QChar(0xDE00);
    QTest::newRow("high surrogate alone")
        << "a" + QString(QChar(0xD800)) + "b.tac" << QByteArray("a\355\240\200b.tac");
    QTest::newRow("high surrogate at the end")
        << "a" + QString(QChar(0xDBFF)) << QByteArray("a\355\257\277");
    // U+DFFF is not 0xDC00 plus a byte, so it is written as a three-byte sequence of its own
    // rather than as one raw byte.
    QTest::newRow("low surrogate that stands for no byte")
        << QString(QChar(0xDFFF)) << QByteArray("\355\277\277");
    // The first high surrogate has no partner and gets three bytes; the valid pair after it
    // becomes the usual four-byte UTF-8.
    QTest::newRow("two high surrogates, then a pair")
        << QChar(0xD83D) + smiley << QByteArray("\355\240\275\360\237\230\200");
}

// A lone surrogate has no UTF-8. It must not become "?" or U+FFFD, the names of other files,
// nor anything that decodes as UTF-8 to a name.
void FileNamesTest::loneSurrogateNamesNoOtherFile()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(argumentBytes(text), bytes);
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = strict(bytes);
    // This asserts only that the bytes fail strict UTF-8 decoding; the decoded text itself is not
    // compared.
    QVERIFY(strict.hasError());
}

QTEST_APPLESS_MAIN(FileNamesTest)
#include "filenames_test.moc"
