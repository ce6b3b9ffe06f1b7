/*
 * Tries the installed German locale under two spellings, then compiles one and points LOCPATH at
 * it; either way can fail, so callers ask IsActive before relying on a decimal comma.
 */
#include "support/GermanLocale.h"

#include <QProcess>
#include <QStandardPaths>

#include <clocale>

GermanLocale::GermanLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, name)) {
            m_bActive = true;
            return;
        }
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return;
    // The output carries the locale's name because setlocale looks for that name inside the
    // LOCPATH folder.
    const QString target = m_dir.File(QStringLiteral("de_DE.UTF-8"));
    if (QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                      QStringLiteral("UTF-8"), target}) != 0)
        return;
    m_savedPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", m_dir.Path().toLocal8Bit());
    m_bActive = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

GermanLocale::~GermanLocale()
{
    std::setlocale(LC_ALL, "C");
    if (m_savedPath.isEmpty())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", m_savedPath);
}
