// Opens a tactics file in the editor, moves player 1 in the centre area to cell 77 and saves;
// then prints what the user was told and what the window still holds. The file tests run it
// where the save must fail or ask: under a file size limit, or as another user.
//
// Usage: savechild FILE
// Prints: "asked: TEXT" for each question (none is answered), "told: TEXT" for each message,
// then "modified=0|1 code=HH".

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // As tacedit itself does: a write past the limit fails rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tacview"));
    QApplication::setApplicationName(QStringLiteral("tacedit"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: savechild FILE\n");
        return 2;
    }
    FakePrompts fake;
    fake.openAnswers.append(QString::fromLocal8Bit(argv[1]));
    EditorWindow window(fake.prompts());
    action(window, "open")->trigger();
    window.pitch()->dropAt(1, markerMiddle(0x77));
    action(window, "save")->trigger();

    for (const QString &text : fake.asked) {
        std::printf("asked: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
    }
    for (const QString &text : fake.told) {
        std::printf("told: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
    }
    std::printf("modified=%d code=%02X\n", window.isWindowModified() ? 1 : 0,
                window.document()->tactic().code(1, 18));
    return 0;
}
