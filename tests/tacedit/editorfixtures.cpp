/*
 * Helpers shared by the editor's tests. FakePrompts replaces the editor's dialogs, handing back
 * queued answers in order and recording each call. The geometry helpers give pitch points and area
 * rectangles to probe in grabbed images or to drive the mouse. The byte helpers build, read and
 * compare tactics files. The window helpers find actions, menus and the panel table by name, show
 * a window and wait for focus, and drag. keepSettingsIn must run before any QSettings is made, so
 * that every later default QSettings lands in a scratch folder.
 */
#include "tests/tacedit/editorfixtures.h"

#include "tests/support/paintrecorder.h"
#include "tests/support/tacticsfixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

EditorPrompts FakePrompts::prompts()
{
    // Each lambda captures this, so the FakePrompts must outlive every window given these prompts.
    EditorPrompts fake;
    fake.openFile = [this](QWidget *, const QString &filters, const std::optional<QString> &title,
                           const std::optional<QString> &ext, const QString &start) {
        openCalls.append({ filters, title, ext, start });
        // Answers are taken first in, first out, one for each call. Once the queue is empty, every
        // further call gets an empty string.
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    };
    fake.saveFile = [this](QWidget *, const QString &filters, const std::optional<QString> &title,
                           const std::optional<QString> &ext, const QString &start) {
        saveCalls.append({ filters, title, ext, start });
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    };
    fake.ask = [this](QWidget *, const QString &text, const QStringList &choices) {
        asked.append(text);
        offered.append(choices);
        // A queued answer is used up even when it is not among the choices. In that case it is
        // turned into an empty string, which the fake treats as a cancelled question.
        const QString answer = askAnswers.isEmpty() ? QString() : askAnswers.takeFirst();
        return choices.contains(answer) ? answer : QString();
    };
    fake.tell = [this](QWidget *, const QString &text) { told.append(text); };
    return fake;
}

QPoint markerProbe(tactics::CellCode code)
{
    // Offset (8, 2) from the marker's origin is near its top edge. markerMiddle uses (8, 8)
    // instead.
    return markerOrigin(code) + QPoint(8, 2);
}

QPoint markerMiddle(tactics::CellCode code)
{
    return markerOrigin(code) + QPoint(8, 8);
}

QRect areaRect(int area)
{
    // Area 35 gives k = 0, column 0, row 0, so the rectangle starts at (9, 30). Area 1 gives k =
    // 34, column 4, row 6, so it starts at (409, 570). Area 11 gives k = 24, column 4, where the
    // formula would give 409, but it takes left 405.
    const int k = 35 - area;
    const int left = area == 11 ? 405 : 9 + 100 * (k % 5);
    return { left, 30 + 90 * (k / 5), 100, 90 };
}

int byteOffset(int player, int area)
{
    // fixturePosition counts from 1 and QByteArray counts from 0.
    return fixturePosition(player, area) - 1;
}

QByteArray editorFixture(int size)
{
    QByteArray bytes = tacticsBytes(size);
    for (int offset = 0; offset < size; ++offset) {
        // Bytes 0 to 8, and bytes from offset 359 on, get a repeating pattern. Offset 0 gets 0xA0
        // and offset 8 gets 0xA1. A file shorter than 359 bytes keeps all its tail bytes from
        // tacticsBytes.
        if (offset < 9 || offset >= 359) {
            bytes[offset] = static_cast<char>(0xA0 + offset % 7);
        }
    }
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which compares unequal to any fixture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> differingOffsets(const QByteArray &a, const QByteArray &b)
{
    QList<int> offsets;
    // Bytes past the end of the shorter input each count as a difference. For example, "ab"
    // against "abc" gives {2}.
    for (int offset = 0; offset < qMax(a.size(), b.size()); ++offset) {
        if (offset >= a.size() || offset >= b.size() || a[offset] != b[offset]) {
            offsets.append(offset);
        }
    }
    return offsets;
}

QAction *action(EditorWindow &window, const QString &name)
{
    for (QAction *candidate : window.findChildren<QAction *>()) {
        // The text is copied before remove() runs, so the action's own text is left alone. A text
        // of "&Save As" matches the name "Save As".
        if (candidate->objectName() == name || QString(candidate->text()).remove(u'&') == name) {
            return candidate;
        }
    }
    // qFatal ends the test run, so a misspelt name stops the tests right there instead of
    // dereferencing null.
    qFatal("no action %s", qPrintable(name));
    return nullptr;
}

bool showActive(EditorWindow &window)
{
    window.show();
    window.activateWindow();
    // Returns false if the window does not become active before QTest's timeout.
    return QTest::qWaitForWindowActive(&window);
}

void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    const int steps = 4;
    // Four moves land at a quarter, a half, three quarters and all of the way. The last move ends
    // on `to` before the release.
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(widget, from + (to - from) * step / steps);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

QTableWidget *panelTable(EditorWindow &window)
{
    // Returns the first table found among the window's children, or null if the window has none.
    return window.findChild<QTableWidget *>();
}

bool keepSettingsIn(const QString &folder)
{
    // The environment variable covers platforms whose settings follow XDG_CONFIG_HOME. The INI
    // path covers the rest.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    // Windows keeps settings in its registry unless told to use a file.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QCoreApplication::setOrganizationName(QStringLiteral("tacview"));
    QCoreApplication::setApplicationName(QStringLiteral("tacedit"));
    // A default QSettings needs the organization and application names set first. Its file name
    // shows whether it resolved inside the folder.
    return QSettings().fileName().startsWith(folder);
}

QMenu *recentMenu(EditorWindow &window)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        if (menu->title() == QStringLiteral("Open &Recent")) {
            // Emitting aboutToShow lets the menu fill in its entries, as it would when the user
            // opens it.
            emit menu->aboutToShow();
            return menu;
        }
    }
    return nullptr;
}
