#pragma once

#include <QByteArray>
#include <QString>

#include "model/forms/NameValueList.h"

namespace Fuzz {

// "name=value" lines as a list of pairs, in order, names repeated as they
// come; lines without a name are left out.
inline NameValueList ReadPairLines(const QByteArray& bytes)
{
    NameValueList values;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.AppendValue(CString(QString::fromUtf8(line.left(equals))),
                               CString(QString::fromUtf8(line.mid(equals + 1))));
    }
    return values;
}

} // namespace Fuzz
