#pragma once

// Stored forms compared byte for byte with files kept in tests/data/stored.
// Refactoring must not move a byte: a difference is a change of file
// format. When a change of form is meant, run the test once with
// TESSARY_REGENERATE_STORED=1 to rewrite the files, and say so in the commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

inline QString KeptStoredPath(const char* name)
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    return QDir(QString::fromUtf8(data ? data : "tests/data")).filePath(QStringLiteral("stored/") + name);
}

inline bool RegeneratingKeptFiles()
{
    const char* flag = std::getenv("TESSARY_REGENERATE_STORED");
    return flag && *flag && std::string(flag) != "0";
}

// Compares with the kept file, or rewrites it when regenerating.
inline void ExpectSameAsKept(const char* name, const QByteArray& written)
{
    const QString path = KeptStoredPath(name);
    if (RegeneratingKeptFiles()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(written);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << path.toStdString();
    const QByteArray kept = in.readAll();
    ASSERT_EQ(kept.size(), written.size()) << name << " changed size";
    for (qsizetype i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i], written[i]) << name << " first differs at byte " << i;
}
