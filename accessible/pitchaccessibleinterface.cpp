#include "accessible/pitchaccessibleinterface.h"

#include "accessible/describedpitch.h"
#include "tactics/cellplace.h"
#include "tactics/pitchgeometry.h"

#include <QCoreApplication>
#include <QWidget>

using namespace tactics;

namespace {

QRect onScreen(const QWidget *widget, const QRect &rect)
{
    return { widget->mapToGlobal(rect.topLeft()), rect.size() };
}

// One ball area or one player's marker: no object of its own, so it answers for itself.
class PitchItemAccessible : public QAccessibleInterface
{
public:
    PitchItemAccessible(const PitchAccessibleInterface *parent, int index)
        : pitchParent(parent)
        , index(index)
    {
    }

    bool isValid() const override { return pitchParent->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return pitchParent->window(); }
    QAccessibleInterface *parent() const override
    {
        return const_cast<PitchAccessibleInterface *>(pitchParent);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) {
            return {};
        }
        return isArea() ? areaName(area())
                        : playerName(player(), described()->playerCode(player()));
    }

    QRect rect() const override
    {
        const auto *widget = static_cast<const QWidget *>(pitchParent->object());
        if (isArea()) {
            const Rect r = AreaRect(static_cast<AreaNumber>(area()));
            return onScreen(widget, { r.left, r.top, r.width, r.height });
        }
        return onScreen(widget, described()->playerRect(player()));
    }

    QAccessible::Role role() const override
    {
        return isArea() ? QAccessible::Cell : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (isArea()) {
            state.selectable = true;
            state.selected = area() == described()->shownArea();
            state.focusable = true;
            state.focused = area() == described()->keyboardArea();
        } else {
            const auto code = described()->playerCode(player());
            state.invisible = code && !CellOfCode(*code);
        }
        return state;
    }

private:
    bool isArea() const { return index < areaCount; }
    int area() const { return index + 1; }
    int player() const { return index - areaCount + 1; }
    const DescribedPitch *described() const { return pitchParent->pitch(); }

    const PitchAccessibleInterface *pitchParent;
    int index;
};

QAccessibleInterface *pitchFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *pitch = dynamic_cast<const DescribedPitch *>(object);
    return widget && pitch ? new PitchAccessibleInterface(widget, pitch) : nullptr;
}

} // namespace

// Columns and rows of areas are counted as the areas are numbered and as a cell's place is
// told: from the right and from the bottom goal line.
QString areaName(int area)
{
    const auto number = static_cast<AreaNumber>(area);
    return area == centreArea
        ? QCoreApplication::translate("PitchAccessibleInterface", "Ball area %1, centre").arg(area)
        : QCoreApplication::translate("PitchAccessibleInterface", "Ball area %1, column %2, row %3")
              .arg(area)
              .arg(areaColumns - areaColumn(number))
              .arg(areaRows - areaRow(number));
}

QString playerName(int player, std::optional<CellCode> code)
{
    const auto place = code ? placeOfCode(*code) : std::nullopt;
    if (!place) {
        return QCoreApplication::translate("PitchAccessibleInterface", "Player %1, no place")
            .arg(player);
    }
    return QCoreApplication::translate("PitchAccessibleInterface", "Player %1, column %2, row %3")
        .arg(player)
        .arg(place->column)
        .arg(place->row);
}

PitchAccessibleInterface::PitchAccessibleInterface(QWidget *widget, const DescribedPitch *pitch)
    : QAccessibleWidget(widget, QAccessible::Canvas)
    , described(pitch)
{
}

PitchAccessibleInterface::~PitchAccessibleInterface()
{
    for (QAccessibleInterface *item : std::as_const(children)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }
}

int PitchAccessibleInterface::areaChild(int area)
{
    return area - 1;
}

int PitchAccessibleInterface::playerChild(int player)
{
    return areaCount + player - 1;
}

QString PitchAccessibleInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const int area = described->shownArea();
        return area ? QCoreApplication::translate("PitchAccessibleInterface", "Pitch, showing %1")
                          .arg(areaName(area))
                    : QCoreApplication::translate("PitchAccessibleInterface", "Pitch");
    }
    return QAccessibleWidget::text(t);
}

int PitchAccessibleInterface::childCount() const
{
    return areaCount + playerCount;
}

QAccessibleInterface *PitchAccessibleInterface::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (children.isEmpty()) {
        for (int i = 0; i < childCount(); ++i) {
            auto *item = new PitchItemAccessible(this, i);
            QAccessible::registerAccessibleInterface(item);
            children.append(item);
        }
    }
    return children.at(index);
}

int PitchAccessibleInterface::indexOfChild(const QAccessibleInterface *item) const
{
    return children.indexOf(const_cast<QAccessibleInterface *>(item));
}

QAccessibleInterface *PitchAccessibleInterface::childAt(int x, int y) const
{
    // Markers lie over the areas: the one drawn in front, as the pointer finds it.
    const int player = described->playerAt(widget()->mapFromGlobal(QPoint(x, y)));
    if (player) {
        return child(playerChild(player));
    }
    for (int area = areaCount; area >= 1; --area) {
        if (child(areaChild(area))->rect().contains(x, y)) {
            return child(areaChild(area));
        }
    }
    return nullptr;
}

void installPitchAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(pitchFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceShownArea(QWidget *pitch)
{
    QAccessibleEvent named(pitch, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void announceKeyboardArea(QWidget *pitch, int area)
{
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(pitch)->child(
        PitchAccessibleInterface::areaChild(area));
    QAccessibleEvent focused(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

void announcePlayerMoved(QWidget *pitch, int player)
{
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(pitch)->child(
        PitchAccessibleInterface::playerChild(player));
    QAccessibleEvent moved(item, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
    QAccessibleEvent named(item, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void announceResult(QWidget *pitch, const QString &text)
{
    // The same words again are a new result, told again: some versions of Qt tell only a change.
    if (pitch->accessibleDescription() == text) {
        QAccessibleEvent changed(pitch, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    pitch->setAccessibleDescription(text);
}
