// A data folder of a test's own, where the records store of a started game
// looks, and the records file in it.
#pragma once

#include "ui/RecordsStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace talvo {

class RecordsFolder {
public:
    RecordsFolder()
        : m_saved(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }
    ~RecordsFolder() { qputenv("XDG_DATA_HOME", m_saved); }

    // The file a game started now reads and writes.
    QString File() const { return RecordsStore::DefaultPath(); }
    QString Folder() const { return m_data.path() + QStringLiteral("/talvo"); }

    void Write(const QByteArray &bytes) const
    {
        QDir().mkpath(Folder());
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Contents() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_data;
    QByteArray m_saved;
};

} // namespace talvo
