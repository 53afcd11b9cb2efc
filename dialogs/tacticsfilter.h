#pragma once

#include <QString>

/// The one file type that the open and save prompts offer, as their filterList takes it.
QString tacticsFilterList();

/// The editor's: tactics files first, then all files.
QString editorFilterList();
