#pragma once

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
