#include "tacedit/editorprompts.h"

#include "dialogs/filedialog.h"
#include "dialogs/focusreturn.h"

#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The box's button for a choice: Qt's own standard button where there is one, translated by
// Qt and placed as the desktop places it.
QAbstractButton *addChoice(QMessageBox &box, const QString &choice)
{
    if (choice == Choice::save) {
        return box.addButton(QMessageBox::Save);
    }
    if (choice == Choice::discard) {
        return box.addButton(QMessageBox::Discard);
    }
    if (choice == Choice::cancel) {
        return box.addButton(QMessageBox::Cancel);
    }
    if (choice == Choice::open) {
        return box.addButton(QMessageBox::Open);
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
