#pragma once

#include <QStringList>

/// The files opened or saved last, newest first, kept in the editor's settings, each once under
/// the path by which the system knows it.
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
