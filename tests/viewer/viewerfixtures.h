#pragma once

#include "viewer/form1.h"

#include "tactics/types.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTemporaryDir;

/// Player p stands in column p - 1 from the right, on a row that depends on the area, so
/// every player and every area lands somewhere distinct.
tactics::CellCode fixtureCode(int player, int area);

/// The marker's top-left corner for a code that names a cell.
QPoint markerOrigin(tactics::CellCode code);

/// A tactics file of `size` bytes holding `code(player, area)` for every byte it reaches.
QByteArray tacticsBytes(int size, const std::function<int(int, int)> &code = fixtureCode);

/// Writes a fixture into `dir` and gives its path.
QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

/// Stands in for the open dialog: hands back the queued answers and records each call.
struct FakePrompt
{
    struct Call
    {
        QWidget *owner;
        QString filterList;
        std::optional<QString> title;
        std::optional<QString> defaultExt;
    };

    explicit FakePrompt(QStringList queued = {})
        : answers(std::move(queued))
    {
    }

    OpenFilePrompt prompt();

    QStringList answers;
    QList<Call> calls;
};

/// File, Open Tactic.
void openTactic(Form1 &form);

/// A left click in the middle of ball area `area`.
void clickArea(Form1 &form, int area);

/// Runs `action`, which is to bring up a message box; closes the box and gives its text,
/// or an empty text if none came up.
QString messageShownBy(const std::function<void()> &action);

/// Records the region of every paint event the widget it watches gets.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget);

    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
