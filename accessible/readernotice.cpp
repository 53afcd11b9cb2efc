#include "accessible/readernotice.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

const QString noticeName = QStringLiteral("readerNotice");

QAccessibleInterface *noticeFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->objectName() == noticeName
        ? new QAccessibleWidget(widget, QAccessible::Notification)
        : nullptr;
}

/// The window's notice: a pixel that draws nothing and takes neither the pointer nor the keys.
QWidget *notice(QWidget *window)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (auto *found = window->findChild<QWidget *>(noticeName, Qt::FindDirectChildrenOnly)) {
        return found;
    }
    auto *created = new QWidget(window);
    created->setObjectName(noticeName);
    created->setAttribute(Qt::WA_TransparentForMouseEvents);
    created->setFocusPolicy(Qt::NoFocus);
    created->setGeometry(0, 0, 1, 1);
    return created;
}

} // namespace

void noticeToReader(QWidget *widget, const QString &text)
{
    QWidget *window = widget->window();
    if (!window->isVisible()) {
        return;
    }
    QWidget *shown = notice(window);
    shown->setAccessibleName(text);
    // Shown again, so that the same words twice are told twice.
    shown->hide();
    shown->show();
}
