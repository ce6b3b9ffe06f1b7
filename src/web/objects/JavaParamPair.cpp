#include "web/objects/JavaParamPair.h"

#include "model/PropertyFunctions.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(JavaParamPair, VCObject, VERSIONABLE_SCHEMA | 1)

void JavaParamPair::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    VCFF::Serialize(ar, m_strName);
    if (ar.IsStoring()) {
        CString encoded = m_strValue;
        EncodeHtmlPlaceholders(encoded);
        VCFF::Serialize(ar, encoded);
        return;
    }
    VCFF::Serialize(ar, m_strValue);
    if (schema >= 1)
        DecodeHtmlPlaceholders(m_strValue);
}

bool JavaParamPair::GetProperties(IClassProperty* node)
{
    WriteStringProperty(node, u"Name", m_strName);
    CString encoded = m_strValue;
    EncodeHtmlPlaceholders(encoded);
    WriteStringProperty(node, u"Value", encoded);
    return true;
}

bool JavaParamPair::SetProperties(IClassProperty* node)
{
    m_strName.Empty();
    m_strValue.Empty();
    ReadStringProperty(node, u"Name", m_strName);
    ReadStringProperty(node, u"Value", m_strValue);
    DecodeHtmlPlaceholders(m_strValue);
    return true;
}
