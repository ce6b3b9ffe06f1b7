// The document, its pages, colours and settings from an old document.
#include "import/olddocs/COldDocuments.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/PagePosition.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CIndexAtts.h"

namespace {

constexpr int kUserRegistry = 0;
constexpr int kPaletteEntrySize = 46;
// Two 32-bit coordinates, a 16-bit icon at +8 and a 4-byte text pointer at +10 make up the 14
// bytes.
constexpr int kHintEntrySize = 14;
// The page record holds two runs of 50 guides and one of 19 column guides, 4 bytes each. They
// start at 16, 216 and 416, and the last run ends at 492, where the master flag is read.
constexpr int kGuideCount = 50;
constexpr int kColumnGuideCount = 19;
constexpr UINT kWholeScheme = 7;

// Old times are Windows file times: 100 ns since 1601, in two halves.
void SetTime(const OldRecord& record, int offset, void (VCFFSummaryInfo::*set)(const COleDateTime&),
             VCFFSummaryInfo& summary)
{
    // The low half comes first in the record. The high half is widened before the shift, as
    // shifting a 32-bit value by 32 is undefined.
    const std::uint64_t ticks =
        (std::uint64_t(record.UInt32(offset + 4)) << 32) | std::uint64_t(record.UInt32(offset));
    // Zero stands for a time that was never set, so the summary's field is left alone.
    if (ticks == 0)
        return;
    // Seconds between the start of file times and the Unix epoch. A tick count of
    // 116444736000000000 is 11644473600 seconds, which gives 0, the epoch itself.
    constexpr qint64 kEpochDifference = 11644473600LL;
    const qint64 seconds = qint64(ticks / 10000000ULL) - kEpochDifference;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    if (time.isValid())
        (summary.*set)(COleDateTime(time));
}

// Bit 0x1 wins over bit 0x2, and bit 0x4 picks between the two styles of each. Flags 5, 1, 6 and 2
// give styles 1, 2, 3 and 4; flags 4 alone gives 0.
int PageNumberStyle(int flags)
{
    if (flags & 0x1)
        return flags & 0x4 ? 1 : 2;
    if (flags & 0x2)
        return flags & 0x4 ? 3 : 4;
    return 0;
}

} // namespace

void COldDocuments::IdMaps::Clear()
{
    objects.clear();
    stories.clear();
    frames.clear();
    layouts.clear();
    textBlocks.clear();
}

// One set of maps serves every COldDocuments object, so imports must not overlap: constructing or
// destroying one reader drops the ids of another still at work.
COldDocuments::IdMaps& COldDocuments::GetIdMaps()
{
    static IdMaps maps;
    return maps;
}

COldDocuments::COldDocuments(DornelDoc& document) : m_document(document)
{
    // Entries left here would point at objects of an earlier document.
    GetIdMaps().Clear();
}

COldDocuments::~COldDocuments()
{
    // A reader that stopped early still leaves its pages wrapped.
    UpdatePendingTextWrap();
    // The maps hold plain pointers to frames and layouts, so they must not outlast this import.
    GetIdMaps().Clear();
}

void COldDocuments::AddToSpread(DrawObject* object, Spread& spread)
{
    spread.AddObject(object, true);
    // Wrapping is put off: the spread is only noted, once however many objects it receives, and
    // UpdatePendingTextWrap does the work when they are all in place.
    m_WrapPending.insert(&spread);
}

void COldDocuments::UpdatePendingTextWrap()
{
    if (m_WrapPending.empty())
        return;
    // Only spreads the document still holds: the set may name one it lost.
    // A master's update reaches the pages over it, which then come again
    // only when they had objects of their own.
    for (int i = 0; i < m_document.GetMasterSpreadCount(); ++i)
        if (Spread* master = m_document.GetMasterSpread(i); master && m_WrapPending.count(master))
            master->UpdateTextWrap(nullptr);
    // Ordinary spreads come after the masters, so their wrap is worked out with the masters
    // already up to date.
    for (int i = 0; i < m_document.GetSpreadCount(); ++i)
        if (Spread* spread = m_document.GetSpread(i); spread && m_WrapPending.count(spread))
            spread->UpdateTextWrap(nullptr);
    // Emptied so that the destructor's call does nothing after EndDocument unless more objects
    // were added in between.
    m_WrapPending.clear();
}

// Page size and scale are stored before the setup steps, because SetUpPublication turns the stored
// size into the document's. The remaining methods rely on the document model made here, so this
// call comes first.
void COldDocuments::BeginDocument(const OldRecord& document)
{
    // Kept until SetPages writes it into the layout.
    m_bMirroredMargins = document.Int32(20) & 0x4;
    m_nPageWidth = document.Int32(4);
    m_nPageHeight = document.Int32(8);
    const float scale = document.Float32(0);
    // A scale that is no size at all counts as the default.
    m_fScale = std::isfinite(scale) && scale > 0 ? scale : 100.0f;
    SetUpPublication(document);
    SetUpScheme(document);
    m_nLanguage = LanguageFromCode(document.Int32(28), document.Int32(32));
    m_document.SetDefaultLanguage(m_nLanguage);
    PageNumberFormat& format = m_document.GetSummary().GetPageNumberFormat();
    format.m_nFormat = PageNumberStyle(document.Int32(24));
    format.m_nFirst = document.Int32(16);
    SetUpSummary(document);
}

void COldDocuments::SetUpPublication(const OldRecord& document)
{
    // The sign is dropped to choose the kind but still counts below: a negative value rules out
    // automatic margins. Both 1 and -1 therefore reach case 1.
    int kind = std::abs(int(document.Int16(1070)));
    int paper = document.Int32(12);
    const int flags = document.Int32(20);
    const int style = document.Int16(1072);
    const bool portfolio = m_pPortfolio != nullptr;
    // A portfolio overrides the record's kind and paper code, so it goes through the default case.
    if (portfolio) {
        kind = 0;
        paper = 14;
    }
    const CString paperName = document.Text(604, 80);
    const LONG width = ConvertLength(m_nPageWidth);
    const LONG height = ConvertLength(m_nPageHeight);
    DNDocPrintInfo* print = nullptr;
    // Called after SetDocModel, since it changes the model which that call sets up. Flags 1 give
    // facing pages with a single master, flags 2 facing pages with a double one, and flags 0 leave
    // facing as it is. For a portfolio just the member is set and the model is untouched.
    auto setFacing = [&] {
        m_bDoubleMasterPages = flags & 0x2;
        if (portfolio)
            return;
        if (DocModel* model = m_document.GetDocModel()) {
            if (flags & 0x3)
                model->SetFacing(true);
            model->SetDoubleMasterPage(flags & 0x2);
        }
    };
    switch (kind) {
    case 1:
    // Both kinds share the page size and model but differ in printing: kind 1 sets gaps and
    // margins, kind 2 a tile overlap. Without print information these settings are skipped and the
    // page size still applies.
    case 2: {
        const PageSize size(paperName, width, height);
        m_document.SetDocModel(2, -1, &size, true, true);
        print = m_document.GetPrintInfo();
        if (print && kind == 1) {
            print->SetPrintMode(style == 24 ? 2 : 3);
            print->SetGaps(ConvertLength(document.Int32(1090)), ConvertLength(document.Int32(1094)));
            // Automatic margins need all three conditions. Style 10, a value of 0 at 1068 and 1 at
            // 1070 give automatic margins; the same record with -1 at 1070 does not.
            const bool automatic = style != 24 && document.Int16(1068) != 32 && document.Int16(1070) >= 0;
            print->SetMargins(automatic, ConvertLength(document.Int32(1074)), ConvertLength(document.Int32(1078)),
                              0, 0);
        } else if (print) {
            print->SetPrintMode(1);
            print->SetTileOverlap(ConvertLength(document.Int32(1150)));
        }
        if (DocModel* model = m_document.GetDocModel())
            model->SetPageSize(size, true, true);
        break;
    }
    // The record gives the size of one page, while the model is given the whole sheet. The factors
    // turn a page of 400 by 600 into a sheet of 800 by 600 by default, 800 by 1200 for codes 5402
    // and 5002, and 400 by 1200 for 5212.
    case 3: {
        const CString code = document.Text(684, 16);
        int type = 3;
        int subType = style == 30 ? 0 : 3;
        double across = 2;
        double down = 1;
        if (code == CString(u"5402")) {
            type = 4;
            subType = 4;
            down = 2;
        } else if (code == CString(u"5002")) {
            type = 4;
            subType = 5;
            down = 2;
        } else if (code == CString(u"5212")) {
            subType = 2;
            across = 1;
            down = 2;
        }
        // Multiplied as doubles, so a huge page size in the record cannot overflow an int.
        const PageSize size(CString(), ConvertLength(double(m_nPageWidth) * across),
                            ConvertLength(double(m_nPageHeight) * down));
        m_document.SetDocModel(type, subType, &size, true, true);
        setFacing();
        if (DocModel* model = m_document.GetDocModel())
            model->SetPageSize(size, true, true);
        break;
    }
    // Takes kind 0 and every kind not listed above, so an unknown value still gives a usable
    // document.
    default: {
        m_document.SetDocModel(2, -1, nullptr, true, true);
        setFacing();
        bool portrait = true;
        const int windowsPaper = PaperFromCode(paper, portrait);
        // A known paper code decides the size. For code 0 from PaperFromCode the record's width
        // and height are used, and the paper's name is kept only when the record's paper is -1.
        const PageSize size = windowsPaper ? PageSize(windowsPaper)
                                           : PageSize(paper == -1 ? paperName : CString(), width, height);
        if (DocModel* model = m_document.GetDocModel())
            model->SetPageSize(size, portrait, true);
        break;
    }
    }
}

// The scheme is filled in completely before the document gets it. One record colour can serve
// several slots: 316 fills 7 and 10, 308 fills 5, 8 and 9, and 312 fills 6.
void COldDocuments::SetUpScheme(const OldRecord& document)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    scheme->SetName(document.Text(44, 264));
    auto set = [&](unsigned slot, std::int32_t ref) {
        std::unique_ptr<VorelGDI::CColour> colour = SchemeSlotColour(ref);
        scheme->SetColour(slot, colour.get());
    };
    // The first five slots lie next to each other in the record, so slot 3 is read at 584 + 12 =
    // 596.
    for (unsigned slot = 0; slot < 5; ++slot)
        set(slot, document.Int32(584 + 4 * int(slot)));
    set(7, document.Int32(316));
    set(10, document.Int32(316));
    set(5, document.Int32(308));
    set(8, document.Int32(308));
    set(9, document.Int32(308));
    set(6, document.Int32(312));
    const CString background = document.Text(324, 260);
    if (!background.IsEmpty()) {
        // The scheme is not the document's yet: the picture goes on it once
        // it is.
        m_nRedirectColour = document.Int32(320);
        m_document.ApplyColourScheme(*scheme, kWholeScheme);
        SetSchemeBackground(background, true);
        return;
    }
    m_nRedirectColour = document.Int32(320);
    m_document.ApplyColourScheme(*scheme, kWholeScheme);
}

// Works on the scheme the document already has, so that scheme must be applied first. An empty
// path leaves the present background as it is.
void COldDocuments::SetSchemeBackground(const CString& path, bool searchWebImages)
{
    ColourScheme* scheme = m_document.GetColourScheme();
    if (!scheme || path.IsEmpty())
        return;
    CString file = path;
    if (searchWebImages) {
        const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
        // The old path may not exist here, so a file of that title in the user's web images folder
        // is preferred. Without the folder setting or the file, the path is used as given.
        const CString folder = registry ? registry->GetString(u"Directories", u"WebImagesDir") : CString();
        if (!folder.IsEmpty()) {
            const CString candidate = VCFileName::BuildFileName(folder, FileTitleOf(path));
            if (VCFileName::Exists(candidate))
                file = candidate;
        }
    }
    scheme->GetPictureBackgroundInfo().SetImageFile(file, m_document.GetResourceManager());
}

// Changes one slot of the document's current scheme directly, so a later ApplyColourScheme would
// set it anew.
void COldDocuments::SetSchemeColour(unsigned slot, std::int32_t ref)
{
    ColourScheme* scheme = m_document.GetColourScheme();
    if (!scheme)
        return;
    std::unique_ptr<VorelGDI::CColour> colour = SchemeSlotColour(ref);
    scheme->SetColour(slot, colour.get());
}

void COldDocuments::SetUpSummary(const OldRecord& document)
{
    VCFFSummaryInfo& summary = m_document.GetSummary().GetSummaryInfo();
    summary.SetTitle(document.PointerText(1154));
    summary.SetAuthor(document.PointerText(1162));
    bool ok = false;
    // The revision is stored as text. " 12 " gives 12, while a missing pointer or text that is no
    // number gives 1.
    const int revision = document.PointerText(1182).ToQString().trimmed().toInt(&ok);
    summary.SetRevisionNumber(document.HasPointer(1182) && ok ? revision : 1);
    summary.SetNumPages(document.Int32(1210));
    summary.SetLastAuthor(document.PointerText(1178));
    // The three times are 8 bytes each, in the order print (1186), create (1194) and save (1202),
    // ending at 1210 where the page count is read.
    SetTime(document, 1194, &VCFFSummaryInfo::SetCreateTime, summary);
    SetTime(document, 1202, &VCFFSummaryInfo::SetLastSaveTime, summary);
    SetTime(document, 1186, &VCFFSummaryInfo::SetPrintTime, summary);
}

// Makes the document hold exactly the record's number of pages, then gives them all one layout. It
// needs the model from BeginDocument and throws without it. The count is checked before any page
// is added or removed.
void COldDocuments::SetPages(const OldRecord& pages)
{
    const int count = pages.Int32(0);
    if (count < 0 || count > kMaxPages)
        throw CInvalidArgException(CString(u"the old document asks for more pages than a document holds"));
    DocModel* model = m_document.GetDocModel();
    if (!model)
        AfxThrowInvalidArgException();
    // The pages go in as one batch, named once at its end: named one by
    // one, each new page would work out the names of all the others.
    const int present = m_document.GetNumPages();
    if (present < count) {
        DocModel::PageInsertBatch batch(*model);
        for (int page = present; page < count; ++page)
            model->InsertPage(-1, nullptr, nullptr);
    }
    // Deletes from the end so that the remaining indexes do not shift. With 5 pages present and 3
    // wanted, indexes 4 and 3 go.
    for (int page = present; page > count; --page) {
        PagePosition removed = model->DeletePage(page - 1, nullptr);
        // DeletePage only takes the page out and hands back what was on it, which is freed here.
        removed.DeleteContents();
    }
    // Inserting or deleting may not reach the wanted number; later records address pages by
    // number, so the import stops here.
    if (m_document.GetNumPages() != count)
        AfxThrowInvalidArgException();
    const CPoint topLeft = ConvertPoint(CPoint(pages.Int32(4), pages.Int32(8)), -200);
    const CPoint bottomRight = ConvertPoint(CPoint(pages.Int32(12), pages.Int32(16)), -200);
    Spread* first = m_document.GetSpreadCount() > 0 ? m_document.GetSpread(0) : nullptr;
    if (!first)
        AfxThrowInvalidArgException();
    // The first page's rectangle stands for all pages in the margin sums below, so an empty one
    // cannot be used.
    const CRect page = first->GetPageRectChecked(0);
    if (page.IsRectEmpty())
        AfxThrowInvalidArgException();
    Layout layout(model->GetLayout());
    // The record gives the corners of the text area, while the layout wants distances from the
    // page's edges. On a page 600 wide with the area's right edge at 550, the right margin is 50.
    layout.SetMargins(CRect(topLeft.x, topLeft.y, page.Width() - bottomRight.x, page.Height() - bottomRight.y));
    layout.m_Mirror = m_bMirroredMargins;
    // A count of zero or less becomes one column.
    layout.m_Columns = std::max(1, pages.Int32(20));
    layout.m_ColGap = ConvertLength(pages.Int32(24));
    // SetPageInfo builds a page's column guides on a copy of the page's layout, so this has to
    // come before it.
    model->ApplyLayoutToAllPages(layout);
}

void COldDocuments::SetWebSettings(const OldRecord& settings)
{
    m_document.SetDocMode(1);
    const int flags = settings.Int32(0);
    // Held until EndDocument gives it to the spreads; SetPageInfo empties it if a page brings its
    // own name.
    m_strDefaultPageTitle = settings.Text(280, 256);
    DocumentKeyValues& values = m_document.GetKeyValues();
    values.m_strWebSiteDescription = settings.Text(1036, 1024);
    values.m_strWebSiteSearchWords = settings.Text(536, 500);
    // Of "html,htm": the entry that is "html", and the first other one.
    CString html(u"html");
    CString other;
    for (const QString& entry : QStringLiteral("html,htm").split(u',')) {
        if (entry.compare(u"html", Qt::CaseInsensitive) == 0)
            html = CString(entry);
        else if (other.IsEmpty())
            other = CString(entry);
    }
    // The loop leaves "html" in one string and "htm" in the other, so bit 0x4 selects "htm".
    m_document.SetPageFileExtension(flags & 0x4 ? other : html);
    // Uses the same slot groups as SetUpScheme, now replacing colours in the document's scheme.
    // BeginDocument must have run, or its scheme would overwrite these.
    SetSchemeColour(7, settings.Int32(12));
    SetSchemeColour(10, settings.Int32(12));
    SetSchemeColour(5, settings.Int32(4));
    SetSchemeColour(8, settings.Int32(4));
    SetSchemeColour(9, settings.Int32(4));
    SetSchemeColour(6, settings.Int32(8));
    m_nRedirectColour = settings.Int32(16);
    const CString background = settings.Text(20, 260);
    // Bit 0x1 and a path are both needed for a background; bit 0x2 only decides whether the web
    // images folder is searched.
    if ((flags & 0x1) && !background.IsEmpty())
        SetSchemeBackground(background, flags & 0x2);
}

void COldDocuments::SetPalette(const OldRecord& palette)
{
    // Cleared before any check, so a record without entries leaves an empty palette, not the
    // previous one.
    m_palette.clear();
    const OldRecord* entries = palette.Block(2);
    const int count = palette.Int16(0);
    if (!entries || count <= 0)
        return;
    // Only the entries the block holds.
    const int held = std::min(count, entries->GetSize() / kPaletteEntrySize);
    m_palette.reserve(std::size_t(held));
    for (int i = 0; i < held; ++i) {
        const int at = i * kPaletteEntrySize;
        PaletteEntry entry;
        entry.name = entries->Text(at, 30);
        entry.key = entries->UInt32(at + 30);
        // These four bytes are read twice, here as one 32-bit value and below as the 16-bit values
        // at +34 and +36. Both readings are kept in the entry.
        entry.cmyk = entries->UInt32(at + 34);
        entry.pantone2 = entries->Int16(at + 34);
        entry.pantone1 = entries->Int16(at + 36);
        entry.model = entries->Int16(at + 38);
        entry.pantone3 = entries->Int16(at + 40);
        m_palette.push_back(entry);
    }
}

void COldDocuments::SetPageInfo(int page, const OldRecord& info)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return;
    WebPageProperties* properties = spread->GetPageProperties();
    if (info.HasPointer(0)) {
        // One page with a name of its own drops the default title for the whole document, because
        // EndDocument writes no title when this is empty. A later SetWebSettings would bring it
        // back.
        m_strDefaultPageTitle.Empty();
        if (properties)
            properties->SetPageName(info.PointerText(0));
    }
    if (info.HasPointer(4) && properties) {
        // The name becomes part of the published paths: one name or none.
        const CString fileName = info.PointerText(4);
        if (IsWebNameComponent(fileName))
            properties->SetFileName(fileName);
    }
    if (info.Int32(8) != 0)
        AddPageHints(page, info);
    if (Layer* layer = spread->GetLastLayer()) {
        for (int i = 0; i < kGuideCount; ++i) {
            const int position = info.Int32(16 + 4 * i);
            // An unused slot is skipped and does not end the run, as used slots may follow it.
            if (position != kNoGuide)
                layer->AddGuide(0, ConvertPoint(CPoint(0, position), page, spread).y);
        }
        for (int i = 0; i < kGuideCount; ++i) {
            const int position = info.Int32(216 + 4 * i);
            if (position != kNoGuide)
                layer->AddGuide(1, ConvertPoint(CPoint(position, 0), page, spread).x);
        }
    }
    DocModel* model = m_document.GetDocModel();
    // Page numbers start at 1 and the model's indexes at 0. Numbers below 1 have no page object,
    // so the column guides and the master choice below are passed over for them.
    Page* pageObject = model && page >= 1 ? model->GetPage(page - 1, false) : nullptr;
    if (pageObject && pageObject->GetLayout()) {
        // Works on a copy, which goes back to the page only if a guide was set.
        Layout layout(*pageObject->GetLayout());
        bool changed = false;
        for (int i = 0; i < kColumnGuideCount; ++i) {
            const int position = info.Int32(416 + 4 * i);
            if (position == kNoGuide)
                continue;
            CGridGuides guide;
            guide.m_Column = true;
            // The guide lies half a gap beyond the record's position: a converted position of 100
            // with a gap of 20 gives 110.
            guide.m_XCoordinate = ConvertPoint(CPoint(position, 0), -200).x + layout.m_ColGap / 2;
            guide.m_Gap = layout.m_ColGap;
            // Replaces guides the layout already has and appends beyond them. With 2 guides
            // present, slots 0 and 1 overwrite and slot 2 adds a third.
            if (i < layout.GetGridGuideCount())
                *layout.GetGridGuide(i) = guide;
            else
                layout.AddGridGuide(guide);
            changed = true;
        }
        if (changed)
            pageObject->SetLayout(layout);
    }
    if (page >= 0 && pageObject) {
        // A page that uses a master gets the first one, and a page that does not has its master
        // removed. If the document has no master, a page asking for one stays as it is.
        const bool usesMaster = info.Int32(492) & 0x1;
        if (usesMaster && m_document.GetMasterSpreadCount() > 0)
            pageObject->SetMasterSpread(m_document.GetMasterSpread(0));
        else if (!usesMaster)
            pageObject->SetMasterSpread(nullptr);
    }
}

void COldDocuments::AddPageHints(int page, const OldRecord& info)
{
    Spread* spread = PageSpread(page);
    const OldRecord* entries = info.Block(12);
    if (!spread || !entries)
        return;
    // Limited to the entries the block holds; a negative count makes the loop run zero times.
    const int count = std::min(info.Int32(8), entries->GetSize() / kHintEntrySize);
    for (int i = 0; i < count; ++i) {
        const int at = i * kHintEntrySize;
        // The texts travel in the entries block's own pointer blocks.
        if (!entries->HasPointer(at + 10))
            continue;
        auto* hint = new CPageHint(spread);
        hint->SetContents(entries->PointerText(at + 10));
        hint->SetLocation(ConvertPoint(CPoint(entries->Int32(at), entries->Int32(at + 4)), page, spread));
        const int icon = entries->Int16(at + 8);
        // An icon outside 0 to 3 is ignored, and the hint keeps the icon it was made with.
        if (icon >= 0 && icon <= 3)
            hint->SetIcon(icon);
        spread->AddPageHint(hint, false);
    }
}

void COldDocuments::SetPageSound(int page, const OldRecord& sound)
{
    Spread* spread = PageSpread(page);
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    ResourceManager* resources = m_document.GetResourceManager();
    if (!properties || !resources)
        return;
    // A stored copy wins over the original path, and its presence also makes the import embed the
    // sound instead of linking it.
    const CString copy = sound.Text(260, 260);
    const CString path = copy.IsEmpty() ? sound.Text(0, 260) : copy;
    if (path.IsEmpty())
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource =
        resources->FindOrImportResource(path, !copy.IsEmpty(), RUNTIME_CLASS(SoundResource));
    // A sound that cannot be read leaves the page's sound and loop setting unchanged.
    if (!resource)
        return;
    properties->SetSound(ResourceOutputPair(resource, nullptr));
    properties->SetSoundLoop(sound.Byte(520) != 0);
}

void COldDocuments::SetDefaultAttributes(const OldRecord& attributes, int)
{
    VCAttributesMgr& defaults = m_document.GetAttributes();
    // Pattern, colour and shade lie at 44, 52 and 48 for the brush and at 24, 16 and 20 for the
    // pen. The line style is read from 16 on, so it shares the pen's part of the record.
    std::unique_ptr<VorelGDI::CFill> brush =
        FillFromPattern(attributes.Int32(44), attributes.Int32(52), attributes.Int32(48));
    std::unique_ptr<VorelGDI::CFill> pen =
        FillFromPattern(attributes.Int32(24), attributes.Int32(16), attributes.Int32(20));
    std::unique_ptr<VorelGDI::CLineStyle> line = LineStyleFromRecord(attributes, 16);
    VorelGDI::CTransparencyNone none;
    defaults.Set(CString(u"DefaultBrushFill"), brush.get());
    defaults.Set(CString(u"DefaultBrushTransparency"), &none);
    defaults.Set(CString(u"DefaultPenTransparency"), &none);
    defaults.Set(CString(u"DefaultPenFill"), pen.get());
    defaults.Set(CString(u"DefaultLineStyle"), line.get());
}

// Belongs after the last object and page record: the wrap needs all objects in place, and a page
// name read later could no longer hold back the default title.
void COldDocuments::EndDocument()
{
    UpdatePendingTextWrap();
    if (!m_strDefaultPageTitle.IsEmpty()) {
        // Goes over ordinary spreads and leaves out the masters. Any title a spread already has is
        // replaced.
        for (int i = 0; i < m_document.GetSpreadCount(); ++i)
            if (Spread* spread = m_document.GetSpread(i))
                if (WebPageProperties* properties = spread->GetPageProperties()) {
                    properties->SetUseTitle(true);
                    properties->SetTitleText(m_strDefaultPageTitle);
                }
    }
    // Ties the index's four style slots to fixed style names, whether or not the old document had
    // an index.
    auto* index = new Story::CIndexAtts();
    index->SetStyleName(0, CString(u"Index-Title"));
    index->SetStyleName(1, CString(u"Index-Separator"));
    index->SetStyleName(2, CString(u"Index-Main"));
    index->SetStyleName(3, CString(u"Index-Sub"));
    m_document.SetIndexAtts(index);
}
