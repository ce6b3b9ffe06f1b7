#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed with the object.
class TempDir
{
public:
    TempDir();
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes the bytes as the whole file, making its folder; throws when it
// cannot (a test then fails with the path).
void WriteAll(const QString& path, const QByteArray& bytes);
