#pragma once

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
    QString text;
    QWidget *parent = nullptr;
};

/// Runs `action`, which is to bring up a message box; closes the box and tells what it showed,
/// or gives an empty text if none came up.
ShownMessage messageShownBy(const std::function<void()> &action);
