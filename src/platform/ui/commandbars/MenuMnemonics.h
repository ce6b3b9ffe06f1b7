#pragma once

#include <QString>

// A menu text as a tip shows it: the '&' before each access key dropped,
// each "&&" one '&'.
inline QString WithoutMnemonics(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an '&' stands as itself.
        if (text.at(i) == QLatin1Char('&') && ++i >= text.size())
            break;
        plain += text.at(i);
    }
    return plain;
}
