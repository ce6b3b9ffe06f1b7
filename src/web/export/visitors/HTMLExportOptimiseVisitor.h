#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CRect.h"

class HTMLExportVisitor;
class OptimObjectList;

// Sorts the objects of a page, layer or group into runs that are drawn
// into one picture each: overlapping pictures join while their picture
// grows no larger than they are apart, and anything written as markup
// closes the runs below it. Passes repeat until the runs stop growing.
class HTMLExportOptimiseVisitor : public Visitor
{
public:
    static constexpr int kMaxPasses = 1000;
    // An object without a place on the page is left out after this many.
    static constexpr int kOffPagePasses = 16;

    HTMLExportOptimiseVisitor(HTMLExportVisitor* writer, bool singleGraphic);
    ~HTMLExportOptimiseVisitor() override;
    HTMLExportOptimiseVisitor(const HTMLExportOptimiseVisitor&) = delete;
    HTMLExportOptimiseVisitor& operator=(const HTMLExportOptimiseVisitor&) = delete;

    // The walk entries, each in passes.
    int RunSpread(Spread* spread);
    int RunSubtree(Tree* node);
    // The members of the group (not the group itself).
    int RunGroup(DrawObject* group);

    const std::vector<std::unique_ptr<OptimObjectList>>& GetRuns() const { return m_Runs; }
    int GetPassCount() const { return m_nPass; }

    // ---- the kinds
    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitLogoObject(LogoObject* logo) override;
    int VisitFrame(Frame* frame) override;
    int VisitShapedFrame(ShapedFrame* frame) override;
    int VisitCurveFrame(CurveFrame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitTextObject(TextObject* text) override;
    int VisitArtTextObject(ArtTextObject* text) override;
    int VisitPathTextObject(PathTextObject* text) override;
    int VisitWebFormObject(WebFormObject* form) override;
    int VisitSoundObject(SoundObject* sound) override;
    int VisitVideoObject(VideoObject* video) override;
    // Kinds whose writers write markup of their own, never a picture.
    int VisitNavBarObject(NavBarObject* bar) override;
    int VisitWebFormBaseObject(WebFormBaseObject* control) override;
    int VisitPhotoGalleryObject(PhotoGalleryObject* gallery) override;
    int VisitRSSFeedObject(RSSFeedObject* feed) override;
    int VisitGoogleMapsObject(GoogleMapsObject* map) override;
    int VisitGoogleAdsenseObject(GoogleAdsenseObject* advert) override;
    int VisitECommDummyObject(ECommDummyObject* object) override;
    int VisitInnerSpread(InnerSpread* spread) override;

    // The object's visible box through its world transform, document units.
    static CRect GetWorldBox(DrawObject* object);

private:
    int RunPasses(const std::function<int()>& walk);
    // False in single-graphic mode, after the pass limit or once no run
    // grew; else every run is reseeded for another pass.
    bool ReviseRuns();
    int VisitDrawn(DrawObject* object);
    int VisitText(DrawObject* text);
    bool IsMergeable(DrawObject* object);
    // The object alone in a closed run, and every run below that it covers
    // closed, so that nothing drawn later is merged under it.
    int CloseRunsBelow(DrawObject* object);
    void AddToRun(DrawObject* object, int start, bool mergeable);
    int LastRunWithObjects() const;

    HTMLExportVisitor* m_pWriter;
    std::vector<std::unique_ptr<OptimObjectList>> m_Runs;
    bool m_bSingleGraphic;
    int m_nPass = 0;
};
