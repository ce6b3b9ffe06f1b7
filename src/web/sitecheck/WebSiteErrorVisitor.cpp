/*
 * Checks a whole site: it walks the pages and then the masters, tests each object it meets, and
 * hands every problem to its detector in the checker. The walk also gathers page records, object
 * ids, text objects and frame layouts, which the site-wide tests read afterwards. The visitor of
 * links shares the same walk, getting each node through VisitNode, and must finish before the link
 * tests use its lists. Run fixes this order and first clears what an earlier run left, since the
 * caches hold pointers into the document.
 */
#include "web/sitecheck/WebSiteErrorVisitor.h"
#include "web/sitecheck/errors/WebSiteErrorUnusedText.h"
#include "web/sitecheck/errors/WebSiteErrorArtTextEffects.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <QTemporaryDir>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/site/HyperlinkTree.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/GroupObject.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "document/DNProgress.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/ISiteCheckHost.h"
#include "platform/gdi/DocResource.h"
#include "platform/inet/InetUrl.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"
#include "web/export/checks/ObjectIdCheckVisitor.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "web/export/checks/SpreadHitBoxes.h"
#include "web/export/FetchObjectsAhead.h"
#include "web/export/checks/ObjectOverlaps.h"
#include "web/export/SitePageIndex.h"
#include "web/export/text/TextExportDecision.h"
#include "web/export/TypeCastCache.h"
#include "web/export/visitors/WebSiteErrorHyperlinkVisitor.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/NavBarObject.h"
#include "web/sitecheck/detectors/WebDetectorArtTextEffects.h"
#include "web/sitecheck/detectors/WebDetectorBadlyOptimisedGroup.h"
#include "web/sitecheck/detectors/WebDetectorCaptchaWithoutResources.h"
#include "web/sitecheck/detectors/WebDetectorCreativeUnsafeTypeface.h"
#include "web/sitecheck/detectors/WebDetectorCroppedText.h"
#include "web/sitecheck/detectors/WebDetectorDirtyVorelWebResource.h"
#include "web/sitecheck/detectors/WebDetectorDrawObjectOverlapsPageBoundary.h"
#include "web/sitecheck/detectors/WebDetectorDuplicatedHtmlId.h"
#include "web/sitecheck/detectors/WebDetectorFormButtonWithoutForm.h"
#include "web/sitecheck/detectors/WebDetectorFormRepeatedName.h"
#include "web/sitecheck/detectors/WebDetectorFormWithNoAction.h"
#include "web/sitecheck/detectors/WebDetectorHtmlUnsafeTypeface.h"
#include "web/sitecheck/detectors/WebDetectorHyphenHackFailsW3C.h"
#include "web/sitecheck/detectors/WebDetectorIconForNonExistentRssFeed.h"
#include "web/sitecheck/detectors/WebDetectorImageButtonWithHyperlink.h"
#include "web/sitecheck/detectors/WebDetectorIndexFileIsNotHomepage.h"
#include "web/sitecheck/detectors/WebDetectorInvalidExternalLink.h"
#include "web/sitecheck/detectors/WebDetectorLargeJpegExportedAsPNG.h"
#include "web/sitecheck/detectors/WebDetectorLargePageSize.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentAnchor.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentIFrame.h"
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentRssFeed.h"
#include "web/sitecheck/detectors/WebDetectorMultipleConfTargetEmails.h"
#include "web/sitecheck/detectors/WebDetectorNoIndexFileInRoot.h"
#include "web/sitecheck/detectors/WebDetectorNoSubmitButton.h"
#include "web/sitecheck/detectors/WebDetectorNonPrintingHyperlink.h"
#include "web/sitecheck/detectors/WebDetectorOverlappedDrawObject.h"
#include "web/sitecheck/detectors/WebDetectorOverlappedText.h"
#include "web/sitecheck/detectors/WebDetectorPNGHackFailsW3C.h"
#include "web/sitecheck/detectors/WebDetectorResourceNeedsUpdating.h"
#include "web/sitecheck/detectors/WebDetectorRotatedText.h"
#include "web/sitecheck/detectors/WebDetectorUnreachablePage.h"
#include "web/sitecheck/detectors/WebDetectorUnusedText.h"
#include "web/sitecheck/detectors/WebDetectorUsingBothTypesOfCaptcha.h"
#include "web/sitecheck/detectors/WebDetectorUsingPaypalSandBox.h"
#include "web/sitecheck/errors/WebSiteErrorUsingPaypalSandBox.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/sitecheck/detectors/WebDetectorWebFormLabelAndImageButton.h"
#include "web/sitecheck/detectors/WebDetectorWebResourcesWithoutEmail.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteErrorBadlyOptimisedGroup.h"
#include "web/sitecheck/errors/WebSiteErrorCaptchaWithoutResources.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/errors/WebSiteErrorCreativeUnsafeTypeface.h"
#include "web/sitecheck/errors/WebSiteErrorCroppedText.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/errors/WebSiteErrorDirtyVorelWebResource.h"
#include "web/sitecheck/errors/WebSiteErrorDrawObjectOverlapsPageBoundary.h"
#include "web/sitecheck/errors/WebSiteErrorDuplicatedHtmlId.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitecheck/errors/WebSiteErrorFormButtonWithoutForm.h"
#include "web/sitecheck/errors/WebSiteErrorFormRepeatedName.h"
#include "web/sitecheck/errors/WebSiteErrorFormWithNoAction.h"
#include "web/sitecheck/errors/WebSiteErrorHtmlUnsafeTypeface.h"
#include "web/sitecheck/errors/WebSiteErrorHyphenHackFailsW3C.h"
#include "web/sitecheck/errors/WebSiteErrorIconForNonExistentRssFeed.h"
#include "web/sitecheck/errors/WebSiteErrorImageButtonWithHyperlink.h"
#include "web/sitecheck/errors/WebSiteErrorIndexFileIsNotHomepage.h"
#include "web/sitecheck/errors/WebSiteErrorInvalidExternalLink.h"
#include "web/sitecheck/errors/WebSiteErrorLargeJpegExportedAsPNG.h"
#include "web/sitecheck/errors/WebSiteErrorLargePageSize.h"
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentAnchor.h"
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentIFrame.h"
#include "web/sitecheck/errors/WebSiteErrorLinkToNonExistentRssFeed.h"
#include "web/sitecheck/errors/WebSiteErrorMultipleConfTargetEmails.h"
#include "web/sitecheck/errors/WebSiteErrorNoIndexFileInRoot.h"
#include "web/sitecheck/errors/WebSiteErrorNoSubmitButton.h"
#include "web/sitecheck/errors/WebSiteErrorNonPrintingHyperlink.h"
#include "web/sitecheck/errors/WebSiteErrorOverlappedDrawObject.h"
#include "web/sitecheck/errors/WebSiteErrorOverlappedText.h"
#include "web/sitecheck/errors/WebSiteErrorPNGHackFailsW3C.h"
#include "web/sitecheck/errors/WebSiteErrorResourceNeedsUpdating.h"
#include "web/sitecheck/WebSiteErrorResourceVisitor.h"
#include "web/sitecheck/errors/WebSiteErrorRotatedText.h"
#include "web/sitecheck/WebSiteErrorTypefaceVisitor.h"
#include "web/sitecheck/errors/WebSiteErrorUnreachablePage.h"
#include "web/sitecheck/errors/WebSiteErrorUsingBothTypesOfCaptcha.h"
#include "web/sitecheck/errors/WebSiteErrorWebFormLabelAndImageButton.h"
#include "web/sitecheck/errors/WebSiteErrorWebResourcesWithoutEmail.h"
#include "web/sitecheck/visitors/WebSiteErrorFormVisitor.h"
#include "web/sitecheck/visitors/WebSiteErrorLogicalVisitor.h"
#include "web/sitemanager/WebResourceListItem.h"

namespace {
// Stands in the record of an HTML page, which has no page index. TestUnreachablePages compares
// record numbers with the home page's index, so this number must not be the index of a page in the
// document.
constexpr int HtmlPageNumber = 9999;
// 200 * 1024 bytes. The limit itself still passes: 204800 bytes give no problem, 204801 do.
constexpr qint64 LargePageBytes = 204800;
constexpr UINT kScanningString = 6185;
// This text and kValidatingString are formatted with the step and the total, so the third of 12
// steps passes {3, 12}.
constexpr UINT kEstimatingString = 7125;
constexpr UINT kProgressTitleString = 7126;
constexpr UINT kValidatingString = 7127;

// Takes what follows the last slash of either kind: "a/b\index.html" gives "index.html". Without a
// slash the search gives -1, and mid(0) returns the whole text.
CString NamePart(const CString& path)
{
    const QString text = path.ToQString();
    const int slash = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    return CString(text.mid(slash + 1));
}

// Objects that do something when clicked, which a cover would stop.
bool IsActiveObject(DrawObject* object)
{
    // The marquee is ruled out before the class tests below, so none of them can make it active.
    if (!object || dynamic_cast<AnimatedMarqueeObject*>(object))
        return false;
    if (dynamic_cast<IWebServiceObject*>(object) || dynamic_cast<WebFormBaseObject*>(object) ||
        dynamic_cast<NavBarObject*>(object) || dynamic_cast<JavaAppletObject*>(object))
        return true;
    // These classes are told by the exact name of their runtime class, so a class derived from one
    // of them with a name of its own does not match.
    const char* name = object->GetRuntimeClass()->m_lpszClassName;
    return std::strcmp(name, "RolloverObject") == 0 || std::strcmp(name, "PopupRolloverObject") == 0 ||
           std::strcmp(name, "ECommBitmapButtonObject") == 0;
}

bool IsInsideGroup(DrawObject* object)
{
    // The search starts at the parent: a group is not inside itself, but an object nested several
    // groups deep is found.
    for (Tree* parent = object ? object->GetParent() : nullptr; parent; parent = parent->GetParent())
        if (IsOfClass<GroupObject>(parent))
            return true;
    return false;
}

bool IsAncestorOf(const Tree* ancestor, const Tree* object)
{
    // An object is not its own ancestor, and a null object has none.
    for (const Tree* parent = object ? object->GetParent() : nullptr; parent; parent = parent->GetParent())
        if (parent == ancestor)
            return true;
    return false;
}


// An entry a bar shows, or one below it when the bar shows those too,
// whose link passes the test.
bool BarLeadsTo(const WebSiteErrorHyperlinkVisitor::HyperlinkTreeData& data,
                const std::function<bool(const Hyperlink&)>& test)
{
    if (!data.node)
        return false;
    if (test(data.node->GetHyperlink()))
        return true;
    // A bar that does not show the entries below its node leads only to the node's own link.
    if (!data.withChildren)
        return false;
    // The entries wait on a stack of their own, so they are not tested in the order the bar shows
    // them. A test that keeps returning false is given every entry, which TestUnreachablePages
    // uses to collect targets.
    std::vector<const HyperlinkTree*> pending;
    for (HyperlinkTree* child = data.node->GetFirstItem(); child; child = child->GetNextItem())
        pending.push_back(child);
    while (!pending.empty())
    {
        const HyperlinkTree* entry = pending.back();
        pending.pop_back();
        if (test(entry->GetHyperlink()))
            return true;
        // The cast relies on a hyperlink entry having only hyperlink entries below it.
        for (const Tree* child = entry->GetFirstChild(); child; child = child->GetNextSibling())
            pending.push_back(static_cast<const HyperlinkTree*>(child));
    }
    return false;
}

// Gives the index of the first master of each layer, in layer order. Layers without a master add
// nothing, and two layers on the same master add its index twice, so a caller that counts pages
// must remove the repeats.
std::vector<int> FirstMasters(DornelDoc* document, Spread* spread)
{
    std::vector<int> masters;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer->GetMasterSpreadCount() > 0)
            if (Spread* master = layer->GetMasterSpread(0))
                masters.push_back(document->GetSpreadIndex(master, true));
    return masters;
}
} // namespace

WebSiteErrorVisitor::WebSiteErrorVisitor(StoryNavigator* navigator, WebSiteChecker* engine)
    : m_pNavigator(navigator), m_pEngine(engine)
{
}

WebSiteErrorVisitor::~WebSiteErrorVisitor() = default;

// The class tests are made once for each class and kept under the address of its type information.
// The first object of a class answers for all later ones, so a flag added here must depend on the
// class alone and not on the object's state. The object must not be null.
const WebSiteErrorVisitor::ObjectKind& WebSiteErrorVisitor::KindOf(DrawObject* object)
{
    const auto [found, added] = m_Kinds.try_emplace(&typeid(*object));
    if (added)
    {
        ObjectKind& kind = found->second;
        kind.group = dynamic_cast<GroupObject*>(object) != nullptr;
        kind.picture = dynamic_cast<PictureObject*>(object) != nullptr;
        kind.active = IsActiveObject(object);
        kind.marquee = dynamic_cast<AnimatedMarqueeObject*>(object) != nullptr;
        kind.spread = dynamic_cast<Spread*>(object) != nullptr;
        kind.rssFeed = IsRssFeedObject(object);
        kind.text = dynamic_cast<TextObject*>(object) != nullptr;
        kind.htmlBox = dynamic_cast<Frame*>(object) || dynamic_cast<TableObject*>(object);
        kind.webService = dynamic_cast<IWebServiceObject*>(object) != nullptr;
    }
    return found->second;
}

const std::vector<CString>& WebSiteErrorVisitor::UsableFaces()
{
    // The fonts are listed when the first text object needs them and then kept until the next run.
    if (!m_UsableFaces)
        m_UsableFaces = GetWebUsableFonts();
    return *m_UsableFaces;
}

Spread* WebSiteErrorVisitor::SpreadOf(DrawObject* object)
{
    DrawObject* spread = object ? object->GetSpread() : nullptr;
    // Neighbouring objects in a walk mostly share a spread, so the last answer is kept and the
    // cast is made again only when the spread changes.
    if (spread != m_pSpreadAsked)
    {
        m_pSpreadAsked = spread;
        m_pSpreadFound = AsOfClass<Spread>(spread);
    }
    return m_pSpreadFound;
}

bool WebSiteErrorVisitor::IsEnabled(int kind)
{
    // A kind outside the table is asked about directly each time, so the index below stays in
    // range.
    if (kind < 0 || kind >= int(m_Enabled.size()))
        return WebSiteErrorDetector::IsKindEnabled(kind);
    std::optional<bool>& known = m_Enabled[size_t(kind)];
    // The answer is read once and holds for the rest of the run, so all problems of a kind in one
    // run get the same state.
    if (!known)
        known = WebSiteErrorDetector::IsKindEnabled(kind);
    return *known;
}

bool WebSiteErrorVisitor::IsMaster(const Spread* spread) const
{
    // The list is filled by Run before the walk, and the answer is false for each spread until
    // then.
    return spread && std::find(m_MasterSpreads.begin(), m_MasterSpreads.end(), spread) != m_MasterSpreads.end();
}

WebSiteDocPage* WebSiteErrorVisitor::SitePageOf(const Spread* spread) const
{
    if (!spread)
        return nullptr;
    // Run stored the nodes under their page properties, so the spread is looked up by its own. A
    // spread whose properties no node shares gives null.
    const auto found = m_SitePages.find(spread->GetPageProperties());
    return found == m_SitePages.end() ? nullptr : found->second;
}

// Returns false only when the test of external links had no connection or was cancelled. The
// problems found by then stay in the checker, so false does not mean an empty result. A null
// document gives true.
bool WebSiteErrorVisitor::Run(DornelDoc* document)
{
    m_pDocument = document;
    m_bHandingNodes = false;
    m_nPngCount = 0;
    // These lists are filled afresh by each walk. Leaving one uncleared would mix in objects from
    // the run before, which may be gone by now.
    m_PageRecords.clear();
    m_Anchors.clear();
    m_UsedMasters.clear();
    m_IdObjects.clear();
    m_TextObjects.clear();
    m_FrameLayouts.clear();
    m_SitePages.clear();
    m_HitBoxes.clear();
    m_Kinds.clear();
    m_UsableFaces.reset();
    // The enabled kinds may have been changed between runs, so they are asked for again.
    m_Enabled.fill(std::nullopt);
    // Both halves of the remembered spread go together: a new spread could have the address of an
    // old one, and SpreadOf would then return the old answer.
    m_pSpreadAsked = nullptr;
    m_pSpreadFound = nullptr;
    // The two detectors keep a flag of their own for the run. A flag left set would hide a missing
    // index file or a use of the PayPal Sandbox.
    m_pEngine->GetNoIndexFileInRootDetector()->SetIndexFileSeen(false);
    m_pEngine->GetUsingPaypalSandBoxDetector()->SetReported(false);
    // The old problems are dropped before the test for a document, so a run without one leaves the
    // list empty.
    m_pEngine->ClearProblems();
    if (!document)
        return true;
    m_IndexFileName = IndexFileName(document).ToQString();
    m_nHomePage = document->GetHomePageIndex();
    // The masters must be known before the walk, because the object tests ask IsMaster.
    m_MasterSpreads.clear();
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        m_MasterSpreads.push_back(document->GetMasterSpread(i));

    // The first node in tree order for each page, as the document's own
    // lookup finds it.
    if (WebSiteProperties* site = document->GetWebSiteProperties())
    {
        const CRuntimeClass* pageClass = RUNTIME_CLASS(WebSiteDocPage);
        for (Tree* node = site->GetRoot()->FindFirstOfClass(pageClass, false); node;
             node = node->FindNextOfClass(pageClass, false, true))
        {
            auto* page = static_cast<WebSiteDocPage*>(node);
            // The emplace call leaves an entry that is already there, so when two nodes share page
            // properties the first in tree order stays.
            m_SitePages.emplace(page->GetPageProperties(), page);
        }
    }

    // HTML pages of the site tree, in tree order.
    std::vector<WebTreeHtmlPage*> htmlPages;
    document->GetHtmlPageNodes(htmlPages);
    for (WebTreeHtmlPage* node : htmlPages)
    {
        // A file with no directory, or with one that has no parent, counts as lying in the root.
        // An HTML page is passed as not being the home page, so one that has the index file's name
        // there is reported by TestIndexFile.
        TestIndexFile(node->GetFileName(), !node->GetOutputFile().GetDirectory(document->GetWebRootDir()) ||
                                               !node->GetOutputFile().GetDirectory(document->GetWebRootDir())->GetParent(),
                      false, nullptr, node);
        PageRecord record;
        // Kind 1 marks an HTML page of the tree. TestUnreachablePages finds links to it by the
        // node's id instead of a page index.
        record.kind = 1;
        record.fileName = node->GetFileName();
        record.number = HtmlPageNumber;
        record.node = node;
        m_PageRecords.push_back(record);
    }
    // One step a page and a master, one for the hyphen pass; shown by the
    // window's progress when it has one.
    DNProgress quiet;
    DNProgress& progress = document->GetProgress() ? *document->GetProgress() : quiet;
    // With 10 pages and 2 masters the range is 13: one step for each of the 12 spreads and one for
    // the hyphen pass.
    progress.SetRange(0, document->GetSpreadCount() + document->GetMasterSpreadCount() + 1, 1);
    progress.SetStatusBar(LoadResString(kScanningString));
    progress.Start();
    // The links' walk meets the nodes of the pages and masters the page
    // walk meets, in the same order: each is handed to it while at hand.
    m_pLinks = std::make_unique<WebSiteErrorHyperlinkVisitor>(document, m_pNavigator, false);
    WebSiteErrorHyperlinkVisitor& links = *m_pLinks;
    // VisitNode uses m_pLinks while this flag is set, so the flag may go up only once the links'
    // visitor exists.
    m_bHandingNodes = true;
    for (int i = 0; i < document->GetSpreadCount(); ++i)
    {
        progress.Step();
        // The last page has no next one to fetch.
        if (i + 1 < document->GetSpreadCount())
            if (const Spread* next = document->GetSpread(i + 1))
                FetchObjectsAhead(next->GetFirstChild(), 3);
        VisitPageSpread(document->GetSpread(i), i);
    }
    // Stands between the two loops because the nodes handed over from here on belong to masters.
    links.MastersFollow();
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
    {
        progress.Step();
        m_pCurrentSpread = document->GetMasterSpread(i);
        // Masters are numbered from 0 again, so the number alone does not tell a master from a
        // page; the anchors therefore keep a master flag beside it.
        m_nCurrentSpreadNumber = i;
        if (m_pCurrentSpread)
            m_pCurrentSpread->WalkVisitor(this, false);
    }
    m_pCurrentSpread = nullptr;
    // The walk is over. Later visits must not hand nodes to the links' visitor a second time.
    m_bHandingNodes = false;
    // Needs the frames of the whole walk, masters included.
    TestUnusedText();
    progress.Step();
    // The rest of the links' walk reads each paragraph's runs, which also
    // say whether it holds a hyphen, for the test that follows.
    links.Finish();
    if (IsEnabled(24) && document->GetKeyValues().m_bWriteWBRtag)
        TestHyphens();
    progress.Finish();
    progress.SetStatusBar(CString());

    auto* engine = m_pEngine;
    // Asked only now, when the HTML pages and all page spreads have been through TestIndexFile.
    // Asked earlier, it would report a file that a later page still provides.
    if (!engine->GetNoIndexFileInRootDetector()->IsIndexFileSeen())
        engine->GetNoIndexFileInRootDetector()->AddError(
            new WebSiteErrorNoIndexFileInRoot(document, IsEnabled(1)));
    TestUnreachablePages(links);
    TestAnchors(links);
    TestIFrameLinks(links);
    TestRssLinks(links);
    TestDuplicateIds();
    // The forms met in the walk were tested for the Sandbox already; here the links follow. The
    // detector's flag keeps it to one problem for all of them together.
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::ECommerce)
            TestPaypalSandbox(data.link->GetECommActionInfo());
    for (const auto& data : links.GetTextLinks())
        if (data->link->GetType() == Hyperlink::ECommerce)
            TestPaypalSandbox(data->link->GetECommActionInfo());
    TestLinkOverlaps(links);
    // Measuring a page means exporting it, so this is left to a full scan.
    if (engine->IsFullScan())
        TestPageSizes();
    // One problem for the site, however many pictures go out as PNG. It needs at least one such
    // picture as well as both the transparency option and the hack being switched on.
    if (engine->IsFullScan() && m_nPngCount > 0 && document->GetWebPictureOptions() &&
        document->GetWebPictureOptions()->GetExportTransparentPNGs() &&
        document->GetWebPictureOptions()->GetUseTransparentPNGHack())
        engine->GetPNGHackFailsW3CDetector()->AddError(new WebSiteErrorPNGHackFailsW3C(document, IsEnabled(12)));
    TestBlankLinks(links);
    TestResources(links);
    const bool connected = TestExternalLinks(links);
    // The name links refers to this object, so a test that reads links must stand above this line.
    m_pLinks.reset();
    return connected;
}

void WebSiteErrorVisitor::TestUnusedText()
{
    // The frames the walk met, each story's layout once (with its first
    // frame): the frames of a chain share it. The problems lead the list,
    // as they did when the frames were listed by a walk of their own
    // before the page walk.
    std::vector<WebSiteError*>& problems = m_pEngine->GetProblems();
    // Marks where the walk's problems end. It must be read before the loop below adds any.
    const auto walked = static_cast<std::ptrdiff_t>(problems.size());
    std::vector<size_t> order(m_FrameLayouts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Brings frames with the same layout next to each other. The sort is stable, so within one
    // layout the frames stay in the order of the walk and the first of them is the one the walk
    // met first.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_FrameLayouts[a].second < m_FrameLayouts[b].second; });
    std::vector<bool> first(m_FrameLayouts.size(), false);
    // For frames with the layouts L1, L2, L1, where L1 sorts first, the order is 0, 2, 1. Frames 0
    // and 1 are marked first and frame 2 is not, so the chain on L1 is tested once.
    for (size_t i = 0; i < order.size(); ++i)
        first[order[i]] = i == 0 || m_FrameLayouts[order[i]].second != m_FrameLayouts[order[i - 1]].second;
    // The layouts and their overflow columns lie apart in memory: each is
    // fetched some frames before it is read.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < m_FrameLayouts.size(); ++i)
    {
        if (i + kAhead < m_FrameLayouts.size())
            FetchBytesAhead(m_FrameLayouts[i + kAhead].second, sizeof(Story::CLayout));
        // At frame i the layout of frame i + 8 is fetched and the overflow column of frame i + 4.
        // That layout was itself asked for four rounds before, so reading its column pointer here
        // need not wait for memory.
        if (const size_t next = i + kAhead / 2; next < m_FrameLayouts.size() && first[next])
            if (const Story::CColumn* column = m_FrameLayouts[next].second->GetOverflowColumn())
                FetchBytesAhead(column, sizeof(Story::CColumn));
        const auto [frame, layout] = m_FrameLayouts[i];
        // The frames are gone through in the order of the walk, not of the sort, so the problems
        // do not come out in the order of memory addresses.
        if (first[i] && ColumnHoldsVisibleText(layout->GetOverflowColumn()))
            m_pEngine->GetUnusedTextDetector()->AddError(
                new WebSiteErrorUnusedText(m_pDocument, IsEnabled(22), SpreadOf(frame), frame));
    }
    // Moves the problems added here to the front and keeps the order within both parts: with two
    // from the walk, A, B and then U becomes U, A, B. The iterators are taken after the last
    // problem is added, as growing the list could make earlier ones invalid.
    std::rotate(problems.begin(), problems.begin() + walked, problems.end());
}

void WebSiteErrorVisitor::TestResources(const WebSiteErrorHyperlinkVisitor& links)
{
    // Only a linked file that changed or went can need updating: without
    // one the walk over every place that uses a resource is not needed.
    // The files of links are asked too: a link read from a site file holds
    // its file without the document's resource list knowing it.
    const auto stale = [](const VorelGDI::DocResource* resource) {
        // A null resource is not stale, so links without a file can be passed in as they are.
        return resource && (resource->NeedUpdate() || IsLinkedFileMissing(resource));
    };
    const ResourceManager* manager = m_pDocument->GetResourceManager();
    bool changed = false;
    // Ends at the first stale resource, since one is enough to need the full walk. Without a
    // manager only the files of links are asked.
    for (int i = 0; manager && i < manager->GetCount() && !changed; ++i)
        changed = stale(manager->GetAt(i));
    for (const auto& data : links.GetObjectLinks())
        changed = changed || stale(data.link->GetLinkFile());
    for (const auto& data : links.GetTextLinks())
        changed = changed || stale(data->link->GetTargetFile().GetResource().get());
    if (!changed)
        return;
    WebSiteErrorResourceVisitor resources(m_pDocument);
    resources.CollectAll();
    // Each item belongs to the list until release hands it to the problem, which deletes it. Items
    // that need no update are freed with the list when the loop ends. The test has to read the
    // item before it is released.
    for (std::unique_ptr<WebResourceListItem>& item : resources.TakeItems())
        if (ResourceNeedsUpdating(item.get()))
            m_pEngine->GetResourceNeedsUpdatingDetector()->AddError(
                new WebSiteErrorResourceNeedsUpdating(m_pDocument, IsEnabled(11), item.release()));
}

void WebSiteErrorVisitor::VisitPageSpread(Spread* spread, int index)
{
    // A missing spread gets no record, so it takes no part in the test of unreachable pages
    // either.
    if (!spread)
        return;
    m_pCurrentSpread = spread;
    m_nCurrentSpreadNumber = index;
    const int home = m_nHomePage;
    PageRecord record;
    record.fileName = m_pDocument->GetPageFileName(index);
    record.number = index;
    // The masters are read once here and kept in the record, where the test of unreachable pages
    // finds them again.
    record.masters = FirstMasters(m_pDocument, spread);
    TestIndexFile(record.fileName, m_pDocument->GetPageFolderPath(index).IsEmpty(), index == home, spread,
                  SitePageOf(spread));
    for (int master : record.masters)
        if (std::find(m_UsedMasters.begin(), m_UsedMasters.end(), master) == m_UsedMasters.end())
        {
            m_UsedMasters.push_back(master);
            break;
        }
    spread->WalkVisitor(this, false);
    // The record is moved away, so nothing may read it after this line.
    m_PageRecords.push_back(std::move(record));
}

void WebSiteErrorVisitor::TestIndexFile(const CString& fileName, bool inRoot, bool isHome, Spread* spread,
                                        WebTree* node)
{
    // The comparison ignores case, so "Index.HTML" in the root counts as the index file
    // "index.html". A file of that name in a folder does not.
    if (!inRoot || NamePart(fileName).ToQString().compare(m_IndexFileName, Qt::CaseInsensitive) != 0)
        return;
    // Noted before the home page is looked at: an index file on the wrong page is reported as that
    // and not as a missing index file too.
    m_pEngine->GetNoIndexFileInRootDetector()->SetIndexFileSeen(true);
    if (!isHome)
        m_pEngine->GetIndexFileIsNotHomepageDetector()->AddError(
            new WebSiteErrorIndexFileIsNotHomepage(m_pDocument, IsEnabled(2), spread, node));
}

int WebSiteErrorVisitor::VisitNode(Tree* node)
{
    // The links' visitor gets the node before this visitor's own tests run. Outside the walk of
    // pages and masters the flag is down and the node is only dispatched.
    if (m_bHandingNodes && node)
        m_pLinks->VisitNode(node);
    return Visitor::VisitNode(node);
}

int WebSiteErrorVisitor::VisitDrawObject(DrawObject* object)
{
    // The walk also meets the spread it started from, which is not an object to test.
    if (!object || object == m_pCurrentSpread)
        return 0;
    Spread* spread = SpreadOf(object);
    DornelDoc* document = m_pDocument;
    // A name made only of spaces is no anchor, but a real name is kept untrimmed.
    if (const CString anchor = object->GetAnchorName(); !anchor.ToQString().trimmed().isEmpty())
        m_Anchors.push_back({anchor, m_nCurrentSpreadNumber, IsMaster(spread)});
    const ObjectKind& kind = KindOf(object);
    // Text lists itself with what its text holds; objects placed in text
    // are listed there. Only an object with an id can repeat one.
    if (!kind.spread && !kind.text && !object->GetInlineAnchor() && !object->GetObjectID().IsEmpty())
        m_IdObjects[m_pCurrentSpread].push_back(object);
    if (kind.group && IsBadlyOptimisedGroup(object))
        m_pEngine->GetBadlyOptimisedGroupDetector()->AddError(
            new WebSiteErrorBadlyOptimisedGroup(document, IsEnabled(9), spread, object));
    if (kind.rssFeed && IsButtonFeedMissing(document, object))
        m_pEngine->GetIconForNonExistentRssFeedDetector()->AddError(
            new WebSiteErrorIconForNonExistentRssFeed(document, IsEnabled(8), spread, object));
    if (kind.picture)
    {
        // A picture without export info follows the site's format, like one set to automatic. With
        // the site set to PNG both are counted; a picture set to another format of its own is not.
        const WebExportInfo* info = object->GetWebExportInfo(false);
        const int type = info ? info->GetWebPicType() : WebExportInfo::PicAuto;
        const bool sitePng = document->GetWebPictureOptions() &&
                             document->GetWebPictureOptions()->GetExportFormat() == WebPictureOptions::kPngFormat;
        if (type == WebExportInfo::PicPng || (type == WebExportInfo::PicAuto && sitePng))
            ++m_nPngCount;
    }
    // Active objects are tested for covers here, whether they carry a link or not;
    // TestLinkOverlaps leaves them out for that reason.
    if (kind.active)
        TestOverlap(object, 0);
    if (IsImageButtonWithLink(object))
        m_pEngine->GetImageButtonWithHyperlinkDetector()->AddError(
            new WebSiteErrorImageButtonWithHyperlink(document, IsEnabled(34), spread, object));
    if (const WebFormObjectInfo* info = object->GetWebFormObjectInfo(false);
        info && info->GetImageButton() && info->GetLabelNextWebFormItem())
        m_pEngine->GetWebFormLabelAndImageButtonDetector()->AddError(
            new WebSiteErrorWebFormLabelAndImageButton(document, IsEnabled(35), spread, object));
    if (kind.picture && IsLargeJpegExportedAsPng(document, object))
        m_pEngine->GetLargeJpegExportedAsPNGDetector()->AddError(
            new WebSiteErrorLargeJpegExportedAsPNG(document, IsEnabled(13), spread, object));
    if (kind.webService && NeedsWebServiceRegistration(object))
        m_pEngine->GetDirtyVorelWebResourceDetector()->AddError(
            new WebSiteErrorDirtyVorelWebResource(document, IsEnabled(14), spread, object));
    if (kind.htmlBox && OverlapsPageBoundary(object))
        m_pEngine->GetDrawObjectOverlapsPageBoundaryDetector()->AddError(
            new WebSiteErrorDrawObjectOverlapsPageBoundary(document, IsEnabled(15), spread, object));
    return 0;
}

int WebSiteErrorVisitor::VisitTextObject(TextObject* object)
{
    if (!object)
        return 0;
    // Kept for TestHyphens, which reads the stories after the walk.
    m_TextObjects.push_back(object);
    if (object->IsKindOf(RUNTIME_CLASS(Frame)))
    {
        auto* frame = static_cast<Frame*>(object);
        // An HTML frame with an overflow option set is left out, so text beyond its end is not
        // reported as unused. The other frames are listed with their first layout, if they have
        // one.
        if (!(frame->IsHtmlFrame() && frame->GetHtmlTextOverflowOption() != 0))
            if (Story::CLayout* layout = frame->GetLayout(0))
                m_FrameLayouts.emplace_back(frame, layout);
    }
    if (!object->IsHtmlText())
    {
        // Only HTML text is looked into: the object alone, unless it
        // stands in other text.
        if (!object->GetInlineAnchor() && !object->GetObjectID().IsEmpty())
            m_IdObjects[m_pCurrentSpread].push_back(object);
    }
    else
    {
        // The text object, then the objects its HTML text holds, as the id
        // test lists them: those with an id.
        ObjectIdCheckVisitor inText;
        // The visitor is called directly on this one object, so it lists the object and what its
        // text holds and nothing else of the spread.
        inText.VisitTextObject(object);
        for (const ObjectLocation& location : inText.GetLocations())
            if (DrawObject* found = location.GetDrawObject(); found && !found->GetObjectID().IsEmpty())
                m_IdObjects[m_pCurrentSpread].push_back(found);
    }
    Spread* spread = SpreadOf(object);
    DornelDoc* document = m_pDocument;
    // Objects for which this is true skip all the tests of text in the block, but still go through
    // the general object tests at the end.
    if (!HasObjectWebErrorAction(object))
    {
        // Turns radians into hundredths of a degree: a quarter turn, pi / 2, gives 9000. The
        // rounding drops anything under half a hundredth of a degree.
        const int angle =
            static_cast<int>(std::lround(object->GetWorldTransform().GetRotation() * 18000.0 / 3.14159265358979323846));
        // Whole turns count as no rotation: 36000 and -36000 both leave 0.
        if (angle % 36000 != 0)
            m_pEngine->GetRotatedTextDetector()->AddError(new WebSiteErrorRotatedText(document, IsEnabled(19), spread, object));
        if (object->HasClipArea())
            m_pEngine->GetCroppedTextDetector()->AddError(new WebSiteErrorCroppedText(document, IsEnabled(20), spread, object));
        if (auto* art = dynamic_cast<ArtTextObject*>(object); art && (art->HasEnabledEffects() || ArtTextNeedsDrawing(art)))
            m_pEngine->GetArtTextEffectsDetector()->AddError(
                new WebSiteErrorArtTextEffects(document, IsEnabled(21), spread, object));
        // Only creative text is tested for objects in its way.
        if (!object->IsHtmlText() && !IsTextUnobstructed(document, object))
            m_pEngine->GetOverlappedTextDetector()->AddError(
                new WebSiteErrorOverlappedText(document, IsEnabled(23), spread, object));
        // The two kinds of text are listed differently: in HTML text the runs of bulleted
        // paragraphs are left out.
        const std::vector<CString> unsafe =
            object->IsHtmlText() ? FindUnsafeHtmlTextFonts(object, UsableFaces()) : FindUnsafeCreativeFonts(object, UsableFaces());
        if (object->IsHtmlText())
        {
            if (!unsafe.empty())
                m_pEngine->GetHtmlUnsafeTypefaceDetector()->AddError(
                    new WebSiteErrorHtmlUnsafeTypeface(document, IsEnabled(17), spread, object, unsafe));
        }
        else
        {
            // Bullets make creative text unsafe by themselves, so the problem can be reported with
            // an empty list of faces.
            const bool bullets = HasBulletedParagraph(object);
            if (!unsafe.empty() || bullets)
                m_pEngine->GetCreativeUnsafeTypefaceDetector()->AddError(
                    new WebSiteErrorCreativeUnsafeTypeface(document, IsEnabled(18), spread, object, unsafe, bullets));
        }
    }
    // The general tests of objects follow from here. VisitDrawObject does not list the id of a
    // text object, so the listing above is not doubled.
    return VisitDrawObject(object);
}

int WebSiteErrorVisitor::VisitWebFormObject(WebFormObject* form)
{
    Spread* spread = SpreadOf(form);
    DornelDoc* document = m_pDocument;
    WebSiteChecker& engine = *m_pEngine;
    // Walked once: every kind below reads the same controls.
    const WebSiteErrorFormVisitor controls(form);
    // The number given to FormFails is the kind of the problem reported, here as in the tests
    // below. The two must be changed together.
    if (FormFails(28, form, controls))
        engine.GetNoSubmitButtonDetector()->AddError(new WebSiteErrorNoSubmitButton(document, IsEnabled(28), spread, form));
    // One problem for each control returned, with the form passed along, so a form can have
    // several of these.
    for (DrawObject* control : FindRepeatedControlNames(controls.GetControls()))
        engine.GetFormRepeatedNameDetector()->AddError(
            new WebSiteErrorFormRepeatedName(document, IsEnabled(29), spread, control, form));
    if (FormFails(26, form, controls))
        engine.GetFormWithNoActionDetector()->AddError(new WebSiteErrorFormWithNoAction(document, IsEnabled(26), spread, form));
    if (FormFails(31, form, controls))
        engine.GetCaptchaWithoutResourcesDetector()->AddError(
            new WebSiteErrorCaptchaWithoutResources(document, IsEnabled(31), spread, form));
    if (FormFails(32, form, controls))
        engine.GetWebResourcesWithoutEmailDetector()->AddError(
            new WebSiteErrorWebResourcesWithoutEmail(document, IsEnabled(32), spread, form));
    if (FormFails(33, form, controls))
        engine.GetUsingBothTypesOfCaptchaDetector()->AddError(
            new WebSiteErrorUsingBothTypesOfCaptcha(document, IsEnabled(33), spread, form));
    if (FormFails(36, form, controls))
        engine.GetMultipleConfTargetEmailsDetector()->AddError(
            new WebSiteErrorMultipleConfTargetEmails(document, IsEnabled(36), spread, form));
    // A form's own PayPal action is tested during the walk; the actions of links wait until the
    // links' lists are complete.
    TestPaypalSandbox(form->FindECommAction());
    return Visitor::VisitWebFormObject(form);
}

// Once a run: a PayPal form or link while the site uses the PayPal Sandbox.
void WebSiteErrorVisitor::TestPaypalSandbox(const ECommActionInfo* action)
{
    // Each reason to do nothing is tested before what depends on it, so a missing action or
    // configuration is never read.
    const ECommConfigInfo* config = m_pDocument ? m_pDocument->GetECommConfig() : nullptr;
    WebDetectorUsingPaypalSandBox* detector = m_pEngine->GetUsingPaypalSandBoxDetector();
    if (!action || action->m_nProvider != ECommActionInfo::PayPal || !config || !config->m_bSandbox ||
        detector->IsReported())
        return;
    // Set along with the only problem, so each later call in the same run returns above.
    detector->SetReported(true);
    detector->AddError(new WebSiteErrorUsingPaypalSandBox(m_pDocument, IsEnabled(27)));
}

int WebSiteErrorVisitor::VisitWebFormButtonObject(WebFormButtonObject* button)
{
    const WebFormButtonType type = button->GetButtonType();
    // Only Submit and Reset buttons need a form around them; other buttons may stand alone.
    if (!FindOwningForm(button) && (type == WebFormButtonType::Submit || type == WebFormButtonType::Reset))
        m_pEngine->GetFormButtonWithoutFormDetector()->AddError(
            new WebSiteErrorFormButtonWithoutForm(m_pDocument, IsEnabled(30), SpreadOf(button), button));
    return Visitor::VisitWebFormButtonObject(button);
}

// Another object lies over the object: the topmost object at its box is
// neither the object nor something that holds it (its group or form).
bool WebSiteErrorVisitor::IsCovered(DrawObject* object, Spread* spread)
{
    // The spread's drawables with their world boxes, topmost first: the
    // hit test of a box is their filter. Kept until the site changes.
    auto [kept, added] = m_HitBoxes.try_emplace(spread);
    if (added)
        kept->second = SpreadHitBoxes::Of(spread);
    const SpreadHitBoxes::Boxes& boxes = kept->second->hits;
    // A drawable's own box is among them, or among the others kept.
    auto ownBox = [object](const SpreadHitBoxes::Boxes& list) {
        return std::find_if(list.begin(), list.end(), [object](const auto& entry) { return entry.first == object; });
    };
    const SpreadHitBoxes::Boxes& others = kept->second->others;
    // The object's box is taken from the kept lists when it is there, so it is compared on the
    // same terms as the others. Its own world box is used only if it is in neither list.
    CRect box;
    if (const auto own = ownBox(boxes); own != boxes.end())
        box = own->second;
    else if (const auto other = ownBox(others); other != others.end())
        box = other->second;
    else
        box = object->GetWorldBBox();
    // The list runs from the top down, so whatever comes before the object lies above it. With A,
    // G, B, where G is the group holding B, B is covered if A meets its box; if not, G is passed
    // over and the loop reaches B and returns false.
    for (const auto& [hit, hitBox] : boxes)
    {
        if (!RectsMeet(hitBox, box))
            continue;
        if (hit == object)
            return false;
        // Holders and contents of the object do not cover it, and the search goes on below them.
        if (IsAncestorOf(hit, object) || IsAncestorOf(object, hit))
            continue;
        return true;
    }
    return false;
}

void WebSiteErrorVisitor::TestOverlap(DrawObject* object, int activeKind)
{
    Spread* spread = SpreadOf(object);
    if (!spread)
        return;
    // On a page the answer is simply covered or not, and the problem names no covering object.
    if (!IsMaster(spread))
    {
        if (IsCovered(object, spread))
            m_pEngine->GetOverlappedDrawObjectDetector()->AddError(
                new WebSiteErrorOverlappedDrawObject(m_pDocument, IsEnabled(10), spread, object, activeKind, nullptr));
        return;
    }
    // An object on a master shows on the pages that use it, so the covers are collected as pairs:
    // a spread and the object covering it there. Each pair becomes a problem of its own.
    std::vector<Spread*> spreads;
    std::vector<DrawObject*> covering;
    if (!CollectCoveringObjects(m_pDocument, object, spreads, covering))
        return;
    // The two lists are read side by side; the bound on both keeps the index valid should their
    // lengths differ.
    for (size_t i = 0; i < spreads.size() && i < covering.size(); ++i)
        m_pEngine->GetOverlappedDrawObjectDetector()->AddError(new WebSiteErrorOverlappedDrawObject(
            m_pDocument, IsEnabled(10), spreads[i], object, activeKind, covering[i]));
}

void WebSiteErrorVisitor::TestDuplicateIds()
{
    // Page objects first, compared with the objects after them on the page:
    // every object of the spread that has an id, those placed in HTML text
    // included, as the walk listed them; each spread is read once.
    auto listed = [this](Spread* spread) {
        // The list is moved out of the map, so asking for the same spread twice gives an empty
        // list the second time. The results are therefore kept below for the second pass.
        const auto found = m_IdObjects.find(spread);
        return found == m_IdObjects.end() ? std::vector<DrawObject*>() : std::move(found->second);
    };
    // Each object that writes its id (on a master: any object with an id)
    // against the later objects of its spread that write the same id.
    auto pairs = [&](Spread* spread, const std::vector<DrawObject*>& objects, bool master) {
        for (size_t a = 0; a < objects.size(); ++a)
        {
            if (master ? objects[a]->GetObjectID().IsEmpty() : !WritesHtmlId(objects[a], m_pDocument))
                continue;
            // Stops at the first later match, so an object gives at most one problem here. Of
            // three objects that write the same id, the first and the second are reported and the
            // last is not.
            for (size_t b = a + 1; b < objects.size(); ++b)
                if (objects[b]->GetObjectID() == objects[a]->GetObjectID() && WritesHtmlId(objects[b], m_pDocument))
                {
                    m_pEngine->GetDuplicatedHtmlIdDetector()->AddError(
                        new WebSiteErrorDuplicatedHtmlId(m_pDocument, IsEnabled(4), spread, objects[a], false));
                    break;
                }
        }
    };
    // Each spread is listed once, each used master once: the lists serve
    // both passes.
    std::vector<std::vector<DrawObject*>> pageObjects(size_t(std::max(m_pDocument->GetSpreadCount(), 0)));
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
    {
        Spread* spread = m_pDocument->GetSpread(i);
        pageObjects[size_t(i)] = listed(spread);
        pairs(spread, pageObjects[size_t(i)], false);
    }
    std::unordered_map<int, std::vector<DrawObject*>> masterObjects;
    for (int master : m_UsedMasters)
    {
        Spread* spread = m_pDocument->GetMasterSpread(master);
        // The list of used masters has no repeats, so each master's list is moved out once. The
        // reference stays valid while more masters are added to the map.
        const auto& objects = masterObjects.emplace(master, listed(spread)).first->second;
        pairs(spread, objects, true);
    }
    // The second pass compares page objects with those on the page's masters. It must follow both
    // loops above, which fill the lists it reads.
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i)
    {
        Spread* spread = m_pDocument->GetSpread(i);
        const auto& objects = pageObjects[size_t(i)];
        if (objects.empty())
            continue;
        for (int master : FirstMasters(m_pDocument, spread))
        {
            // A master without a list here is passed over.
            const auto used = masterObjects.find(master);
            if (used == masterObjects.end())
                continue;
            const auto& onMaster = used->second;
            for (DrawObject* object : objects)
            {
                if (object->GetObjectID().IsEmpty())
                    continue;
                const auto match = std::find_if(onMaster.begin(), onMaster.end(), [&](DrawObject* other) {
                    return other->GetObjectID() == object->GetObjectID();
                });
                // Only the first object on the master with this id is asked whether it writes it.
                // The last argument, true, tells this clash with a master from one within the
                // spread.
                if (match != onMaster.end() && WritesHtmlId(*match, m_pDocument))
                    m_pEngine->GetDuplicatedHtmlIdDetector()->AddError(
                        new WebSiteErrorDuplicatedHtmlId(m_pDocument, IsEnabled(4), spread, object, true));
            }
        }
    }
}

void WebSiteErrorVisitor::TestUnreachablePages(const WebSiteErrorHyperlinkVisitor& links)
{
    const int home = m_pDocument->GetHomePageIndex();
    // The pages using each master, and the spreads each page is linked
    // from, gathered once: asking every link about every page grows with
    // the square of the site.
    std::unordered_map<int, int> masterUsers;
    for (const PageRecord& record : m_PageRecords)
        if (record.kind == 0)
        {
            // A page with two layers on one master lists it twice. Without removing the repeat the
            // page would count as two users, and its master would seem to be shared.
            std::vector<int> masters = record.masters;
            std::sort(masters.begin(), masters.end());
            masters.erase(std::unique(masters.begin(), masters.end()), masters.end());
            for (int master : masters)
                ++masterUsers[master];
        }
    // Another page shares a master of the page (a page record itself).
    auto sharesMaster = [&](const PageRecord& page) {
        // A count above 1 means that some page besides this one uses the master, since the page
        // itself is among those counted.
        return std::any_of(page.masters.begin(), page.masters.end(),
                           [&](int master) { return masterUsers[master] > 1; });
    };
    std::unordered_map<int, std::vector<Spread*>> linkedFrom;
    for (const auto& data : links.GetTreeLinks())
    {
        std::vector<int> targets;
        // The test returns false each time so that the whole bar is read; the targets are its real
        // result.
        BarLeadsTo(data, [&](const Hyperlink& link) {
            if (link.GetType() == Hyperlink::SitePage)
                targets.push_back(link.GetTargetPage());
            return false;
        });
        // A bar can name the same page more than once, and its spread needs to be listed only once
        // for each target.
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
        for (int target : targets)
            linkedFrom[target].push_back(data.spread);
    }
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::SitePage)
            linkedFrom[data.link->GetTargetPage()].push_back(data.spread);
    // A text link holds its target as text, so "4" is page index 4 here. HTML pages are found
    // further down by their id instead.
    for (const auto& data : links.GetTextLinks())
        if (data->link->GetType() == Story::GlyphHyperLink::PageIndex)
            linkedFrom[data->link->GetString().ToQString().toInt()].push_back(data->spread);
    for (const PageRecord& page : m_PageRecords)
    {
        // Visitors arrive at the home page without a link, so it needs none.
        if (page.number == home)
            continue;
        bool reached = false;
        if (page.kind == 1)
        {
            // HTML pages are searched for directly in the three lists of links. Links to them
            // carry the node's id, so the map of page indexes does not help.
            const auto* node = dynamic_cast<WebTreeHtmlPage*>(page.node);
            // Once a bar leads to the page, the remaining bars are not searched.
            for (const auto& data : links.GetTreeLinks())
                if (node && !reached)
                    reached = BarLeadsTo(data, [&](const Hyperlink& link) {
                        return link.GetType() == Hyperlink::HtmlPageItem && link.GetLinkPage() == node->GetId();
                    });
            for (const auto& data : links.GetObjectLinks())
                if (data.link->GetType() == Hyperlink::HtmlPageItem && node &&
                    data.link->GetLinkPage() == node->GetId())
                    reached = true;
            for (const auto& data : links.GetTextLinks())
                if (data->link->GetType() == Story::GlyphHyperLink::PageByReference && node &&
                    data->link->GetString().ToQString().toLong() == node->GetId())
                    reached = true;
            if (!reached && page.node)
                m_pEngine->GetUnreachablePageDetector()->AddError(
                    new WebSiteErrorUnreachablePage(m_pDocument, IsEnabled(3), nullptr, page.node));
            // The rest of the loop is for pages with a spread and a real index.
            continue;
        }
        // Decides whether a link on a spread can bring a visitor to the page. A link on the page
        // itself does not count: page 3 linked only from page 3 is unreachable. A link on a master
        // counts only if another page shares a master with this one, as otherwise it would show on
        // this page alone.
        auto counts = [&](Spread* from) {
            if (!from)
                return false;
            if (IsMaster(from))
                return sharesMaster(page);
            return m_pDocument->GetSpreadIndex(from, false) != page.number;
        };
        if (const auto from = linkedFrom.find(page.number); from != linkedFrom.end())
            reached = std::any_of(from->second.begin(), from->second.end(), counts);
        // A page with no entry in the map has no link at all and is reported like one whose links
        // do not count.
        if (!reached)
        {
            Spread* spread = m_pDocument->GetSpread(page.number);
            m_pEngine->GetUnreachablePageDetector()->AddError(new WebSiteErrorUnreachablePage(
                m_pDocument, IsEnabled(3), spread, SitePageOf(spread)));
        }
    }
}

void WebSiteErrorVisitor::TestAnchors(const WebSiteErrorHyperlinkVisitor& links)
{
    // An object's link is reported with its item index, which tells the messages of a marquee
    // apart. A link in text is reported with its paragraph and range, so that the fix finds it
    // again.
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::Anchor && IsAnchorMissing(m_pDocument, data.link->GetText()))
            m_pEngine->GetLinkToNonExistentAnchorDetector()->AddError(new WebSiteErrorLinkToNonExistentAnchor(
                m_pDocument, IsEnabled(5), data.spread, data.object, data.itemIndex));
    for (const auto& data : links.GetTextLinks())
        if (data->link->GetType() == Story::GlyphHyperLink::Anchor &&
            IsAnchorMissing(m_pDocument, data->link->GetString()))
            m_pEngine->GetLinkToNonExistentAnchorDetector()->AddError(new WebSiteErrorLinkToNonExistentAnchor(
                m_pDocument, IsEnabled(5), data->spread, data->paragraph, data->start, data->end));
}

void WebSiteErrorVisitor::TestIFrameLinks(const WebSiteErrorHyperlinkVisitor& links)
{
    // The link's own spread is passed along with the target name, as the test looks for the frame
    // from there.
    for (const auto& data : links.GetObjectLinks())
        if (IsIFrameTargetMissing(m_pDocument, IFrameTargetName(*data.link), data.spread))
            m_pEngine->GetLinkToNonExistentIFrameDetector()->AddError(new WebSiteErrorLinkToNonExistentIFrame(
                m_pDocument, IsEnabled(6), data.spread, data.object, *data.link, data.itemIndex));
    // A text link without a spread is left out.
    for (const auto& data : links.GetTextLinks())
        if (data->spread && IsIFrameTargetMissing(m_pDocument, IFrameTargetName(*data->link), data->spread))
            m_pEngine->GetLinkToNonExistentIFrameDetector()->AddError(new WebSiteErrorLinkToNonExistentIFrame(
                m_pDocument, IsEnabled(6), data->spread, data->paragraph, data->start, data->end, *data->link));
}

void WebSiteErrorVisitor::TestRssLinks(const WebSiteErrorHyperlinkVisitor& links)
{
    for (const auto& data : links.GetObjectLinks())
        if (data.link->GetType() == Hyperlink::RssFeed && IsRssFeedMissing(m_pDocument, data.link->GetText()))
            m_pEngine->GetLinkToNonExistentRssFeedDetector()->AddError(new WebSiteErrorLinkToNonExistentRssFeed(
                m_pDocument, IsEnabled(7), data.spread, data.object, data.itemIndex));
    // A feed link in text keeps the feed's reference as its string.
    for (const auto& data : links.GetTextLinks())
        if (data->link->GetType() == Story::GlyphHyperLink::LinkText &&
            IsRssFeedMissing(m_pDocument, data->link->GetString()))
            m_pEngine->GetLinkToNonExistentRssFeedDetector()->AddError(new WebSiteErrorLinkToNonExistentRssFeed(
                m_pDocument, IsEnabled(7), data->spread, data->paragraph, data->start, data->end));
}

void WebSiteErrorVisitor::TestLinkOverlaps(const WebSiteErrorHyperlinkVisitor& links)
{
    for (const auto& data : links.GetObjectLinks())
    {
        DrawObject* object = data.object;
        // Objects in groups and objects whose link is empty are not tested for covers here.
        if (!object || IsInsideGroup(object) || data.link->GetType() == Hyperlink::NoLink)
            continue;
        // Active objects had this test in the walk, and a second one would report the same cover
        // twice. Marquees and spreads are not tested at all.
        if (const ObjectKind& kind = KindOf(object); kind.active || kind.marquee || kind.spread)
            continue;
        // The kind 1 marks an object tested for its link; the walk passes 0 for active objects.
        TestOverlap(object, 1);
    }
}

void WebSiteErrorVisitor::TestBlankLinks(const WebSiteErrorHyperlinkVisitor& links)
{
    for (const auto& data : links.GetTextLinks())
    {
        Story::CParagraph* paragraph = data->paragraph;
        if (!paragraph)
            continue;
        const QString text = paragraph->GetText().ToQString();
        // Both ends belong to the link, hence the + 1 below: glyphs 3 to 5 are three characters.
        const int first = data->start.GetIGlyph();
        const int last = data->end.GetIGlyph();
        if (!text.mid(first, last - first + 1).trimmed().isEmpty())
            continue;
        // Part of a longer link: the glyph before or after carries an equal link.
        auto sameAt = [&](int glyph) {
            // Glyphs beyond either end of the paragraph have no link, so a link at its start or
            // end can be tested like any other.
            if (glyph < 0 || glyph >= paragraph->size())
                return false;
            const Story::CHyperLinkAtt* other = CompleteHyperlinkVisitor::GetRunLink((*paragraph)[glyph]);
            return other && *other == static_cast<const Story::CHyperLinkAtt&>(*data->link);
        };
        // A link over "go " may be split into "go" and " ". The blank part has the equal link just
        // before it, so it is not reported: the link as a whole can be seen.
        if (sameAt(first - 1) || sameAt(last + 1))
            continue;
        m_pEngine->GetNonPrintingHyperlinkDetector()->AddError(new WebSiteErrorNonPrintingHyperlink(
            m_pDocument, IsEnabled(25), data->spread, paragraph, data->start, data->end));
    }
}

void WebSiteErrorVisitor::TestHyphens()
{
    // The frames of a chain share their story: each story is read once,
    // through the first frame the walk met that shows it.
    std::unordered_set<const Story::CStory*> read;
    // The visitor's callback reads this variable by reference, so it must name the right object
    // before each story is visited.
    TextObject* shownBy = nullptr;
    WebSiteErrorLogicalVisitor hyphens(m_pNavigator, [&shownBy](Story::CStory*) { return shownBy; });
    for (TextObject* object : m_TextObjects)
        for (int i = 0; Story::CStory* story = object->GetStory(i); ++i)
        {
            if (!read.insert(story).second)
                continue;
            shownBy = object;
            hyphens.VisitStory(*story);
            // One problem for the site: the first hyphen shown is enough.
            if (hyphens.GetHyphenCount() > 0)
            {
                m_pEngine->GetHyphenHackFailsW3CDetector()->AddError(
                    new WebSiteErrorHyphenHackFailsW3C(m_pDocument, IsEnabled(24)));
                return;
            }
        }
}

// Measures a page by exporting it alone into a temporary folder and asking the exporter for the
// bytes written. Anything that prevents this gives 0: a node that is no page, a page without an
// index, a folder that cannot be made, or a failed export. As 0 is below the limit, such a page is
// not reported as large.
qint64 PageDownloadBytes(DornelDoc* document, WebTree* node)
{
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
    {
        const int index = PageIndexOfSitePage(*document, page);
        if (index < 0)
            return 0;
        pages.push_back(index);
    }
    else if (auto* item = dynamic_cast<WebTreeHtmlPage*>(node))
        items.push_back(item);
    else
        return 0;
    // The folder is deleted with its files when the function returns. It is declared before the
    // exporter, so it outlives it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    try
    {
        HTMLExport exporter(document, pages, items);
        exporter.SetMode(HTMLExport::ModePreviewPages);
        HTMLExportRequest request;
        // The path from Qt has no slash at its end, so one is added to make it a folder for the
        // exporter.
        request.OutputFolder = CString(folder.path() + QLatin1Char('/'));
        return exporter.ExportSite(request) ? static_cast<qint64>(exporter.GetWrittenByteCount()) : 0;
    }
    catch (const CException&)
    {
        return 0;
    }
}

void WebSiteErrorVisitor::TestPageSizes()
{
    WebSiteProperties* site = m_pDocument->GetWebSiteProperties();
    if (!site)
        return;
    WebDetectorLargePageSize& detector = *m_pEngine->GetLargePageSizeDetector();
    // The detector's own list serves as working space here and is emptied again at the end.
    std::vector<WebDetectorLargePageSize::WebTreeData>& pages = detector.GetPages();
    pages.clear();
    // Goes through the siblings in a loop and the children by recursion, so the pages come in tree
    // order. Nodes that are no pages are not listed, but their children are still searched.
    std::function<void(Tree*)> collect = [&](Tree* node) {
        for (; node; node = node->GetNextSibling())
        {
            if (dynamic_cast<WebTreeHtmlPage*>(node) || dynamic_cast<WebSiteDocPage*>(node))
                pages.push_back({static_cast<WebTree*>(node), 0});
            collect(node->GetFirstChild());
        }
    };
    collect(site->GetRoot()->GetFirstChild());
    const int total = static_cast<int>(pages.size());
    ISiteCheckHost::OpenProgress(LoadResString(kProgressTitleString), total);
    int step = 0;
    for (WebDetectorLargePageSize::WebTreeData& page : pages)
    {
        ++step;
        // Cancel leaves the pages not yet estimated unreported.
        if (!ISiteCheckHost::Progress(CString(FormatChecked(LoadResString(kEstimatingString), {step, total})), step))
            break;
        page.size = PageDownloadBytes(m_pDocument, page.node);
    }
    // Reached after a cancel as well, so the progress window is closed either way. The pages
    // already measured are still reported; the others keep size 0.
    ISiteCheckHost::CloseProgress();
    for (const WebDetectorLargePageSize::WebTreeData& page : pages)
    {
        if (page.size <= LargePageBytes)
            continue;
        // An HTML page has no spread, and neither has a site page whose index is not found; the
        // problem then names only the node.
        Spread* spread = nullptr;
        if (auto* sitePage = dynamic_cast<WebSiteDocPage*>(page.node))
        {
            const int index = PageIndexOfSitePage(*m_pDocument, sitePage);
            spread = index >= 0 ? m_pDocument->GetSpreadOfPage(index) : nullptr;
        }
        detector.AddError(new WebSiteErrorLargePageSize(m_pDocument, IsEnabled(16), spread, page.node, page.size));
    }
    pages.clear();
}

bool WebSiteErrorVisitor::TestExternalLinks(const WebSiteErrorHyperlinkVisitor& links)
{
    // A test that was not asked for counts as done: true keeps Run from answering as if there were
    // no connection.
    if (!m_pEngine->IsFullScan() || !IsEnabled(0))
        return true;
    if (!InetUrl::InternetGetConnectedState())
        return false;
    // All links are counted, those within the site too, because each one takes a step below
    // whether its address is tested or not.
    const int total = static_cast<int>(links.GetObjectLinks().size() + links.GetTextLinks().size());
    int step = 0;
    // Cancel ends the test as if there were no connection.
    auto advance = [&] {
        ++step;
        return ISiteCheckHost::Progress(CString(FormatChecked(LoadResString(kValidatingString), {step, total})), step);
    };
    ISiteCheckHost::OpenProgress(LoadResString(kProgressTitleString), total);
    for (const auto& data : links.GetObjectLinks())
    {
        // The progress window must be closed on each way out after it was opened. Problems found
        // before the cancel stay in the list.
        if (!advance())
        {
            ISiteCheckHost::CloseProgress();
            return false;
        }
        // The type is tested first, so only links to internet pages cause an address to be tried.
        if (data.link->GetType() == Hyperlink::InternetPage && !TestLinkAddress(data.link->GetURL()))
            m_pEngine->GetInvalidExternalLinkDetector()->AddError(new WebSiteErrorInvalidExternalLink(
                m_pDocument, IsEnabled(0), data.spread, data.object, data.link->GetURL(), data.itemIndex));
    }
    for (const auto& data : links.GetTextLinks())
    {
        if (!advance())
        {
            ISiteCheckHost::CloseProgress();
            return false;
        }
        if (data->link->GetType() == Story::GlyphHyperLink::Url && !TestLinkAddress(data->link->GetString()))
            m_pEngine->GetInvalidExternalLinkDetector()->AddError(new WebSiteErrorInvalidExternalLink(
                m_pDocument, IsEnabled(0), data->spread, data->paragraph, data->start, data->end,
                data->link->GetString()));
    }
    ISiteCheckHost::CloseProgress();
    return true;
}
