#pragma once

#include <QProxyStyle>

/// The application's style, but for the menu bar's extension button, whose icon is read from
/// its files only when it is first drawn. A menu bar asks for that icon as it is made, and
/// reading it loads Qt's image-format plugins, while the button shows only when the menus do
/// not fit the bar.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// Wraps a new instance of the style named `key`, as QStyleFactory knows it.
    explicit DeferredIconStyle(const QString &key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
