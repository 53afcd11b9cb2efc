#include "dialogs/focusreturn.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <memory>

namespace {

// The widget that the keys go to: the one that had them, or, when that was one that holds them
// only for a while (the menu bar), the first that Tab reaches.
QWidget *keyTaker(QWidget *window)
{
    QWidget *focused = window->focusWidget();
    if (focused && focused->focusPolicy() != Qt::NoFocus) {
        return focused;
    }
    for (QWidget *next = window->nextInFocusChain(); next && next != window;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(window)) {
            return next;
        }
    }
    return nullptr;
}

} // namespace

FocusReturn::FocusReturn(QWidget *owner)
    : window(owner ? owner->window() : nullptr)
    , focused(window ? keyTaker(window) : nullptr)
{
}

FocusReturn::~FocusReturn()
{
    if (!window || !window->isVisible()) {
        return;
    }
    // Qt's widgets pass over an activation that comes while a popup is up, such as the
    // completion list that a file dialog opens when a folder's listing arrives late, as it does
    // when a screen reader holds each key for a while. The window system has the window active
    // by then and tells nothing more, so asking it again changes nothing: the widgets are told.
    if (QGuiApplication::focusWindow() == window->windowHandle()
        && QApplication::activeWindow() != window && !QApplication::activePopupWidget()) {
        QApplication::setActiveWindow(window);
    }
    window->activateWindow();
    if (focused) {
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void returnFocusAfterMenus(QMenuBar *menuBar)
{
    // The menu bar takes the keys from a widget of its window while a menu is open.
    auto before = std::make_shared<QPointer<QWidget>>();
    QObject::connect(qApp, &QApplication::focusChanged, menuBar,
                     [menuBar, before](QWidget *old, QWidget *now) {
                         if (now == menuBar && old && old->window() == menuBar->window()) {
                             *before = old;
                         }
                     });
    // Escape hands the keys to the menu bar only after the menu has hidden: look once that is
    // done, and leave them where another menu opened meanwhile.
    const auto giveBack = [menuBar, before] {
        QWidget *taker = *before ? before->data() : keyTaker(menuBar->window());
        if (QApplication::focusWidget() == menuBar && !QApplication::activePopupWidget() && taker) {
            taker->setFocus(Qt::PopupFocusReason);
        }
    };
    for (QAction *action : menuBar->actions()) {
        if (QMenu *menu = action->menu()) {
            QObject::connect(menu, &QMenu::aboutToHide, menuBar, giveBack, Qt::QueuedConnection);
        }
    }
}
