#pragma once

// Crafted inputs that the reader tests refuse are also the fuzz targets'
// regression files. Run a test with TESSARY_FUZZ_REGRESSIONS naming the
// tree's fuzz/regressions folder and each such input is written there as
// <target>/<name>; without it nothing is written. A target whose first
// input byte picks the reader (see fuzz/FuzzSupport.h) gets the selector
// byte in front of the bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline void SaveRegression(const char* target, const char* name, const QByteArray& bytes, int selector = -1)
{
    const QString root = qEnvironmentVariable("TESSARY_FUZZ_REGRESSIONS");
    if (root.isEmpty())
        return;
    QDir folder(root);
    if (!folder.mkpath(QString::fromUtf8(target)))
        return;
    QFile file(folder.filePath(QString::fromUtf8(target) + u'/' + QString::fromUtf8(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    if (selector >= 0)
        file.putChar(static_cast<char>(selector));
    file.write(bytes);
}
