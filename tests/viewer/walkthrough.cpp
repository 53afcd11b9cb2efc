// Opens a tactics file in the viewer, clicks every ball area and closes the window: a whole
// session on the offscreen platform, for memory checkers to watch.
#include "tests/support/fakeprompt.h"
#include "tests/support/tacticsfixture.h"
#include "tests/support/viewerdriver.h"
#include "viewer/form1.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    FakePrompt fake({ writeFixture(dir, "team.tac", tacticsBytes(359)) });
    Form1 form(fake.prompt());
    form.show();
    openTactic(form);
    for (int area = 1; area <= 35; ++area) {
        clickArea(form, area);
        QApplication::processEvents();
    }
    return form.close() && form.state().playerNo == 11 ? 0 : 1;
}
