/*
 * Invalidates the previews of those visited objects whose kind is switched on by one of three
 * flags. Each Visit method picks the flag for its kind and leaves the rest to Refresh.
 */
#include "dialogs/options/ObjectPreviewRefreshVisitor.h"

#include "web/navbars/ScriptNavBarObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

ObjectPreviewRefreshVisitor::ObjectPreviewRefreshVisitor(bool hosted, bool flash, bool navBars)
    : m_bHosted(hosted), m_bFlash(flash), m_bNavBars(navBars)
{
    // Objects on layers that do not print show previews too.
    SetSkipNonPrintingLayers(false);
}

int ObjectPreviewRefreshVisitor::Refresh(bool wanted, DrawObject* object)
{
    if (wanted)
        object->InvalidatePreview(0);
    // Returned whether or not the preview was invalidated, so no object ends the walk early.
    return Continue;
}

int ObjectPreviewRefreshVisitor::VisitVideoObject(VideoObject* object)
{
    // The flag alone is not enough here: a video that is not inline keeps its preview.
    return Refresh(m_bFlash && object->IsInline(), object);
}

int ObjectPreviewRefreshVisitor::VisitYoutubeObject(YoutubeObject* object)
{
    return Refresh(m_bHosted, object);
}

int ObjectPreviewRefreshVisitor::VisitGoogleAdsenseObject(GoogleAdsenseObject* object)
{
    return Refresh(m_bHosted, object);
}

int ObjectPreviewRefreshVisitor::VisitIWebServiceObject(IWebServiceObject* object)
{
    return Refresh(m_bHosted, object);
}

int ObjectPreviewRefreshVisitor::VisitIRSSObject(IRSSObject* object)
{
    return Refresh(m_bHosted, object);
}

int ObjectPreviewRefreshVisitor::VisitScriptNavBarObject(ScriptNavBarObject* object)
{
    return Refresh(m_bNavBars, object);
}
