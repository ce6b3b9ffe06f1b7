#pragma once

#include <cstdlib>

#include <QFile>
#include <QStringList>

// The lines of tests/data/attack-strings.txt: texts that try to break out of
// the place a page writes them into. Empty when the file is missing.
inline QStringList AttackStrings()
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    QFile file(QString::fromLocal8Bit(data ? data : "") + "/attack-strings.txt");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}
