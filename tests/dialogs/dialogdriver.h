#pragma once

#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

class QFileDialog;

/// Plays the user of the next file dialog that comes up while it lives: runs `action` on the
/// dialog once, from inside the dialog's own event loop; given several actions, runs them in
/// turn on the dialog as it comes up or stays up. Whatever the actions leave open is cancelled, and
/// any question box the dialog asks is answered "no" and recorded, so a test fails rather than
/// hangs.
class DialogDriver
{
public:
    using Action = std::function<void(QFileDialog *)>;

    explicit DialogDriver(Action action);
    explicit DialogDriver(QList<Action> actions);

    bool acted() const { return done; }
    bool questionAsked() const { return asked; }
    /// The text of the last question box answered.
    QString question() const { return questionText; }

private:
    void poll();

    QList<Action> actions;
    qsizetype next = 0;
    QTimer timer;
    bool running = false;
    bool done = false;
    bool asked = false;
    QString questionText;
};
