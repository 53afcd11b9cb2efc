#include "tacedit/editorprompts.h"

#include "dialogs/modcdl32.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString askWithMessageBox(QWidget *owner, const QString &text, const QStringList &choices)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("tacedit"), text, QMessageBox::NoButton,
                    owner);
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
    QMessageBox::warning(owner, QStringLiteral("tacedit"), text);
}

} // namespace

EditorPrompts EditorPrompts::standard()
{
    return { Modcdl32::PromptOpenFile, Modcdl32::PromptSaveFile, askWithMessageBox,
             tellWithMessageBox };
}

EditorPrompts EditorPrompts::completed() const
{
    const EditorPrompts real = standard();
    return { openFile ? openFile : real.openFile, saveFile ? saveFile : real.saveFile,
             ask ? ask : real.ask, tell ? tell : real.tell };
}
