#pragma once

#include "tacedit/editorprompts.h"
#include "tacedit/editorwindow.h"

#include "tactics/types.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
class QTableWidget;

/// Stands in for every dialog and message box of the editor: hands back queued answers and
/// records what was asked and told. With no answer queued a file prompt gives empty text and a
/// question is cancelled.
struct FakePrompts
{
    struct FileCall
    {
        QString filterList;
        std::optional<QString> title;
        std::optional<QString> defaultExt;
        QString start;
    };

    QStringList openAnswers;
    QStringList saveAnswers;
    QStringList askAnswers;

    QList<FileCall> openCalls;
    QList<FileCall> saveCalls;
    QStringList asked;
    /// The choices of each question, the default first.
    QList<QStringList> offered;
    QStringList told;

    EditorPrompts prompts();
};

/// A point on that marker clear of the number drawn on it.
QPoint markerProbe(tactics::CellCode code);
/// The middle of that marker: where a drag picks it up or puts it down.
QPoint markerMiddle(tactics::CellCode code);

/// The hot zone of a ball area, worked out here.
QRect areaRect(int area);

/// The 0-based offset of player p's byte for area a, worked out by the fixtures.
int byteOffset(int player, int area);

/// A tactics file with every byte set: the players' bytes from the viewer's fixture, the rest
/// patterned, so that a byte written back wrongly shows.
QByteArray editorFixture(int size = 400);

QByteArray fileBytes(const QString &path);

/// The offsets where two byte strings differ, a missing byte counting as a difference.
QList<int> differingOffsets(const QByteArray &a, const QByteArray &b);

/// The window's action whose object name or text (without '&') is `name`.
QAction *action(EditorWindow &window, const QString &name);

/// Keeps the editor's settings in `folder`, never in the user's; true once they are there.
bool keepSettingsIn(const QString &folder);

/// File, Open Recent, filled as it is when it opens; null if the window has none.
QMenu *recentMenu(EditorWindow &window);

/// Shows the window and waits until it takes the keyboard.
bool showActive(EditorWindow &window);

/// A left-button drag with the mouse on `widget` from one point to another, in steps.
void drag(QWidget *widget, QPoint from, QPoint to);

QTableWidget *panelTable(EditorWindow &window);
