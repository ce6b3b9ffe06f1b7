#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// One named parameter of a Flash movie, handed to the movie in its query.
// Its value may hold HTML placeholders: in memory they are the words of the
// user's language, in both stored forms the fixed tokens.
class VideoParamPair : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(VideoParamPair)

public:
    static constexpr int kSchema = 1;
    // The translation hook's kind for these texts.
    static constexpr int kTranslationKind = 20;
    static const AttributeTable<VideoParamPair>& GetAttributeTable();

    VideoParamPair() = default;
    VideoParamPair(const CString& name, const CString& value) : m_strName(name), m_strValue(value) {}
    VideoParamPair(const VideoParamPair& other) = default;
    ~VideoParamPair() override = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // After reading: both texts through the translation hook, the value's
    // tokens back to words.
    void FinishReading();

    CString m_strName;
    CString m_strValue;
};
