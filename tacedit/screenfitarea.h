#pragma once

#include <QScrollArea>

/// Holds the window's contents whole and asks for all the room they take, unless told what
/// room a screen leaves them: then it asks for no more and scrolls what does not fit.
class ScreenFitArea : public QScrollArea
{
public:
    explicit ScreenFitArea(QWidget *contents, QWidget *parent = nullptr);

    /// Sizes the window to what it needs, but no larger than the screen it is on leaves room
    /// for, its frame and title bar included: this area gives up the height or width missing.
    void fitWindowToScreen();
    /// Scrolls, if need be, until `rect` of `child` is in view.
    void showRect(const QWidget *child, const QRect &rect);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setRoom(QSize room);

    QSize room { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
};
