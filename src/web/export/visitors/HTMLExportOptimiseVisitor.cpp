/*
 * Sorts objects into an ordered list of runs, later runs lying above earlier ones, by walking the
 * same objects repeatedly. Each Run entry hands its walk to RunPasses; the Visit methods pass
 * objects to VisitDrawn, VisitText or CloseRunsBelow, which place them through AddToRun.
 * ReviseRuns then decides whether another pass is due. The writer is asked for page places,
 * formats and the choice of markup or picture, so it must live through the walk. Runs and pass
 * count carry over between entries, so use a new visitor for each job.
 */
#include "web/export/visitors/HTMLExportOptimiseVisitor.h"

#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/checks/ObjectOverlaps.h"
#include "web/export/OptimObjectList.h"
#include "web/export/PictureDecisions.h"

namespace {

constexpr int kWarningGroupEffects = 6;
constexpr int kWarningGroupNotFixed = 5;
constexpr UINT kGroupAsOneGraphic = 6721;
constexpr UINT kGroupNotFixed = 6723;

// The outermost group that holds the object.
DrawObject* OutermostGroup(DrawObject* object)
{
    DrawObject* outermost = nullptr;
    for (DrawObject* group = object->GetParentGroup(); group; group = group->GetParentGroup())
        outermost = group;
    return outermost;
}

} // namespace

HTMLExportOptimiseVisitor::HTMLExportOptimiseVisitor(HTMLExportVisitor* writer, bool singleGraphic)
    : m_pWriter(writer), m_bSingleGraphic(singleGraphic)
{
}

HTMLExportOptimiseVisitor::~HTMLExportOptimiseVisitor() = default;

CRect HTMLExportOptimiseVisitor::GetWorldBox(DrawObject* object)
{
    RECT world = CRect(object->GetVisibleBBox(true));
    object->GetWorldTransform().ApplyTo(world);
    CRect box(world);
    // Puts swapped corners right, since the overlap tests need ordered ones: a box with left -10
    // and right -30 becomes -30 to -10.
    box.NormalizeRect();
    return box;
}

// ---------------------------------------------------------------- passes

int HTMLExportOptimiseVisitor::RunPasses(const std::function<int()>& walk)
{
    int result = 0;
    // The pass number rises before the walk, so visits see 1 on the first pass. A Stop ends the
    // passes at once, without revising the runs.
    do {
        ++m_nPass;
        result = walk();
        if (result == Visitor::Stop)
            return result;
    } while (ReviseRuns());
    return result;
}

int HTMLExportOptimiseVisitor::RunSpread(Spread* spread)
{
    return RunPasses([&] { return Visitor::VisitSpread(spread); });
}

int HTMLExportOptimiseVisitor::RunSubtree(Tree* node)
{
    return RunPasses([&] { return Visitor::WalkSubtree(node); });
}

int HTMLExportOptimiseVisitor::RunGroup(DrawObject* group)
{
    return RunPasses([&] {
        // Walks the children directly: visiting the group itself could put it in a run as one
        // picture.
        for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
            if (child->WalkVisitor(this, true) == Visitor::Stop)
                return int(Visitor::Stop);
        return int(Visitor::Continue);
    });
}

bool HTMLExportOptimiseVisitor::ReviseRuns()
{
    if (m_bSingleGraphic || m_nPass >= kMaxPasses)
        return false;
    bool changed = false;
    // A run whose rectangle differs from its seed may now attract or block other objects, so one
    // such run is enough to repeat the walk.
    for (const auto& run : m_Runs)
        changed |= run->GetRect() != run->GetSeed();
    if (!changed)
        return false;
    // Reached only when another pass follows. After the last pass a run without objects may stay
    // in the list, so users of GetRuns should check IsEmpty.
    std::erase_if(m_Runs, [](const std::unique_ptr<OptimObjectList>& run) { return run->IsEmpty(); });
    for (const auto& run : m_Runs)
        run->Reseed();
    return true;
}

// ---------------------------------------------------------------- runs

int HTMLExportOptimiseVisitor::LastRunWithObjects() const
{
    for (int i = static_cast<int>(m_Runs.size()) - 1; i >= 0; --i)
        if (!m_Runs[i]->IsEmpty())
            return i;
    return -1;
}

int HTMLExportOptimiseVisitor::CloseRunsBelow(DrawObject* object)
{
    // Outside single-graphic mode the object must land above all objects placed so far. With
    // objects in runs 0 and 1, below is 2: a run from 2 on is used if it accepts the box, else a
    // new one is added.
    const int below = LastRunWithObjects() + 1;
    AddToRun(object, below, false);
    const CRect box = GetWorldBox(object);
    for (int i = 0; i < below; ++i)
        if (RectsMeet(m_Runs[i]->GetRect(), box))
            m_Runs[i]->SetOpen(false);
    return Visitor::SkipChildren;
}

void HTMLExportOptimiseVisitor::AddToRun(DrawObject* object, int start, bool mergeable)
{
    const CRect box = GetWorldBox(object);
    // A run becomes one picture, so JPEG and other formats are kept apart. An object that cannot
    // merge counts as not JPEG, without its options being asked for.
    const bool jpeg =
        mergeable && m_pWriter->GetPictureOptions(object).format == VorelGDI::CLtBitmap::JpegContainerFormat;
    const bool hotSpot = DrawObject::IsKindOfNamed(object, "HotSpot");
    if (!m_bSingleGraphic) {
        for (int i = std::max(start, 0); i < static_cast<int>(m_Runs.size()); ++i) {
            OptimObjectList& run = *m_Runs[i];
            if (run.IsOpen() && run.IsJpeg() == jpeg && run.CanJoin(box, hotSpot)) {
                run.Add(object, box);
                // An object that may not merge closes the run it joins, so no later object in this
                // pass is added to it.
                run.SetOpen(mergeable);
                run.SetSingleGraphic(m_bSingleGraphic);
                return;
            }
        }
    } else if (m_Runs.size() == 1) {
        // Single-graphic mode keeps one run for everything and ignores openness, format and
        // CanJoin; the first object alone sets its JPEG flag.
        m_Runs.front()->Add(object, box);
        return;
    }
    auto run = std::make_unique<OptimObjectList>(mergeable, jpeg);
    run->Add(object, box);
    m_Runs.push_back(std::move(run));
}

// Returns false at the first reason to keep the object out of a shared picture. Missing export or
// form info is no such reason.
bool HTMLExportOptimiseVisitor::IsMergeable(DrawObject* object)
{
    if (m_pWriter->GetExporter()->IsObjectPreview())
        return false;
    if (const WebExportInfo* info = object->GetWebExportInfo(false))
        if (info->GetWebPictureOption() == 2 || info->GetExcludeFromOptimisation())
            return false;
    if (object->GetAnnotationPart().HasAnnotationCode())
        return false;
    if (const WebFormObjectInfo* form = object->GetWebFormObjectInfo(false); form && form->GetImageButton())
        return false;
    if (!object->SuitsFixedGraphic())
        return false;
    // The outermost group's output type decides; the settings of groups nested inside it are not
    // looked at.
    if (DrawObject* group = OutermostGroup(object))
        if (GetGroupOutputType(group, HTMLExportVisitor::GetSiteOptimisation(m_pWriter->GetDocument())) ==
            HTMLExportVisitor::GroupOneByOne)
            return false;
    return true;
}

int HTMLExportOptimiseVisitor::VisitDrawn(DrawObject* object)
{
    CRect pixels;
    bool mergeable = true;
    // An object with no place on the page still takes part in passes 1 to 16, as one that cannot
    // merge, and is left out from pass 17 on.
    if (!m_pWriter->GetObjectRect(object, pixels)) {
        if (m_nPass > kOffPagePasses)
            return Visitor::SkipChildren;
        mergeable = false;
    }
    mergeable = mergeable && IsMergeable(object);
    if (!mergeable && !m_bSingleGraphic)
        return CloseRunsBelow(object);
    const CRect box = GetWorldBox(object);
    int start = 0;
    // Searches from the top for the highest run the object overlaps, as joining a lower one would
    // draw it beneath that run. If it meets runs 0 and 2 of four, AddToRun tries 2, then 3, then a
    // new run; meeting none, it starts at 0.
    for (int i = static_cast<int>(m_Runs.size()) - 1; i >= 0; --i)
        if (!m_Runs[i]->IsEmpty() && RectsMeet(m_Runs[i]->GetRect(), box)) {
            start = i;
            break;
        }
    AddToRun(object, start, true);
    return Visitor::SkipChildren;
}

int HTMLExportOptimiseVisitor::VisitText(DrawObject* text)
{
    if (!m_pWriter->CanWriteTextAsHtml(text, true, false))
        return VisitDrawn(text);
    if (!text->HasVisibleAttributes())
        return CloseRunsBelow(text);
    // Unlike in CloseRunsBelow, the search starts at the topmost run with objects, so the text can
    // join that run, which then closes. If no run accepts it, the text gets a closed run of its
    // own.
    AddToRun(text, std::max(LastRunWithObjects(), 0), false);
    return Visitor::SkipChildren;
}

// ---------------------------------------------------------------- kinds

int HTMLExportOptimiseVisitor::VisitDrawObject(DrawObject* object)
{
    return VisitDrawn(object);
}

int HTMLExportOptimiseVisitor::VisitGroupObject(GroupObject* group)
{
    auto* object = VisitAsParent<DrawObject>(group);
    const int siteOptimisation = HTMLExportVisitor::GetSiteOptimisation(m_pWriter->GetDocument());
    // Continue lets the walk enter the group, so its members are sorted one by one.
    if (!m_bSingleGraphic && !IsInSingleGraphicGroup(object, false, true, siteOptimisation))
        return Visitor::Continue;
    // Later passes meet the same groups again, so the warnings are added on the first only.
    if (m_nPass == 1) {
        WebExportWarningList& warnings = m_pWriter->GetExporter()->GetWarnings();
        if (const WebExportInfo* info = object->GetWebExportInfo(false);
            info && info->GetTreeOutputType() == HTMLExportVisitor::GroupOneByOne)
            warnings.Add(kWarningGroupEffects, LoadResString(kGroupAsOneGraphic),
                         new WebEditCommandExportOptions(object, 1));
        if (!object->SuitsFixedGraphic())
            warnings.Add(kWarningGroupNotFixed, LoadResString(kGroupNotFixed),
                         new WebEditCommandExportOptions(object, 1));
    }
    VisitDrawn(object);
    return Visitor::SkipChildren;
}

int HTMLExportOptimiseVisitor::VisitLogoObject(LogoObject* logo)
{
    return VisitGroupObject(VisitAsParent<GroupObject>(logo));
}

int HTMLExportOptimiseVisitor::VisitFrame(Frame* frame)
{
    // HTML text closes the runs without VisitText's checks; under GroupSingleGraphic it goes
    // through them and may become a picture.
    if (m_pWriter->GetOptimisation() != HTMLExportVisitor::GroupSingleGraphic && frame->IsHtmlText())
        return CloseRunsBelow(VisitAsParent<DrawObject>(frame));
    return VisitText(VisitAsParent<DrawObject>(frame));
}

int HTMLExportOptimiseVisitor::VisitShapedFrame(ShapedFrame* frame)
{
    // As the writer: a plain rectangle is a text frame, any other shape a
    // picture.
    if (frame->IsPlainRectangle())
        return VisitFrame(VisitAsParent<Frame>(frame));
    return VisitDrawn(VisitAsParent<DrawObject>(frame));
}

int HTMLExportOptimiseVisitor::VisitCurveFrame(CurveFrame* frame)
{
    return VisitDrawn(VisitAsParent<DrawObject>(frame));
}

int HTMLExportOptimiseVisitor::VisitTableObject(TableObject* table)
{
    if (m_pWriter->GetOptimisation() != HTMLExportVisitor::GroupSingleGraphic && table->IsHtmlTable())
        return CloseRunsBelow(VisitAsParent<DrawObject>(table));
    return VisitText(VisitAsParent<DrawObject>(table));
}

int HTMLExportOptimiseVisitor::VisitTextObject(TextObject* text)
{
    return VisitText(VisitAsParent<DrawObject>(text));
}

int HTMLExportOptimiseVisitor::VisitArtTextObject(ArtTextObject* text)
{
    return VisitText(VisitAsParent<DrawObject>(text));
}

int HTMLExportOptimiseVisitor::VisitPathTextObject(PathTextObject* text)
{
    // Always a picture.
    return VisitDrawn(VisitAsParent<DrawObject>(text));
}

int HTMLExportOptimiseVisitor::VisitWebFormObject(WebFormObject* form)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(form));
}

int HTMLExportOptimiseVisitor::VisitSoundObject(SoundObject* sound)
{
    // Players are not fixed graphics and close the runs; a sound shown as
    // its picture is drawn.
    return VisitDrawn(VisitAsParent<DrawObject>(sound));
}

int HTMLExportOptimiseVisitor::VisitVideoObject(VideoObject* video)
{
    // IsMergeable settles it: a video that does not suit a fixed graphic closes the runs it
    // covers, another may share a picture.
    return VisitDrawn(VisitAsParent<DrawObject>(video));
}

int HTMLExportOptimiseVisitor::VisitNavBarObject(NavBarObject* bar)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(bar));
}

int HTMLExportOptimiseVisitor::VisitWebFormBaseObject(WebFormBaseObject* control)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(control));
}

int HTMLExportOptimiseVisitor::VisitPhotoGalleryObject(PhotoGalleryObject* gallery)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(gallery));
}

int HTMLExportOptimiseVisitor::VisitRSSFeedObject(RSSFeedObject* feed)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(feed));
}

int HTMLExportOptimiseVisitor::VisitGoogleMapsObject(GoogleMapsObject* map)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(map));
}

int HTMLExportOptimiseVisitor::VisitGoogleAdsenseObject(GoogleAdsenseObject* advert)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(advert));
}

int HTMLExportOptimiseVisitor::VisitECommDummyObject(ECommDummyObject* object)
{
    return CloseRunsBelow(VisitAsParent<DrawObject>(object));
}

int HTMLExportOptimiseVisitor::VisitInnerSpread(InnerSpread* spread)
{
    // CloseRunsBelow returns SkipChildren, so what the inner spread holds is not sorted into these
    // runs.
    return CloseRunsBelow(VisitAsParent<DrawObject>(spread));
}
