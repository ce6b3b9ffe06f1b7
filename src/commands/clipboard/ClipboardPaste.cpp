/*
 * Pastes clipboard, dropped or imported data into a document by trying a chain of handlers, from
 * our own files, objects and text to pictures, HTML, tables and other text. A handler answers
 * NotHandled to pass the data on, while Handled and Refused both end the chain, so data the user
 * was warned about is not pasted again in another form. A Run carries the data, the target and the
 * flags through the handlers. Imported pictures and tables end in PlaceObject or PlaceObjects,
 * which try the text caret before the page; our own objects take a longer path that also settles
 * styles, ids, layers and position.
 */
#include "commands/clipboard/ClipboardPaste.h"

#include <QFileInfo>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <cmath>
#include <map>

#include "commands/pages/ChangeAllPageSizesCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/InsertDocumentCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "commands/pages/PageHintCmd.h"
#include "commands/clipboard/TextClipboardImportCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/clipboard/IPasteView.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "document/clipboard/HtmlClipboardData.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/IFilterManager.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/PageSize.h"
#include "model/settings/PageSizes.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/BaseLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/StoryLayoutList.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/visitors/ObjectIdUniqueVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/visitors/TessaryBadGlyphVisitor.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/StringFormat.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/DialogResults.h"
#include "model/Hyperlink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/cmds/CCmdPaste.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "platform/story/transfer/CImportFormatNative.h"
#include "platform/story/transfer/CImporter.h"
#include "platform/mfc/CWinApp.h"
#include "settings/AppAttributesMgr.h"
#include "model/text/TextStoryFactory.h"

namespace {

// Through the application, which shows (or, under test, scripts) its boxes;
// without one there is nobody to ask and the answer is the safe one.
int AskUser(UINT stringId, const CString& text, UINT type)
{
    if (CWinApp* app = CWinApp::Get())
        return app->DoMessageBox(text, type, stringId);
    // The mask strips the icon bits, so MB_OK with a warning icon still counts as a plain notice
    // and gives IDOK. A question such as the shrink one in PasteInline gives IDCANCEL, which drops
    // the object.
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

int AskUser(UINT stringId, UINT type)
{
    return AskUser(stringId, LoadResStringWithPlaceholders(stringId), type);
}

// String resource ids. AskUser hands the id to the application along with the loaded text; the two
// repeating area ids are instead returned by CheckRepeatingArea, for its caller to report.
constexpr UINT IDS_CANT_PASTE_DOCUMENT = 1428;
constexpr UINT IDS_MASTER_REPEATING_AREA = 1430;
constexpr UINT IDS_ONE_REPEATING_AREA = 1431;
constexpr UINT IDS_LAYER_LOCKED = 1432;
constexpr UINT IDS_CLIPBOARD_TEXT = 1499;
constexpr UINT IDS_PASTE = 1550;
constexpr UINT IDS_TEXT_PASTE = 1551;
constexpr UINT IDS_INSERT_OBJECT_IN_TEXT = 1610;
constexpr UINT IDS_INSERT_DOCUMENT = 1615;
constexpr UINT IDS_CLIPBOARD = 1899;
constexpr UINT IDS_UNABLE_TO_LOAD = 2082;
constexpr UINT IDS_SHRINK_PICTURE = 5451;
constexpr UINT IDS_SHRINK_OBJECT = 5452;

// Not owned: Set overwrites the pointer without deleting the old import, so whoever installs one
// keeps it alive for as long as it is set. While it is null, PasteHtml leaves the data to the
// handlers after it.
IHtmlClipboardImport* g_pHtmlImport = nullptr;

// Reads an application setting; the fallback also serves when there is no attributes manager at
// all.
int IntSetting(const char16_t* name, int fallback)
{
    int value = fallback;
    if (VCAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(name), value);
    return value;
}

// A clipboard name that stands for a format: the data's own when it offers
// it, else 0.
bool Offers(const COleDataObject& data, CLIPFORMAT format)
{
    // A format of 0 stands for "no particular format" throughout this code, so it must not be
    // looked up as if it were one.
    return format != 0 && data.IsDataAvailable(format);
}

// Where the format stands among the offered ones; a missing one counts last.
int FormatPosition(const std::vector<CLIPFORMAT>& offered, CLIPFORMAT format)
{
    // With 4 formats offered a missing one counts as 5, behind every real position. Two missing
    // formats tie, and the strict comparisons in Paste then favour neither.
    const auto found = std::find(offered.begin(), offered.end(), format);
    return found == offered.end() ? int(offered.size()) + 1 : int(found - offered.begin());
}

// Lists the formats in the order the data offers them, an order that Paste relies on to tell which
// form the source put first.
std::vector<CLIPFORMAT> OfferedFormats(const COleDataObject& data)
{
    // Enumerating moves a position inside the data object, so it runs on a second object attached
    // to the same data and leaves the caller's constant one alone.
    COleDataObject copy;
    copy.Attach(data.GetMimeData());
    std::vector<CLIPFORMAT> formats;
    copy.BeginEnumFormats();
    CLIPFORMAT format = 0;
    while (copy.GetNextFormat(format))
        formats.push_back(format);
    return formats;
}

// A view decides alone: when it has no text selection, the document's active selection is not
// asked instead. A selection without a position counts as no caret, so callers need to test only
// for null.
Story::CSelection* TextCaret(IPasteView* view, DornelDoc* document)
{
    Story::CSelection* selection = nullptr;
    if (view)
        selection = view->GetView().GetTextSelection();
    else if (document && document->GetStoryRoot())
        selection = document->GetStoryRoot()->GetActiveSelection();
    return selection && selection->HasPosition() ? selection : nullptr;
}

// Scaled in proportion, halves rounded up.
LONG Proportion(LONG value, LONG numerator, LONG denominator)
{
    // The product is formed in double because two large LONGs can overflow 32 bits. Adding 0.5
    // before the floor turns 2.5 into 3 and -2.5 into -2.
    return LONG(std::floor(double(value) * double(numerator) / double(denominator) + 0.5));
}

// Shrinks in proportion and never enlarges. A 400 x 300 size in a 200 x 100 box first becomes 200
// x 150 for the width, then 133 x 100 for the height.
CSize FitInside(CSize size, const CSize& box)
{
    // An empty box means no limit, which is what PageUnion yields for a spread without pages.
    if (box.cx <= 0 || box.cy <= 0 || size.cx <= 0 || size.cy <= 0)
        return size;
    if (size.cx > box.cx) {
        // The other side has to be worked out first, since it needs the old width that the next
        // line overwrites.
        size.cy = Proportion(size.cy, box.cx, size.cx);
        size.cx = box.cx;
    }
    if (size.cy > box.cy) {
        size.cx = Proportion(size.cx, box.cy, size.cy);
        size.cy = box.cy;
    }
    return size;
}

// Sizes the object at the origin; where it finally stands is settled later, by CentreOn or by the
// text that takes it.
void ToDefaultSize(DrawObject& object)
{
    const CSize size = object.GetDefaultSize();
    object.FitToRect(CRect(0, 0, size.cx, size.cy), false);
}

// Moves the object so that its box's centre lies on the point.
void CentreOn(DrawObject& object, const CPoint& point)
{
    // The box goes through the world transform because the target point is in spread coordinates,
    // not in the object's own. A centre at (300, 200) and a point at (500, 100) give a pure shift
    // of (200, -100).
    CRect box(object.GetBBox(true));
    object.GetWorldTransform().ApplyTo(box);
    box.NormalizeRect();
    const CPoint centre = box.CenterPoint();
    object.ApplyTransform(V2DLtGeneral(1, 0, 0, 1, point.x - centre.x, point.y - centre.y), 0);
}

// The area all pages of the spread cover together, so an object dropped on facing pages may be as
// wide as both. Without pages the result is empty.
CRect PageUnion(Spread& spread)
{
    CRect all;
    for (int i = 0; i < spread.GetPageCount(); ++i) {
        const CRect page = spread.GetPageRect(i);
        // The first page replaces the empty start value, so the origin does not get drawn into the
        // union.
        all = all.IsRectEmpty() ? page : (all | page);
    }
    return all;
}

// The view's transform runs from spread to paper, hence the inverse. Drop points travel in paper
// coordinates, while objects and layers need spread ones.
CPoint PaperToSpread(IPasteView& view, const Spread* spread, CPoint point)
{
    view.GetSpreadToPaper(spread).GetInverse().ApplyTo(point);
    return point;
}

// A transform may mirror the rectangle and swap its edges; normalizing keeps the intersection test
// for Paste In Place meaningful.
CRect SpreadToPaper(IPasteView& view, const Spread* spread, CRect rect)
{
    view.GetSpreadToPaper(spread).ApplyTo(rect);
    rect.NormalizeRect();
    return rect;
}

// A spread holds at most one repeating area.
bool HasRepeatingArea(Spread* spread)
{
    // Layers that do not print are walked as well, because a repeating area on one of them still
    // uses up the spread's single place.
    DrawObjectListVisitor walk;
    walk.SetSkipNonPrintingLayers(false);
    walk.VisitSpread(spread);
    for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
        if (walk.Objects.GetAt(i)->IsKindOf(RUNTIME_CLASS(MergeArea)))
            return true;
    return false;
}

// Class names for DrawObject::IsKindOfNamed. These kinds may go into text without further
// condition, while CanGoIntoText takes the web kinds below only when kPasteWebInline is set.
const char* const kPictureKinds[] = {"MetaFileObject", "BitmapObject", "EPSObject", "AnimatedGIFObject",
                                     "SMetaFileObject"};
const char* const kWebPictureKinds[] = {"RemotePictureObject", "PictureFieldObject", "WebFormBaseObject",
                                        "HTMLFragmentObject"};

// Count is deduced from the array, so a name added to a list needs no change here.
template <size_t Count>
bool IsKindIn(const DrawObject& object, const char* const (&kinds)[Count])
{
    for (const char* kind : kinds)
        if (DrawObject::IsKindOfNamed(&object, kind))
            return true;
    return false;
}

// The gate for PasteInline. A kind refused here is not an error: the object stays with the caller,
// which may then put it on the page.
bool CanGoIntoText(const DrawObject& object, bool webInline)
{
    return IsKindIn(object, kPictureKinds) || DrawObject::IsKindOfNamed(&object, "PolyCurveObject") ||
           DrawObject::IsKindOfNamed(&object, "QuickShape") || (webInline && IsKindIn(object, kWebPictureKinds));
}

// The document's text after a paste: characters web pages cannot show
// are marked, inside the paste's step, as a change its layouts lay out
// again (an edit behind their backs would leave them showing nothing).
void MarkBadGlyphs(CmdTransaction& transaction, Story::CStory* story)
{
    // An empty story has no last offset: size() - 1 would be -1 in the range below.
    if (!story || story->size() < 1)
        return;
    // A selection of its own spans the story, from offset 0 to 11 when the size is 12, so the
    // caller's caret is not the one that gets the range.
    Story::CSelection whole(story->GetRoot(), false);
    whole.SetRange(story->ToLogPos(0), story->ToLogPos(story->size() - 1));
    const Story::CGlyphAttsDelta delta = TessaryBadGlyphLogicalVisitor::MakeDelta();
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &whole);
    transaction.FastUpdate();
}

} // namespace

// The state of one paste, built on the stack and passed by reference through the handlers, which
// also leave notes in it for the later ones.
struct ClipboardPaste::Run
{
    // A reference, so the data object must outlive the Run; callers that have no data pass an
    // empty local one.
    const COleDataObject& data;
    IPasteView* view;
    DornelDoc* document;
    DWORD flags;
    // DropPoint reads it only when kPastePoint is set. PasteNativeObjects gets its point
    // separately, already in paper coordinates, and leaves this one at zero.
    CPoint point; // client pixels
    // The one format the caller insists on, or 0 to let each handler look for its own.
    CLIPFORMAT format;
    // An index into the importer's formats for PasteAnyText; a negative value means that none was
    // chosen.
    int textFormatIndex;
    // Makes PasteText open its transaction with an empty description instead of the text paste
    // one.
    bool keepDescription;
    // Set once text has had its turn, so that the last step of Paste does not try the same text
    // again.
    bool textTried = false;
    // Set when native text ran ahead of the objects because of a caret. It keeps PasteNativeText
    // from running twice and brings PasteAnyText ahead of the pictures.
    bool nativeTextRan = false;
    // The caret an object goes in at; the view's when null.
    Story::CSelection* caret = nullptr;
};

// May return null when no import has been set.
IHtmlClipboardImport* IHtmlClipboardImport::Get()
{
    return g_pHtmlImport;
}

void IHtmlClipboardImport::Set(IHtmlClipboardImport* import)
{
    g_pHtmlImport = import;
}

// The order of the handlers is the rule for which form of the data wins, so moving one changes
// what a paste with several formats yields. A true result means something was taken; a refusal
// gives false, just as data nobody could use does.
bool ClipboardPaste::Paste(const COleDataObject* data, IPasteView* view, DornelDoc* document, DWORD flags, int x,
                           int y, CLIPFORMAT format, int textFormatIndex, bool keepDescription)
{
    // The format ids compared further down are registered at run time, so this has to come before
    // any handler looks at them.
    ClipboardFormatIds::RegisterAll();
    // Declared at this level because data may point at it from here on, and the whole chain reads
    // through that pointer.
    COleDataObject clipboard;
    data = GivenOrClipboard(data, clipboard);
    if (!data)
        return false;
    // Without a document the view's selection is asked for one; the cast leaves null when it
    // belongs to another kind of document, and the paste then ends.
    if (!document && view)
        document = dynamic_cast<DornelDoc*>(view->GetView().GetSelection()
                                                ? view->GetView().GetSelection()->GetDocument()
                                                : nullptr);
    if (!document)
        return false;
    Run run{*data, view, document, flags, CPoint(x, y), format, textFormatIndex, keepDescription};

    // Refused counts as done, so a warning or a cancelled question is not followed by another
    // attempt with a different format.
    const auto done = [](int result) { return result != NotHandled; };
    int result = PasteDocumentFile(run);
    // With a caret in text, native text goes ahead of native objects; without one it waits until
    // after the objects, page hint and own metafile.
    if (!done(result) && (flags & kPasteText) && TextCaret(view, document)) {
        run.nativeTextRan = true;
        run.textTried = true;
        result = PasteNativeText(run);
    }
    if (!done(result) && GetClipboardFormatList().IsAvailable(data, format))
        result = PasteNativeObjects(*data, view, document, flags, DropPoint(run), format);
    // The page hint and our own metafile come before general text and pictures, as they say more
    // about the source than those do.
    if (!done(result))
        result = PastePageHint(run);
    if (!done(result))
        result = PasteOwnMetafile(run);
    if (!done(result) && !run.nativeTextRan)
        result = PasteNativeText(run);
    // Many programs offer a text and a picture of the same content. RTF is taken as the main form
    // only if it stands ahead of HTML and of each picture format: with RTF, HTML and CF_DIB at 0,
    // 1 and 2, absent formats count as 4 and RTF wins; with HTML at 0 and RTF at 1 it does not.
    if (!done(result)) {
        const std::vector<CLIPFORMAT> offered = OfferedFormats(*data);
        const int rtf = FormatPosition(offered, ClipboardFormatIds::Rtf);
        bool rtfFirst = rtf < FormatPosition(offered, ClipboardFormatIds::Html);
        for (CLIPFORMAT picture : {CLIPFORMAT(CF_ENHMETAFILE), CLIPFORMAT(CF_METAFILEPICT), CLIPFORMAT(CF_BITMAP),
                                   CLIPFORMAT(CF_DIB)})
            rtfFirst = rtfFirst && rtf < FormatPosition(offered, picture);
        // A caret that native text has already tried gets general text here too, whatever the
        // offered order, so that text goes in as text rather than as a picture of it.
        if (rtfFirst || run.nativeTextRan) {
            run.textTried = true;
            result = PasteAnyText(run);
        }
    }
    if (!done(result))
        result = PastePictureFiles(run);
    if (!done(result))
        result = PasteHtml(run);
    if (!done(result))
        result = PasteCsvTable(run);
    if (!done(result))
        result = PasteMetafile(run);
    if (!done(result))
        result = PasteDib(run);
    // Text is the last resort, for data in which it did not come first and which no picture, HTML
    // or table handler took.
    if (!done(result) && !run.textTried) {
        run.keepDescription = true;
        result = PasteAnyText(run);
    }
    // Embedded and linked objects are not available: nothing more takes
    // the data.
    return result == Handled;
}

// Unlike CanGoIntoText, this takes the web kinds without a flag and leaves out curves and quick
// shapes.
bool ClipboardPaste::IsPictureForText(const DrawObject& object)
{
    return IsKindIn(object, kPictureKinds) || IsKindIn(object, kWebPictureKinds);
}

// True only for data made up of our own formats and their known companions. Our format with CF_DIB
// passes, our format with CF_UNICODETEXT does not, and CF_DIB alone fails for lack of anything of
// ours.
bool ClipboardPaste::CanPasteInPlace(const COleDataObject* data, DornelDoc* document, DWORD flags)
{
    ClipboardFormatIds::RegisterAll();
    // A link has no original position to return to.
    if (flags & kPasteLink)
        return false;
    COleDataObject clipboard;
    data = GivenOrClipboard(data, clipboard);
    if (!data)
        return false;
    // Only our own objects have a place to go back to. Our copies also
    // carry a picture of themselves for other programs and their look for
    // Paste Format, which do not count against them.
    const ClipboardFormatList& list = GetClipboardFormatList();
    bool ours = false;
    for (CLIPFORMAT format : OfferedFormats(*data)) {
        if (list.Find(format)) {
            ours = true;
            continue;
        }
        if (format != CF_DIB && format != CF_BITMAP && format != ClipboardFormatIds::ObjectStyle)
            return false;
    }
    // The formats alone are not enough: the general check still has to agree for this document and
    // these flags.
    return ours && CanPaste(data, document, flags);
}

// Returns 0 when the paste may go ahead, otherwise the string id of the reason. A null spread or
// data without a repeating area has nothing to object to, and a master spread is reported before a
// spread that already has an area.
UINT ClipboardPaste::CheckRepeatingArea(const COleDataObject* data, DornelDoc* document, Spread* spread)
{
    if (!spread || !ClipboardHasMergeArea(data, document, 0))
        return 0;
    if (spread->IsMasterSpread())
        return IDS_MASTER_REPEATING_AREA;
    if (HasRepeatingArea(spread))
        return IDS_ONE_REPEATING_AREA;
    return 0;
}

// Puts native objects into the repeating area under the drop point. False means the point missed
// the area or nothing was pasted, and the caller may go on with another kind of drop.
bool ClipboardPaste::DropOnMergeArea(const COleDataObject& data, IPasteView* view, DornelDoc* document,
                                     Spread* spread, const CPoint& paper)
{
    MergeArea* area = spread ? FindMergeArea(spread) : nullptr;
    if (!area || !view || !document)
        return false;
    // The area's box is in spread coordinates, so the paper point is converted before the hit
    // test.
    CRect box = area->GetWorldBBox();
    box.NormalizeRect();
    if (!box.PtInRect(PaperToSpread(*view, spread, paper)))
        return false;
    // PasteNativeObjects reads this member to insert into the area instead of a layer, and to skip
    // the text caret for a single object. It holds just for this one call.
    m_pDropArea = area;
    int result = NotHandled;
    try {
        // The flags leave out kPasteText, and format 0 lets the format list choose among our own
        // formats.
        result = PasteNativeObjects(data, view, document, kPastePage | kPastePoint, paper, 0);
    } catch (...) {
        // Cleared on an exception as well; a pointer left behind would send the next paste into
        // this area, which may be gone by then.
        m_pDropArea = nullptr;
        throw;
    }
    m_pDropArea = nullptr;
    return result == Handled;
}

// The paper point for a paste: the given client point when kPastePoint is set, otherwise the
// centre of the view. Without a view it is (0, 0), which the handlers that place on a page do not
// get to use.
CPoint ClipboardPaste::DropPoint(const Run& run) const
{
    if (!run.view)
        return CPoint();
    if (run.flags & kPastePoint)
        return run.view->GetView().ClientToPaper(run.point);
    return run.view->GetClientCentre();
}

// ---- Document file ----

int ClipboardPaste::PasteDocumentFile(Run& run)
{
    // Exactly one file is considered here; several files go on to PastePictureFiles.
    const QStringList files = run.data.GetDropFiles();
    if (files.size() != 1)
        return NotHandled;
    const CString path(files.front());
    bool extensionMatches = false;
    const bool own = DornelDoc::IsOwnDocumentFile(path, extensionMatches);
    // A file with our extension but other content is reported and refused, so no later handler
    // tries it as a picture. A file with a foreign extension is simply passed on.
    if (!own) {
        if (!extensionMatches)
            return NotHandled;
        CString text;
        text.Format(LoadResStringWithPlaceholders(IDS_UNABLE_TO_LOAD), path);
        AskUser(IDS_UNABLE_TO_LOAD, text, MB_OK | MB_ICONWARNING);
        return Refused;
    }
    // Without a view there is nowhere to put the pages: the file is left to
    // the handlers that insert it as a picture or not at all.
    if (!run.view)
        return NotHandled;
    // Checked before opening, so a view that takes no pages does not cost the loading of the whole
    // file.
    if (!run.view->AllowsDocumentInsertion()) {
        AskUser(IDS_CANT_PASTE_DOCUMENT, MB_OK | MB_ICONWARNING);
        return Refused;
    }

    std::unique_ptr<DornelDoc> source = OpenInsertionSource(*run.document, path);
    if (!source) {
        CString text;
        text.Format(LoadResStringWithPlaceholders(IDS_UNABLE_TO_LOAD), path);
        AskUser(IDS_UNABLE_TO_LOAD, text, MB_OK | MB_ICONWARNING);
        return Refused;
    }
    // The answer is not looked at: a size question the user cancelled also counts as Handled, and
    // the chain stops without inserting the file some other way.
    InsertDocumentPages(*run.document, *run.view, *source, IInsertDocumentPrompt::kDocumentDialog);
    return Handled;
}

// Loads a document that serves as the source of pages. A given open function replaces the normal
// loading, and the path is then not used; a null result means the loading failed.
std::unique_ptr<DornelDoc> ClipboardPaste::OpenInsertionSource(DornelDoc& document, const CString& path,
                                                               const std::function<bool(DornelDoc&)>& open)
{
    auto source = std::make_unique<DornelDoc>();
    // Set before loading, and as a clone, so the source starts from the target's font mapping
    // without sharing the same object.
    if (VCFontMap* fonts = document.GetFontMap())
        source->SetFontMap(fonts->Clone());
    bool opened = false;
    try {
        // A CException or std::exception counts as a failed load, since opened stays false;
        // exceptions of other types go through to the caller.
        opened = open ? open(*source) : source->OnOpenDocument(path);
    } catch (CException&) {
    } catch (std::exception&) {
    }
    if (!opened)
        return nullptr;
    return source;
}

// Asks how to treat differing page sizes, then resizes and inserts in one transaction. False means
// the user cancelled and the document is untouched.
bool ClipboardPaste::InsertDocumentPages(DornelDoc& document, IPasteView& view, DornelDoc& source, UINT dialogId)
{
    DocModel* targetModel = document.GetDocModel();
    DocModel* sourceModel = source.GetDocModel();
    IInsertDocumentPrompt::Question question;
    question.targetSize = targetModel ? targetModel->GetPageSize() : CSize();
    question.insertedSize = sourceModel ? sourceModel->GetPageSize() : CSize();
    // May be null; the page then does not count as empty and the insertion goes after the
    // document's last page.
    Spread* current = view.GetView().GetCurrentSpread();
    question.currentPageEmpty = current && current->IsEmpty();
    DrawObjectListVisitor objects;
    objects.VisitDocument(&document);
    question.targetEmpty = objects.Objects.GetSize() == 0;
    question.insertedPages = source.GetPageCount();
    question.dialogId = dialogId;
    const int choice = view.AskInsertDocumentSize(question);
    if (choice < 0)
        return false;

    // After the last page of the current spread.
    int afterPage = document.GetPageCount() - 1;
    // There is no break, so the last page of the current spread wins: with pages 2 and 3 on it,
    // afterPage ends as 3.
    if (current)
        for (int page = 0; page < document.GetPageCount(); ++page)
            if (document.GetSpreadOfPage(page) == current)
                afterPage = page;
    // Stays -1 unless the command reports a page, in which case the view has somewhere to go. The
    // block closes the transaction before the view moves.
    int insertionPage = -1;
    {
        CmdTransaction transaction(&document, LoadResString(IDS_INSERT_DOCUMENT));
        // Choices 1 and 3 keep the page size. The size test also guards the divisions below
        // against a zero width or height.
        if (choice != 1 && choice != 3 && targetModel && question.targetSize.cx > 0 && question.targetSize.cy > 0) {
            // Choice 2 takes the inserted document's size; what remains takes the larger of each
            // side, so a 400 x 600 target and a 500 x 300 source give 500 x 600.
            const CSize wanted = choice == 2 ? question.insertedSize
                                             : CSize(std::max(question.targetSize.cx, question.insertedSize.cx),
                                                     std::max(question.targetSize.cy, question.insertedSize.cy));
            const PageSize& now = targetModel->GetPageSizeObject();
            LONG width = now.GetWidth();
            LONG height = now.GetHeight();
            if (!targetModel->IsPortrait())
                std::swap(width, height);
            // Scales by the ratio of wanted to present size: 8000 with 600 wanted for 400 becomes
            // 12000. qint64 holds a product that could overflow a 32-bit LONG, and the division
            // drops any fraction.
            width = LONG(qint64(width) * wanted.cx / question.targetSize.cx);
            height = LONG(qint64(height) * wanted.cy / question.targetSize.cy);
            PageSizes sizes;
            sizes.AddStandardSizes();
            // A result that matches a standard size uses that entry; otherwise a size without a
            // name is made from the two numbers.
            const int known = sizes.FindBySize(width, height);
            const PageSize size = known >= 0 ? sizes.GetAt(known) : PageSize(CString(), width, height);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new ChangeAllPageSizesCmd(&document, size, targetModel->IsPortrait())));
        }
        // Comes after the resizing, so the pages go into a document that already has its final
        // size. The max turns the -1 of a document without pages into 0.
        auto* insert = new InsertDocumentCmd(&document, std::max(afterPage, 0), InsertDocumentCmd::AfterPage,
                                             false, choice == 3, &source);
        // Holds a reference so that the bare insert pointer is still good after the transaction
        // has run the command and the page is read from it.
        Kernel::CPtr<DocumentCmd> held(insert);
        transaction.DoDocumentCmd(held);
        insertionPage = insert->GetInsertionPage();
    }
    if (insertionPage >= 0)
        view.GoToPage(insertionPage);
    return true;
}

// ---- Text ----

int ClipboardPaste::PasteNativeText(Run& run)
{
    // Looks at the one format the importer finds for the data and takes it only if it is one of
    // the two native classes; RTF or plain text is left for PasteAnyText.
    std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(run.document->GetStoryRoot());
    Story::CImportFormat* format = importer->FindFormat(run.data);
    if (!format || !(format->IsKindOf(RUNTIME_CLASS(Story::CImportFormatIClassProperty)) ||
                     format->IsKindOf(RUNTIME_CLASS(Story::CImportFormatNative))))
        return NotHandled;
    // When the caller named a format, another native one must not be pasted in its place.
    if (run.format != 0 && format->GetClipboardFormat() != run.format)
        return NotHandled;
    if (!format->IsAvailable(run.data))
        return NotHandled;
    return PasteText(run, *format);
}

// Picks a text format by the caller's index, else by the requested clipboard format, else by what
// the data offers.
int ClipboardPaste::PasteAnyText(Run& run)
{
    std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(run.document->GetStoryRoot());
    Story::CImportFormat* format = nullptr;
    if (run.textFormatIndex >= 0)
        format = importer->FromOle(run.textFormatIndex);
    else if (run.format != 0)
        format = importer->FindFormat(run.format);
    else
        format = importer->FindFormat(run.data);
    // The requested format is checked even when an index chose the import format, so the two
    // cannot disagree. The importer stays in scope until PasteText returns because format is a
    // bare pointer obtained from it.
    if (!format || (run.format != 0 && format->GetClipboardFormat() != run.format) || !format->IsAvailable(run.data))
        return NotHandled;
    return PasteText(run, *format);
}

// Pastes at the caret when there is one and kPasteText is set; otherwise it needs a view and hands
// the text to TextClipboardImportCmd, with the selected frame as a possible target.
int ClipboardPaste::PasteText(Run& run, Story::CImportFormat& format)
{
    const CString description = run.keepDescription ? CString() : LoadResString(IDS_TEXT_PASTE);
    if (Story::CSelection* caret = (run.flags & kPasteText) ? TextCaret(run.view, run.document) : nullptr) {
        Kernel::CPtr<Story::CCmdPaste> paste(new Story::CCmdPaste(format, run.data));
        // Tested before the transaction opens, so data without text leaves no empty step behind
        // and the next handler can still try.
        if (!paste->HasText())
            return NotHandled;
        CmdTransaction transaction(run.document, description);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(paste.get()), caret);
        // Runs inside the same transaction, so the marking belongs to the paste's own step.
        MarkBadGlyphs(transaction, caret->GetStory());
        return Handled;
    }
    if (!run.view)
        return NotHandled;

    Kernel::CPtr<Story::CCmdPaste> paste(new Story::CCmdPaste(format, run.data));
    if (!paste->HasText())
        return NotHandled;
    auto* command = new TextClipboardImportCmd(run.document, &run.view->GetView());
    Kernel::CPtr<DocumentCmd> held(command);
    Selection* selected = run.view->GetView().GetSelection();
    // Only a single selected object that is a text frame is a target; in other cases SetTarget
    // gets null.
    auto* frame = selected ? dynamic_cast<Frame*>(selected->GetSingleObject()) : nullptr;
    // The target is settled before anything is imported. A frame that cannot take the text ends
    // the paste as Refused, with the selection brought into view.
    if (!command->SetTarget(frame)) {
        run.view->ShowSelection();
        return Refused;
    }
    command->SetImport(Kernel::CPtr<Story::CCmd>(paste.get()), LoadResString(IDS_CLIPBOARD_TEXT));
    CmdTransaction transaction(run.document, description);
    transaction.DoDocumentCmd(held);
    // The layout is asked for after the command has run, and the marking is skipped if there is
    // none.
    if (Story::CLayout* layout = command->GetLayout())
        MarkBadGlyphs(transaction, layout->GetStory());
    return Handled;
}

// ---- Objects into the text ----

int ClipboardPaste::PasteInline(Run& run, std::unique_ptr<DrawObject>& object)
{
    // Ownership follows the answer: on NotHandled the object is still the caller's, on Handled the
    // glyph in the story has it, and on Refused it has been deleted and the pointer is null.
    if (!(run.flags & kPasteText) || !object)
        return NotHandled;
    // A caret set in the Run goes first, but one without a position falls back to that of the view
    // or document.
    Story::CSelection* caret = run.caret && run.caret->HasPosition() ? run.caret : TextCaret(run.view, run.document);
    if (!caret || !CanGoIntoText(*object, run.flags & kPasteWebInline))
        return NotHandled;

    // The document's placement defaults with a view. A caret of a window
    // without one (the story editor) takes the object inline, so that its
    // text makes room for it there and on the page.
    GlyphObjectSettings placement;
    VCAttributesMgr* defaults = run.document->GetAttributesMgr();
    if (run.view && defaults)
        placement.LoadDefaults(*defaults);
    if (!run.view)
        placement.isFloating = false;
    // Floating and inline objects have separate wrap defaults, so this has to follow the decision
    // on isFloating above.
    if (defaults) {
        WrapOutline outline = object->GetWrapOutline();
        outline.LoadWrapDefaults(*defaults,
                                 placement.isFloating ? WrapOutline::FloatingDefaults : WrapOutline::InlineDefaults);
        object->SetWrapOutline(outline);
    }
    object->RecalcWrapOutline();
    // Web form objects skip the width check and keep their size, even if they are wider than the
    // column.
    if (!DrawObject::IsKindOfNamed(object.get(), "WebFormBaseObject")) {
        CRect box(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        // Stays 0 when no column can be found, which leaves the factor at 0 and the question
        // unasked.
        int columnWidth = 0;
        StoryLayoutList* layouts = StoryLayoutList::Of(run.document->GetStoryRoot());
        const std::vector<Kernel::CPtr<BaseLayout>> pageLayouts =
            layouts ? layouts->GetLayouts(caret->GetStory()) : std::vector<Kernel::CPtr<BaseLayout>>();
        // A caret in a window of its own (the story editor) stands in a
        // column as wide as that window: the page's column measures.
        const bool caretOnPage = pageLayouts.empty() ||
                                 std::any_of(pageLayouts.begin(), pageLayouts.end(),
                                             [caret](const Kernel::CPtr<BaseLayout>& layout) {
                                                 return layout.get() == caret->GetLayout();
                                             });
        Story::CColumn* column = caretOnPage ? caret->MapToLayout().GetColumn() : nullptr;
        // A caret on the page that maps to no column falls back to the first column of its own
        // layout, before other layouts are tried.
        if (!column && caretOnPage)
            if (Story::CLayout* layout = caret->GetLayout(); layout && layout->GetColumnCount() > 0)
                column = layout->GetColumn(0);
        // A caret not yet mapped to a column: the first column that shows
        // its story.
        if (!column)
            for (const Kernel::CPtr<BaseLayout>& layout : pageLayouts)
                if (layout && layout->GetColumnCount() > 0) {
                    column = layout->GetColumn(0);
                    break;
                }
        if (column)
            columnWidth = column->GetFlowBox().Width();
        // The factor is column width over object width: 3000 over 4000 gives 0.75 and the user is
        // asked, while 3000 over 2000 gives 1.5 and the object already fits.
        const double factor = box.Width() > 0 && columnWidth > 0 ? double(columnWidth) / box.Width() : 0.0;
        if (factor > 0.0 && factor < 1.0) {
            const bool picture = DrawObject::IsKindOfNamed(object.get(), "PictureObject");
            const UINT question = picture ? IDS_SHRINK_PICTURE : IDS_SHRINK_OBJECT;
            const int answer = AskUser(question, MB_YESNOCANCEL | MB_ICONQUESTION);
            // Cancel ends the whole paste; No goes on with the object at full width.
            if (answer == IDCANCEL) {
                object.reset();
                return Refused;
            }
            if (answer == IDYES) {
                // Scaling about the top left corner keeps it in place: with x = 1000 and a factor
                // of 0.75 the result is 750 + 250 = 1000.
                const CPoint origin = box.TopLeft();
                object->ApplyTransform(
                    V2DLtGeneral(factor, 0, 0, factor, origin.x * (1 - factor), origin.y * (1 - factor)), 0);
                // The outline worked out earlier belongs to the unscaled shape.
                object->RecalcWrapOutline();
            }
        }
    }
    // In the text the object's link becomes the link of its character.
    Kernel::CPtr<Story::CHyperLinkAtt> textLink;
    // The attribute is made while the link still exists. The object then lets go of the link, and
    // dropped deletes it at the end of the block.
    if (Hyperlink* link = object->GetHyperlink()) {
        textLink = Kernel::CPtr<Story::CHyperLinkAtt>(new HyperLinkAttProxy(link));
        std::unique_ptr<Hyperlink> dropped(link);
        object->SetHyperlink(nullptr);
    }
    // The glyph owns the object once the story holds it.
    DrawObject* inlined = object.get();
    auto* glyph = new GlyphObject(object.release(), run.document);
    glyph->SetSettings(placement);
    Kernel::CPtr<const Story::CGlyph> held(glyph);
    CmdTransaction transaction(run.document, LoadResString(IDS_INSERT_OBJECT_IN_TEXT));
    // The style goes in first: the object in the text uses it.
    ObjectStyleSheetCmd::AddMissingStyles(transaction, run.document, {inlined});
    // The insertion uses the caret itself, whose new position is then used to find the inserted
    // character.
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(held, true)), caret);
    Story::CStory* story = caret->GetStory();
    // The caret stands behind the new glyph: inserted at offset 4, the caret is at 5 and the link
    // goes on the range 4 to 5. Without a story the value is -1 and the link step is skipped.
    const int after = story ? story->ToOffset(caret->GetCaret()) : -1;
    if (textLink && after > 0) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(textLink.get()));
        Story::CSelection character(story->GetRoot(), false);
        character.SetRange(story->ToLogPos(after - 1), story->ToLogPos(after));
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &character);
    }
    // Every showing of the story lays the object out now, the page's too
    // when the caret was a story editor's.
    transaction.FastUpdate();
    return Handled;
}

// ---- Objects onto the page ----

int ClipboardPaste::PlaceObject(Run& run, std::unique_ptr<DrawObject> object)
{
    // Tries the text, then the view's placing tool, then the page under the drop point. The object
    // is owned here, so it is deleted on each path that does not hand it on.
    if (!object)
        return NotHandled;
    // Refused has to return as well: the object is gone by then and must not be used below.
    const int inText = PasteInline(run, object);
    if (inText != NotHandled)
        return inText;
    if (!(run.flags & kPastePage) || !run.view)
        return NotHandled;
    if (run.flags & kPastePlaceWithTool) {
        DrawObject* handed = object.get();
        // The view takes ownership only when it answers true, so the pointer is released after the
        // call. On false the object is still ours and goes to the page.
        if (run.view->PlaceWithTool({handed})) {
            object.release();
            return Handled;
        }
    }
    const CPoint point = DropPoint(run);
    Spread* spread = run.view->GetSpreadAtPoint(point);
    Layer* layer = spread ? run.view->GetView().GetPrimaryLayer(spread) : nullptr;
    if (!layer)
        return NotHandled;
    const CPoint onSpread = PaperToSpread(*run.view, spread, point);
    const CRect pages = PageUnion(*spread);
    // Starts from the default size and shrinks to the area of the spread's pages, so a picture
    // larger than the sheet still arrives whole.
    const CSize size = object->GetDefaultSize();
    const CSize fitted = FitInside(size, pages.Size());
    object->FitToRect(CRect(0, 0, fitted.cx, fitted.cy), false);
    CentreOn(*object, onSpread);
    // The command takes the object over, and the selection afterwards needs its address.
    DrawObject* placed = object.get();
    {
        CmdTransaction transaction(run.document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object.release(), layer, false)));
    }
    run.view->SelectObjects(Selection(run.document, placed));
    return Handled;
}

// The counterpart of PlaceObject for several objects: they go into the text one by one or, if the
// text took none, together to the tool or the page.
int ClipboardPaste::PlaceObjects(Run& run, std::vector<std::unique_ptr<DrawObject>> objects)
{
    if (objects.empty())
        return NotHandled;
    int last = NotHandled;
    int taken = 0;
    for (std::unique_ptr<DrawObject>& object : objects) {
        const int result = PasteInline(run, object);
        if (result == NotHandled) {
            // An object the text does not take stays in the vector for the page, provided the
            // flags allow it and no earlier one has gone into the text.
            if (!(run.flags & (kPastePage | kPastePoint)) || taken > 0)
                return NotHandled;
            continue;
        }
        last = result;
        ++taken;
        // A cancelled shrink question stops the remaining objects too, instead of asking about
        // each of them; those already in the text stay.
        if (result == Refused)
            break;
    }
    if (taken > 0)
        return last;
    if (!run.view)
        return NotHandled;
    if (run.flags & kPastePlaceWithTool) {
        std::vector<DrawObject*> handed;
        for (const std::unique_ptr<DrawObject>& object : objects)
            handed.push_back(object.get());
        if (run.view->PlaceWithTool(handed)) {
            // The tool now owns the whole set, so each pointer is let go before the vector is
            // destroyed.
            for (std::unique_ptr<DrawObject>& object : objects)
                object.release();
            return Handled;
        }
    }
    const CPoint point = DropPoint(run);
    Spread* spread = run.view->GetSpreadAtPoint(point);
    if (!spread)
        return NotHandled;
    Layer* layer = run.view->GetView().GetPrimaryLayer(spread);
    if (!layer)
        return NotHandled;
    const CPoint onSpread = PaperToSpread(*run.view, spread, point);
    Selection placed(run.document);
    {
        // One transaction for all objects, so they form a single step.
        CmdTransaction transaction(run.document, CString());
        for (std::unique_ptr<DrawObject>& object : objects) {
            // Each object is centred on the same point, so several of them lie on top of one
            // another in the order of the list.
            CentreOn(*object, onSpread);
            placed.AddObject(object.get(), true);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object.release(), layer, false)));
        }
    }
    run.view->SelectObjects(placed);
    return Handled;
}

// ---- Our own objects ----

int ClipboardPaste::PasteNativeObjects(const COleDataObject& data, IPasteView* view, DornelDoc* document,
                                       DWORD flags, const CPoint& point, CLIPFORMAT format)
{
    // Reads our own format and inserts the objects on the current spread, or in the text if a lone
    // object fits there. The point is in paper coordinates, and format 0 lets the list pick the
    // data and its version.
    const ClipboardFormatList& list = GetClipboardFormatList();
    int version = 0;
    std::unique_ptr<CFile> file;
    if (format != 0) {
        if (const ClipboardFormatEntry* entry = list.Find(format)) {
            file.reset(data.GetFileData(format));
            version = entry->version;
        }
    } else {
        file.reset(list.GetFileData(data, version));
    }
    if (!file)
        return NotHandled;
    NativeClipboardObjects objects(document, version);
    bool forceEmbed = false;
    if (!ReadNativeData(document, objects, *file, &forceEmbed))
        return NotHandled;
    // Deletes whatever is still in the list on every way out. An object handed to the document or
    // to a unique pointer must therefore leave the list first, or it would be deleted twice.
    struct DeleteLeft
    {
        NativeClipboardObjects& objects;
        ~DeleteLeft() { objects.DeleteObjects(); }
    } deleteLeft{objects};

    // Done before any insertion, on the text path as well as on the page path.
    ResolvePastedStyles(document, objects);
    // An id the document already has is given anew before anything goes in.
    if (HtmlIdAllocator* ids = document->GetHtmlIds()) {
        std::vector<DrawObject*> pastedObjects;
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
            pastedObjects.push_back(objects.GetObject(int(i)));
        ObjectIdUniqueVisitor::RepairPasted(document, *ids, pastedObjects);
    }

    // Made just for PasteInline, which reads neither the point nor the text index.
    Run run{data, view, document, flags, CPoint(), format, -1, false};
    // Several objects skip the text, and so does a drop on a repeating area, whose target is the
    // area.
    if (objects.GetSize() == 1 && !m_pDropArea) {
        std::unique_ptr<DrawObject> single(objects.GetObject(0));
        objects.RemoveAt(0);
        const int result = PasteInline(run, single);
        if (result != NotHandled)
            return result;
        // The text did not want it, so it returns to the list and the page path below finds it
        // there again, at index 0 like its layer name.
        objects.Add(single.release());
    }
    if (!(flags & kPastePage) || !view)
        return NotHandled;

    Spread* spread = view->GetView().GetCurrentSpread();
    if (!spread)
        return NotHandled;
    // Off by default: objects then go to the view's primary layer, whatever layer they came from.
    const bool toSourceLayer = IntSetting(u"Paste To Source Layer", 0) != 0;
    const CStringArray& layerNames = objects.GetLayerNames();

    // Every object's layer is checked before anything goes in: a refusal
    // pastes nothing, so no later handler pastes the data a second time.
    std::vector<Layer*> layers(size_t(objects.GetSize()), nullptr);
    // Kept up to date in the loop, so of two repeating areas in the data only the first gets a
    // layer. A null layer marks an object to be skipped.
    bool hasRepeatingArea = HasRepeatingArea(spread);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        DrawObject* object = objects.GetObject(int(i));
        if (object->IsKindOf(RUNTIME_CLASS(MergeArea))) {
            if (spread->IsMasterSpread() || hasRepeatingArea)
                continue;
            hasRepeatingArea = true;
        }
        Layer* layer = nullptr;
        // The list of names may be shorter than the list of objects, and a name may be empty or
        // unknown to the spread; in each case the primary layer is used.
        if (toSourceLayer && i < layerNames.GetSize() && !layerNames.GetAt(i).IsEmpty())
            layer = spread->FindLayerByName(layerNames.GetAt(i));
        if (!layer)
            layer = view->GetView().GetPrimaryLayer(spread);
        if (!layer || !layer->GetInfo() || !layer->GetInfo()->CanEdit(true)) {
            AskUser(IDS_LAYER_LOCKED, MB_OK | MB_ICONWARNING);
            return Refused;
        }
        layers[size_t(i)] = layer;
    }

    Selection pasted(document);
    {
        // The styles the objects came with join the sheet with their
        // insertion, in this step.
        CmdTransaction transaction(document, LoadResString(IDS_PASTE));
        // Holds the repeating areas left out, which are deleted when this block ends.
        std::vector<std::unique_ptr<DrawObject>> skipped;
        for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
            DrawObject* object = objects.GetObject(int(i));
            // Empties the slot at once, so DeleteLeft cannot reach an object that a command or the
            // skipped list now owns.
            objects.SetAt(i, nullptr);
            if (!(GetFlags() & kKeepAnchorNames))
                object->ClearAnchorName();
            if (!layers[size_t(i)]) {
                // A repeating area the spread cannot take.
                skipped.emplace_back(object);
                continue;
            }
            // A drag that asked for embedded pictures: a linked picture
            // takes the document's embedded resource of its file.
            if (forceEmbed)
                if (auto* picture = dynamic_cast<BitmapObject*>(object))
                    if (VorelGDI::BitmapResource* resource = picture->GetBitmapResource();
                        resource && !resource->IsEmbedded() && document->GetResourceManager()) {
                        // The picture changes its resource only if the embedded one could be found
                        // or imported; otherwise it keeps its link.
                        Kernel::CPtr<VorelGDI::DocResource> embedded = document->GetResourceManager()->FindOrImportResource(
                            resource->GetFileName(), true, resource->GetRuntimeClass());
                        if (embedded)
                            picture->SetBitmapResource(embedded.get());
                    }
            pasted.AddObject(object, true);
            // Inside a drop on a repeating area the area is the parent, otherwise the layer chosen
            // above.
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                m_pDropArea ? new InsertObject(object, m_pDropArea) : new InsertObject(object, layers[size_t(i)], false)));
        }
        // The slots are all null by now, so this drops no objects.
        objects.RemoveAll();

        // Position: Paste In Place keeps objects that are in view.
        bool keep = false;
        if (flags & kPasteInPlace) {
            const CRect visible = view->GetView().GetVisibleRect();
            // One spread whose pasted objects are fully in view is enough to leave all of them
            // where they are.
            for (Spread* on = pasted.GetFirstSpread(); on && !keep; on = pasted.GetNextSpread(on)) {
                const CRect bounds = pasted.GetBoundsOnSpread(on, V2DLtGeneral());
                const CRect paper = SpreadToPaper(*view, on, bounds);
                // A rectangle lies inside another when their intersection is the rectangle itself.
                // Bounds from 100 to 300 in a view from 0 to 200 intersect from 100 to 200, so a
                // partly visible paste is moved.
                keep = !visible.IsRectEmpty() && (paper & visible) == paper;
            }
        }
        if (!keep) {
            // The objects of a spread are moved as one group by the shift of their common centre,
            // which keeps their distances to one another. Each spread needs its own shift, as the
            // point converts differently for each.
            for (Spread* on = pasted.GetFirstSpread(); on; on = pasted.GetNextSpread(on)) {
                Selection onSpread(document);
                onSpread.AddObjectsOnSpread(pasted, on);
                const CRect bounds = onSpread.GetBoundsOnSpread(on, V2DLtGeneral());
                const CPoint target = PaperToSpread(*view, on, point);
                const CPoint centre = bounds.CenterPoint();
                auto* move = new TransformSelectionCmd(
                    TransformSelectionCmd::Move,
                    V2DLtGeneral(1, 0, 0, 1, target.x - centre.x, target.y - centre.y), false);
                // The move works on a temporary selection; the real one is set once at the end.
                move->SetReselect(false);
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(move), &onSpread);
            }
        }
        // These steps need the objects inserted and at their final place, and they stay in the
        // paste's transaction. Selecting comes last.
        view->SettleObjects(pasted);
        CutTextLinksToUncopiedFrames(pasted);
        RelinkPastedConnectors(pasted);
        view->SelectObjects(pasted);
        view->RefreshSelectionTool();
    }
    return Handled;
}

// ---- Page hint ----

int ClipboardPaste::PastePageHint(Run& run)
{
    // Page only: without a view, without kPastePage or with another format requested, the hint is
    // left alone.
    const CLIPFORMAT hintFormat = ClipboardFormatIds::PageHint;
    if (!(run.flags & kPastePage) || !run.view || (run.format != 0 && run.format != hintFormat) ||
        !Offers(run.data, hintFormat))
        return NotHandled;
    std::unique_ptr<CFile> file(run.data.GetFileData(hintFormat));
    // Missing or unreadable data gives a null hint, and the next handler gets its chance.
    std::unique_ptr<CPageHint> hint(file ? ReadPageHint(run.document, *file) : nullptr);
    Spread* spread = run.view->GetView().GetCurrentSpread();
    if (!hint || !spread)
        return NotHandled;
    // In place, the hint keeps both stored positions; otherwise the hint and its window move to
    // the same drop point.
    if (!(run.flags & kPasteInPlace)) {
        const CPoint at = PaperToSpread(*run.view, spread, DropPoint(run));
        hint->SetLocation(at);
        hint->SetWindowLocation(at);
    }
    CmdTransaction transaction(run.document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Add, spread, hint.release(), -1)));
    return Handled;
}

// ---- Pictures ----

std::unique_ptr<DrawObject> ClipboardPaste::ImportPictureFile(const Run& run, const QString& path) const
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    if (!filters)
        return nullptr;
    // kPasteLink decides first; the size test applies only to pictures that would otherwise be
    // embedded.
    bool embed = !(run.flags & kPasteLink);
    if (embed && (run.flags & kPasteSuggestLinks)) {
        // The setting is in kilobytes. With 256 the limit is 262144 bytes: a file of exactly that
        // size is embedded, one byte more and it is linked.
        const qint64 limit = qint64(IntSetting(u"Picture Import Suggest Embed Size", 256)) * 1024;
        embed = QFileInfo(path).size() <= limit;
    }
    Kernel::CPtr<VorelGDI::DocResource> resource =
        filters->ImportResource(CString(path), run.document->GetResourceManager(), embed);
    if (!resource)
        return nullptr;
    return std::unique_ptr<DrawObject>(DrawObject::CreatePictureObjectForResource(resource.get()));
}

// Places each dropped file on its own and passes over those that cannot be read or placed; one
// success is enough for Handled.
int ClipboardPaste::PastePictureFiles(Run& run)
{
    if (run.format != 0 && run.format != CF_HDROP)
        return NotHandled;
    const QStringList files = run.data.GetDropFiles();
    bool placed = false;
    for (const QString& path : files) {
        std::unique_ptr<DrawObject> picture = ImportPictureFile(run, path);
        if (picture && PlaceObject(run, std::move(picture)) == Handled)
            placed = true;
    }
    return placed ? Handled : NotHandled;
}

// Inserts chosen files without clipboard data. The point is in client pixels, a given caret goes
// ahead of the view's, and paths that could not be imported are added to failed if the caller
// passed a list.
int ClipboardPaste::InsertPictureFiles(const QStringList& files, IPasteView* view, DornelDoc* document,
                                       DWORD flags, const CPoint& point, Story::CSelection* caret,
                                       QStringList* failed)
{
    if (!document)
        return NotHandled;
    COleDataObject none;
    // Several files each ask whether they are better linked.
    if (files.size() >= 2)
        flags |= kPasteSuggestLinks;
    Run run{none, view, document, flags, point, 0, -1, false};
    run.caret = caret;
    // Stays empty without a view or current spread, and the pictures then keep their default size.
    CRect page;
    if (view)
        if (Spread* spread = view->GetView().GetCurrentSpread())
            page = spread->GetPageRect(0);
    std::vector<std::unique_ptr<DrawObject>> objects;
    for (const QString& path : files) {
        std::unique_ptr<DrawObject> picture = ImportPictureFile(run, path);
        if (!picture) {
            if (failed)
                failed->append(path);
            continue;
        }
        ToDefaultSize(*picture);
        if (!page.IsRectEmpty()) {
            // The natural size decides whether the picture fits the first page; if it does, the
            // default size set above stands.
            const CSize natural = picture->GetNaturalSize();
            const CSize fitted = FitInside(natural, page.Size());
            if (fitted != natural)
                picture->FitToRect(CRect(0, 0, fitted.cx, fitted.cy), false);
        }
        objects.push_back(std::move(picture));
    }
    return PlaceObjects(run, std::move(objects));
}

// Places an object made elsewhere, with an empty data object standing behind the Run. The object
// is taken by value, so it is gone afterwards whatever the answer.
int ClipboardPaste::InsertNewObject(std::unique_ptr<DrawObject> object, IPasteView* view, DornelDoc* document,
                                    DWORD flags)
{
    if (!document || !object)
        return NotHandled;
    COleDataObject none;
    Run run{none, view, document, flags, CPoint(), 0, -1, false};
    return PlaceObject(run, std::move(object));
}

// Imports a picture from memory and places it, provided it turns out to be of the expected
// resource class.
int ClipboardPaste::PastePictureData(Run& run, const QByteArray& bytes, const CRuntimeClass* kind)
{
    IFilterManager* filters = ModelServices::GetFilterManager();
    ResourceManager* resources = run.document->GetResourceManager();
    if (!filters || !resources || bytes.isEmpty())
        return NotHandled;
    Kernel::CPtr<VorelGDI::DocResource> resource = filters->ImportResourceFromMemory(bytes, resources);
    // Data under a metafile format that reads as something else is not
    // taken for a metafile.
    if (!resource || !resource->IsKindOf(kind))
        return NotHandled;
    // Data from memory may come without a file name, so the resource gets a unique one built from
    // the clipboard string.
    if (resource->GetFileName().IsEmpty()) {
        CString name;
        int counter = 0;
        resources->MakeUniqueFileName(name, LoadResString(IDS_CLIPBOARD), counter, resource.get());
        resource->SetFileName(name);
    }
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    if (!picture)
        return NotHandled;
    // PlaceObject sets a size only on its page path, so the text path relies on this one.
    ToDefaultSize(*picture);
    return PlaceObject(run, std::move(picture));
}

// Expects SMetaFileResource, whereas PasteMetafile checks the system formats against
// MetafileResource.
int ClipboardPaste::PasteOwnMetafile(Run& run)
{
    const CLIPFORMAT own = ClipboardFormatIds::Metafile;
    if ((run.format != 0 && run.format != own) || !Offers(run.data, own))
        return NotHandled;
    return PastePictureData(run, run.data.GetGlobalData(own), RUNTIME_CLASS(VorelGDI::SMetaFileResource));
}

// The enhanced format is preferred. The first one offered settles the answer: if its data cannot
// be used, the older format is not tried.
int ClipboardPaste::PasteMetafile(Run& run)
{
    for (const CLIPFORMAT format : {CLIPFORMAT(CF_ENHMETAFILE), CLIPFORMAT(CF_METAFILEPICT)}) {
        if ((run.format != 0 && run.format != format) || !Offers(run.data, format))
            continue;
        return PastePictureData(run, run.data.GetGlobalData(format), RUNTIME_CLASS(VorelGDI::MetafileResource));
    }
    return NotHandled;
}

// Unlike the metafiles, the bitmap is decoded here and looked up among the document's resources
// before a new one is made.
int ClipboardPaste::PasteDib(Run& run)
{
    if ((run.format != 0 && run.format != CF_DIB) || !Offers(run.data, CF_DIB))
        return NotHandled;
    QImage image;
    if (!image.loadFromData(run.data.GetGlobalData(CF_DIB)) || image.isNull())
        return NotHandled;
    ResourceManager* resources = run.document->GetResourceManager();
    if (!resources)
        return NotHandled;
    Kernel::CPtr<VorelGDI::CBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    // Pasting the same bitmap again can reuse the resource found here, which saves a second copy
    // in the document.
    Kernel::CPtr<VorelGDI::DocResource> resource(resources->FindBitmapResource(bitmap.get()));
    if (!resource) {
        Kernel::CPtr<VorelGDI::BitmapResource> made(new VorelGDI::BitmapResource);
        made->Attach(bitmap, true);
        CString name;
        int counter = 0;
        // The new resource gets its unique name before it is added to the manager.
        resources->MakeUniqueFileName(name, LoadResString(IDS_CLIPBOARD), counter, CString(u"png"));
        made->SetFileName(name);
        resources->AddResource(made.get());
        resource = made;
    }
    std::unique_ptr<DrawObject> picture(new BitmapObject(resource.get()));
    ToDefaultSize(*picture);
    return PlaceObject(run, std::move(picture));
}

// ---- HTML and tables ----

int ClipboardPaste::PasteHtml(Run& run)
{
    // Accepts HTML that was requested by format or, with no format given, that the data offers.
    // Page pastes only.
    const CLIPFORMAT html = ClipboardFormatIds::Html;
    if (!(run.flags & kPastePage) || !(run.format == html || (run.format == 0 && Offers(run.data, html))))
        return NotHandled;
    HtmlClipboardData read;
    if (!read.Read(run.data.GetGlobalData(html)))
        return NotHandled;
    IHtmlClipboardImport* import = IHtmlClipboardImport::Get();
    if (!import)
        return NotHandled;
    // The page width in pixels at 96 dpi.
    const DocModel* model = run.document->GetDocModel();
    // At 96 dpi, 750 units to the pixel make 72000 to the inch, so a page 612000 wide gives 816
    // pixels. The fraction is dropped, and without a model the width is 0.
    const int width = model ? int(double(model->GetPageSize().cx) / 750.0) : 0;
    import->ImportHtml(run.document, read.GetBaseAddress(), read.GetHtml(), CSize(width, 0));
    // No result of the import is looked at: once it has been called, the data counts as taken.
    return Handled;
}

// An offered Csv format is the sign that the data is a table. The caller may ask for no format or
// for Unicode text, which must be offered as well.
int ClipboardPaste::PasteCsvTable(Run& run)
{
    // Registering a name that is already known returns the same id, so this can be repeated on
    // each paste.
    const CLIPFORMAT csv = RegisterClipboardFormat(CString(u"Csv"));
    if (!(run.flags & kPastePage) || (run.format != 0 && run.format != CF_UNICODETEXT) || !Offers(run.data, csv) ||
        !Offers(run.data, CF_UNICODETEXT))
        return NotHandled;
    auto table = std::make_unique<TableObject>();
    // Text that makes no table goes on to the later handlers, and the unfinished table is deleted
    // on return.
    if (!table->CreateFromTabbedText(run.document, run.data.GetMimeData()))
        return NotHandled;
    return PlaceObject(run, std::move(table));
}
