#pragma once

#include "model/visitors/Visitor.h"

// Makes the live previews of the kinds whose preview switch changed build
// themselves again when next drawn: hosted objects (videos from the web,
// adverts, hosted services, feeds), Flash movies played inline, and script
// navigation bars.
class ObjectPreviewRefreshVisitor : public Visitor
{
public:
    ObjectPreviewRefreshVisitor(bool hosted, bool flash, bool navBars);

    int VisitVideoObject(VideoObject* object) override;
    int VisitYoutubeObject(YoutubeObject* object) override;
    int VisitGoogleAdsenseObject(GoogleAdsenseObject* object) override;
    int VisitIWebServiceObject(IWebServiceObject* object) override;
    int VisitIRSSObject(IRSSObject* object) override;
    int VisitScriptNavBarObject(ScriptNavBarObject* object) override;

private:
    int Refresh(bool wanted, DrawObject* object);

    bool m_bHosted;
    bool m_bFlash;
    bool m_bNavBars;
};
