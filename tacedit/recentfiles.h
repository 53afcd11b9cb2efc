#pragma once

#include <QStringList>

/// The files opened or saved last, newest first, kept in the editor's settings.
class RecentFiles
{
public:
    static constexpr int most = 8;

    QStringList paths() const;
    void add(const QString &path);
    void remove(const QString &path);

private:
    void store(const QStringList &paths);
};
