#pragma once

#include <QByteArray>
#include <QString>

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"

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

// Every kind from -1 to last written from the same fields: form, link and
// the link action the hyperlink dialog keeps.
template <typename Fields> void SaveEveryKind(Fields& fields, int last)
{
    for (int kind = -1; kind <= last; ++kind) {
        fields.m_nKind = kind;
        NameValueList values;
        ECommActionInfo action;
        fields.WriteFormFields(values, action);
        fields.WriteLinkFields(values, action);
        fields.SaveToLinkAction(values, action);
    }
}

} // namespace Fuzz
