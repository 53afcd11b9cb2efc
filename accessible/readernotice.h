#pragma once

class QString;
class QWidget;

/// Has a screen reader speak `text` at once, whatever has the focus: the window of `widget`
/// shows its notice anew with it. A reader such as Orca speaks a notification as it shows;
/// Qt before 6.8 has no announcement, and sends a changed description without its words.
void noticeToReader(QWidget *widget, const QString &text);
