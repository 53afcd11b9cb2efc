#pragma once

#include <QDialog>

/// The keyboard reference: its table in a scroll area no larger than the screen leaves room
/// for, so that the whole dialog and its OK button are on screen in any language.
class KeyboardReferenceDialog : public QDialog
{
public:
    /// `table` is rich text.
    KeyboardReferenceDialog(const QString &title, const QString &table, QWidget *parent);
};
