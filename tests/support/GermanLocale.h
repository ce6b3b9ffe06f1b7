#pragma once

#include <QByteArray>

#include "support/TempDir.h"

// A German C library locale (decimal comma) for the object's life, built
// with localedef into a temporary folder when the system has none; the C
// locale again afterwards.
class GermanLocale
{
public:
    GermanLocale();
    ~GermanLocale();
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    TempDir m_dir;
    QByteArray m_savedPath;
    bool m_bActive = false;
};
