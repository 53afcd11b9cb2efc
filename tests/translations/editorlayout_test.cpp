#include "tacedit/editorwindow.h"
#include "tacedit/editpitch.h"
#include "tacedit/playerpanel.h"
#include "tacedit/tacticdocument.h"
#include "tactics/tactic.h"
#include "tests/tacedit/editorfixtures.h"
#include "translations/apptranslations.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace tactics;

/// The editor in each language, left to right and right to left: nothing in the panel narrower
/// than its text, and the pitch drawn the same way round whatever the direction.
class EditorLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void panelFitsItsTexts_data();
    void panelFitsItsTexts();
    void resultFitsBesideThePointer_data();
    void resultFitsBesideThePointer();
    void cleanup();

private:
    std::unique_ptr<QTranslator> translator;
};

namespace {

QString fitMessage(const QString &what, const QString &text, int needed, int has)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(what, text).arg(needed).arg(has);
}

// Each label wide enough for its line, or tall enough for its wrapped lines.
void checkLabels(const PlayerPanel &panel)
{
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(),
                     qPrintable(fitMessage(QStringLiteral("label"), label->text(), needed,
                                           label->height())));
        } else {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= room.width(),
                     qPrintable(
                         fitMessage(QStringLiteral("label"), label->text(), needed, room.width())));
        }
    }
}

// Every header section wide enough for its title, every cell tall enough for its text wrapped
// at the column's width.
void checkTable(const QTableWidget &table)
{
    const QHeaderView *header = table.horizontalHeader();
    const int margin
        = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    for (int column = 0; column < table.columnCount(); ++column) {
        const int width = table.columnWidth(column);
        const QString title = table.horizontalHeaderItem(column)->text();
        QVERIFY2(header->sectionSizeHint(column) <= width,
                 qPrintable(fitMessage(QStringLiteral("header"), title,
                                       header->sectionSizeHint(column), width)));
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString text = table.item(row, column)->text();
            const int needed
                = table.fontMetrics()
                      .boundingRect(QRect(0, 0, width - 2 * margin, 10000), Qt::TextWordWrap, text)
                      .height();
            QVERIFY2(
                needed <= table.rowHeight(row),
                qPrintable(fitMessage(QStringLiteral("cell"), text, needed, table.rowHeight(row))));
            const QRect cell = table.visualRect(table.model()->index(row, column));
            QVERIFY2(table.viewport()->rect().contains(cell), qPrintable(text));
        }
    }
}

} // namespace

void EditorLayoutTest::panelFitsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const char *language : { "en", "de", "fr", "es", "it" }) {
        QTest::addRow("%s left to right", language)
            << QString::fromLatin1(language) << Qt::LeftToRight;
        QTest::addRow("%s right to left", language)
            << QString::fromLatin1(language) << Qt::RightToLeft;
    }
}

void EditorLayoutTest::panelFitsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    if (language != QStringLiteral("en")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral("tacview_") + language, translationsFolder()));
        QCoreApplication::installTranslator(translator.get());
    }
    QApplication::setLayoutDirection(direction);

    EditorWindow window;
    QVERIFY(window.openFile(QStringLiteral(TACEDIT_EXAMPLES "/433.tac")));
    QVERIFY(showActive(window));
    PlayerPanel &panel = *window.panel();
    const auto *table = panel.findChild<QTableWidget *>();
    QVERIFY(table);

    // The panel whole inside the window, beside the pitch on the side the direction puts it.
    const QRect panelRect(panel.mapTo(&window, QPoint(0, 0)), panel.size());
    QVERIFY(window.rect().contains(panelRect));
    const int pitchX = window.pitch()->mapTo(&window, QPoint(0, 0)).x();
    QCOMPARE(panelRect.x() > pitchX, direction == Qt::LeftToRight);

    QCoreApplication::sendPostedEvents();
    checkLabels(panel);
    checkTable(*table);
    // The longest heading: the centre marked as a key formation.
    panel.showArea(window.document()->tactic(), 18, true);
    QCoreApplication::sendPostedEvents();
    checkLabels(panel);

    // Every code a player can have, ten at a time, in the Place column.
    const std::vector<std::uint8_t> zeros(Tactic::fullSize);
    Tactic tactic(zeros);
    for (int first = 0; first < 256; first += playerCount) {
        for (int player = 1; player <= playerCount; ++player) {
            tactic.setCode(player, 1, static_cast<CellCode>((first + player - 1) % 256));
        }
        panel.showArea(tactic, 1);
        QCoreApplication::sendPostedEvents(); // the layout follows the rows' new heights
        checkTable(*table);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    // The pitch is a picture of the ground, not text: it is never mirrored.
    const QImage drawn = window.pitch()->grab().toImage();
    window.pitch()->setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(drawn, window.pitch()->grab().toImage());
}

void EditorLayoutTest::resultFitsBesideThePointer_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "es", "it" }) {
        QTest::addRow("%s", language) << QString::fromLatin1(language);
    }
}

// A command's result is shown whole, however long, beside the pointer's text: never cut off.
void EditorLayoutTest::resultFitsBesideThePointer()
{
    QFETCH(QString, language);
    if (language != QStringLiteral("en")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral("tacview_") + language, translationsFolder()));
        QCoreApplication::installTranslator(translator.get());
    }
    EditorWindow window;
    QVERIFY(showActive(window));
    // Over player 10's marker, the longest kind of pointer text.
    QTest::mouseMove(window.pitch(), QPoint(1, 1));
    QTest::mouseMove(window.pitch(), window.pitch()->markerOrigin(10) + QPoint(8, 8));
    QVERIFY(!window.pointerText().isEmpty());
    // The sample is symmetric: mirroring it changes nothing, and says so at length.
    QAction *mirror = window.findChild<QAction *>(QStringLiteral("mirrorFormation"));
    QVERIFY(mirror);
    mirror->trigger();
    const QString expected
        = QCoreApplication::translate("FormationCommands",
                                      "Nothing to do: %1 would leave the tactic as it is.")
              .arg(QCoreApplication::translate("FormationCommands",
                                               "Mirror Formation of Ball Area %1")
                       .arg(centreArea));
    QCOMPARE(window.resultText(), expected);
    QCoreApplication::sendPostedEvents();

    const auto *result = window.findChild<QLabel *>(QStringLiteral("result"));
    const auto *pointer = window.findChild<QLabel *>(QStringLiteral("pointer"));
    QVERIFY(result && pointer && result->isVisible());
    const int needed = result->wordWrap() ? result->heightForWidth(result->width())
                                          : result->sizeHint().height();
    QVERIFY2(needed <= result->height(),
             qPrintable(fitMessage(QStringLiteral("result"), expected, needed, result->height())));
    QVERIFY2(result->wordWrap()
                 || result->fontMetrics().horizontalAdvance(expected)
                     <= result->contentsRect().width(),
             qPrintable(expected));
    // Whole in the window, clear of the pointer's text and of the pitch.
    const QRect resultRect(result->mapTo(&window, QPoint(0, 0)), result->size());
    const QRect pointerRect(pointer->mapTo(&window, QPoint(0, 0)), pointer->size());
    const QRect pitchRect(window.pitch()->mapTo(&window, QPoint(0, 0)), window.pitch()->size());
    QVERIFY(window.rect().contains(resultRect));
    QVERIFY(!resultRect.intersects(pointerRect));
    QVERIFY(!resultRect.intersects(pitchRect));
    QVERIFY(window.rect().contains(pitchRect));
}

void EditorLayoutTest::cleanup()
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(EditorLayoutTest)
#include "editorlayout_test.moc"
