/*
 * Adds the state that belongs to particular classes of node and puts together the dump of a whole
 * document. AddKindFields probes a node with casts and adds the fields of the kinds it matches to
 * the list that TreeWriter::Write sorts and prints. DumpDocument gives the spreads their paths
 * first, then writes the trees with one TreeWriter and appends sections for settings that belong
 * to no node. Sharing that writer matters: its paths let references cross from one spread to
 * another, and its shared ids show where two nodes use the same record. The sections keep a fixed
 * order, since the result is compared as text.
 */
#include <string>
#include <string_view>
#include <vector>

#include "document/DocSummary.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "document/DornelDoc.h"
#include "document/PageNumberFormat.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/CPageHint.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/raster/CFilterParams.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/threed/Parameters.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/TextObject.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/text/CStory.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/Layout.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "document/web/CRSSFeeds.h"
#include "model/ColourScheme.h"
#include "model/links/RSSFeed.h"
#include "platform/story/atts/CAttValue.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "settings/AppAttributesMgr.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/table/TableFormats.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/text/CRoot.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentDumpParts.h"

namespace DocumentDump {

namespace {

// Each guide with the direction its own list records, so that a list
// filed under the wrong direction shows.
std::string GuideList(const Guides& guides)
{
    // Guides keep their list order and are not sorted by position, so a reordered list counts as a
    // change. A single guide reads, for example, horizontal at 500 visible; and no guides at all
    // read none.
    std::string out;
    for (int i = 0; i < guides.GetCount(); ++i) {
        int position = 0;
        guides.GetPosition(i, position);
        out += std::string(guides.IsVertical() ? "vertical" : "horizontal") + " at " +
               Number(static_cast<long long>(position)) + (guides.IsVisibleAt(i) ? " visible" : " hidden") + "; ";
    }
    return out.empty() ? "<none>" : out;
}

std::string PageHintLine(const CPageHint& hint)
{
    // The whole hint fits on one line because Quote escapes line breaks in the author and the
    // text. The modified time is printed as its raw double in exact form, so a command that merely
    // touches the time shows up.
    return "location " + Point(hint.GetLocation()) + " window " + Point(hint.GetWindowLocation()) + " size " +
           Number(static_cast<long long>(hint.GetWindowSize().cx)) + "x" +
           Number(static_cast<long long>(hint.GetWindowSize().cy)) + " icon " +
           Number(static_cast<long long>(hint.GetIcon())) + " author " + Quote(hint.GetAuthorName()) + " text " +
           Quote(hint.GetContents()) + " state " + Number(static_cast<long long>(hint.GetWindowState())) +
           " modified " + Number(hint.GetModifiedTime().m_dt);
}

// The spread's page hints, through the spread's list of them where the
// spread offers one.
template <class SpreadType>
std::string PageHintList(const SpreadType& spread, int indent)
{
    std::string out;
    // Decided at compile time: when SpreadType lacks either method the branch is dropped and the
    // answer is none. This needs a template, since in a plain function the discarded branch would
    // still have to compile. The test uses a non-const SpreadType, so methods that are not const
    // count as well, and for the same reason the loop casts const away.
    if constexpr (requires(SpreadType& s) {
                      s.GetPageHintCount();
                      s.GetPageHint(0);
                  }) {
        auto& hints = const_cast<SpreadType&>(spread);
        // A null entry is skipped, but the number printed is the real index: hint 0 followed by
        // hint 2 means that place 1 is empty.
        for (int i = 0; i < static_cast<int>(hints.GetPageHintCount()); ++i) {
            if (const CPageHint* hint = hints.GetPageHint(i))
                out += "\n" + Indent(indent + 1) + "hint " + std::to_string(i) + " " + PageHintLine(*hint);
        }
    }
    return out.empty() ? "<none>" : out;
}

// The site's folders in tree order, each with its search-engine mark and
// its folders in braces.
std::string FolderTree(const WebSiteDirectory* dir)
{
    // Null prints as none, which covers a document without a root folder.
    if (!dir)
        return "<none>";
    std::string out = Quote(dir->GetName()) + (dir->GetAddToRobot() ? " hidden" : "");
    const std::vector<WebSiteDirectory*> children = dir->GetChildren();
    // A folder without children ends after its name and mark. Otherwise the children follow by
    // recursion: a folder site with the children img and js, the second one marked, prints as
    // "site" {"img", "js" hidden}.
    if (children.empty())
        return out;
    out += " {";
    for (size_t i = 0; i < children.size(); ++i)
        out += (i ? ", " : "") + FolderTree(children[i]);
    return out + "}";
}

// The document's own settings beside its pages: the page model, the modes,
// the site's folders and files and the publishing options.
std::string SiteSettings(DornelDoc& document)
{
    // Name, path and parent are printed together, so a folder that moved shows even though its
    // name stayed the same. A folder without a parent simply lacks the last part.
    auto folder = [](const WebSiteDirectory* dir) {
        return dir ? Quote(dir->GetName()) + " path " + Quote(dir->GetWebPath()) +
                         (dir->GetParentDirectory() ? " in " + Quote(dir->GetParentDirectory()->GetName()) : std::string())
                   : std::string("<none>");
    };
    // The saved path is printed beside the name, so a file that goes to another folder under the
    // same name counts as a change.
    auto file = [](const WebOutputFile* out) {
        return out ? Quote(out->GetName()) + " in " + Quote(out->GetSavedPath()) : std::string("<none>");
    };
    CString extension;
    document.GetPageFileExtension(extension);
    std::string out = "site document\n";
    out += "  model " + std::to_string(document.GetModelType()) + " subtype " +
           std::to_string(document.GetModelSubType()) + " docMode " + std::to_string(document.GetDocMode()) +
           " documentMode " + std::to_string(document.GetDocumentMode()) + " fileKind " +
           std::to_string(document.GetFileKind()) + "\n";
    out += "  pageExtension " + Quote(extension) + " codePage " + std::to_string(document.GetCodePage()) +
           " siteBaseUrl " + Quote(document.GetSiteBaseUrl()) + "\n";
    // These folders are printed apart from the tree below, because the tree shows which folders
    // exist but not which of them the document uses in which role.
    out += "  rootDir " + folder(document.GetWebRootDir()) + "\n";
    out += "  generatedDir " + folder(document.GetWebGeneratedDir()) + "\n";
    out += "  scriptsDir " + folder(document.GetWebScriptsDir()) + "\n";
    out += "  folders " + FolderTree(document.GetWebRootDir()) + "\n";
    out += "  sitemap " + file(document.GetSitemapOutputFile()) + "\n";
    out += "  navTree " + file(document.GetGlobalNavTreeOutputFile()) + "\n";
    // A missing feeds object counts as 0 here; DumpFeedsSchemeAndTextDefaults tells it apart from
    // an empty one. Table formats are only counted and the wizard document is only tested for
    // presence, so a change inside them does not show in this line.
    out += "  rssFeeds " + std::to_string(document.GetRSSFeeds() ? document.GetRSSFeeds()->GetFeedCount() : 0) +
           " tableFormats " + std::to_string(document.GetTableFormats()->GetCount()) + " wizardDocument " +
           Bool(document.GetWizardDocument() != nullptr) + "\n";
    return out;
}

} // namespace

// Numbers records in the order in which they are first met: the first gets 0, the next new one 1,
// and a record met again keeps its number. Two nodes that print #3 thus use the same record. The
// address serves as the key but is not printed. Pass a record through the same pointer type each
// time, since with several base classes its address could differ between them.
int TreeWriter::SharedId(const void* record) const
{
    const auto found = m_SharedIds.find(record);
    if (found != m_SharedIds.end())
        return found->second;
    // The size is read before the new entry goes in, which makes it the next free number.
    const int id = static_cast<int>(m_SharedIds.size());
    m_SharedIds.emplace(record, id);
    return id;
}

// Adds what is special to the node's class. indent is the level of the field lines, one below the
// node's heading. The blocks can stand in any order, since Write sorts the fields by key
// afterwards.
void TreeWriter::AddKindFields(const Tree& node, Fields& f, int indent) const
{
    // A navigation bar's settings are none of the drawable's fields: its
    // stored form stands for them. The bars lie above the document, so they
    // are known by their class's name.
    for (const CRuntimeClass* kind = node.GetRuntimeClass(); kind; kind = kind->GetBaseClass())
        if (std::string_view(kind->m_lpszClassName) == "NavBarObject") {
            // The loop climbs the chain of base classes, so a class derived from NavBarObject
            // matches too. The bar then stores itself through its own property exchange, which
            // means that a setting added to that exchange shows up here by itself.
            // ExchangeProperties is called on a non-const node, hence the cast.
            VCClassPropertySession session(nullptr, true, false);
            PropertyExchange exchange(session.GetRoot(), PropertyExchange::Store);
            const_cast<Tree&>(node).ExchangeProperties(exchange);
            f.emplace_back("navBarSettings", "\n" + DumpProperties(*session.GetRoot(), indent + 1));
            // The block has been added once, so the search up the chain ends here.
            break;
        }
    // The casts from here on are separate tests and not a chain of else branches, so a node that
    // passes several of them gets the fields of each.
    if (const auto* decoration = dynamic_cast<const DecorationObject*>(&node)) {
        f.emplace_back("decorationFlags", Number(static_cast<long long>(decoration->GetBorderFlags())));
        f.emplace_back("decorationWeight", Number(static_cast<long long>(decoration->GetWeight())));
    }
    if (const auto* picture = dynamic_cast<const PictureObject*>(&node)) {
        auto* attributes = const_cast<VorelGDI::CTransparencyAttributes*>(picture->GetTransparencyAttributes());
        f.emplace_back("transparencyAttributes", ObjectBlock(attributes, attributes, indent));
        // Which resource is installed, by identity: a swap of two alike
        // resources changes nothing else.
        const VorelGDI::DocResource* resource = picture->GetResource();
        // The number at the end comes from SharedId. Two pictures with the same number hold one
        // resource, while different numbers mean separate resources even if class and file name
        // agree.
        f.emplace_back("pictureResource",
                       resource ? std::string(resource->GetRuntimeClass()->m_lpszClassName) + " " +
                                      Quote(resource->GetFileName()) + " #" + std::to_string(SharedId(resource))
                                : std::string("<none>"));
        // No null test is needed before this call, because ObjectBlock prints a null pointer as
        // none.
        V2DQuickShape* crop = picture->GetCropShape();
        f.emplace_back("cropShape", ObjectBlock(crop, crop, indent));
        // An entry is the source colour as a number, an arrow and the tinted target colour, such
        // as 255->0. The brackets around the list keep a mapper without entries, printed as [],
        // apart from no mapper at all, printed as none.
        std::string mapping;
        if (const VorelGDI::CColourMapper* mapper = picture->GetColourMapper())
            for (const auto& [from, to] : mapper->GetEntries())
                mapping += Number(static_cast<long long>(from)) + "->" +
                           Number(static_cast<long long>(to->GetTintedRGB())) + " ";
        f.emplace_back("colourMapper", picture->GetColourMapper() ? "[" + mapping + "]" : "<none>");
    }
    if (const auto* bitmap = dynamic_cast<const BitmapObject*>(&node)) {
        auto* params = const_cast<CFilterParams*>(bitmap->GetFilterParams());
        f.emplace_back("filterParams", ObjectBlock(params, params, indent));
    }
    if (const auto* drawing = dynamic_cast<const SMetaFileObject*>(&node))
        f.emplace_back("previewMode", Bool(drawing->GetPreviewMode()));
    if (const auto* frame = dynamic_cast<const Frame*>(&node)) {
        f.emplace_back("frameMargins", Number(static_cast<long long>(frame->GetLeftMargin())) + "," +
                                           Number(static_cast<long long>(frame->GetRightMargin())));
        f.emplace_back("frameGap", Number(static_cast<long long>(frame->GetColumnGap())));
        f.emplace_back("framePadding", Rect(frame->GetPadding()));
        // One box for each text column, in column order, so a change in the number of columns
        // shows as well as a change in their size.
        std::string boxes;
        for (const auto& column : frame->GetTextColumns())
            boxes += Rect(column->GetFlowBox()) + "; ";
        f.emplace_back("frameFlowBoxes", boxes.empty() ? "<none>" : boxes);
        f.emplace_back("frameFlags", "wrap " + Bool(frame->GetTextWrap()) + " valign " +
                                         Number(static_cast<long long>(frame->GetVAlignment())) + " autofit " +
                                         Number(static_cast<long long>(frame->GetTextAutoFit())) + " html " +
                                         Bool(frame->IsHtmlFrame()) + " overflow " +
                                         Number(static_cast<long long>(frame->GetHtmlTextOverflowOption())));
        // Names the layout's frames by path, in the layout's own order. A frame on another spread
        // still gets its path, because DumpDocument names the spreads before it writes the first
        // of them. A frame without a layout has no chain and prints none.
        std::string chain;
        if (const FrameLayout* layout = frame->GetFrameLayout())
            for (int i = 0; i < layout->GetFrameCount(); ++i)
                chain += "[" + PathOf(layout->GetFrame(i)) + "] ";
        f.emplace_back("frameChain", chain.empty() ? "<none>" : chain);
    }
    if (const auto* text = dynamic_cast<const TextObject*>(&node)) {
        // Glyphs that are not characters (fields, anchors, breaks): GetText
        // shows nothing of them.
        std::string glyphs;
        // The loop ends at the first index for which GetStory answers null, so no separate count
        // is needed.
        for (int i = 0; Story::CStory* story = text->GetStory(i); ++i)
            for (int offset = 0; offset < story->size(); ++offset) {
                const Story::CGlyph* glyph = story->GetState(offset).GetGlyph();
                // Characters are left out because the text field already shows them, and so are
                // glyphs that answer IsEop. Any other glyph is printed with its story, offset,
                // class and description, starting for example with 0:12 for offset 12 of story 0.
                if (glyph->IsChar() || glyph->IsEop())
                    continue;
                glyphs += Number(static_cast<long long>(i)) + ":" + Number(static_cast<long long>(offset)) + " " +
                          glyph->GetRuntimeClass()->m_lpszClassName + " " + Quote(glyph->GetDescription()) + "; ";
            }
        f.emplace_back("textGlyphs", glyphs.empty() ? "<none>" : glyphs);
        // Where each run of equal glyph attributes starts, with the value
        // hash of its attributes: what attribute commands change.
        std::string runs;
        for (int i = 0; Story::CStory* story = text->GetStory(i); ++i) {
            // last means nothing until one position has been read, so offset 0 opens a run in any
            // case. Without that test a story that begins with hash 0, the value used when there
            // are no attributes, would lack its first entry. The hashes 7, 7, 9, 7 in story 0 give
            // 0:0 #7; 0:2 #9; 0:3 #7;.
            size_t last = 0;
            for (int offset = 0; offset < story->size(); ++offset) {
                const Story::CGlyphAtts* atts = story->GetState(offset).GetAtts();
                // Comparing hashes and not pointers joins neighbours whose attributes are equal
                // but held in separate records, so the runs do not depend on how the story stores
                // them.
                const size_t hash = atts ? atts->GetHash() : 0;
                if (offset == 0 || hash != last)
                    runs += Number(static_cast<long long>(i)) + ":" + Number(static_cast<long long>(offset)) + " #" +
                            std::to_string(hash) + "; ";
                last = hash;
            }
        }
        f.emplace_back("textRuns", runs.empty() ? "<none>" : runs);
    }
    if (const auto* art = dynamic_cast<const ArtTextObject*>(&node)) {
        f.emplace_back("artOrigin", Point(art->GetOrigin()));
        f.emplace_back("artVAlign", Number(static_cast<long long>(art->GetVAlign())));
        // The text sizes of the runs: what scaling changes.
        std::string sizes;
        // The story is cast to non-const only to read it. Art text without a story prints none.
        if (auto* story = const_cast<Story::CStory*>(art->GetArtStory())) {
            const Story::CGlyphAtts* last = nullptr;
            for (int offset = 0; offset < story->size(); ++offset) {
                const Story::CGlyphAtts* atts = story->GetState(offset).GetAtts();
                // Here the record's address decides where a new entry starts, unlike in textRuns.
                // Two neighbouring records with the same size therefore print that size twice.
                if (atts != last)
                    sizes += Number(static_cast<long long>(atts->Get(Story::GlyphInt::Size))) + " ";
                last = atts;
            }
        }
        f.emplace_back("artSizes", sizes.empty() ? "<none>" : sizes);
    }
    if (const auto* table = dynamic_cast<const TableObject*>(&node)) {
        // The table's property form: grid lines, merges, borders, fills,
        // formats, formulas and every cell's story.
        f.emplace_back("tableHtml", Bool(table->IsHtmlTable()));
        // The proxy writes the whole table as one block, so cell contents and formats are compared
        // without any field of their own here.
        f.emplace_back("table", HandlerBlock("CTableProxy", table->GetTable(), indent + 1));
    }
    if (const auto* pathText = dynamic_cast<const PathTextObject*>(&node)) {
        f.emplace_back("pathTextPath",
                       HandlerBlock("V2DPolyCurve", const_cast<V2DPolyCurve*>(pathText->GetPath()), indent + 1));
        // Each curve becomes one bracketed entry with its index and exact positions, such as [0
        // start 0 end 1 adjust 0 length 250].
        std::string curves;
        for (int i = 0; i < pathText->GetCurveCount(); ++i) {
            const PathTextCurve* curve = pathText->GetCurve(i);
            curves += "[" + Number(static_cast<long long>(curve->GetCurveIndex())) + " start " +
                      Number(curve->GetStart()) + " end " + Number(curve->GetEnd()) + " adjust " +
                      Number(curve->GetVerticalAdjust()) + " length " + Number(curve->GetLength()) + "] ";
        }
        f.emplace_back("pathTextCurves", curves.empty() ? "<none>" : curves);
        f.emplace_back("pathTextStyle", Number(static_cast<long long>(pathText->GetStyleID())));
    }
    // Curves, arcs, 3-D effects and mesh warps: what the shape commands change.
    if (const auto* curve = dynamic_cast<const PolyCurveObject*>(&node))
        f.emplace_back("curve", HandlerBlock("V2DPolyCurve", const_cast<V2DPolyCurve*>(&curve->GetPolyCurve()), indent + 1));
    // Centre and radii are printed as whole numbers and the angles as exact doubles, so even a
    // very small turn of the arc shows.
    if (const auto* arc = dynamic_cast<const ArcObject*>(&node))
        f.emplace_back("arc", "centre " + Point(arc->GetCentre()) + " radii " +
                                  Number(static_cast<long long>(arc->GetRadius1())) + "," +
                                  Number(static_cast<long long>(arc->GetRadius2())) + " start " +
                                  Number(arc->GetStartAngle()) + " sweep " + Number(arc->GetArcLength()) + " pie " +
                                  Bool(arc->IsPie()));
    if (const auto* threeD = dynamic_cast<const ThreeDObject*>(&node)) {
        // Drawing sets a quality that is not fixed from the settings of the
        // moment: only whether it is fixed is the document's.
        V3dApplet::Parameters parameters = threeD->GetParameters();
        // parameters is a copy, so the object itself keeps its quality. A quality other than
        // FixedQuality is printed as 1, which lets a dump taken before a redraw agree with one
        // taken after it.
        if (parameters.GetQuality() != V3dApplet::Parameters::FixedQuality)
            parameters.SetQuality(1);
        f.emplace_back("threeDParameters", HandlerBlock("V3dParameters", &parameters, indent + 1));
    }
    if (const auto* warp = dynamic_cast<const WarpObject*>(&node)) {
        auto* mesh = const_cast<VorelGDI::CWarpMesh*>(warp->GetMesh());
        // The stored form of the mesh stands for the warp itself; the objects that are warped are
        // not part of this field.
        f.emplace_back("warpMesh", mesh ? HandlerBlock("CWarpMesh", mesh, indent + 1) : "<none>");
    }
    if (const auto* curveFrame = dynamic_cast<const CurveFrame*>(&node))
        f.emplace_back("frameCurve",
                       HandlerBlock("V2DPolyCurve", const_cast<V2DPolyCurve*>(&curveFrame->GetCurve()), indent + 1));
    // Type and parameters share one field. The parameters follow in index order, as in type 3
    // params 10 20, and with none of them the value ends after the word params.
    if (const auto* shapedFrame = dynamic_cast<const ShapedFrame*>(&node)) {
        std::string params;
        for (int i = 0; i < shapedFrame->GetShapeParamCount(); ++i)
            params += " " + Number(static_cast<long long>(shapedFrame->GetShapeParam(i).GetValue()));
        f.emplace_back("frameShape", "type " + Number(static_cast<long long>(shapedFrame->GetShapeType())) +
                                         " params" + params);
    }
    if (const auto* bookmark = dynamic_cast<const Bookmark*>(&node)) {
        f.emplace_back("bookmarkName", Quote(bookmark->GetName()));
        // The bookmark hands out its link as const, while HandlerBlock needs a non-const handler
        // to have it written into a session.
        auto& link = const_cast<Hyperlink&>(bookmark->GetLink());
        f.emplace_back("bookmarkLink", HandlerBlock("Hyperlink", &link, indent + 1));
    }
    if (const auto* manager = dynamic_cast<const BookmarkManager*>(&node)) {
        // Each entry is a quoted style name and its level, in the order in which the manager's
        // container is walked.
        std::string styles;
        for (const auto& [style, level] : manager->GetAutoBookmarkStyles())
            styles += Quote(style) + " " + std::to_string(level) + "; ";
        f.emplace_back("autoBookmarkStyles", styles.empty() ? "<none>" : styles);
    }
    if (const auto* spread = dynamic_cast<const Spread*>(&node)) {
        f.emplace_back("spreadNumber", Number(static_cast<long long>(spread->GetSpreadNumber())));
        f.emplace_back("isMaster", Bool(spread->IsMasterSpread()));
        f.emplace_back("hasDocument", Bool(spread->GetDocument() != nullptr));
        // A page names its master by path, such as master [M0]. This works because the master
        // spreads are registered before any spread is written. A page without a master shows null
        // inside the brackets.
        std::string pages;
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            const Page* page = spread->GetPage(i);
            pages += "page " + std::to_string(i) + " " + Rect(page->GetRect()) + " master [" +
                     PathOf(page->GetMasterSpread()) + "]; ";
        }
        f.emplace_back("pages", pages.empty() ? "<none>" : pages);
        // Every layout begins with a newline, so the key stands alone and the pages follow one
        // level below it, with the layout's values another level deeper.
        std::string layouts;
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            Layout* layout = spread->GetPage(i)->GetLayout();
            layouts += "\n" + Indent(indent + 1) + "page " + std::to_string(i) + " " +
                       HandlerBlock("Layout", layout, indent + 2);
        }
        f.emplace_back("pageLayouts", layouts.empty() ? "<none>" : layouts);
        f.emplace_back("includeByDefault", Bool(spread->GetIncludeByDefault()));
        f.emplace_back("masterSpreadName", Quote(spread->GetMasterSpreadName()));
        f.emplace_back("pageHints", PageHintList(*spread, indent));
        // The page properties are optional. Without them pageName reads none and the other page
        // fields are left out altogether, so a spread that gains or loses its properties changes
        // several lines at once.
        if (const WebPageProperties* properties = spread->GetPageProperties()) {
            f.emplace_back("pageName", Quote(properties->GetPageName()));
            f.emplace_back("pageFileName", Quote(properties->GetFileName()));
            f.emplace_back("pageCentre", Number(static_cast<long long>(properties->GetCentre())));
            // Every setting, through the page's property form.
            f.emplace_back("pageSettings", HandlerBlock("WebPageProperties",
                                                        const_cast<WebPageProperties*>(properties), indent + 1));
        } else {
            f.emplace_back("pageName", "<none>");
        }
    }
    if (const auto* site = dynamic_cast<const WebTree*>(&node)) {
        f.emplace_back("siteTitle", Quote(site->GetTitle()));
        f.emplace_back("inNavigation", Bool(site->IsInNavigation()));
        f.emplace_back("publishAfterMerge", Bool(site->GetPublishAfterMerge()));
        // Two flags in one value: the separator before the entry comes first, the one after it
        // second.
        f.emplace_back("separators", Bool(site->GetSeparatorBefore()) + " " + Bool(site->GetSeparatorAfter()));
        f.emplace_back("navDescription", Quote(site->GetNavDescription()));
        f.emplace_back("childAdded", Number(static_cast<long long>(site->GetChildAdded())));
    }
    if (const auto* page = dynamic_cast<const WebSiteDocPage*>(&node)) {
        const WebPageProperties* properties = page->GetPageProperties();
        // The number shows whether two site pages use one and the same properties record. Beside
        // it only the file name is given; the full settings are printed for the spread, under
        // pageSettings.
        f.emplace_back("pageProperties", properties ? "#" + std::to_string(SharedId(properties)) + " " +
                                                          Quote(properties->GetFileName())
                                                    : "<none>");
    }
    if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(&node)) {
        f.emplace_back("htmlPageId", Number(static_cast<long long>(html->GetId())));
        // Where the file is saved and what it is called are printed together, so a change of
        // either one shows in this line.
        f.emplace_back("htmlPageFile",
                       Quote(html->GetOutputFile().GetSavedPath()) + " " + Quote(html->GetFileName()));
        // Three numbers in a fixed order: search-engine flags, sitemap frequency and sitemap
        // priority.
        f.emplace_back("sitemap", Number(static_cast<long long>(html->GetSearchEngineFlags())) + " " +
                                      Number(static_cast<long long>(html->GetSitemapFrequency())) + " " +
                                      Number(static_cast<long long>(html->GetSitemapPriority())));
        auto& target = const_cast<HyperlinkTarget&>(html->GetTarget());
        f.emplace_back("htmlPageTarget", HandlerBlock("HyperlinkTarget", &target, indent + 1));
    }
    if (const auto* external = dynamic_cast<const WebTreeExternalLink*>(&node)) {
        auto* link = const_cast<WebTreeExternalLink*>(external);
        f.emplace_back("externalLinkId", Number(static_cast<long long>(link->GetId(nullptr))));
        // The link is tested first, so an entry without one prints none.
        f.emplace_back("externalLink",
                       link->GetHyperlink() ? HandlerBlock("Hyperlink", link->GetHyperlink(), indent + 1) : "<none>");
    }
    if (const auto* layer = dynamic_cast<const Layer*>(&node)) {
        const LayerInfo* info = layer->GetInfo();
        // Layers that print the same number share one LayerInfo. The layer fields that follow,
        // down to layerMastersVisible, are read from that record, so a change to a shared one
        // shows at every layer that uses it.
        f.emplace_back("layerInfo", "#" + std::to_string(SharedId(info)));
        f.emplace_back("layerName", Quote(info->GetName()));
        f.emplace_back("layerVisible", Bool(info->m_Visible));
        f.emplace_back("layerPrintable", Bool(info->m_Printable));
        f.emplace_back("layerLocked", Bool(info->m_Locked));
        f.emplace_back("layerPrimary", Bool(info->m_IsPrimaryLayer));
        f.emplace_back("layerColour", Number(static_cast<long long>(info->m_Colour)));
        f.emplace_back("layerMastersVisible", Bool(info->m_MasterpageVisible));
        // The masters are named by path in the layer's own order, so a reordered list counts as a
        // change even when it holds the same spreads.
        std::string masters;
        for (int i = 0; i < layer->GetMasterSpreadCount(); ++i)
            masters += "[" + PathOf(layer->GetMasterSpread(static_cast<unsigned>(i))) + "] ";
        f.emplace_back("layerMasters", masters.empty() ? "<none>" : masters);
        // The key gives the direction that was asked for, with index 0 for horizontal and 1 for
        // vertical, while GuideList prints the one that the list itself records. The two are
        // expected to agree, as in layerVerticalGuides=vertical at 500 visible;.
        f.emplace_back("layerHorizontalGuides", GuideList(layer->GetGuides(0)));
        f.emplace_back("layerVerticalGuides", GuideList(layer->GetGuides(1)));
    }
}

namespace {

// The category tree in its own order (the property form would sort it).
void DumpCategories(const ObStyleCategoryParent& level, int indent, std::string& out)
{
    // The text is appended to out, which the whole recursion shares. A category's line comes
    // first, then its styles, and then its subcategories, so everything that belongs to a category
    // stays in one piece.
    for (const ObStyleCategoryPtr& category : level.GetCategories()) {
        out += Indent(indent) + "category " + Quote(category->GetName()) + " id " +
               Utf8(category->GetId().AsString()) + " order " +
               Number(static_cast<long long>(category->GetOrder())) + " edited " + Bool(category->IsEdited()) +
               " loaded " + Bool(category->IsLoaded()) + "\n";
        // No newline is added after a style, because the block from HandlerBlock already ends in
        // one.
        for (const ObStylePtr& style : category->GetStyles())
            out += Indent(indent + 1) + "style " + HandlerBlock("ObStyle", style.get(), indent + 2);
        // A category is itself an ObStyleCategoryParent, just as the sheet is, so the same
        // function serves every level of the tree.
        DumpCategories(*category, indent + 1, out);
    }
}

std::string DumpStyleSheet(ObStyleSheet& sheet)
{
    std::string out = "object style sheet\n";
    DumpCategories(sheet, 1, out);
    // Hidden categories and styles are held by the sheet as lists of ids, apart from the tree, and
    // are printed after it. When nothing is hidden these loops add no line.
    for (const VCCryptoID& id : sheet.GetHiddenCategories())
        out += Indent(1) + "hidden category " + Utf8(id.AsString()) + "\n";
    for (const VCCryptoID& id : sheet.GetHiddenStyles())
        out += Indent(1) + "hidden style " + Utf8(id.AsString()) + "\n";
    return out;
}

// The store's resources in list order: kind, file name, embedding and the
// size of the bytes held.
std::string DumpResources(const ResourceManager* store)
{
    // A missing store and an empty one are told apart: the first prints none and the second prints
    // the count 0.
    if (!store)
        return "resources <none>\n";
    std::string out = "resources " + std::to_string(store->GetCount()) + "\n";
    // The list is not sorted, so a resource that was removed and put back at another index shows
    // as a change.
    for (int i = 0; i < store->GetCount(); ++i) {
        const VorelGDI::DocResource* resource = store->GetAt(i);
        out += Indent(1) + resource->GetRuntimeClass()->m_lpszClassName + " file " + Quote(resource->GetFileName()) +
               " embedded " + Bool(resource->IsEmbedded()) + " size " +
               Number(static_cast<long long>(resource->GetDataSize())) + "\n";
    }
    return out;
}

std::string DumpEmbeddedFonts(DornelDoc& document)
{
    // The embedded fonts belong to the font map of the story root. The index gives the face name,
    // and that name is then the key under which the font's data and its used mark are looked up.
    const VCFontMap* map = document.GetStoryRoot()->GetFontMap();
    // The save mode is printed under this section too, on a line of its own ahead of the font
    // count.
    std::string out = "save mode " + std::to_string(document.GetSaveMode()) + "\n" + "embedded fonts " +
                      std::to_string(map->GetEmbeddedCount()) + "\n";
    for (int i = 0; i < map->GetEmbeddedCount(); ++i) {
        const CString& face = map->GetEmbeddedFace(i);
        out += Indent(1) + Quote(face) + " size " +
               Number(static_cast<long long>(map->GetEmbeddedData(face).size())) + " used " +
               Bool(map->IsEmbeddedUsed(face)) + "\n";
    }
    return out;
}

// The document's plain values; the model, modes, code page, base address
// and output files print with the site document above.
std::string DumpSiteSettings(DornelDoc& document)
{
    const DocumentKeyValues& site = document.GetKeyValues();
    std::string out = "site settings\n";
    // Unlike the fields of a node, these lines are not sorted. They appear in the order of the
    // calls, which is the same in every dump. Values that belong together share a line, so their
    // order within it has to stay fixed as well.
    const auto line = [&](const char* key, const std::string& value) { out += Indent(1) + key + "=" + value + "\n"; };
    // Widens an int to long long, because an int alone would be ambiguous between the two
    // overloads of Number.
    const auto number = [](int value) { return Number(static_cast<long long>(value)); };
    line("analytics", Bool(site.m_bWebSiteAnalytics) + " " + number(site.m_nWebSiteAnalyticsType) + " " +
                          Quote(site.m_strWebSiteAnalyticsName) + " " + Quote(site.m_strWebSiteAnalyticsHash));
    line("backupDocument", Bool(site.m_bBackupDocument));
    line("description", Quote(site.m_strWebSiteDescription));
    // Two things can be missing, the pair and the resource inside it, and both print as none.
    const ResourceOutputPair* favIcon = document.GetFavIcon();
    const VorelGDI::DocResource* icon = favIcon ? favIcon->GetResource().get() : nullptr;
    line("favIcon", icon ? Quote(icon->GetFileName()) : "<none>");
    line("forceAbsoluteLinks", Bool(site.m_bForceAbsoluteLinks));
    line("initFromTemplate", Bool(site.m_bInitFromTemplate));
    line("lastInitTemplate", Quote(site.m_strLastInitTemplate));
    line("localWebUrl", Quote(site.m_strLocalWebUrl));
    line("palette", Quote(site.m_strPalette));
    // Level 2 puts the values of the options one step below their key.
    line("pictureOptions", HandlerBlock("WebPictureOptions", document.GetWebPictureOptions(), 2));
    line("publishing", Quote(site.m_strLastPublishFolder) + " " + Quote(site.m_strLastFTPAccount) + " " +
                           Quote(site.m_strWebSiteURL));
    line("resourceNames", Bool(site.m_bRemoveSpacesFromResFileNames) + " " + Bool(site.m_bMakeResFileNamesLowerCase) +
                              " " + Bool(site.m_bRemoveSymbolsFromResFileNames));
    line("searchEngine", number(site.m_nWebSearchEngineFlags) + " " + number(site.m_nSitemapFrequencyOption) + " " +
                             number(site.m_nSitemapPriorityOption));
    line("searchWords", Quote(site.m_strWebSiteSearchWords));
    std::string resources;
    // A missing list and an empty one both print as none. A pair without a resource still takes
    // its place in the list, so the entries after it keep their position.
    if (const ResourceOutputPairList* list = document.GetSiteResources()) {
        for (INT_PTR i = 0; i < list->GetSize(); ++i) {
            const VorelGDI::DocResource* resource = (*list)[i]->GetResource().get();
            resources += (resource ? Quote(resource->GetFileName()) : std::string("<none>")) + "; ";
        }
    }
    line("siteResources", resources.empty() ? "<none>" : resources);
    line("templateAndWizard", Bool(site.m_bIsTemplateDocument) + " " + Bool(site.m_bIsWizardDocument) + " " +
                                  Bool(site.m_bWizardSavedPrevious));
    line("web", Quote(site.m_strWebAuthor) + " " + Quote(site.m_strWebCopyright) + " " + Bool(site.m_bWebDateExport) +
                    " " + Quote(site.m_strWebLanguage));
    // The site settings the document keeps in its attribute table.
    bool centre = true;
    bool textAsPictures = true;
    int optimise = 0;
    // These settings are looked up by name and come back through the second argument. The start
    // values above are what prints when a call leaves its variable as it is.
    document.GetAttributes().Get(CString(u"WebSiteCentre"), centre);
    document.GetAttributes().Get(CString(u"WebTextAsPix"), textAsPictures);
    document.GetAttributes().Get(CString(u"WebSiteOptimise"), optimise);
    line("siteAttributes", "centre " + Bool(centre) + " textAsPictures " + Bool(textAsPictures) + " optimise " +
                               number(optimise));
    line("mapsKey", Bool(site.m_bHasMapsKey) + " " + Quote(site.m_strMapsKey));
    line("checks", "warnUpperCase " + Bool(site.m_bWarnAboutUpperCaseFileNames) + " schemeMatch " +
                       Bool(site.m_bVwrSchemeMatch));
    // The first four flags run together without spaces, in the order object, column, row, cell.
    // They can still be told apart, since the words true and false cannot be misread when joined:
    // truefalsefalsetrue.
    line("writeIds", Bool(site.m_bWriteIdObject) + Bool(site.m_bWriteIdColumn) + Bool(site.m_bWriteIdRow) +
                         Bool(site.m_bWriteIdCell) + " wbr " + Bool(site.m_bWriteWBRtag));
    return out;
}

// The feeds with their channels and items, the current colour scheme, and
// the style names of the default text settings.
std::string DumpFeedsSchemeAndTextDefaults(DornelDoc& document)
{
    std::string out = "rss feeds\n";
    // A document without a feeds object prints none, while one that has the object but no feeds
    // prints nothing below the heading.
    if (CRSSFeeds* feeds = document.GetRSSFeeds()) {
        // Every field of every record, through the feeds' own property form.
        for (int f = 0; f < feeds->GetFeedCount(); ++f)
            out += Indent(1) + HandlerBlock("RSSFeed", feeds->GetFeed(f), 2) + "\n";
    } else {
        out += "  <none>\n";
    }
    out += "colour scheme\n";
    // This is the scheme in use, printed in full together with its state. The document's table of
    // schemes is a separate list, written by DumpSchemeTable.
    ColourScheme* scheme = document.GetColourScheme();
    out += scheme ? Indent(1) + "state " + std::to_string(document.GetColourSchemeState()) + " " +
                        ObjectBlock(scheme, scheme, 1) + "\n"
                  : std::string("  <none>\n");
    out += "text defaults\n";
    // The keys name entries of the document's attribute table. For each one only the paragraph
    // style name and the character style name are printed, not the other attributes in the set.
    for (const char16_t* key : {u"DefaultFrameTextAtts", u"DefaultShapedFrameTextAtts", u"DefaultTableTextAtts",
                                u"DefaultArtisticTextTextAtts"}) {
        // Both pointers are made anew for every key, so what was found for one key cannot be
        // printed for the next.
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
        out += Indent(1) + Utf8(CString(key));
        // With no defaults under this key the line ends at once, and the loop goes on with the
        // remaining keys.
        if (!AppAttributesMgr::GetStoryDefaults(document.GetAttributes(), CString(key), para, glyph)) {
            out += " <none>\n";
            continue;
        }
        // One variable serves both lookups. This works because it is read only after a Get that
        // succeeded, and the paragraph's name has already been copied into out before the second
        // Get can overwrite it.
        Story::CAttValue value;
        out += " paragraph style " +
               (para && para->Get(Story::CAttKey(Story::ParaString::StyleName), value) ? Quote(value.GetString())
                                                                                      : std::string("<none>"));
        out += " character style " +
               (glyph && glyph->Get(Story::CAttKey(Story::GlyphString::CharStyleName), value)
                    ? Quote(value.GetString())
                    : std::string("<none>")) +
               "\n";
    }
    return out;
}

// The document's table of colour schemes, in order.
std::string DumpSchemeTable(DornelDoc& document)
{
    std::string out = "scheme table\n";
    // An empty entry gets a line of its own, so the schemes after it keep their place in the
    // table.
    for (const Kernel::CPtr<ColourScheme>& scheme : document.GetSchemes())
        out += scheme ? Indent(1) + ObjectBlock(scheme.get(), scheme.get(), 1) + "\n" : Indent(1) + "<null>\n";
    return out;
}

// The page arrangement's settings, how pages are numbered and how they are
// laid out on paper.
std::string DumpNumberingAndPrinting(DornelDoc& document)
{
    std::string out;
    // Without a page model this line is left out and no placeholder takes its place.
    if (const DocModel* model = document.GetDocModel()) {
        const PageSize& size = model->GetPageSizeObject();
        out += "page model size " + Quote(size.GetName()) + " " + std::to_string(size.GetWidth()) + "x" +
               std::to_string(size.GetHeight()) + " portrait " + Bool(model->IsPortrait()) + " facing " +
               Bool(model->IsFacing()) + " leftStart " + Bool(model->IsLeftStart()) + " vertical " +
               Bool(model->IsVertical()) + " doubleMaster " + Bool(model->IsDoubleMasterPage()) + " doubleSided " +
               Bool(model->IsDoubleSided()) + "\n";
    }
    // The numbers are read from the document's summary. A line reads, for example, page numbering
    // format 0 first 1 continue true pad false 0, where the last number is the count of digits to
    // pad to.
    const PageNumberFormat& numbers = document.GetSummary().GetPageNumberFormat();
    out += "page numbering format " + std::to_string(numbers.m_nFormat) + " first " +
                      std::to_string(numbers.m_nFirst) + " continue " + Bool(numbers.m_bContinue) + " pad " +
                      Bool(numbers.m_bPad) + " " + std::to_string(numbers.m_nPadDigits) + "\n";
    const DNDocPrintInfo* print = document.GetPrintInfo();
    // The print settings are optional. The early return still hands back the lines on the page
    // model and the numbering.
    if (!print)
        return out + "print settings <none>\n";
    // After the word margins comes first whether they are automatic, then left, top, right and
    // bottom. The gaps are horizontal first and then vertical.
    out += "print settings pages " + std::to_string(print->GetFromPage()) + "-" + std::to_string(print->GetToPage()) +
           " copies " + std::to_string(print->GetCopies()) + " askedBestFit " + Bool(print->GetAskedBestFit()) +
           " bestFit " + Bool(print->GetBestFit()) + " margins " + Bool(print->HasAutomaticMargins()) + " " +
           std::to_string(print->GetLeftMargin()) + "," + std::to_string(print->GetTopMargin()) + "," +
           std::to_string(print->GetRightMargin()) + "," + std::to_string(print->GetBottomMargin()) + " gaps " +
           std::to_string(print->GetHorizontalGap()) + "," + std::to_string(print->GetVerticalGap()) +
           " tileOverlap " + std::to_string(print->GetTileOverlap()) + " printMode " +
           std::to_string(print->GetPrintMode()) + "\n";
    return out;
}

// The defaults for new objects that differ from their registered ones.
std::string DumpDefaults(DornelDoc& document)
{
    // The second argument is false here, whereas HandlerBlock passes true, and its blocks print
    // values that equal their defaults too. Here the table would otherwise fill the dump with
    // entries that nobody changed.
    VCClassPropertySession session(nullptr, false, false);
    document.GetAttributes().GetProperties(session.GetRoot());
    const std::string values = DumpProperties(*session.GetRoot(), 1);
    return "defaults\n" + (values.empty() ? std::string("  <none>\n") : values);
}

} // namespace

// The trees come first and the sections for the document's settings follow in a fixed order. Since
// Difference cuts off equal lines at both ends, the sections before and after a single change drop
// out of the failure message.
std::string DumpDocument(DornelDoc& document)
{
    // Every spread is named first, so references between spreads (page
    // masters, layer masters) print as the same paths in every dump.
    TreeWriter writer;
    // The counts are taken once and used both for naming and for writing, so the two passes cover
    // the same indexes.
    const int masters = document.GetMasterSpreadCount();
    const int spreads = document.GetSpreadCount();
    for (int i = 0; i < masters; ++i) {
        // An empty entry gets no path, but the other paths stay tied to their index: with entry 1
        // empty, the masters are named M0, M2 and so on.
        if (const Spread* spread = document.GetMasterSpread(i))
            writer.AddRoot(*spread, "M" + std::to_string(i));
    }
    for (int i = 0; i < spreads; ++i) {
        if (const Spread* spread = document.GetSpread(i))
            writer.AddRoot(*spread, "S" + std::to_string(i));
    }
    constexpr int kSpecialKinds = 5;
    // The kinds 0 to 4 become X0 to X4. Asking for these spreads makes them, so doing it here
    // means that they are made before the first line of the dump is written.
    for (int kind = 0; kind < kSpecialKinds; ++kind) {
        if (const Spread* spread = document.GetSpecialSpread(kind))
            writer.AddRoot(*spread, "X" + std::to_string(kind));
    }

    std::string out = "masters " + std::to_string(masters) + "\n";
    for (int i = 0; i < masters; ++i) {
        const Spread* spread = document.GetMasterSpread(i);
        // The placeholder keeps the number of entries in step with the count in the heading, and
        // shows which index is empty.
        out += spread ? writer.Write(*spread, 1) : "  <empty entry>\n";
    }
    out += "spreads " + std::to_string(spreads) + "\n";
    for (int i = 0; i < spreads; ++i) {
        const Spread* spread = document.GetSpread(i);
        out += spread ? writer.Write(*spread, 1) : "  <empty entry>\n";
    }
    for (int kind = 0; kind < kSpecialKinds; ++kind) {
        out += "special " + std::to_string(kind) + "\n";
        const Spread* spread = document.GetSpecialSpread(kind);
        out += spread ? writer.Write(*spread, 1) : "  <none>\n";
    }
    out += DumpStyleSheet(document.GetObjectStyleSheet());
    out += "site tree\n";
    // The site tree goes through the same writer as the spreads, so the numbering of shared
    // records carries on from there and does not start again at 0.
    if (WebSiteProperties* site = document.GetWebSiteProperties())
        out += writer.Write(*site->GetRoot(), 1);
    else
        out += "  <none>\n";
    out += "bookmarks\n";
    out += writer.Write(document.GetBookmarkManager(), 1);
    out += SiteSettings(document);
    out += DumpSiteSettings(document);
    out += DumpFeedsSchemeAndTextDefaults(document);
    out += DumpSchemeTable(document);
    out += DumpNumberingAndPrinting(document);
    out += DumpEmbeddedFonts(document);
    out += DumpDefaults(document);
    out += DumpResources(document.GetResourceManager());
    return out;
}

} // namespace DocumentDump
