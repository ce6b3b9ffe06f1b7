#pragma once

#include <QXmlStreamAttributes>

#include "platform/mfc/CString.h"

// The attributes of one catalogue element, converted as the catalogue
// form reads them: a missing attribute gives the default.
class WizardXmlAttributeReader
{
public:
    explicit WizardXmlAttributeReader(const QXmlStreamAttributes& attributes) : m_attributes(attributes) {}

    bool Has(const QString& name) const;
    CString GetString(const QString& name, const CString& def) const;
    // Leading decimal digits with an optional sign, as _wtol reads them;
    // text without them is 0.
    int GetInt(const QString& name, int def) const;
    // The integer form: non-zero is true.
    bool GetBool(const QString& name, bool def) const;
    // Empty or "true" in any case is true, any other text false.
    bool GetTrueText(const QString& name, bool def) const;

    static int ParseLong(const QString& text);
    // A leading decimal fraction, as "%f" scans it; 0 when there is none.
    static float ParseFloat(const QString& text);

private:
    const QXmlStreamAttributes& m_attributes;
};
