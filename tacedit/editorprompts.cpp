#include "tacedit/editorprompts.h"

#include "dialogs/filedialog.h"
#include "dialogs/focusreturn.h"

#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The button of a standard choice: Qt's own, placed as the desktop places it, in our words, as
// Qt's carry no access key.
QAbstractButton *addStandard(QMessageBox &box, QMessageBox::StandardButton which,
                             const QString &label)
{
    QAbstractButton *button = box.addButton(which);
    button->setText(label);
    return button;
}

// The box's button for a choice, each with an access key of its own within any question.
QAbstractButton *addChoice(QMessageBox &box, const QString &choice)
{
    if (choice == Choice::save) {
        return addStandard(box, QMessageBox::Save, QObject::tr("&Save"));
    }
    if (choice == Choice::discard) {
        return addStandard(box, QMessageBox::Discard, QObject::tr("&Discard"));
    }
    if (choice == Choice::cancel) {
        return addStandard(box, QMessageBox::Cancel, QObject::tr("&Cancel"));
    }
    if (choice == Choice::open) {
        return addStandard(box, QMessageBox::Open, QObject::tr("&Open"));
    }
    const QString label = choice == Choice::replace ? QObject::tr("&Replace")
        : choice == Choice::overwrite               ? QObject::tr("&Overwrite")
        : choice == Choice::keepLeft                ? QObject::tr("Keep the &Left Half")
                                                    : QObject::tr("Keep the &Right Half");
    return box.addButton(label, QMessageBox::AcceptRole);
}

QString askWithMessageBox(QWidget *owner, const QString &text, const QStringList &choices)
{
    const FocusReturn focusReturn(owner);
    QMessageBox box(QMessageBox::Question, QStringLiteral("tacedit"), text, QMessageBox::NoButton,
                    owner);
    // The text holds file names: markup in a name is shown, never rendered or loaded.
    box.setTextFormat(Qt::PlainText);
    // The answer is the button clicked, never its text, which the user's language decides.
    QHash<const QAbstractButton *, QString> answers;
    for (const QString &choice : choices) {
        QAbstractButton *button = addChoice(box, choice);
        answers.insert(button, choice);
        if (choice == choices.first()) {
            box.setDefaultButton(qobject_cast<QPushButton *>(button));
        }
        if (choice == Choice::cancel) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    return clicked && clicked != box.escapeButton() ? answers.value(clicked) : QString();
}

void tellWithMessageBox(QWidget *owner, const QString &text)
{
    const FocusReturn focusReturn(owner);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("tacedit"), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

EditorPrompts EditorPrompts::standard()
{
    // The editor's own prompts: any path the system takes.
    const auto fileDialog = [](QFileDialog::AcceptMode mode) {
        return
            [mode](QWidget *owner, const QString &filterList, const std::optional<QString> &title,
                   const std::optional<QString> &ext, const QString &start) {
                return promptFile(owner, mode, filterList, title, ext, start);
            };
    };
    return { fileDialog(QFileDialog::AcceptOpen), fileDialog(QFileDialog::AcceptSave),
             askWithMessageBox, tellWithMessageBox };
}

EditorPrompts EditorPrompts::completed() const
{
    const EditorPrompts real = standard();
    return { openFile ? openFile : real.openFile, saveFile ? saveFile : real.saveFile,
             ask ? ask : real.ask, tell ? tell : real.tell };
}
