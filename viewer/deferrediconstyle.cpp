/*
 * A proxy style that returns, for the menu bar's extension-button icon alone, a QIcon whose engine
 * asks the base style for the real icon only when it is first painted, sized or measured. Every
 * other request goes straight to QProxyStyle. After that first ask the engine keeps the result and
 * serves each later call from it, even when the result is an empty icon.
 */
#include "viewer/deferrediconstyle.h"

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

namespace {

// Stands for a standard icon of a style, asked of the style the first time it is needed.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : style(style)
        , which(which)
        , widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // The copy carries asked and real along with it, so a clone made after the first ask does not
    // ask the style again.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!asked) {
            // asked is set before the call, so a style that gives back a null icon is asked only
            // once.
            asked = true;
            // The QPointer is null once the style is destroyed; the icon then stays empty.
            if (style) {
                real = style->standardIcon(which, nullptr, widget);
            }
        }
        return real;
    }

    // QPointer fields become null if the style or widget is destroyed before the first paint,
    // rather than dangling.
    QPointer<const QStyle> style;
    QStyle::StandardPixmap which;
    QPointer<const QWidget> widget;
    bool asked = false;
    QIcon real;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(const QString &key)
    : QProxyStyle(key)
{
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    // Only what the menu bar asks for as it is made, and nothing that depends on an option.
    if (standardIcon != SP_ToolBarHorizontalExtensionButton || option) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The engine is given baseStyle() rather than this proxy; asking the proxy would only hand
    // back another deferred icon.
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, widget));
}
