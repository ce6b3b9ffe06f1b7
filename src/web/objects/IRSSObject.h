#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"
#include "web/objects/IFrameObject.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class BitmapResource;
}

// A hosted RSS reader: an inline frame whose page the web-resources
// service renders from any feed, in the reader's faces, colours, styles,
// time zone and date format. On the page it shows a picture of that page,
// made off screen, or an orange box naming the feed.
class IRSSObject : public IFrameObject
{
    DECLARE_SERIAL(IRSSObject)

public:
    static const AttributeTable<IRSSObject>& GetAttributeTable();
    static constexpr int kSchema = 3;
    // No zone chosen yet: the settings dialog proposes the computer's.
    static constexpr int kNoZone = 32767;

    // A time-zone change rule as the zone data gives it: the weekday of
    // the n-th week (5 the last) of a month, at an hour.
    struct TransitionRule
    {
        int month = 0;
        int dayOfWeek = 0;
        int week = 0;
        int hour = 0;
    };
    static DWORD PackRule(const TransitionRule& rule);
    static TransitionRule UnpackRule(DWORD packed);

    IRSSObject();
    IRSSObject(const IRSSObject& other);
    ~IRSSObject() override;

    // The address of the service's render page for this reader. Each value
    // goes in as one query value; escapes already in the target ("%26")
    // are kept.
    CString GetRenderURL() const;
    // The host of the web-resources service ("Misc" "VwrUri").
    static CString GetRenderHost();

    void SetTimeZone(int standardBias, int daylightBias, const TransitionRule& standardDate,
                     const TransitionRule& daylightDate);
    void GetTimeZone(int& standardBias, int& daylightBias, DWORD& standardDate, DWORD& daylightDate) const;

    // Every reader field but the preview, with the frame's.
    void Assign(const IRSSObject& other);
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyIFrame(const IFrameObject& other) override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    CString m_strTarget;
    DWORD m_nTitleColour = 0;
    DWORD m_nHeadlineColour = 0x00FF0000;
    DWORD m_nSummaryColour = 0;
    CString m_strTitleFace;
    CString m_strHeadlineFace;
    CString m_strSummaryFace;
    int m_nDateFormat = 0;
    double m_dTitleSize = 10.0;
    double m_dHeadlineSize = 10.0;
    double m_dSummarySize = 10.0;
    int m_nTitleStyle = 0;
    int m_nHeadlineStyle = 0;
    int m_nSummaryStyle = 0;
    int m_nStandardBias = kNoZone;
    int m_nDaylightBias = kNoZone;
    DWORD m_nStandardDate = 0;
    DWORD m_nDaylightDate = 0;
    int m_nTimeZoneIndex = kNoZone;

    // The preview's place in the archive: a bitmap object or the null tag.
    void SerializePreview(CArchive& ar);

private:
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
};
