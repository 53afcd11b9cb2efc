// Opens a tactics file in the editor, moves player 1 in the centre area to cell 77 and saves;
// then prints what the user was told and what the window still holds. The file tests run it
// where the save must fail or ask: under a file size limit, or as another user.
//
// Usage: savechild [--as-nobody] FILE
// Prints: "asked: TEXT" for each question (none is answered), "told: TEXT" for each message,
// then "modified=0|1 code=HH".

#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/tacticdocument.h"
#include "tests/tacedit/editorfixtures.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // As tacedit itself does: a write past the limit fails rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Root gives up root here rather than before the exec: nobody may not reach this program
    // where the build tree lies in a private folder, such as root's home.
    if (argc == 3 && std::strcmp(argv[1], "--as-nobody") == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            std::perror("savechild: cannot become the user nobody");
            return 3;
        }
        argv[1] = argv[2];
        argc = 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tacview"));
    QApplication::setApplicationName(QStringLiteral("tacedit"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: savechild [--as-nobody] FILE\n");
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
