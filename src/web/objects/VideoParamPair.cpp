#include "web/objects/VideoParamPair.h"

#include "model/PropertyFunctions.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/VCFF.h"
#include "platform/common/VCTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(VideoParamPair, VCObject, VERSIONABLE_SCHEMA | 1)

void VideoParamPair::FinishReading()
{
    VCTranslate::Translate(m_strName, kTranslationKind);
    VCTranslate::Translate(m_strValue, kTranslationKind);
    DecodeHtmlPlaceholders(m_strValue);
}

void VideoParamPair::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        VCFF::Serialize(ar, m_strName);
        CString encoded = m_strValue;
        EncodeHtmlPlaceholders(encoded);
        VCFF::Serialize(ar, encoded);
        return;
    }
    VCFF::Serialize(ar, m_strName);
    VCFF::Serialize(ar, m_strValue);
    // The oldest files held the words themselves.
    if (schema == 0)
        EncodeHtmlPlaceholders(m_strValue);
    FinishReading();
}

bool VideoParamPair::GetProperties(IClassProperty* node)
{
    WriteStringProperty(node, u"Name", m_strName);
    CString encoded = m_strValue;
    EncodeHtmlPlaceholders(encoded);
    WriteStringProperty(node, u"Value", encoded);
    return true;
}

bool VideoParamPair::SetProperties(IClassProperty* node)
{
    m_strName.Empty();
    m_strValue.Empty();
    ReadStringProperty(node, u"Name", m_strName);
    ReadStringProperty(node, u"Value", m_strValue);
    FinishReading();
    return true;
}
