#pragma once

#include <QString>
#include <QStringList>

/// Numbers of areas or players as a list within a sentence: "5, 6, 7".
template<typename Numbers>
QString numberList(const Numbers &numbers)
{
    QStringList words;
    for (const int number : numbers) {
        words.append(QString::number(number));
    }
    return words.join(QStringLiteral(", "));
}
