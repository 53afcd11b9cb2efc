#include "modcdl32.h"
#include <QFileDialog>
namespace Modcdl32 {
QString PromptOpenFile(QWidget *o, const QString &, const std::optional<QString> &t, const std::optional<QString> &)
{ return QFileDialog::getOpenFileName(o, t.value_or(QString())); }
QString PromptSaveFile(QWidget *o, const QString &, const std::optional<QString> &t, const std::optional<QString> &)
{ return QFileDialog::getSaveFileName(o, t.value_or(QString())); }
}
