#pragma once

#include "tactics/types.h"

#include <QString>

/// A cell's place in words, such as "column 6, row 11, centre, own half"; "no place" for a
/// code that names none. Every window and screen reader names places with these words.
QString placeWords(tactics::CellCode code);

/// Just the column and row: "column 6, row 11".
QString columnAndRow(tactics::CellCode code);
