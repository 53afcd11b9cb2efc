/*
 * A filter on the whole application fails the running test whenever a modal dialog is shown while
 * no ExpectedDialogs scope is open; the scopes only move a shared counter up and down. The filter
 * is installed at application start-up, and only when the application is a QApplication.
 */
#include "tests/support/modalguard.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

namespace {

// How many ExpectedDialogs live at once; nested scopes add up, so the guard stays off until the
// outermost one ends.
int expectedScopes = 0;

QString describe(const QDialog *dialog)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(dialog)) {
        return QStringLiteral("%1 %2").arg(box->text(), box->informativeText()).trimmed();
    }
    return QStringLiteral("%1 \"%2\"")
        .arg(dialog->metaObject()->className(), dialog->windowTitle());
}

class ModalGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && expectedScopes == 0) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal()) {
                fail(dialog);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fail(QDialog *dialog)
    {
        const QString message = QStringLiteral("An unexpected dialog came up: ") + describe(dialog);
        // Outside a test function there is no test to fail, so the message only goes to the log.
        if (QTest::currentTestFunction()) {
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        } else {
            qCritical("%s", qPrintable(message));
        }
        // The dialog's own event loop starts after it is shown: close it from there.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
};

void installModalGuard()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qApp->installEventFilter(new ModalGuard(qApp));
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installModalGuard)

ExpectedDialogs::ExpectedDialogs()
{
    ++expectedScopes;
}

ExpectedDialogs::~ExpectedDialogs()
{
    --expectedScopes;
}
