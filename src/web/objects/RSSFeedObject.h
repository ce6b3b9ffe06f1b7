#pragma once

#include "model/DrawObject.h"

class PropertyExchange;

// A subscribe button: a fixed 28-pixel picture on a page through which
// visitors subscribe to one of the site's feeds or podcasts. It names its
// feed by the feed's hash and holds no copy of it, so a button whose feed
// was deleted still draws and publishes nothing.
//
// Stored forms: docs/formats.md "Subscribe buttons".
class RSSFeedObject : public DrawObject
{
    DECLARE_SERIAL(RSSFeedObject)

public:
    enum FeedType
    {
        PlainFeed = 0,
        PodCast = 1
    };

    static constexpr int kSchema = 2;
    // 7/24 inch: 28 pixels at 96 pixels an inch.
    static constexpr int kSide = 21000;

    RSSFeedObject();
    RSSFeedObject(const RSSFeedObject& other);
    ~RSSFeedObject() override;

    CString GetFeedHash() const { return m_strFeedHash; }
    int GetFeedType() const { return m_nFeedType; }
    int GetPodcastAgent() const { return m_nPodcastAgent; }
    void SetFeedData(const CString& hash, int type, int agent);
    // The subscribe data of another button, and nothing else.
    void AssignFeedData(const RSSFeedObject& other);

    // The subscribe data: the feed's reference, its kind and the podcast
    // agent.
    static const AttributeTable<RSSFeedObject>& GetAttributeTable();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    // Lands at the rectangle's top left without taking its size.
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CSize GetNaturalSize() const override;
    bool CanResizeFreely() override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    // Scale factors are dropped (and, with flags set, the translation that
    // came with them): the button never changes size.
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strFeedHash;
    int m_nFeedType = PlainFeed;
    int m_nPodcastAgent = 0;
};
