#pragma once

#include "viewer/form1.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Stands in for the open dialog: hands back the queued answers and records each call.
struct FakePrompt
{
    struct Call
    {
        QWidget *owner;
        QString filterList;
        std::optional<QString> title;
        std::optional<QString> defaultExt;
    };

    explicit FakePrompt(QStringList queued = {})
        : answers(std::move(queued))
    {
    }

    OpenFilePrompt prompt();

    QStringList answers;
    QList<Call> calls;
};
