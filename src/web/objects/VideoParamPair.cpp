/*
 * Stores a movie parameter and converts its value between the user's words in memory and fixed
 * tokens in storage. Both stored forms go through the same attribute rows, and both end a load in
 * FinishReading, which must run after the rows are in.
 */
#include "web/objects/VideoParamPair.h"

#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(VideoParamPair, VCObject, VERSIONABLE_SCHEMA | 1)

void VideoParamPair::FinishReading()
{
    VCTranslate::Translate(m_strName, kTranslationKind);
    VCTranslate::Translate(m_strValue, kTranslationKind);
    // Decoding follows the translation, so the hook is given the tokens and not the words they
    // stand for.
    DecodeHtmlPlaceholders(m_strValue);
}

namespace {
// The oldest files held the words themselves.
void EncodeWords(CArchive&, VideoParamPair& pair, int)
{
    // Turning the words of schema 0 into tokens lets FinishReading treat them like values of
    // schema 1.
    CString value = pair.GetValue();
    EncodeHtmlPlaceholders(value);
    pair.SetValue(value);
}
} // namespace

const AttributeTable<VideoParamPair>& VideoParamPair::GetAttributeTable()
{
    using namespace Attr;
    using Self = VideoParamPair;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(VideoParamPair), nullptr,
        Field(&Self::m_strName, u"Name", WebObjectRows::ClearedText{}, CString(), Stored),
        Field(&Self::m_strValue, u"Value", WebObjectRows::TokenText{}, CString(), Stored),
        Step<Self>(u"EncodeWords", 0, 1, &EncodeWords));
    return table;
}

void VideoParamPair::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        FinishReading();
}

bool VideoParamPair::ExchangeProperties(PropertyExchange& ex)
{
    const bool read = Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        FinishReading();
    return read;
}
