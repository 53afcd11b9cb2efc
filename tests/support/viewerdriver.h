#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class Form1;
class QWidget;

/// File, Open Tactic.
void openTactic(Form1 &form);

/// A left click in the middle of ball area `area`.
void clickArea(Form1 &form, int area);

/// A message box that came up, and the window it was shown over.
struct ShownMessage
{
    /// As the user reads it: without the invisible marks that let a long word wrap.
    QString text;
    QWidget *parent = nullptr;
    /// Where the box stood, and the screen's available area.
    QRect frame;
    QRect available;
    /// Whether the text, laid out at its label's width, needs more room than the label has.
    bool clipped = false;
};

/// Runs `action`, which is to bring up a message box; closes the box and tells what it showed,
/// or gives an empty text if none came up.
ShownMessage messageShownBy(const std::function<void()> &action);

/// Runs `action`, closing every message box that comes up meanwhile, and tells what each showed.
QList<ShownMessage> messagesShownBy(const std::function<void()> &action);
