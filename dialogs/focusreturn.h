#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;

/// Held around a modal prompt: once the prompt is gone, the owner's window is active again and
/// the keys go where they went before. When a dialog closes, the window system may hand the
/// activation to no window at all, which leaves the keyboard focus nowhere that a screen reader
/// or the user can see.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget *owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> window;
    QPointer<QWidget> focused;
};

/// Once a menu of `menuBar` closes without a command, the keys go back where they went before
/// it opened, rather than to the menu bar, which keeps them after Escape.
void returnFocusAfterMenus(QMenuBar *menuBar);
