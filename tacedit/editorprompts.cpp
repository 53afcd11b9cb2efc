#include "tacedit/editorprompts.h"

#include "dialogs/filedialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString askWithMessageBox(QWidget *owner, const QString &text, const QStringList &choices)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("tacedit"), text, QMessageBox::NoButton,
                    owner);
    // The text holds file names: markup in a name is shown, never rendered or loaded.
    box.setTextFormat(Qt::PlainText);
    for (const QString &choice : choices) {
        const QMessageBox::ButtonRole role = choice == Choice::cancel ? QMessageBox::RejectRole
            : choice == Choice::discard                               ? QMessageBox::DestructiveRole
                                                                      : QMessageBox::AcceptRole;
        QPushButton *button = box.addButton(choice, role);
        if (choice == choices.first()) {
            box.setDefaultButton(button);
        }
        if (role == QMessageBox::RejectRole) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    return clicked && clicked != box.escapeButton() ? clicked->text().remove(u'&') : QString();
}

void tellWithMessageBox(QWidget *owner, const QString &text)
{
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
