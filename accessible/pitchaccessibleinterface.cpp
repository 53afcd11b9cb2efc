/*
 * Gives a screen reader its view of a pitch widget. A factory turns each widget that is also a
 * DescribedPitch into a PitchAccessibleInterface, which creates one PitchItemAccessible per ball
 * area and per player the first time a child is asked for. The items keep only their index; each
 * name, rectangle and state is read anew from the DescribedPitch through their parent, so they
 * never go stale. The announce functions send Qt accessibility events and set the widget's
 * description, and some also raise the window's notice, so that a reader speaks what changed.
 */
#include "accessible/pitchaccessibleinterface.h"

#include "accessible/describedpitch.h"
#include "accessible/readernotice.h"
#include "tactics/cellplace.h"
#include "tactics/pitchgeometry.h"
#include "tactics/tactic.h"
#include "words/formationwords.h"

#include <QCoreApplication>
#include <QWidget>

using namespace tactics;

namespace {

// Qt wants item rectangles in screen coordinates: only the top-left corner is mapped and the size
// is kept as it is.
QRect onScreen(const QWidget *widget, const QRect &rect)
{
    return { widget->mapToGlobal(rect.topLeft()), rect.size() };
}

// The table's rows and columns count as the areas are numbered: from the bottom-right corner.
int rowOfArea(int area)
{
    // The last area row, areaRows - 1, becomes table row 0, and area row 0 becomes table row
    // areaRows - 1; columns flip the same way.
    return areaRows - 1 - areaRow(static_cast<AreaNumber>(area));
}

int columnOfArea(int area)
{
    return areaColumns - 1 - areaColumn(static_cast<AreaNumber>(area));
}

// One ball area or one player's marker: no object of its own, so it answers for itself. An
// area is a cell of the pitch's table that can be pressed.
class PitchItemAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface
{
public:
    // Indexes below areaCount are areas and the rest are players. The parent owns the item and
    // deletes it in its own destructor.
    PitchItemAccessible(const PitchAccessibleInterface *parent, int index)
        : pitchParent(parent)
        , index(index)
    {
    }

    // An item has no widget of its own, so it is valid, and has a window, only as long as its
    // pitch does.
    bool isValid() const override { return pitchParent->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return pitchParent->window(); }
    QAccessibleInterface *parent() const override
    {
        // parent() must return a non-const pointer, while the item only keeps a const one.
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
        // Only the name is given: a reader gets no description or value for a single item.
        if (t != QAccessible::Name) {
            return {};
        }
        // A player's name takes its code, which is empty while no formation is shown.
        return isArea() ? described()->areaHeading(area())
                        : playerName(player(), described()->playerCode(player()));
    }

    QRect rect() const override
    {
        const auto *widget = static_cast<const QWidget *>(pitchParent->object());
        // Areas sit at fixed places on the pitch, but a marker is wherever the widget reports it.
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

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only areas expose the table-cell and action interfaces, so a reader treats a marker as a
        // plain graphic.
        if (isArea() && type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface *>(this);
        }
        if (isArea() && type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface *>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return area() == described()->shownArea(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return columnOfArea(area()); }
    int rowIndex() const override { return rowOfArea(area()); }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // chooseArea is not const, so the widget is cast afresh rather than through the const
        // pointer. For a widget that is not a DescribedPitch, this does nothing.
        auto *pitch = dynamic_cast<DescribedPitch *>(pitchParent->object());
        if (name == pressAction() && pitch) {
            pitch->chooseArea(area());
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (isArea()) {
            state.selectable = true;
            // At most one area is selected, the shown one, and at most one is focused, the
            // keyboard's. With no area shown or keyed (0), none is.
            state.selected = area() == described()->shownArea();
            state.focusable = true;
            state.focused = area() == described()->keyboardArea();
        } else {
            const auto code = described()->playerCode(player());
            // A marker is invisible only while a formation is shown and its code maps to no cell.
            // With no formation the code is empty and the marker counts as visible.
            state.invisible = code && !CellOfCode(*code);
        }
        return state;
    }

private:
    // For example, if areaCount is 35, index 34 is area 35, and index 35 is player 1 (player()
    // gives 35 - 35 + 1).
    bool isArea() const { return index < areaCount; }
    int area() const { return index + 1; }
    int player() const { return index - areaCount + 1; }
    const DescribedPitch *described() const { return pitchParent->pitch(); }

    const PitchAccessibleInterface *pitchParent;
    int index;
};

// The widget check makes QAccessibleWidget possible and the DescribedPitch check supplies the
// data. Returning nullptr leaves the object to Qt's other factories.
QAccessibleInterface *pitchFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *pitch = dynamic_cast<const DescribedPitch *>(object);
    return widget && pitch ? new PitchAccessibleInterface(widget, pitch) : nullptr;
}

} // namespace

// The words of the editor's panel, so that a reader hears what the panel shows.
QString areaName(int area)
{
    return areaWords(area);
}

QString playerName(int player, std::optional<CellCode> code)
{
    // With no formation shown, the player is worded as having no place.
    return playerWords(player, code.value_or(noPlace));
}

QString formationText(const DescribedPitch &pitch)
{
    const int area = pitch.shownArea();
    if (!area) {
        return QCoreApplication::translate("PitchAccessibleInterface", "Pitch");
    }
    AreaCodes codes;
    for (int player = 1; player <= playerCount; ++player) {
        // Every player is filled in, those without a code as noPlace, so the words cover all
        // playerCount players.
        codes.at(player - 1) = pitch.playerCode(player).value_or(noPlace);
    }
    return formationWords(pitch.areaHeading(area), codes);
}

PitchAccessibleInterface::PitchAccessibleInterface(QWidget *widget, const DescribedPitch *pitch)
    : QAccessibleWidget(widget, QAccessible::Canvas)
    , described(pitch)
{
}

// The items were registered with Qt, so they are removed through their ids, which also drops Qt's
// record of them.
PitchAccessibleInterface::~PitchAccessibleInterface()
{
    for (QAccessibleInterface *item : std::as_const(children)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }
}

int PitchAccessibleInterface::areaChild(int area)
{
    // These numbers match the indexes that child() gives each PitchItemAccessible.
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
                          .arg(described->areaHeading(area))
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
    // An index out of range returns nullptr before any item is built.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Every item is built and registered at once, on the first request, so each gets an id and
    // keeps its index. children is mutable because child() is const.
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
    // This gives -1 for a foreign item, and for every item while none has been built yet.
    return children.indexOf(const_cast<QAccessibleInterface *>(item));
}

QAccessibleInterface *PitchAccessibleInterface::childAt(int x, int y) const
{
    // Markers lie over the areas: the one drawn in front, as the pointer finds it.
    const int player = described->playerAt(widget()->mapFromGlobal(QPoint(x, y)));
    // Markers are tested first, because they are drawn over the areas.
    if (player) {
        return child(playerChild(player));
    }
    // The area scan works in screen coordinates through rect(). A point outside every area yields
    // nullptr.
    for (int area = areaCount; area >= 1; --area) {
        if (child(areaChild(area))->rect().contains(x, y)) {
            return child(areaChild(area));
        }
    }
    return nullptr;
}

void *PitchAccessibleInterface::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int PitchAccessibleInterface::columnCount() const
{
    return areaColumns;
}

int PitchAccessibleInterface::rowCount() const
{
    return areaRows;
}

QAccessibleInterface *PitchAccessibleInterface::cellAt(int row, int column) const
{
    if (row < 0 || row >= areaRows || column < 0 || column >= areaColumns) {
        return nullptr;
    }
    // This undoes rowOfArea and columnOfArea: table row 0, column 0 is areaAt(areaRows - 1,
    // areaColumns - 1).
    return child(areaChild(areaAt(areaRows - 1 - row, areaColumns - 1 - column)));
}

int PitchAccessibleInterface::selectedCellCount() const
{
    // Only the shown area counts as selected, so the count is 0 or 1.
    return described->shownArea() ? 1 : 0;
}

QList<QAccessibleInterface *> PitchAccessibleInterface::selectedCells() const
{
    const int area = described->shownArea();
    return area ? QList { child(areaChild(area)) } : QList<QAccessibleInterface *> {};
}

namespace {

/// Makes `text` the pitch's description, which a reader reads with the pitch.
void describe(QWidget *pitch, const QString &text)
{
    // The same words again are a new result, told again: some versions of Qt tell only a change.
    if (pitch->accessibleDescription() == text) {
        // Only the event is sent here, since setting an equal description may send nothing.
        QAccessibleEvent changed(pitch, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    pitch->setAccessibleDescription(text);
}

} // namespace

void installPitchAccessibility()
{
    // The static guard installs the factory once per process, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(pitchFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceShownArea(QWidget *pitch)
{
    // A reader that hears a name change reads text() again, and that now names the shown area.
    QAccessibleEvent named(pitch, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

// A reader speaks the cell the focus moves to; the pitch's description says the same for a
// reader that reads descriptions. A reader passes over focus in a window that is not active,
// as a window manager at times leaves it after a dialog: the notice tells the area then.
void announceKeyboardArea(QWidget *pitch, int area)
{
    // This expects Qt to give the pitch an interface with children. child() builds the items if
    // they do not exist yet.
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(pitch)->child(
        PitchAccessibleInterface::areaChild(area));
    QAccessibleEvent focused(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
    const auto *described = dynamic_cast<const DescribedPitch *>(pitch);
    // A widget that is not a DescribedPitch falls back to the area's plain name.
    const QString name = described ? described->areaHeading(area) : areaName(area);
    describe(pitch, name);
    // The notice is raised only when the focus event may be passed over.
    if (!pitch->isActiveWindow()) {
        noticeToReader(pitch, name);
    }
}

void announceFormation(QWidget *pitch)
{
    if (const auto *described = dynamic_cast<const DescribedPitch *>(pitch)) {
        announceResult(pitch, formationText(*described));
    }
}

void announcePlayer(QWidget *pitch, int player)
{
    if (const auto *described = dynamic_cast<const DescribedPitch *>(pitch)) {
        announceResult(pitch, playerName(player, described->playerCode(player)));
    }
}

void announcePlayerMoved(QWidget *pitch, int player)
{
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(pitch)->child(
        PitchAccessibleInterface::playerChild(player));
    // The location event comes first, then the name event, because a move changes both the
    // rectangle and the place named.
    QAccessibleEvent moved(item, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
    QAccessibleEvent named(item, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void announceResult(QWidget *pitch, const QString &text)
{
    // The description stays for a reader to read with the pitch, while the notice is spoken at
    // once.
    describe(pitch, text);
    noticeToReader(pitch, text);
}
