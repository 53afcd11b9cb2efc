#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playcommands.h"
#include "tactics/pitchgeometry.h"
#include "tests/tacedit/editorfixtures.h"
#include "translations/apptranslations.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

/// The editor on a small screen (as each run sets it), in each language: its window as the
/// program first shows it, status bar included, and its keyboard reference, OK button
/// included, lie inside what the screen leaves free.
class EditorScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void keyboardReferenceFitsTheScreen_data();
    void keyboardReferenceFitsTheScreen();
    void cleanup();

private:
    void useLanguage(const QString &language);

    std::unique_ptr<QTranslator> translator;
};

namespace {

QRect globalRect(const QWidget *widget)
{
    return { widget->mapToGlobal(QPoint(0, 0)), widget->size() };
}

QString where(const QRect &rect, const QRect &screen)
{
    return QStringLiteral("%1,%2 %3x%4 on a screen leaving %5x%6")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(screen.width())
        .arg(screen.height());
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "es", "it" }) {
        QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
}

} // namespace

void EditorScreensTest::useLanguage(const QString &language)
{
    if (language != QStringLiteral("en")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral("tacview_") + language, translationsFolder()));
        QCoreApplication::installTranslator(translator.get());
    }
}

void EditorScreensTest::windowFitsTheScreen_data()
{
    addLanguages();
}

void EditorScreensTest::windowFitsTheScreen()
{
    QFETCH(QString, language);
    useLanguage(language);
    EditorWindow window;
    window.fitToScreen();
    QVERIFY(showActive(window));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(window.frameGeometry().width() <= screen.width()
                 && window.frameGeometry().height() <= screen.height(),
             qPrintable(where(window.frameGeometry(), screen)));
    const QRect status = globalRect(window.statusBar());
    QVERIFY2(screen.contains(status), qPrintable(where(status, screen)));
    // The room is used: the pitch shows as tall as the screen lets it.
    const QRect pitch = window.pitch()->visibleRegion().boundingRect();
    QVERIFY2(pitch.height() >= std::min(window.pitch()->height(), screen.height() - 200),
             qPrintable(where(pitch, screen)));

    // The keyboard stays with the pitch: what scrolls it takes none of its keys.
    QTest::keyClick(window.pitch(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.pitch());

    // The area selected is scrolled into view, at either end of the pitch.
    for (const auto &[key, area] : { std::pair(Qt::Key_Down, 3), std::pair(Qt::Key_Up, 33) }) {
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(window.pitch(), key);
        }
        QCOMPARE(window.selectedArea(), area);
        QCoreApplication::sendPostedEvents();
        const tactics::Rect rect = tactics::AreaRect(tactics::AreaNumber(area));
        const QRect selected(rect.left, rect.top, rect.width, rect.height);
        QVERIFY2(window.pitch()->visibleRegion().boundingRect().contains(selected),
                 qPrintable(where(selected, screen)));
    }
}

void EditorScreensTest::keyboardReferenceFitsTheScreen_data()
{
    addLanguages();
}

void EditorScreensTest::keyboardReferenceFitsTheScreen()
{
    QFETCH(QString, language);
    useLanguage(language);
    EditorWindow window;
    window.fitToScreen();
    QVERIFY(showActive(window));
    const QRect screen = window.screen()->availableGeometry();
    QRect shown, ok;
    QString title, reference;
    bool wholeText = false;
    bool closedByReturn = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        title = dialog->windowTitle();
        shown = dialog->frameGeometry();
        QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        ok = globalRect(button);
        // Every line can be brought into view: the text is not cut short.
        const auto *text = dialog->findChild<QLabel *>(QStringLiteral("reference"));
        wholeText = text && text->height() >= text->sizeHint().height()
            && text->width() >= text->sizeHint().width();
        reference = text ? text->text() : QString();
        // Return, wherever the dialog puts the keyboard, closes it.
        if (QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); })) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        closedByReturn = !dialog->isVisible();
        if (!closedByReturn) {
            button->click();
        }
    });
    action(window, QStringLiteral("keyboardReference"))->trigger();
    QCOMPARE(title,
             QCoreApplication::translate("EditorWindow", "Keyboard Reference \u2014 tacedit"));
    QVERIFY2(shown.width() <= screen.width() && shown.height() <= screen.height(),
             qPrintable(where(shown, screen)));
    QVERIFY2(screen.contains(ok), qPrintable(where(ok, screen)));
    QVERIFY(wholeText);
    QVERIFY(closedByReturn);
    // The keys of picking a path are listed with the others.
    for (const QString &line : PlayCommands::keyboardLines().split(u'\n')) {
        QVERIFY2(reference.contains(line.section(u'\t', 1).toHtmlEscaped()), qPrintable(line));
    }
}

void EditorScreensTest::cleanup()
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

QTEST_MAIN(EditorScreensTest)
#include "editorscreens_test.moc"
