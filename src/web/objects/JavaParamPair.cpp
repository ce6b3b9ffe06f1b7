/*
 * Stores an applet parameter in the archive and in the property form through one attribute table.
 * The value's row turns the stored tokens back into placeholder words after loading, while the
 * oldest archives take a step of their own that leaves the value as it is.
 */
#include "web/objects/JavaParamPair.h"

#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(JavaParamPair, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {
// Both forms hold the value's placeholders as their tokens since schema 1.
struct DecodedTokenText : WebObjectRows::TokenText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        const bool read = TokenText::Exchange(ex, key, value, def);
        if (ex.IsLoading())
            DecodeHtmlPlaceholders(value);
        return read;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        TokenText::Serialize(ar, value);
        if (ar.IsLoading())
            DecodeHtmlPlaceholders(value);
    }
};

// Schema 0 held the value as it was typed.
void ValueAsTyped(CArchive& ar, JavaParamPair& pair, int)
{
    // Starting from the pair's own value lets one function serve both directions: storing writes
    // it, loading replaces it before it is set back.
    CString value = pair.GetValue();
    VCFF::Serialize(ar, value);
    pair.SetValue(value);
}
} // namespace

const AttributeTable<JavaParamPair>& JavaParamPair::GetAttributeTable()
{
    using namespace Attr;
    using Self = JavaParamPair;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(JavaParamPair), nullptr,
        Field(&Self::m_strName, u"Name", WebObjectRows::ClearedText{}, CString(), Stored),
        Step<Self>(u"ValueAsTyped", 0, 1, &ValueAsTyped),
        Field(&Self::m_strValue, u"Value", DecodedTokenText{}, CString(), Stored).Stored(1));
    return table;
}

void JavaParamPair::Serialize(CArchive& ar)
{
    // The schema comes first because it picks the value's row: the step for schema 0, the Value
    // field from schema 1 on.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool JavaParamPair::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
