/*
 * Each call of the returned prompt is logged in `calls` and answered with the first queued answer,
 * or an empty string once none is left.
 */
#include "tests/support/fakeprompt.h"

OpenFilePrompt FakePrompt::prompt()
{
    return [this](QWidget *owner, const QString &filterList, const std::optional<QString> &title,
                  const std::optional<QString> &defaultExt) {
        calls.append({ owner, filterList, title, defaultExt });
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
}
