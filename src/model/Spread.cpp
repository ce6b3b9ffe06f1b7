/*
 * Keeps a spread's pages, layers, page hints and web page settings together while they are edited,
 * saved and loaded. Layers are tree children and hold the drawing objects, whereas pages and hints
 * are owned in separate lists. Each layer also keeps one master entry per page, so inserting,
 * removing or loading pages has to bring the layers along and move the page arrangement revision
 * on. Both loading routes empty the tree first, read pages and settings, and end by matching the
 * master entries to the pages. Text wrap and page number updates walk the tree, push fresh shapes
 * or layouts to the text, and pass a master's wrap change on to the spreads that use it.
 */
#include "model/Spread.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <utility>

#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/IPageNumberFields.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelClock.h"
#include "model/Page.h"
#include "model/PageArrangementRevision.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/text/TextObject.h"
#include "model/text/WrapShapeVisitor.h"
#include "model/text/fields/PageNumberVisitor.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/SelectAllVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CStory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

IMPLEMENT_SERIAL(Spread, DrawObject, VERSIONABLE_SCHEMA | 9)

namespace {

// 9 stores every layer whole; 8 and before kept one layer level.
constexpr int kSpreadSchema = 9;
constexpr int kFirstWholeLayersSchema = 9;
constexpr LONG kHintSpreadChanging = 64;
constexpr LONG kHintRedrawAll = 0;
// Around a page hint's going, as the page-hint commands send them.
constexpr LONG kHintBeforePageHint = 46;
constexpr LONG kHintAfterPageHint = 47;
constexpr int kFirstPageHintSchema = 2;
constexpr int kFirstPagePropertiesObjectSchema = 3;

// The HTML insertion points of a page, in the order the owner lists them.
constexpr int kAnnotationIds[] = {6809, 6810, 6811, 6812, 6813, 6814, 6815, 6816, 6817, 6818,
                                  6819, 6820, 6821, 6822, 6823, 6824, 6825, 6826, 6827, 6828,
                                  6854, 6855, 6829, 9793, 9795, 9792};

double CentreDistance(const CRect& a, const CRect& b)
{
    // Halving in floating point keeps half units: edges 0 and 5 give a centre of 2.5.
    const double dx = (a.left + a.right) / 2.0 - (b.left + b.right) / 2.0;
    const double dy = (a.top + a.bottom) / 2.0 - (b.top + b.bottom) / 2.0;
    return std::hypot(dx, dy);
}

void CheckFits(CArchive& ar, ULONGLONG count, ULONGLONG elementSize)
{
    // Dividing the remaining bytes, instead of multiplying the count, cannot overflow. With 10
    // bytes left and entries of 2 bytes, a count of 5 passes and 6 throws before anything is read.
    // An element size of zero skips the test, which also avoids dividing by zero.
    if (elementSize && count > ar.GetRemaining() / elementSize)
        throw CArchiveException(CArchiveException::badIndex);
}

// One guide list of the one-layer form, handed to the layer by the
// direction the list itself records.
void ReadGuidesInto(CArchive& ar, Layer& layer)
{
    Guides stored;
    stored.Serialize(ar);
    const int vertical = stored.IsVertical() ? 1 : 0;
    for (int i = 0; i < stored.GetCount(); ++i) {
        int position = 0;
        stored.GetPosition(i, position);
        // The guide is added first and then hidden by a second call, which names it by the same
        // direction and position.
        layer.AddGuide(vertical, position);
        if (!stored.IsVisibleAt(i))
            layer.SetGuideVisible(vertical, position, false);
    }
}

// The protection settings older files kept with each spread; read past.
void SkipSecurityAttributes(CArchive& ar)
{
    // The values are read in their stored order and dropped with the locals. Leaving one out would
    // put the archive at the wrong position for whatever is read next, such as m_strArchived in
    // schemas 6 and 7.
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    CString hash;
    CString name;
    CString key;
    bool isProtected = false;
    VCFF::Serialize(ar, hash);
    VCFF::Serialize(ar, name);
    VCFF::Serialize(ar, key);
    VCFF::Serialize(ar, isProtected);
}

// The distinct stories of the text objects below the node, each with the
// first layout that shows it, and the other objects that show text.
struct SpreadText
{
    std::vector<std::pair<Story::CStory*, Story::CLayout*>> stories;
    std::vector<IPageNumberFields*> others;
};

// Walks depth first and keeps one entry per story, however many text objects show it. A story
// first met without a layout takes the first layout a later object offers: if one object gives (S,
// null) and the next (S, L), the single entry ends as (S, L). A TextObject is handled through its
// stories and does not enter the other list. Children are searched below both kinds of object.
void CollectSpreadText(Tree* node, SpreadText& text)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<TextObject*>(child)) {
            // A null story marks the end of the object's stories, so no count is needed.
            for (int i = 0; Story::CStory* story = object->GetStory(i); ++i) {
                const auto known = std::find_if(text.stories.begin(), text.stories.end(),
                                                [&](const auto& entry) { return entry.first == story; });
                if (known == text.stories.end())
                    text.stories.emplace_back(story, object->GetLayout(i));
                else if (!known->second)
                    known->second = object->GetLayout(i);
            }
        } else if (auto* owner = dynamic_cast<IPageNumberFields*>(child)) {
            text.others.push_back(owner);
        }
        CollectSpreadText(child, text);
    }
}

// A random (version 4) identity. The program's seeded generator, not the
// system's: an open makes one for every spread it reads, and it only has to
// tell the spreads of this run apart.
QUuid NewIdentity()
{
    std::array<quint32, 4> words;
    QRandomGenerator::global()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    // The first word fills the 32-bit field, the halves of the second fill the two 16-bit fields,
    // and the last two words supply the eight single bytes.
    QUuid id(words[0], quint16(words[1] >> 16), quint16(words[1]), uchar(words[2] >> 24), uchar(words[2] >> 16),
             uchar(words[2] >> 8), uchar(words[2]), uchar(words[3] >> 24), uchar(words[3] >> 16),
             uchar(words[3] >> 8), uchar(words[3]));
    // The top four bits become the version number and the lower twelve stay random: 0xABCD turns
    // into 0x4BCD.
    id.data3 = quint16((id.data3 & 0x0FFFu) | 0x4000u);
    // The top two bits become binary 10, the standard variant, and six bits stay random: 0xFF
    // turns into 0xBF.
    id.data4[0] = uchar((id.data4[0] & 0x3Fu) | 0x80u);
    return id;
}

} // namespace

Spread::Spread() : m_pPageProperties(std::make_unique<WebPageProperties>()), m_Identity(NewIdentity())
{
    // Starting with one layer gives AppendChild, InsertFirstChild and AddObject a place for the
    // first object.
    Tree::AppendChild(new Layer(0));
    ResetAnnotations();
}

Spread::Spread(IDornelDoc* document, int number)
    : m_pDocument(document), m_nSpreadNumber(number), m_pPageProperties(std::make_unique<WebPageProperties>()),
      m_Identity(NewIdentity())
{
    Tree::AppendChild(new Layer(0));
    ResetAnnotations();
}

Spread::~Spread()
{
    // Views are told while the pages, hints and settings still exist, because the message carries
    // a pointer to this spread.
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintSpreadChanging, this);
    // Its lists let it go before it is deleted, and that change moved the
    // revision on: no page index holds these pages.
    FreePages();
    m_PageHints.clear();
    m_pPageProperties.reset();
}

// Deletes the owned pages but leaves the arrangement revision as it is, which suits the
// destructor. A spread that lives on goes through DeletePages, so that anything remembered for the
// old arrangement can be recognised as stale.
void Spread::FreePages()
{
    for (Page* page : m_Pages)
        delete page;
    m_Pages.clear();
}

void Spread::DeletePages()
{
    FreePages();
    PageArrangementRevision::Advance();
}

bool Spread::HitTest(const CPoint&, int, int)
{
    return false;
}

// True for a spread without children and for one whose layers are all empty. A child that is not a
// layer counts as content.
bool Spread::IsEmpty() const
{
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (!layer || !layer->IsEmpty())
            return false;
    }
    return true;
}

// Layers become direct children, and any other node goes to the end of the last layer. When the
// last child is not a layer, or there are no children, as after Clear, the node is placed directly
// below the spread.
void Spread::AppendChild(Tree* node)
{
    if (!node)
        return;
    Layer* last = dynamic_cast<Layer*>(node) ? nullptr : GetLastLayer();
    if (last)
        last->AppendChild(node);
    else
        Tree::AppendChild(node);
}

// Routes nodes as AppendChild does, so an object goes to the front of the last layer, not into the
// first one. A layer becomes the spread's first child.
void Spread::InsertFirstChild(Tree* node)
{
    if (!node)
        return;
    Layer* last = dynamic_cast<Layer*>(node) ? nullptr : GetLastLayer();
    if (last)
        last->InsertFirstChild(node);
    else
        Tree::InsertFirstChild(node);
}

void Spread::InvalidatePreview(int delay)
{
    DrawObject::InvalidatePreview(delay);
    // The delay goes to the base class alone; the document is given the current time.
    if (m_pDocument)
        m_pDocument->SchedulePreviewRefresh(ModelClock::Now());
}

int Spread::GetSpreadNumber() const
{
    return m_nSpreadNumber;
}

// A spread is a master by standing in the document's master list, compared by address; no flag is
// kept on the spread itself. Without a document the answer is false.
bool Spread::IsMasterSpread() const
{
    if (!m_pDocument)
        return false;
    const int count = m_pDocument->GetMasterSpreadCount();
    for (int i = 0; i < count; ++i) {
        if (m_pDocument->GetMasterSpread(i) == this)
            return true;
    }
    return false;
}

int Spread::GetEffectiveSpreadNumber() const
{
    // A master being shown for a page answers with that page's spread number. After
    // SetMasterContext(7, 1, true) the result is 7, and once the context is made inactive it is
    // the spread's own number again.
    return m_MasterContext.active ? m_MasterContext.pageSpreadNumber : GetSpreadNumber();
}

void Spread::ResetAnnotations()
{
    // Offered, not made: a spread read from a file gets items only for
    // its stored code, and one made empty never needs them.
    GetAnnotationPart().SetDefaultAnnotations(kAnnotationIds);
}

// Null starts the walk at the first child. The walk ends at the first child that is not a layer,
// and a layer belonging to another spread gives null at once. The next step is taken from the
// layer passed in, so a loop must not delete or unlink that layer before asking for its successor.
Layer* Spread::GetNextLayer(Layer* after)
{
    Tree* next = after ? (after->GetParent() == this ? after->GetNextSibling() : nullptr) : GetFirstChild();
    return dynamic_cast<Layer*>(next);
}

Layer* Spread::GetLastLayer()
{
    Tree* first = GetFirstChild();
    return first ? dynamic_cast<Layer*>(first->GetLastSibling()) : nullptr;
}

// Steps over children that are not layers, where a GetNextLayer walk would stop at them.
int Spread::GetLayerCount() const
{
    int count = 0;
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        if (dynamic_cast<const Layer*>(child))
            ++count;
    }
    return count;
}

// Compares the layer settings by value, so an info from another spread can find its equal here;
// the first match wins. FindLayerWithInfo compares addresses and finds just the layer that holds
// this very info.
Layer* Spread::FindLayer(const LayerInfo* info)
{
    if (!info)
        return nullptr;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (*layer->GetInfo() == *info)
            return layer;
    }
    return nullptr;
}

Layer* Spread::FindLayerWithInfo(const LayerInfo* info)
{
    if (!info)
        return nullptr;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetInfo() == info)
            return layer;
    }
    return nullptr;
}

Layer* Spread::FindLayerByName(const CString& name)
{
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetInfo()->m_Name == name)
            return layer;
    }
    return nullptr;
}

void Spread::GetLayerInfos(std::vector<LayerInfo*>& infos)
{
    infos.clear();
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        infos.push_back(layer->GetInfo());
}

void Spread::AddObject(DrawObject* object, bool noTextWrap)
{
    if (Layer* layer = GetLastLayer())
        layer->AddObject(object, noTextWrap);
}

// Finds a place in this spread for each incoming layer and records the pairs in map. Matching
// looks at the visible and printable flags, not at names, and keeps the incoming order. If the
// full list does not fit, the layers named by dropMask are left out and matching starts again;
// what still does not fit gets new layers. Those are added to the selection when one is given.
void Spread::MergeLayers(const std::vector<LayerInfo*>& infos, unsigned long dropMask,
                         std::vector<std::pair<LayerInfo*, LayerInfo*>>& map, Selection* selection)
{
    std::vector<LayerInfo*> incoming = infos;
    map.clear();
    std::vector<LayerInfo*> own;
    GetLayerInfos(own);

    // The position where matching stopped: the size when all matched.
    auto match = [&]() -> std::size_t {
        // Searching goes forward only, so two incoming layers never share one of ours and their
        // order is kept. Suppose ours are a visible and then a hidden layer, both printable.
        // Incoming visible and hidden layers match both, but in the order hidden, visible the
        // first takes our second layer, nothing is left for the other, and matching stops at 1.
        std::size_t searchFrom = 0;
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            const LayerInfo* wanted = incoming[i];
            std::size_t j = searchFrom;
            while (j < own.size() &&
                   (own[j]->m_Visible != wanted->m_Visible || own[j]->m_Printable != wanted->m_Printable))
                ++j;
            if (j == own.size())
                return i;
            map.emplace_back(incoming[i], own[j]);
            searchFrom = j + 1;
        }
        return incoming.size();
    };

    std::size_t stop = 0;
    // A spread without layers skips both attempts, so the mask is not applied and every incoming
    // info gets a new layer.
    if (!own.empty()) {
        stop = match();
        if (stop == incoming.size())
            return;
        // The first attempt may have recorded some pairs before it stopped; they must go, or the
        // second attempt would enter the same layers twice.
        map.clear();
        std::vector<LayerInfo*> kept;
        constexpr std::size_t kMaskBits = sizeof(dropMask) * 8;
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            // Bit i stands for the position in the full incoming list: a mask of 5 drops entries 0
            // and 2. Positions beyond the width of the mask are kept, because shifting by the full
            // width or more is undefined.
            const bool dropped = i < kMaskBits && (dropMask >> i) & 1UL;
            if (!dropped)
                kept.push_back(incoming[i]);
        }
        incoming.swap(kept);
        stop = match();
        if (stop == incoming.size())
            return;
    }

    // All entries from the stopping point on get new layers, even one whose flags would suit a
    // layer of ours, so that their order is kept. The pairs made by the second attempt stay in
    // map.
    for (std::size_t i = stop; i < incoming.size(); ++i) {
        auto* layer = new Layer(*incoming[i], GetPageCount());
        map.emplace_back(incoming[i], layer->GetInfo());
        if (selection)
            selection->AddObject(layer);
        const CString name = layer->GetInfo()->m_Name;
        // The name is made unique before the layer is appended, otherwise the search would find
        // the new layer itself. With "Text" and "Text (2)" already present, a new "Text" becomes
        // "Text (3)". Layers appended earlier in this loop are taken into account too.
        if (FindLayerByName(name)) {
            CString candidate;
            for (int n = 2;; ++n) {
                candidate.Format(u"%s (%d)", name, n);
                if (!FindLayerByName(candidate))
                    break;
            }
            layer->GetInfo()->SetName(candidate);
        }
        Tree::AppendChild(layer);
    }
}

void Spread::Clear()
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintSpreadChanging, this);
    // The loop ends because each call takes the first child out of the tree. The layers go as
    // well, while pages, page hints and page settings stay.
    while (Tree* child = GetFirstChild())
        static_cast<Tree*>(child)->DisconnectAndDelete();
}

// An index out of range throws, and so GetPageRect and GetFirstPageSize throw as well.
// GetPageRectChecked and GetMarginRect return a default rectangle instead.
Page* Spread::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        AfxThrowInvalidArgException();
    return m_Pages[static_cast<std::size_t>(index)];
}

bool Spread::HoldsPage(const Page* page) const
{
    return page && std::find(m_Pages.begin(), m_Pages.end(), page) != m_Pages.end();
}

CRect Spread::GetPageRect(int index) const
{
    return GetPage(index)->GetRect();
}

CRect Spread::GetPageRectChecked(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return CRect();
    return m_Pages[static_cast<std::size_t>(index)]->GetRect();
}

CRect Spread::GetMarginRect(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return CRect();
    return m_Pages[static_cast<std::size_t>(index)]->GetMarginRect();
}

CSize Spread::GetFirstPageSize() const
{
    return GetPage(0)->GetRect().Size();
}

CRect Spread::GetPagesBounds() const
{
    CRect bounds;
    // UnionRect ignores an empty rectangle, so the initial one does not pull the result towards
    // the origin: pages spanning 100 to 200 and 200 to 300 give 100 to 300, not 0 to 300.
    for (const Page* page : m_Pages)
        UnionRect(bounds, bounds, page->GetRect());
    return bounds;
}

CRect Spread::GetPagesRect() const
{
    VCRect bounds;
    for (const Page* page : m_Pages)
        bounds.Union(page->GetRect());
    return bounds;
}

CRect Spread::GetMarginsRect() const
{
    CRect bounds;
    for (const Page* page : m_Pages)
        UnionRect(bounds, bounds, page->GetMarginRect());
    return bounds;
}

// Takes ownership of the page, which FreePages later deletes. A negative index or one past the end
// appends: with two pages, index 1 inserts between them, while index 5 gives position 2 and tells
// the layers -1. A null page throws before anything changes.
void Spread::InsertPage(Page* page, Spread* master, int index)
{
    if (!page)
        AfxThrowInvalidArgException();
    const bool append = index < 0 || index >= GetPageCount();
    const int at = append ? GetPageCount() : index;
    m_Pages.insert(m_Pages.begin() + at, page);
    PageArrangementRevision::Advance();
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->InsertMasterSlot(append ? -1 : at);
    // The master is set on the first layer alone, and only after the slots were inserted, since
    // the entry at this position would otherwise belong to another page or not exist.
    if (master) {
        if (Layer* first = GetNextLayer())
            first->SetMasterSpread(static_cast<unsigned>(at), master);
    }
    InvalidateOwnBounds();
}

// The page passes to the caller, who must delete it or insert it again. Each layer drops the entry
// at the same index, which keeps the later entries beside their pages.
Page* Spread::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        AfxThrowInvalidArgException();
    Page* page = m_Pages[static_cast<std::size_t>(index)];
    m_Pages.erase(m_Pages.begin() + index);
    PageArrangementRevision::Advance();
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->RemoveMasterSlot(index);
    InvalidateOwnBounds();
    return page;
}

void Spread::ScalePages(int width, int height)
{
    for (Page* page : m_Pages) {
        CRect rect = page->GetRect();
        const LONG w = rect.Width();
        const LONG h = rect.Height();
        // A page without width or height cannot give a scale factor, as the division below would
        // be by zero.
        if (w == 0 || h == 0)
            continue;
        // A difference of one unit in both directions counts as equal, so rounding does not make
        // pages change again on repeated calls. A page of 600 by 800 stays for a target of 601 by
        // 800, but for 1200 by 800 it is scaled by 2 and 1.
        if (std::abs(w - width) <= 1 && std::abs(h - height) <= 1)
            continue;
        V2DLtScale(static_cast<double>(width) / w, static_cast<double>(height) / h).ApplyTo(rect);
        page->SetRect(rect);
    }
}

// An active master context decides first, even when force is set. Without force a master has no
// page and gives -1, as does a spread without pages. With several pages the largest overlap wins,
// and if none overlaps, the page whose centre is nearest.
int Spread::GetPageIndexAt(const CRect& rect, bool force)
{
    if (m_MasterContext.active)
        return m_MasterContext.pageIndex;
    if (!force && IsMasterSpread())
        return -1;
    const int count = GetPageCount();
    if (count == 0)
        return -1;
    if (count == 1)
        return 0;
    // Take two pages of equal height spanning 0 to 100 and 100 to 200. A rectangle from 90 to 130
    // overlaps them by 10 and 30, so index 1 wins. One from 250 to 270 overlaps neither, and its
    // centre at 260 is nearer to 150 than to 50, so index 1 wins again. Equal results keep the
    // lower index.
    int best = 0;
    double bestArea = 0;
    bool overlapped = false;
    double bestDistance = CentreDistance(rect, m_Pages[0]->GetRect());
    for (int i = 0; i < count; ++i) {
        const CRect& pageRect = m_Pages[static_cast<std::size_t>(i)]->GetRect();
        CRect overlap;
        // The first factor is converted before multiplying, so a large overlap does not overflow
        // the integer type.
        const double area =
            overlap.IntersectRect(rect, pageRect)
                ? static_cast<double>(overlap.right - overlap.left) * (overlap.bottom - overlap.top)
                : 0.0;
        if (area > bestArea) {
            best = i;
            bestArea = area;
            // From the first overlap on, distance no longer counts, and a page chosen by distance
            // before it is replaced.
            overlapped = true;
        } else if (!overlapped) {
            const double distance = CentreDistance(rect, pageRect);
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
    }
    return best;
}

int Spread::GetPageIndexOfObject(DrawObject* object, bool force)
{
    if (!object)
        return -1;
    return GetPageIndexAt(object->GetWorldBBox(), force);
}

Page* Spread::GetPageOfObject(DrawObject* object)
{
    // Forcing lets an object on a master find its page too. The range test is still needed: an
    // active master context returns the index of a page on another spread, which may have more
    // pages than this one.
    const int index = GetPageIndexOfObject(object, true);
    return index < 0 || index >= GetPageCount() ? nullptr : m_Pages[static_cast<std::size_t>(index)];
}

// Answers from the first entry of the first layer; masters of other pages or layers are not looked
// at. A spread numbered -1 has none.
Spread* Spread::GetMaster()
{
    if (GetSpreadNumber() == -1)
        return nullptr;
    Layer* first = GetNextLayer();
    return first ? first->GetMasterSpread(0) : nullptr;
}

// Looks at the first page's entry in each layer and is false for a spread that is itself a master.
// LayerUsesMaster goes through the entries of all pages, which is what UpdateTextWrap needs to
// find every spread affected by a master.
bool Spread::UsesMaster(const Spread* master)
{
    if (GetSpreadNumber() == -1 || IsMasterSpread() || !master || !master->IsMasterSpread())
        return false;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetMasterSpread(0) == master)
            return true;
    }
    return false;
}

bool Spread::LayerUsesMaster(const Spread* master)
{
    if (!master || !master->IsMasterSpread())
        return false;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        for (int i = 0; i < layer->GetMasterSpreadCount(); ++i) {
            if (layer->GetMasterSpread(static_cast<unsigned>(i)) == master)
                return true;
        }
    }
    return false;
}

void Spread::ResolveMasterSpreads(IDornelDoc* document)
{
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->ResolveMasterSpreads(document);
    for (Page* page : m_Pages)
        page->ResolveMasterSpread(document);
}

void Spread::SetMasterContext(int pageSpreadNumber, int pageIndex, bool active)
{
    m_MasterContext.pageSpreadNumber = pageSpreadNumber;
    m_MasterContext.pageIndex = pageIndex;
    m_MasterContext.active = active;
}

// Passes the height difference to the objects directly in the first layer. For a page 1000 high
// and a master 800 high they get 200. A null spread, or one without pages, gives 0, which
// ApplyMasterHeights uses to undo an earlier offset.
void Spread::ApplyPageHeightToMaster(Spread* pageSpread)
{
    int difference = 0;
    if (pageSpread && pageSpread->GetPageCount() > 0 && GetPageCount() > 0)
        difference = pageSpread->GetPageRect(0).Height() - GetPageRect(0).Height();
    Layer* first = GetNextLayer();
    if (!first)
        return;
    for (Tree* child = first->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<DrawObject*>(child))
            object->SetBottomOffset(difference);
    }
}

// Gives the offset at which a master's contents lie under the page. It returns false and leaves
// the offset unchanged when the index is out of range.
bool Spread::GetMasterPlacement(int pageIndex, CPoint& offset) const
{
    if (pageIndex < 0 || pageIndex >= GetPageCount())
        return false;
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (model && model->PlacesMastersBySpread()) {
        // A double master lies under the whole spread, its left and right
        // pages under the spread's.
        double x = 0;
        double y = 0;
        // The origin is carried back through the spread's translation: a translation of (300, 0)
        // gives an offset of (-300, 0). The conversion to int below cuts fractions off towards
        // zero.
        model->GetSpreadTranslation(GetSpreadNumber()).GetInverse().ApplyTo(x, y);
        offset = CPoint(int(x), int(y));
        return true;
    }
    // A single master is drawn with its origin at the page's corner.
    offset = m_Pages[static_cast<std::size_t>(pageIndex)]->GetRect().TopLeft();
    return true;
}

// Holds are counted per spread and may be nested. While one exists, UpdateTextWrap just notes that
// an update is due, so five requests inside two nested holds lead to one update when the outer
// hold ends. The spread must outlive its holds; a null spread makes the hold do nothing.
Spread::TextWrapHold::TextWrapHold(Spread* spread) : m_pSpread(spread)
{
    if (m_pSpread)
        ++m_pSpread->m_nTextWrapHolds;
}

Spread::TextWrapHold::~TextWrapHold()
{
    // The order of these tests matters. The count goes down first, and the pending flag is read
    // and cleared only by the last hold. It is cleared before the update runs, so the same request
    // is not served twice.
    if (!m_pSpread || --m_pSpread->m_nTextWrapHolds > 0 || !std::exchange(m_pSpread->m_bTextWrapPending, false))
        return;
    // Any object may have changed: the masters' users follow too.
    m_pSpread->UpdateTextWrap(nullptr);
}

// Collects the wrapping shapes and the frames of this spread, then gives each wrapping frame its
// shapes anew, with those of the masters under its page. When this spread is a master, its users
// are updated as well. A null object means that anything may have changed.
void Spread::UpdateTextWrap(DrawObject* changedObject)
{
    if (m_nTextWrapHolds > 0) {
        m_bTextWrapPending = true;
        return;
    }
    WrapShapeVisitor visitor(m_pDocument);
    visitor.VisitSpread(this);
    const bool master = IsMasterSpread();
    const Selection& shapes = visitor.GetWrapShapes();
    const Selection& frames = visitor.GetFrames();
    for (int f = 0; f < frames.GetCount(); ++f) {
        auto* frame = static_cast<Frame*>(frames.GetAt(f));
        // Old shapes are dropped even for a frame that no longer wraps, otherwise it would keep
        // flowing around them.
        frame->ResetWrapShapes(true);
        if (frame->GetTextWrap()) {
            // A frame may itself be among the shapes, and it must not wrap around its own outline.
            for (int s = 0; s < shapes.GetCount(); ++s)
                if (shapes.GetAt(s) != frame)
                    frame->AddWrapShapeOf(shapes.GetAt(s), nullptr);
            if (!master) {
                const int pageIndex = GetPageIndexOfObject(frame, false);
                if (pageIndex < 0)
                    continue;
                AddMasterWrapShapes(frame, pageIndex);
            }
        }
        frame->UpdateColumnWrapShapes();
        // Composed again around the new shapes when next asked or drawn.
        frame->Uncompose();
    }
    // An ordinary spread is finished here. So is a master when the changed object has a no-wrap
    // outline.
    if (!master || !m_pDocument || (changedObject && changedObject->GetWrapOutline().IsNoWrap()))
        return;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        Spread* spread = m_pDocument->GetSpread(i);
        // Leaving out this spread keeps the call from recursing into itself. A user spread with a
        // hold of its own merely notes the update and runs it later.
        if (spread && spread != this && spread->LayerUsesMaster(this))
            spread->UpdateTextWrap(nullptr);
    }
}

// Adds the shapes of each visible layer's master for this page, moved by the master's offset. The
// offset depends on the page alone, so it is worked out once for all layers.
void Spread::AddMasterWrapShapes(Frame* frame, int pageIndex)
{
    CPoint offset;
    if (!GetMasterPlacement(pageIndex, offset))
        return;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        Spread* master = layer->GetInfo()->m_Visible ? layer->GetMasterSpread(static_cast<unsigned>(pageIndex)) : nullptr;
        if (!master || master == this)
            continue;
        WrapShapeVisitor visitor(m_pDocument);
        visitor.VisitSpread(master);
        const Selection& shapes = visitor.GetWrapShapes();
        for (int s = 0; s < shapes.GetCount(); ++s)
            frame->AddWrapShapeOf(shapes.GetAt(s), &offset);
    }
}

void Spread::RefreshPageNumberFields(CObject*)
{
    SpreadText text;
    CollectSpreadText(this, text);
    for (const auto& [story, layout] : text.stories) {
        // Without columns there is no composed text to refresh, and a story that is not shown has
        // no layout.
        if (!layout || layout->GetColumnCount() == 0)
            continue;
        // Made anew for each story, so that fields found in an earlier one do not cause this one
        // to be composed again.
        PageNumberVisitor fields;
        fields.VisitStory(*story);
        if (fields.GetAllFields().empty())
            continue;
        // Composed afresh, so the fields ask their frames for the page again.
        layout->Uncompose(true);
        layout->FullUpdate();
    }
    for (IPageNumberFields* owner : text.others) {
        if (owner->CountPageNumberFields() > 0)
            owner->RecomposeForPageNumbers();
    }
}

WebPageProperties* Spread::GetDrawingPageProperties(int pageIndex)
{
    Layer* first = GetNextLayer();
    // The master in the first layer's entry for the page supplies the settings. A master spread,
    // or a page without a master, uses its own.
    Spread* master = first && !IsMasterSpread() ? first->GetMasterSpread(static_cast<unsigned>(pageIndex)) : nullptr;
    return master ? master->GetPageProperties() : GetPageProperties();
}

void Spread::SelectAll(Selection& selection)
{
    selection.Clear();
    SelectAllVisitor visitor(m_pDocument, false, false);
    WalkVisitor(&visitor, true);
    selection = visitor.Objects;
}

void Spread::SerializePages(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_Pages.size());
        for (const Page* page : m_Pages)
            ar.WriteObject(page);
        return;
    }
    // Each page takes at least its two-byte tag.
    const ULONGLONG count = ar.ReadCount(2);
    // New pages are held here until all have been read. If the archive throws halfway, they are
    // freed and the spread still has its old pages.
    std::vector<std::unique_ptr<Page>> read;
    for (ULONGLONG i = 0; i < count; ++i) {
        auto* page = static_cast<Page*>(ar.ReadNewObject(RUNTIME_CLASS(Page)));
        // A null entry would leave a hole every page lookup falls into.
        if (page)
            read.emplace_back(page);
    }
    DeletePages();
    for (auto& page : read)
        m_Pages.push_back(page.release());
    // DeletePages moved the revision on for the emptied list; this second step marks the list as
    // refilled.
    PageArrangementRevision::Advance();
}

// Turns the older form, with objects directly below the spread, into one layer that holds them,
// the guides and the master entries. The pages must have been read already, because each page
// supplies its master.
void Spread::ReadLayersOfSingleLayerForm(CArchive& ar)
{
    auto* layer = new Layer(0);
    while (Tree* child = GetFirstChild()) {
        // A child is unlinked before it joins the layer, and this also moves the loop on to the
        // next one. The layer itself is appended after the loop; as a child of the spread it would
        // be moved into itself.
        child->Unlink();
        layer->Tree::AppendChild(child);
    }
    Tree::AppendChild(layer);
    ReadGuidesInto(ar, *layer);
    ReadGuidesInto(ar, *layer);
    // A slot is appended for each page and filled at once, its index being the new count less one,
    // so the entries follow page order.
    for (Page* page : m_Pages) {
        layer->InsertMasterSlot(-1);
        layer->SetMasterSpread(static_cast<unsigned>(layer->GetMasterSpreadCount() - 1), page->GetMasterSpread());
    }
}

void Spread::SerializePageHints(CArchive& ar)
{
    if (ar.IsStoring()) {
        DWORD count = static_cast<DWORD>(m_PageHints.size());
        VCFF::Serialize(ar, count);
        for (const auto& hint : m_PageHints)
            ar.WriteObject(hint.get());
        return;
    }
    DWORD count = 0;
    VCFF::Serialize(ar, count);
    // Each entry takes at least its two-byte tag.
    CheckFits(ar, count, 2);
    m_PageHints.clear();
    for (DWORD i = 0; i < count; ++i) {
        // Null entries are skipped, so fewer hints than the stored count may result. Each hint is
        // given its spread here, after it has been read.
        if (auto* hint = static_cast<CPageHint*>(ar.ReadNewObject(RUNTIME_CLASS(CPageHint)))) {
            hint->SetSpread(this);
            m_PageHints.emplace_back(hint);
        }
    }
}

// Stores in the current schema and reads schemas 0 to 9, where the number decides which parts
// follow. Schema 0 has just two names for the page settings, 1 and 2 have the settings in place,
// and 3 onwards have them as an object. Hints begin with 2, the archived string with 6 and the
// include flag with 7. Reading must follow exactly the order of writing, so a new field needs a
// higher schema and its own test.
void Spread::Serialize(CArchive& ar)
{
    int schema = kSpreadSchema;
    VCFF::SerializeSchema(ar, schema);
    const bool storing = ar.IsStoring();
    if (!storing) {
        if (schema < 0 || schema > kSpreadSchema)
            throw CArchiveException(CArchiveException::badSchema);
        // The layer made by the constructor must go before the stored children are read, or it
        // would remain beside them.
        Clear();
    }
    DrawObject::Serialize(ar);
    if (!storing)
        RelinkChildren();
    SerializePages(ar);
    // This has to follow the pages, since the new layer takes its master entries from them, and
    // the guide lists come next in the archive.
    if (!storing && schema < kFirstWholeLayersSchema)
        ReadLayersOfSingleLayerForm(ar);

    // Schemas 0 to 2 read into an existing settings object, so there must be one by now.
    if (!storing && !m_pPageProperties)
        m_pPageProperties = std::make_unique<WebPageProperties>();
    if (!storing && schema == 0) {
        // The oldest files kept only the page's name and file name.
        CString pageName;
        CString fileName;
        VCFF::Serialize(ar, pageName);
        VCFF::Serialize(ar, fileName);
        m_pPageProperties->SetPageName(pageName);
        m_pPageProperties->SetFileName(fileName);
    }
    if (storing) {
        ar.WriteObject(m_pPageProperties.get());
    } else if (schema >= kFirstPagePropertiesObjectSchema) {
        // A spread stored without settings gets fresh ones.
        auto* read = static_cast<WebPageProperties*>(ar.ReadNewObject(RUNTIME_CLASS(WebPageProperties)));
        m_pPageProperties.reset(read ? read : new WebPageProperties);
    } else if (schema >= 1) {
        m_pPageProperties->Serialize(ar);
    }
    if (storing || schema >= kFirstPageHintSchema)
        SerializePageHints(ar);
    // A spread keeps at least one page after loading, which GetFirstPageSize relies on.
    if (!storing && m_Pages.empty())
        InsertPage(new Page, nullptr, -1);
    if (!storing && schema >= 5 && schema <= 7)
        SkipSecurityAttributes(ar);
    if (schema >= 6 || storing)
        VCFF::Serialize(ar, m_strArchived);
    if (schema >= 7 || storing)
        VCFF::Serialize(ar, m_bIncludeByDefault);
    // Done last, when both the layers and the pages are final, including a page added above.
    if (!storing)
        MatchMasterEntriesToPages();
}

void Spread::MatchMasterEntriesToPages()
{
    // Every layer keeps one master entry per page, whatever was stored.
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        // Entries are added and removed at the end, so those of earlier pages keep their index.
        // With three pages and two entries one is added; with one page and two entries the second
        // is dropped.
        while (layer->GetMasterSpreadCount() < GetPageCount())
            layer->InsertMasterSlot(-1);
        while (layer->GetMasterSpreadCount() > GetPageCount())
            layer->RemoveMasterSlot(layer->GetMasterSpreadCount() - 1);
    }
}

// Does the work of Serialize for named properties, which are looked up by name and may be missing.
// Loading replaces the layers and pages, and returns false as soon as the base class fails, before
// the pages are touched.
bool Spread::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsLoading())
        Clear();
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        IClassProperty* pages = node->AddChild(u"Pages");
        for (Page* page : m_Pages)
            WriteObjectProperty(pages, u"_item", page, kWriteObjectAlways);
        WriteObjectProperty(node, u"WebPageProperties", m_pPageProperties.get());
        WriteBoolProperty(node, u"IncludeByDefault", m_bIncludeByDefault, true);
        WriteStringProperty(node, u"MasterSpreadName", m_strMasterSpreadName);
        // The node is left out when there are no hints, unless the target wants all values
        // written.
        if (!m_PageHints.empty() || node->WritesAllValues()) {
            IClassProperty* hints = node->AddChild(u"PageHints");
            for (const auto& hint : m_PageHints)
                WriteObjectProperty(hints, u"_item", hint.get(), kWriteObjectAlways);
        }
        return true;
    }
    DeletePages();
    if (IClassProperty* pages = node->FindChild(u"Pages")) {
        QVector<IClassProperty*> items;
        pages->GetChildren(u"_item", items);
        for (IClassProperty* item : std::as_const(items)) {
            IPropHandler* handler = nullptr;
            if (!item->TakeObject(handler, RUNTIME_CLASS(Page)) || !handler)
                continue;
            // TakeObject hands over an object that must end up somewhere: a page joins the list,
            // which then owns it, and anything else is given back to be discarded.
            if (auto* page = Kernel::RememberedCast<Page>(handler))
                m_Pages.push_back(page);
            else
                item->DiscardObject(handler);
        }
    }
    ReadHeldObjectProperty(node, u"WebPageProperties", m_pPageProperties);
    if (!m_pPageProperties)
        m_pPageProperties = std::make_unique<WebPageProperties>();
    ReadBoolProperty(node, u"IncludeByDefault", m_bIncludeByDefault, true);
    ReadStringProperty(node, u"MasterSpreadName", m_strMasterSpreadName);
    if (IClassProperty* hints = node->FindChild(u"PageHints")) {
        m_PageHints.clear();
        QVector<IClassProperty*> items;
        hints->GetChildren(u"_item", items);
        for (IClassProperty* item : std::as_const(items)) {
            CPageHint* hint = nullptr;
            if (ReadObjectProperty(item, nullptr, hint) && hint) {
                hint->SetSpread(this);
                m_PageHints.emplace_back(hint);
            }
        }
    }
    // The page goes straight into the list instead of through InsertPage, because the calls below
    // advance the revision and match the layers' entries for all pages at once.
    if (m_Pages.empty())
        m_Pages.push_back(new Page);
    PageArrangementRevision::Advance();
    MatchMasterEntriesToPages();
    RecalcPortBounds();
    return true;
}

std::shared_ptr<WebPageProperties> Spread::CopyPageProperties() const
{
    return m_pPageProperties ? std::make_shared<WebPageProperties>(*m_pPageProperties) : nullptr;
}

void Spread::SetPageProperties(const WebPageProperties* source)
{
    // Passing the spread's own settings is a no-op, as is null, so settings cannot be cleared this
    // way.
    if (!source || source == m_pPageProperties.get())
        return;
    // Copied into the object the spread has: the page's site-tree node
    // keeps pointing at it.
    if (m_pPageProperties)
        *m_pPageProperties = *source;
    else
        m_pPageProperties = std::make_unique<WebPageProperties>(*source);
}

bool Spread::IsCentred() const
{
    // The site's setting is handed to the page settings, which give the final answer. Without page
    // settings the site's value stands, and without a document it is true.
    const bool site = m_pDocument ? m_pDocument->IsSiteCentred() : true;
    return m_pPageProperties ? m_pPageProperties->IsCentred(site) : site;
}

// ---------------------------------------------------------------- guides

bool Spread::FindGuideAt(bool vertical, int x, int y, int tolerance, Layer*& found, int& index)
{
    // A vertical guide is compared by x and a horizontal one by y. With a tolerance of 3, a
    // vertical guide at 100 is hit from x = 97 to 103. The first hit in layer order is returned,
    // not the nearest, and layers that are hidden or locked are passed over. Without a hit, found
    // and index are left as they were.
    const int wanted = vertical ? x : y;
    const int direction = vertical ? 1 : 0;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        const LayerInfo* info = layer->GetInfo();
        if (!info->m_Visible || info->m_Locked)
            continue;
        for (int i = 0; i < layer->GetGuideCount(direction); ++i) {
            int position = 0;
            layer->GetGuide(direction, i, position);
            // Widening before the subtraction keeps positions far apart from overflowing.
            if (std::abs(static_cast<long long>(position) - wanted) <= tolerance) {
                found = layer;
                index = i;
                return true;
            }
        }
    }
    return false;
}

CRect Spread::GetGuidesExtent()
{
    const CPoint centre = GetPagesRect().CenterPoint();
    // Starts as a point at the centre of the pages, so the result contains that point even without
    // guides. With the centre at (50, 50) and one vertical guide at 120, the extent runs from 50
    // to 120 across and stays at 50 down. Guides on hidden layers count too.
    CRect extent(centre, centre);
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        for (const int direction : {0, 1}) {
            for (int i = 0; i < layer->GetGuideCount(direction); ++i) {
                int position = 0;
                layer->GetGuide(direction, i, position);
                LONG& low = direction ? extent.left : extent.top;
                LONG& high = direction ? extent.right : extent.bottom;
                low = std::min<LONG>(low, position);
                high = std::max<LONG>(high, position);
            }
        }
    }
    return extent;
}

void Spread::SetGuideMargin(int margin)
{
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->SetGuideMargin(margin);
}

void Spread::ApplyMasterHeights()
{
    // A master used by several pages or layers may stand here more than once; the list is only
    // searched, so repeats do not matter.
    std::vector<Spread*> shown;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        for (int i = 0; i < layer->GetMasterSpreadCount(); ++i)
            if (Spread* master = layer->GetMasterSpread(static_cast<unsigned>(i)))
                shown.push_back(master);
    // A master this spread does not show goes back to its own height, so
    // that a page drawn earlier (perhaps one an undone step took away)
    // leaves nothing on it.
    if (m_pDocument)
        for (int i = 0; i < m_pDocument->GetMasterSpreadCount(); ++i)
            if (Spread* master = m_pDocument->GetMasterSpread(i);
                master && std::find(shown.begin(), shown.end(), master) == shown.end())
                master->ApplyPageHeightToMaster(nullptr);
    // The layers come after the reset above, so the masters shown here end with the heights this
    // spread gives them.
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer))
        layer->ApplyMasterHeights(this);
}

// ---------------------------------------------------------------- page hints

void Spread::NotifyPageHintsChanged()
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintRedrawAll, nullptr);
}

CPageHint* Spread::GetPageHint(int index) const
{
    if (index < 0 || index >= GetPageHintCount())
        throw std::out_of_range("page hint index");
    return m_PageHints[static_cast<std::size_t>(index)].get();
}

// An absent hint gives the number of hints, not -1, and callers compare with that. Null counts as
// absent, because the list holds no null entries.
int Spread::IndexOfPageHint(const CPageHint* hint) const
{
    for (int i = 0; i < GetPageHintCount(); ++i) {
        if (m_PageHints[static_cast<std::size_t>(i)].get() == hint)
            return i;
    }
    return GetPageHintCount();
}

// Takes ownership of the hint. One already in the list is refused, as two owners would delete it
// twice. With notify off, redrawing the views is left to the caller.
void Spread::AddPageHint(CPageHint* hint, bool notify)
{
    if (!hint || IndexOfPageHint(hint) < GetPageHintCount())
        return;
    hint->SetSpread(this);
    m_PageHints.emplace_back(hint);
    if (notify)
        NotifyPageHintsChanged();
}

void Spread::RemovePageHint(CPageHint* hint)
{
    const int index = IndexOfPageHint(hint);
    if (index == GetPageHintCount())
        return;
    // Released before the entry is erased, because erasing an owning entry would delete the hint.
    // The caller owns it from here on, unlike with RemovePageHintAt, which deletes it.
    m_PageHints[static_cast<std::size_t>(index)].release();
    m_PageHints.erase(m_PageHints.begin() + index);
    NotifyPageHintsChanged();
}

// The index must be valid, as it is not checked here. Views get the first message while the hint
// still exists, so they can let go of it, and the second one without a pointer once it is gone.
void Spread::DeletePageHintAt(int index)
{
    CPageHint* hint = m_PageHints[static_cast<std::size_t>(index)].get();
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintBeforePageHint, hint);
    m_PageHints.erase(m_PageHints.begin() + index);
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, kHintAfterPageHint, nullptr);
}

void Spread::RemovePageHintAt(int index)
{
    if (index < 0 || index >= GetPageHintCount())
        return;
    DeletePageHintAt(index);
    NotifyPageHintsChanged();
}

void Spread::ReplacePageHint(CPageHint* old, CPageHint* replacement)
{
    const int index = IndexOfPageHint(old);
    if (index == GetPageHintCount() || !replacement)
        return;
    // The old hint is released to the caller; a plain reset would delete it. The replacement
    // belongs to the spread from the next line on.
    m_PageHints[static_cast<std::size_t>(index)].release();
    m_PageHints[static_cast<std::size_t>(index)].reset(replacement);
    replacement->SetSpread(this);
    NotifyPageHintsChanged();
}

void Spread::DeleteAllPageHints()
{
    // Deleting from the end moves no other entries. Each hint sends its own pair of messages,
    // while the general redraw follows once for all of them.
    while (!m_PageHints.empty())
        DeletePageHintAt(GetPageHintCount() - 1);
    NotifyPageHintsChanged();
}
