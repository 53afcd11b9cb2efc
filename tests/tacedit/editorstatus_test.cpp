/*
 * Drives an EditorWindow with keys, clicks and triggered actions, and checks the sentence each
 * command leaves as its result in three places: the window's result text, the pitch's accessible
 * description, and the DescriptionChanged events an installed update handler records. Each data
 * row pairs a setup step with the command under test. ReaderListening starts between the two, so
 * only what the command itself tells is recorded. Further tests cover a result told twice, a long
 * result that must not resize anything, the pointer text over markers and areas, and the reasons a
 * file unlike a tactic is questioned. Settings go to a scratch folder chosen once per run and
 * cleared before every test.
 */
#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playcommands.h"
#include "tests/support/tacticsfixture.h"
#include "tests/tacedit/editorfixtures.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <memory>

namespace {

// What a screen reader is told of the pitch's description while a command runs.
QStringList describedTexts;
// The one widget whose description events are kept; events from any other object are dropped, so
// the window's other accessible changes never reach describedTexts.
const QObject *watchedPitch = nullptr;

// Installed as Qt's accessibility update handler, so it sees every update event; it reads the
// description back through the event's interface at the moment of the event, so a later change
// cannot alter what was recorded.
void recordDescriptions(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged && event->object() == watchedPitch) {
        describedTexts.append(event->accessibleInterface()->text(QAccessible::Description));
    }
}

// Listens as a screen reader does for as long as it lives: Qt tells nothing while none does.
class ReaderListening
{
public:
    // Accessibility is switched on first, because Qt sends no update events while it is off; then
    // the handler goes in, keeping the one it replaces, and the watched widget is set.
    explicit ReaderListening(const QObject *pitch)
        : platform(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        platform->setActive(true);
        // installUpdateHandler hands back the handler it replaces, which the destructor puts back.
        previous = QAccessible::installUpdateHandler(recordDescriptions);
        watchedPitch = pitch;
        // Cleared last, so the list holds only what is told while this reader lives.
        describedTexts.clear();
    }
    // Undoes the constructor: the earlier handler goes back first, then accessibility is switched
    // off. Each test declares its reader after its window, so the reader goes first and stops
    // listening before the pitch is destroyed.
    ~ReaderListening()
    {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(false);
    }

private:
    // Taken from the running platform integration once; the same object is switched on and then
    // off again.
    QPlatformAccessibility *platform;
    // Null until the constructor stores the handler it displaced.
    QAccessible::UpdateHandler previous = nullptr;
};

// Builds the text a copy of an area is expected to give: the ten players' fixture codes in player
// order, each as two upper-case hex digits, joined by single spaces. The field width of 2 with '0'
// fill keeps a leading zero, so code 2 becomes "02" and 0x1f becomes "1F".
QString hexCodes(int area)
{
    QStringList words;
    for (int player = 1; player <= 10; ++player) {
        words.append(
            QStringLiteral("%1").arg(fixtureCode(player, area), 2, 16, QLatin1Char('0')).toUpper());
    }
    return words.join(u' ');
}

} // namespace

using Step = std::function<void(EditorWindow &, FakePrompts &, const QString &folder)>;
// Lets QTest store Step closures in data columns; without it addColumn<Step> and QFETCH(Step, ...)
// cannot be used.
Q_DECLARE_METATYPE(Step)

/// Every command tells what it did in the status bar and, in the same words, to a screen
/// reader; the status bar's other texts tell the truth about what they pair.
class EditorStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void commandsAnswer_data();
    void commandsAnswer();
    void sameResultAgainIsToldAgain();
    void longResultKeepsTheWindowsSize();
    void pointerNamesTheMarkerOrTheArea_data();
    void pointerNamesTheMarkerOrTheArea();
    void unlikeFileSaysWhy_data();
    void unlikeFileSaysWhy();

private:
    // Lives for the whole run, so the settings path set in initTestCase stays valid for every
    // test.
    QTemporaryDir settingsDir;
    // Made anew in init; replacing the pointer deletes the previous folder and whatever the last
    // test wrote into it.
    std::unique_ptr<QTemporaryDir> dir;
    // Path of the fixture written fresh into dir before each test.
    QString team;
};

void EditorStatusTest::initTestCase()
{
    // The editor's settings, the caption's among them, go to a scratch folder.
    QVERIFY(settingsDir.isValid());
    // If the settings cannot be moved, the failure message names the file QSettings would still
    // write to.
    QVERIFY2(keepSettingsIn(settingsDir.path()), qPrintable(QSettings().fileName()));
}

// Runs before every test and every data row: clearing the settings forgets a caption turned on
// earlier, and a fresh team.tac means no test sees another's saves.
void EditorStatusTest::init()
{
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    team = writeFixture(*dir, QStringLiteral("team.tac"), editorFixture());
}

// Steps are built from small combinators. key presses one key on the pitch; saveAnswer queues the
// file the fake save prompt will return and then runs a step; then runs two steps in order. The
// before step runs unheard, and only the command's words are compared with told.
void EditorStatusTest::commandsAnswer_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("command");
    QTest::addColumn<QString>("told");
    // The modifiers default to none; the Step it returns ignores the prompts and the folder.
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) -> Step {
        return [key, modifiers](EditorWindow &window, FakePrompts &, const QString &) {
            QTest::keyClick(window.pitch(), key, modifiers);
        };
    };
    // The answer is queued before the step runs, since the step is what opens the save prompt; the
    // full path is made from the folder passed at run time, not when the row is built.
    const auto saveAnswer = [](const QString &name, Step then) -> Step {
        return [name, then](EditorWindow &window, FakePrompts &fake, const QString &folder) {
            fake.saveAnswers.append(folder + u'/' + name);
            then(window, fake, folder);
        };
    };
    // Nesting then gives longer sequences, as in then(then(a, b), c) for three steps.
    const auto then = [](Step first, Step second) -> Step {
        return [first, second](EditorWindow &window, FakePrompts &fake, const QString &folder) {
            first(window, fake, folder);
            second(window, fake, folder);
        };
    };
    // Setup for commands that need none.
    const Step nothing = [](EditorWindow &, FakePrompts &, const QString &) {};
    // Player 4 stands in column 3, row 2 of area 18; one cell up on the screen is row 3.
    const Step move = then(key(Qt::Key_4), key(Qt::Key_Up, Qt::ShiftModifier));
    // The move's own name, reused in the Done, Undone and Redone sentences.
    const QString moved = QStringLiteral("Move Player 4 to column 3, row 3 in Ball Area 18");
    // Ten codes on the clipboard, then Ctrl+V on the pitch, so all ten players of area 18 change
    // in one command.
    const Step paste = [](EditorWindow &window, FakePrompts &, const QString &) {
        QGuiApplication::clipboard()->setText(QStringLiteral("10 11 12 13 14 15 16 17 18 19"));
        QTest::keyClick(window.pitch(), Qt::Key_V, Qt::ControlModifier);
    };

    // The digit is told on its own: the move is the one command here.
    QTest::newRow("move") << key(Qt::Key_4) << key(Qt::Key_Up, Qt::ShiftModifier)
                          << QStringLiteral("Done: %1.").arg(moved);
    // Undo tells where the player stands again, not only the step undone.
    const QString back = QStringLiteral("player 4 is back at column 3, row 2");
    // The sentence names the step undone and then the player's place again, which after undoing is
    // row 2.
    QTest::newRow("undo") << move << key(Qt::Key_Z, Qt::ControlModifier)
                          << QStringLiteral("Undone: %1; %2.").arg(moved, back);
    // The setup both moves and undoes, so Ctrl+Shift+Z has a step to redo; a redo names no place.
    QTest::newRow("redo") << then(move, key(Qt::Key_Z, Qt::ControlModifier))
                          << key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)
                          << QStringLiteral("Redone: %1.").arg(moved);
    // Two moves up (rows 3 and then 4) and one undo in setup leave player 4 on row 3; the second
    // undo takes back the first move, so the sentence is the same as for a single undo.
    QTest::newRow("undo, the earlier of two")
        << then(then(move, key(Qt::Key_Up, Qt::ShiftModifier)), key(Qt::Key_Z, Qt::ControlModifier))
        << key(Qt::Key_Z, Qt::ControlModifier) << QStringLiteral("Undone: %1; %2.").arg(moved, back);
    // A change first, so that Ctrl+S writes the opened file; only its file name is given, in curly
    // quotes.
    QTest::newRow("save") << move << key(Qt::Key_S, Qt::ControlModifier)
                          << QStringLiteral("Saved \u201Cteam.tac\u201D.");
    // Save As needs no change first and takes its path from the queued answer.
    QTest::newRow("save as") << nothing
                             << saveAnswer("copy.tac",
                                           key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier))
                             << QStringLiteral("Saved \u201Ccopy.tac\u201D.");
    // Ctrl+E exports the selected area "as shown", the kind of picture the caption setting applies
    // to.
    QTest::newRow("export picture")
        << nothing << saveAnswer("area.png", key(Qt::Key_E, Qt::ControlModifier))
        << QStringLiteral("Exported Ball Area 18 as shown to \u201Carea.png\u201D.");
    // Ctrl+Shift+E exports every area into one picture.
    QTest::newRow("export sheet")
        << nothing
        << saveAnswer("sheet.png", key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier))
        << QStringLiteral("Exported all the areas to \u201Csheet.png\u201D.");
    // For commands reached through their action's object name rather than a key.
    const auto trigger = [](const char *name) -> Step {
        return [name](EditorWindow &window, FakePrompts &, const QString &) {
            action(window, QString::fromLatin1(name))->trigger();
        };
    };
    // This action's sentence lacks "as shown", which tells it apart from Ctrl+E's.
    QTest::newRow("export plain picture")
        << nothing << saveAnswer("plain.png", trigger("exportPicture"))
        << QStringLiteral("Exported Ball Area 18 to \u201Cplain.png\u201D.");
    // With no path picked, the animation runs down the selected area's column from 3 to 33 and
    // back to 3.
    QTest::newRow("export animation")
        << nothing << saveAnswer("play.gif", trigger("exportAnimation"))
        << QStringLiteral(
               "Exported the play of Ball Areas 3, 8, 13, 18, 23, 28, 33, 28, 23, 18, 13, 8, 3 to "
               "\u201Cplay.gif\u201D.");
    // Calls the play commands directly: picking is switched on and two areas are clicked, and the
    // path starts from the selected area 18.
    const Step pickPath = [](EditorWindow &window, FakePrompts &, const QString &) {
        window.playCommands()->setPicking(true);
        window.playCommands()->areaClicked(23);
        window.playCommands()->areaClicked(29);
    };
    QTest::newRow("export animation of the path picked")
        << pickPath << saveAnswer("path.gif", trigger("exportAnimation"))
        << QStringLiteral("Exported the play of Ball Areas 18, 23, 29 to \u201Cpath.gif\u201D.");
    // The settings were cleared in init, so the caption starts off and one trigger turns it on.
    QTest::newRow("caption on") << nothing << trigger("pictureCaption")
                                << QStringLiteral(
                                       "Pictures exported as shown will carry a caption.");
    // Turned on unheard in setup, then off by the second trigger.
    QTest::newRow("caption off") << trigger("pictureCaption") << trigger("pictureCaption")
                                 << QStringLiteral(
                                        "Pictures exported as shown will carry no caption.");
    // Copy reports the very codes it put on the clipboard, spelt as hexCodes spells them.
    QTest::newRow("copy")
        << nothing << key(Qt::Key_C, Qt::ControlModifier)
        << QStringLiteral("Copied the formation of Ball Area 18: %1.").arg(hexCodes(18));
    // The paste is named by the area it replaced, not by its codes.
    QTest::newRow("paste") << nothing << paste
                           << QStringLiteral("Done: Paste Formation into Ball Area 18.");
    // Player 1 stands in column 0, by the right touchline.
    QTest::newRow("at the edge") << key(Qt::Key_1) << key(Qt::Key_Right, Qt::ShiftModifier)
                                 << QStringLiteral("Player 1 is at the edge of the pitch.");
    // F5 plays the selected area's column, top to bottom.
    QTest::newRow("play the column")
        << nothing << key(Qt::Key_F5)
        << QStringLiteral("Playing Ball Areas 3, 8, 13, 18, 23, 28, 33.");
    // The play is started in setup, so F6 has something to pause.
    QTest::newRow("pause") << key(Qt::Key_F5) << key(Qt::Key_F6) << QStringLiteral("Paused.");
    // F8 right after F5: the sentence names area 3, the first area the play lists.
    QTest::newRow("stop") << key(Qt::Key_F5) << key(Qt::Key_F8)
                          << QStringLiteral("The play ended in Ball Area 3.");
    // Shift+F5 starts a path with the selected area and says how to go on.
    QTest::newRow("pick a path")
        << nothing << key(Qt::Key_F5, Qt::ShiftModifier)
        << QStringLiteral("Path: ball areas 18 \u2014 click more areas, Shift+F5 plays, Escape "
                          "cancels.");
    // Area 23's corner, clear of its markers.
    const Step click23 = [](EditorWindow &window, FakePrompts &, const QString &) {
        // bottomRight() is the last pixel inside the rectangle, and stepping 2 in keeps the click
        // inside area 23.
        QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::NoModifier,
                          areaRect(23).bottomRight() - QPoint(2, 2));
    };
    // While picking, a click on an area adds it instead of selecting it alone.
    QTest::newRow("an area joins the path")
        << key(Qt::Key_F5, Qt::ShiftModifier) << click23
        << QStringLiteral("Path: ball areas 18, 23 \u2014 click more areas, Shift+F5 plays, "
                          "Escape cancels.");
    // Arrows add too: Up goes from 18 to 23 in setup, and Right goes to 22 in the command.
    QTest::newRow("an area stepped to joins the path")
        << then(key(Qt::Key_F5, Qt::ShiftModifier), key(Qt::Key_Up)) << key(Qt::Key_Right)
        << QStringLiteral("Path: ball areas 18, 23, 22 \u2014 click more areas, Shift+F5 plays, "
                          "Escape cancels.");
    // Player 1's marker of area 18 lies in area 6.
    const Step clickMarker = [](EditorWindow &window, FakePrompts &, const QString &) {
        // markerMiddle takes the code the marker shows; while picking, the click counts for the
        // area under the marker, not for the player.
        QTest::mouseClick(window.pitch(), Qt::LeftButton, Qt::NoModifier,
                          markerMiddle(fixtureCode(1, 18)));
    };
    // The path gains area 6, where the marker lies, not area 18, whose player it is.
    QTest::newRow("an area clicked on a marker joins the path")
        << key(Qt::Key_F5, Qt::ShiftModifier) << clickMarker
        << QStringLiteral("Path: ball areas 18, 6 \u2014 click more areas, Shift+F5 plays, "
                          "Escape cancels.");
    // A path with two areas is dropped by Escape, and the sentence names none of them.
    QTest::newRow("cancel the path")
        << then(key(Qt::Key_F5, Qt::ShiftModifier), click23) << key(Qt::Key_Escape)
        << QStringLiteral("The path is cancelled.");
    // Ctrl+Shift+R selects the whole row the selected area is on, here 16 to 20 around 18.
    QTest::newRow("areas selected")
        << nothing << key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier)
        << QStringLiteral("5 areas selected: 16, 17, 18, 19, 20.");
    // Ctrl with a digit adds a player to the one already chosen.
    QTest::newRow("players selected") << key(Qt::Key_4) << key(Qt::Key_5, Qt::ControlModifier)
                                      << QStringLiteral("Players 4, 5 selected.");
    // Five areas and two players: a single Shift+Up moves both in every area as one command, named
    // once.
    QTest::newRow("players moved in several areas")
        << then(key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier),
                then(key(Qt::Key_4), key(Qt::Key_5, Qt::ControlModifier)))
        << key(Qt::Key_Up, Qt::ShiftModifier)
        << QStringLiteral("Done: Move Players 4, 5 up one cell in 5 areas.");
    // Ctrl+Shift+P chooses all ten players.
    QTest::newRow("all players selected")
        << nothing << key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier)
        << QStringLiteral("Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 selected.");
    // In area 18 player p stands in column p - 1, all on one row: player 1 by the right
    // touchline, where the others going right are held behind him.
    QTest::newRow("players held at the edge")
        << then(key(Qt::Key_1), key(Qt::Key_3, Qt::ControlModifier))
        << key(Qt::Key_Right, Qt::ShiftModifier)
        << QStringLiteral("Done: Move Players 1, 3 right one cell in Ball Area 18. Held at the "
                          "edge of the pitch: Player 1 in Ball Area 18.");
    // One command can both change the area and report the players it could not move all the way.
    QTest::newRow("the team widened")
        << nothing << key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier)
        << QStringLiteral("Done: Widen Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 in Ball Area 18. "
                          "Held at the edge of the pitch: Players 1, 2, 3, 4, 5 in Ball Area "
                          "18.");
    // Five areas are selected, but the held players are reported only for area 16.
    QTest::newRow("dropped back")
        << key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier)
        << key(Qt::Key_PageDown, Qt::ControlModifier)
        << QStringLiteral("Done: Drop Back Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 in 5 areas. "
                          "Held at the edge of the pitch: Players 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
                          "in Ball Area 16.");
    // The status bar no longer says that the last export worked.
    QTest::newRow("export cancelled")
        << saveAnswer("plain.png", trigger("exportPicture")) << trigger("exportPicture")
        << QStringLiteral("Nothing was exported.");
    // Queues the fixture's own path for the open prompt and presses Ctrl+O, so the command reopens
    // the file the test already has open.
    const Step open = [](EditorWindow &window, FakePrompts &fake, const QString &folder) {
        fake.openAnswers.append(folder + QStringLiteral("/team.tac"));
        QTest::keyClick(window.pitch(), Qt::Key_O, Qt::ControlModifier);
    };
    // An open is named by the file name alone, in curly quotes.
    QTest::newRow("open") << nothing << open << QStringLiteral("Opened \u201Cteam.tac\u201D.");
}

// The status bar shows the result, the pitch's description is the same text, and a reader is
// told of it, once, by the event it speaks.
void EditorStatusTest::commandsAnswer()
{
    QFETCH(Step, before);
    QFETCH(Step, command);
    QFETCH(QString, told);
    // The window gets its prompts from fake; the steps fill in its answers, and the last check
    // reads what it recorded.
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // Keys and clicks go to the pitch, so the window is shown and active before any step.
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    // Runs before the reader exists, so nothing the setup tells is recorded.
    before(window, fake, dir->path());
    // Made after the setup and, being declared after the window, destroyed before it.
    const ReaderListening reader(window.pitch());
    command(window, fake, dir->path());
    QCOMPARE(window.resultText(), told);
    // Read back after the command, so the description must still hold the result and not merely
    // have passed through it.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.pitch())->text(QAccessible::Description),
             told);
    // A click that chooses an area tells its formation first; the result is told last, once.
    QCOMPARE(describedTexts.count(told), 1);
    // Nothing may be told after the result; any texts before it, such as a clicked area's
    // formation, are allowed.
    QCOMPARE(describedTexts.last(), told);
    // A command that fell back to a message or a question fails here, and the failure shows what
    // it told.
    QVERIFY2(fake.told.isEmpty() && fake.asked.isEmpty(), qPrintable(fake.told.join(u'\n')));
}

// A reader speaks only a change of the description: the same result twice is told twice.
void EditorStatusTest::sameResultAgainIsToldAgain()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    // Listening starts only after the file is open, so neither copy competes with the opening's
    // own texts.
    const ReaderListening reader(window.pitch());
    QTest::keyClick(window.pitch(), Qt::Key_C, Qt::ControlModifier);
    // The second copy leaves the description's text as it was, yet a second event must still be
    // sent.
    QTest::keyClick(window.pitch(), Qt::Key_C, Qt::ControlModifier);
    const QString copied
        = QStringLiteral("Copied the formation of Ball Area 18: %1.").arg(hexCodes(18));
    // Exactly two entries: a copy tells nothing besides its result.
    QCOMPARE(describedTexts, QStringList({ copied, copied }));
}

// A result longer than a line, even the longest, changes neither the status bar's height nor
// the window's size: on a small screen the window would grow past it.
void EditorStatusTest::longResultKeepsTheWindowsSize()
{
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    // Measured with the window shown and the file open, before any result has been set.
    const int height = window.statusBar()->height();
    const QSize size = window.size();
    // Ctrl+A selects all 35 areas, and listing them makes a result longer than a line.
    QTest::keyClick(window.pitch(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(window.resultText().startsWith(QStringLiteral("35 areas selected: 1, 2,")));
    // Gives queued layout and resize events time to run before the sizes are read again.
    QTest::qWait(50);
    QCOMPARE(window.statusBar()->height(), height);
    QCOMPARE(window.size(), size);
    // Ctrl+Shift+A gives another long result, checked the same way after the same wait.
    QTest::keyClick(window.pitch(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::qWait(50);
    QCOMPARE(window.statusBar()->height(), height);
    QCOMPARE(window.size(), size);
}

void EditorStatusTest::pointerNamesTheMarkerOrTheArea_data()
{
    // The area clicked first and the player whose marker the pointer rests on; every row needs a
    // marker lying outside its own area, which the test checks before relying on it.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("player");
    QTest::newRow("area 18, player 1") << 18 << 1;
    QTest::newRow("area 18, player 9") << 18 << 9;
    QTest::newRow("area 33, player 5") << 33 << 5;
}

// Over a marker, its player and the place the marker shows, in the area shown; elsewhere the
// area under the pointer.
void EditorStatusTest::pointerNamesTheMarkerOrTheArea()
{
    QFETCH(int, selected);
    QFETCH(int, player);
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    QVERIFY(showActive(window));
    QVERIFY(window.openFile(team));
    // A click on the area's centre selects it.
    QTest::mouseClick(window.pitch(), Qt::LeftButton, {}, areaRect(selected).center());
    QCOMPARE(window.selectedArea(), selected);
    // The code holds the column in its high four bits and the row in its low four, as the expected
    // text reads them: 0x22 is column 2, row 2.
    const int code = fixtureCode(player, selected);
    const QPoint marker = markerMiddle(code);
    // Finds the area that holds the marker's middle; the last matching area wins, and 0 stays if
    // none matches.
    int pointed = 0;
    for (int area = 1; area <= 35; ++area) {
        pointed = areaRect(area).contains(marker) ? area : pointed;
    }
    // The marker lies in another area, where the player stands elsewhere.
    QVERIFY(pointed && pointed != selected);
    // The player's own code in the area pointed at is different, so a text naming that area's
    // place could not pass.
    QVERIFY(fixtureCode(player, pointed) != code);

    // A move to a far corner first makes the move onto the marker a real change of position,
    // whatever the pointer's last place was.
    QTest::mouseMove(window.pitch(), QPoint(1, 1));
    QTest::mouseMove(window.pitch(), marker);
    QCOMPARE(window.pointerText(),
             QStringLiteral("Player %1 at column %2, row %3 in Ball Area %4")
                 .arg(player)
                 .arg(code >> 4)
                 .arg(code & 15)
                 .arg(selected));
    // Two pixels inside the pointed area's top-left corner, away from the marker, so the area is
    // named instead of a player.
    QTest::mouseMove(window.pitch(), areaRect(pointed).topLeft() + QPoint(2, 2));
    QCOMPARE(window.pointerText(), QStringLiteral("Ball area %1").arg(pointed));
}

void EditorStatusTest::unlikeFileSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    // Length in bytes of the file written for the row.
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("reasons");
    // The reasons set a tactic at 359 bytes; 300 falls below it and 5000 far above it.
    const QString badName = QStringLiteral("Its name does not end in .tac.");
    const QString tooShort = QStringLiteral("It is 300 bytes long, shorter than a tactic's 359 "
                                            "bytes.");
    const QString tooLong = QStringLiteral("It is 5000 bytes long, far longer than a tactic's "
                                           "359 bytes.");
    // 400 bytes under the wrong name: only the name is a reason, so 400 is flagged neither as
    // short nor as long.
    QTest::newRow("name") << "team.txt" << 400 << QStringList { badName };
    QTest::newRow("short") << "team.tac" << 300 << QStringList { tooShort };
    // team.TAC gives no name reason, so the extension is matched regardless of case.
    QTest::newRow("long") << "team.TAC" << 5000 << QStringList { tooLong };
    // No extension and too short: both reasons, the name's first, one per line.
    QTest::newRow("name and size") << "team" << 300 << QStringList { badName, tooShort };
}

// The question names the reasons that apply, and only those.
void EditorStatusTest::unlikeFileSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QStringList, reasons);
    // The fixture is written at the row's size under the row's name.
    const QString path = writeFixture(*dir, name, editorFixture(size));
    FakePrompts fake;
    EditorWindow window(fake.prompts());
    // No answer is queued, so the question goes unanswered and the file is not opened.
    QVERIFY(!window.openFile(path));
    QCOMPARE(fake.asked.size(), 1);
    // The quoted name, the reasons one per line, and the offer to open anyway, separated by blank
    // lines.
    QCOMPARE(fake.asked[0],
             QStringLiteral("\u201C%1\u201D does not look like a tactics file.\n\n%2\n\nOpen it "
                            "all the same? Saving it changes only the players' bytes.")
                 .arg(name, reasons.join(u'\n')));
}

// Creates the application and runs each private slot in turn, with init before every one.
QTEST_MAIN(EditorStatusTest)
#include "editorstatus_test.moc"
