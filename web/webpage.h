#pragma once

#include "tactics/tactic.h"

#include <QByteArray>
#include <QString>

/// The tactic as one HTML page that any browser shows with nothing fetched: the pitch as the
/// editor shows it, a click or the keys showing an area's formation, Play along a column or a
/// picked path, and without a script the centre formation and a table of every area's places.
/// `path` is the tactic's file as argumentText gives it; its name heads the page.
/// `secondsPerArea` is the play's speed.
QByteArray webPage(const tactics::Tactic &tactic, const QString &path, double secondsPerArea);

/// A file's name as the page shows it, as plain text: as it is, or with C escapes where it
/// holds bytes that are not UTF-8 or characters that would break the line.
QString pageFileName(const QString &path);
