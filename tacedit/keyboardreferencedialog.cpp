#include "tacedit/keyboardreferencedialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Room for a title bar and borders, which a dialog not shown yet has no size for.
constexpr QSize frameAllowance(16, 48);

/// The room a screen leaves a dialog's contents, less what `around` takes.
QSize screenRoom(const QWidget *parent, QSize around)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    }
    return screen->availableGeometry().size() - frameAllowance - around;
}

} // namespace

KeyboardReferenceDialog::KeyboardReferenceDialog(const QString &title, const QString &table,
                                                 QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *text = new QLabel(table);
    text->setObjectName(QStringLiteral("reference"));
    text->setTextFormat(Qt::RichText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);

    // The whole table when the screen has room for it; else as much as fits, and a scroll bar.
    const QMargins margins = layout->contentsMargins();
    const QSize around(margins.left() + margins.right(),
                       margins.top() + margins.bottom() + layout->spacing()
                           + buttons->sizeHint().height());
    const QSize room = screenRoom(parent, around);
    QSize wanted = text->sizeHint();
    if (wanted.height() > room.height()) {
        wanted.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
    }
    scroll->setMinimumSize(wanted.boundedTo(room));
}
