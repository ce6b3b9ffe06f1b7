/*
 * Builds a site map as text: Regenerate creates one text frame per column, walks the link tree and
 * writes a line for each entry shown in navigation. AddBlock writes an entry with its descendants,
 * WriteFittingLine decides which column a line goes into, and WriteLine inserts and formats it.
 * They share a Columns record that holds the frames, the current column and a flag set when the
 * last one is full. Three levels have text settings of their own; deeper entries use the third
 * level's with extra indent. The settings live in the attribute table, which copying, the archive
 * and the property form share.
 */
#include "web/objects/SiteMapNavBarObject.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIterator.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/story/atts/AttTypes.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/RebuildWaitCursor.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(SiteMapNavBarObject, NavBarObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kDefaultWidth = 300000;
constexpr int kDefaultHeight = 375000;
constexpr int kRescaleDelay = 2000;
constexpr int kInvalidateDelay = 250;
// Levels count from 0, so this is the last of the three with settings of its own.
constexpr int kDeepestStyledLevel = 2;
// Far beyond any page, well inside the text engine's lengths.
constexpr qint64 kLongestIndent = 1 << 28;

// Null when the frame, its layout or the layout's story is missing, so callers need only one
// check.
Story::CStory* StoryOf(Frame* frame)
{
    FrameLayout* layout = frame ? frame->GetFrameLayout() : nullptr;
    return layout ? layout->GetStory() : nullptr;
}

// Counts the ancestors: an entry without a parent has depth 0, its child 1 and its grandchild 2.
int Depth(const HyperlinkTree* entry)
{
    int depth = 0;
    for (const Tree* node = entry->GetParent(); node; node = node->GetParent())
        ++depth;
    return depth;
}

// A level's text changes, shared between bars: an empty one is left out of
// the property form unless it writes all values, and one that does not
// read is none.
template <typename Delta> struct DeltaValue : Attr::PlainValue<Kernel::CPtr<const Delta>>
{
    using Value = Kernel::CPtr<const Delta>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& delta, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // An absent delta writes no element, and a missing element reads back as null.
            if (delta && (!delta->IsEmpty() || node->WritesAllValues()))
                const_cast<Delta*>(delta.get())->GetProperties(node->AddChild(key));
            return true;
        }
        IClassProperty* child = node->FindChild(key);
        if (!child) {
            delta = nullptr;
            return true;
        }
        // Reads into a new object, because the current delta is const and may be in use by other
        // bars. Content that cannot be read still counts as success, so a bad delta costs one
        // level its formatting and not the whole bar.
        Kernel::CPtr<Delta> read(new Delta);
        if (read->SetProperties(child))
            delta = read;
        else
            delta = nullptr;
        return true;
    }
    void Serialize(CArchive& ar, Value& delta) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(delta.get());
            return;
        }
        delta = Value(static_cast<Delta*>(ar.ReadNewObject(RUNTIME_CLASS(Delta))));
    }
    // Compares contents, so separate but equal deltas match. Two nulls are equal as well, but null
    // and a delta never are, even when the delta is empty.
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    Value Other(const Value&, int seed) const
    {
        // Makes a value whose content follows the seed: seed 5 gives a left indent of 105.
        auto* delta = new Delta;
        if constexpr (std::is_same_v<Delta, Story::CGlyphAttsDelta>)
            delta->Add(Story::GlyphString::FontName, Attr::OtherText(u"Face", seed));
        else
            delta->Add(Story::ParaInt::LeftIndent, 100 + seed);
        return Value(delta);
    }
};

// A length or count refused beyond its range, in both forms.
template <int Min, int Max> struct RangedInt : Attr::Int
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        Attr::Int::Exchange(ex, key, value, def);
        // A value outside the range makes the exchange fail rather than being brought into range:
        // a column count of 0 is refused, not turned into 1.
        return ex.IsStoring() || (value >= Min && value <= Max);
    }
    void Serialize(CArchive& ar, int& value) const
    {
        // Reads into a local, so a refused number throws before the member is touched.
        int stored = value;
        Attr::SerializeAsLong(ar, stored);
        if (ar.IsLoading() && (stored < Min || stored > Max))
            throw CArchiveException(CArchiveException::badIndex);
        value = stored;
    }
};

} // namespace

const AttributeTable<SiteMapNavBarObject>& SiteMapNavBarObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = SiteMapNavBarObject;
    using Glyphs = DeltaValue<Story::CGlyphAttsDelta>;
    using Paras = DeltaValue<Story::CParaAttsDelta>;
    // Layout rows come first, then four rows for each level. The level settings are arrays, so
    // each element is reached through an accessor made for its index. The rows are written out by
    // hand, and the assertion below stops the build if the number of levels changes without them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(SiteMapNavBarObject), &NavBarObject::GetAttributeTable(),
        Field(&Self::m_nNumColumns, u"NumColumns", RangedInt<1, kMaxColumns>{}, 1, Stored).Stored(3),
        Field(&Self::m_nColumnMargin, u"ColumnMargin", RangedInt<0, kMaxLength>{}, 3750, Stored).Stored(3),
        Field(&Self::m_bKeepBlocksTogether, u"KeepBlocksTogether", Bool{}, false, Stored).Stored(3),
        Field(&Self::m_nIndent, u"Indent", RangedInt<-kMaxLength, kMaxLength>{}, 7500, Stored),
        Accessor(&Self::GlyphDeltaAt<0>, &Self::SetGlyphDeltaAt<0>, u"GlyphDelta0", Glyphs{}, nullptr, Stored),
        Accessor(&Self::ParaDeltaAt<0>, &Self::SetParaDeltaAt<0>, u"ParaDelta0", Paras{}, nullptr, Stored),
        Accessor(&Self::UseDefaultColourAt<0>, &Self::SetUseDefaultColourAt<0>, u"UseDefaultColour0", Bool{}, false,
                 Stored)
            .Stored(2),
        Accessor(&Self::UseUnderlineAt<0>, &Self::SetUseUnderlineAt<0>, u"UseUnderline0", Bool{}, false, Stored)
            .Stored(2),
        Accessor(&Self::GlyphDeltaAt<1>, &Self::SetGlyphDeltaAt<1>, u"GlyphDelta1", Glyphs{}, nullptr, Stored),
        Accessor(&Self::ParaDeltaAt<1>, &Self::SetParaDeltaAt<1>, u"ParaDelta1", Paras{}, nullptr, Stored),
        Accessor(&Self::UseDefaultColourAt<1>, &Self::SetUseDefaultColourAt<1>, u"UseDefaultColour1", Bool{}, false,
                 Stored)
            .Stored(2),
        Accessor(&Self::UseUnderlineAt<1>, &Self::SetUseUnderlineAt<1>, u"UseUnderline1", Bool{}, false, Stored)
            .Stored(2),
        Accessor(&Self::GlyphDeltaAt<2>, &Self::SetGlyphDeltaAt<2>, u"GlyphDelta2", Glyphs{}, nullptr, Stored),
        Accessor(&Self::ParaDeltaAt<2>, &Self::SetParaDeltaAt<2>, u"ParaDelta2", Paras{}, nullptr, Stored),
        Accessor(&Self::UseDefaultColourAt<2>, &Self::SetUseDefaultColourAt<2>, u"UseDefaultColour2", Bool{}, false,
                 Stored)
            .Stored(2),
        Accessor(&Self::UseUnderlineAt<2>, &Self::SetUseUnderlineAt<2>, u"UseUnderline2", Bool{}, false, Stored)
            .Stored(2));
    static_assert(kLevels == 3, "a row for each level's settings");
    return table;
}

TESSARY_VISIT_ACCEPT(SiteMapNavBarObject)

SiteMapNavBarObject::SiteMapNavBarObject() = default;

SiteMapNavBarObject::SiteMapNavBarObject(bool includeAnchors, const HyperlinkTarget& target, int numColumns,
                                         int columnMargin, bool keepBlocksTogether, int indent,
                                         const Story::CGlyphAttsDelta* const glyphDeltas[kLevels],
                                         const Story::CParaAttsDelta* const paraDeltas[kLevels],
                                         const bool useDefaultColour[kLevels],
                                         const bool useUnderline[kLevels])
    : NavBarObject(TopLevel, false, false, includeAnchors, false, false, true, AnchorTopLeft, nullptr,
                   target),
      m_nNumColumns(numColumns), m_nColumnMargin(columnMargin), m_bKeepBlocksTogether(keepBlocksTogether),
      m_nIndent(indent)
{
    // Each argument array must have an entry for every level. A null delta is allowed and means no
    // changes to that level's text.
    for (int level = 0; level < kLevels; ++level) {
        m_pGlyphDelta[level] = glyphDeltas[level];
        m_pParaDelta[level] = paraDeltas[level];
        m_bUseDefaultColour[level] = useDefaultColour[level];
        m_bUseUnderline[level] = useUnderline[level];
    }
}

SiteMapNavBarObject::SiteMapNavBarObject(const SiteMapNavBarObject& other) : NavBarObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

SiteMapNavBarObject::~SiteMapNavBarObject() = default;

const Story::CGlyphAttsDelta* SiteMapNavBarObject::GetGlyphDelta(int level) const
{
    // The level is used as an index unchecked, so it must be 0, 1 or 2; the other delta accessors
    // below rely on the same.
    return m_pGlyphDelta[level].get();
}

const Story::CParaAttsDelta* SiteMapNavBarObject::GetParaDelta(int level) const
{
    return m_pParaDelta[level].get();
}

void SiteMapNavBarObject::SetGlyphDelta(int level, const Story::CGlyphAttsDelta* delta)
{
    m_pGlyphDelta[level] = delta;
}

void SiteMapNavBarObject::SetParaDelta(int level, const Story::CParaAttsDelta* delta)
{
    m_pParaDelta[level] = delta;
}

void SiteMapNavBarObject::CopySiteMapSettings(const SiteMapNavBarObject& other)
{
    CopyNavBarSettings(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CSize SiteMapNavBarObject::GetDefaultSize() const
{
    return CSize(kDefaultWidth, kDefaultHeight);
}

void SiteMapNavBarObject::CopyFrom(const DrawObject* other)
{
    // An object of another kind, or null, changes nothing at all: not even the base settings are
    // taken over.
    if (auto* map = dynamic_cast<const SiteMapNavBarObject*>(other))
        CopySiteMapSettings(*map);
}

void SiteMapNavBarObject::SetScale(const V2DLtScale& scale)
{
    // Columns laid out for the old size are rebuilt by the next refresh.
    if (m_nNumColumns > 1 && GetSpread()) {
        ResetGenerated();
        InvalidatePreview(kRescaleDelay);
    }
    NavBarObject::SetScale(scale);
}

DrawObject* SiteMapNavBarObject::Clone() const
{
    return new SiteMapNavBarObject(*this);
}

int SiteMapNavBarObject::StoryEnd(Frame* frame)
{
    Story::CStory* story = StoryOf(frame);
    // The story's last character is its closing one, so text goes in before it: a size of 12 gives
    // 11. An empty story, or none, gives 0.
    return story ? std::max(0, story->size() - 1) : 0;
}

void SiteMapNavBarObject::DeleteFrom(Frame* frame, int offset)
{
    Story::CStory* story = StoryOf(frame);
    const int end = StoryEnd(frame);
    // Nothing is removed when the offset is already at the end. The closing character is never
    // part of the deleted range.
    if (!story || offset >= end)
        return;
    Story::CSelection selection(story->ToLogPos(offset), story->ToLogPos(end));
    Story::CCmdDeleteText remove;
    remove.Do(&selection);
}

void SiteMapNavBarObject::CreateColumns(Columns& columns)
{
    DornelDoc* document = GetDornelDoc();
    // The box the old columns gave the bar (kept until its bounds are next
    // worked out), so the new ones take the same place.
    VCRect box = GetBBox(true);
    // The columns lie in the bar's own coordinates, which its transform
    // places on the page; a bar without columns yet takes its default size.
    if (box.IsRectEmpty()) {
        const CSize size = GetDefaultSize();
        box = VCRect(0, 0, size.cx, size.cy);
    }
    // At least one column, so the division below cannot be by zero. Each gets an equal share of
    // what the margins leave: a box 300000 wide with three columns and a margin of 3750 gives
    // (300000 - 7500) / 3 = 97500. Margins wider than the box give a width of 0, not a negative
    // one.
    const int count = std::max(1, m_nNumColumns);
    // Worked out wide: a stored margin may be any long.
    const qint64 width =
        std::max<qint64>(0, (qint64(box.Width()) - qint64(m_nColumnMargin) * (count - 1)) / count);
    for (int i = 0; i < count; ++i) {
        auto* frame = new Frame;
        frame->AttachStoryLayout(document->GetStoryRoot(), nullptr);
        frame->SetStoryProxyFlag(true);
        frame->SetComposeTarget(document->GetDocumentMode() == 1 ? 1 : 0);
        // Every frame is made at the left edge and moved into place after it has joined the bar.
        // With the widths above, the columns start 0, 101250 and 202500 from the left, and the
        // last ends at 300000.
        const CRect rect(box.left, box.top, box.left + static_cast<int>(width), box.bottom);
        frame->ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
        frame->FitToRect(rect, false);
        if (frame->HasNoColumns())
            frame->SetColumnCount(1);
        if (Story::CStory* story = StoryOf(frame)) {
            story->SetIsSpellCheckEnabled(false);
            story->SetIsTemporary(true);
        }
        AppendChild(frame);
        if (i > 0)
            frame->ApplyTransform(
                V2DLtGeneral(V2DLtTranslate(double(i) * double(width + m_nColumnMargin), 0)), 0);
        // Lists the frames from left to right for the writing steps; the same pointers have
        // already been given to the bar as children.
        columns.frames.push_back(frame);
    }
}

void SiteMapNavBarObject::WriteLine(Columns& columns, HyperlinkTree* entry, const CString& label)
{
    Frame* frame = columns.frames[columns.current];
    Story::CStory* story = StoryOf(frame);
    if (!story)
        return;
    const int end = StoryEnd(frame);
    Story::CSelection selection(story->ToLogPos(end), story->ToLogPos(end));
    // The line must be inserted before it is formatted, since the commands below apply to this
    // same selection.
    Story::CCmdInsertText insert(label + CString(u"\n"), 1, true);
    insert.Do(&selection);

    const int depth = Depth(entry);
    // An entry at depth 5 takes the settings of level 2; only its indent tells it apart from one
    // at depth 2.
    const int level = std::min(depth, kDeepestStyledLevel);
    // Copies: the shared deltas stay as they are.
    Kernel::CPtr<Story::CGlyphAttsDelta> glyphs(m_pGlyphDelta[level]
                                                    ? new Story::CGlyphAttsDelta(*m_pGlyphDelta[level])
                                                    : new Story::CGlyphAttsDelta);
    Hyperlink link = entry->GetHyperlink();
    // Text holds links of its own kinds only; a line of another kind (a
    // hosted feed) stays plain text rather than stopping the rebuild.
    const int kind = link.GetType();
    if (kind != Hyperlink::NoLink && kind > Story::GlyphHyperLink::None && kind <= Story::GlyphHyperLink::Last) {
        // A link with no target of its own opens in the bar's target. The change is made to a
        // local copy, so the entry in the tree keeps its default.
        if (link.m_Target.GetTargetType() == HyperlinkTarget::Default)
            link.m_Target = GetTarget();
        auto* proxy = new HyperLinkAttProxy(&link);
        proxy->SetUsingHyperLinkColour(m_bUseDefaultColour[level]);
        proxy->SetUnderlined(m_bUseUnderline[level]);
        glyphs->Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(proxy));
    }
    if (!glyphs->IsEmpty()) {
        Story::CCmdApplyGlyphDelta apply(glyphs.get());
        apply.Do(&selection);
    }

    Kernel::CPtr<Story::CParaAttsDelta> para(
        m_pParaDelta[level] ? new Story::CParaAttsDelta(*m_pParaDelta[level]) : new Story::CParaAttsDelta);
    // Deeper lines are indented one more step for each depth past the last styled level. With a
    // base of 0 and an indent of 7500, depth 3 gets 7500 and depth 4 gets 15000. The base is the
    // level's own left indent if its delta sets one, otherwise that of the default paragraph
    // style.
    if (depth >= 3) {
        Story::CAttValue own;
        const int base = para->Get(Story::CAttKey(Story::ParaInt::LeftIndent), own)
                             ? own.GetInt()
                             : columns.defaultLeftIndent;
        // Computed in 64 bits, because a large indent times the depth could overflow an int before
        // the clamp applies. The indent may also be negative, hence the limits on both sides.
        const qint64 indent = qint64(base) + qint64(depth - kDeepestStyledLevel) * m_nIndent;
        para->Add(Story::ParaInt::LeftIndent,
                  static_cast<int>(std::clamp<qint64>(indent, -kLongestIndent, kLongestIndent)));
    }
    if (!para->IsEmpty()) {
        Story::CCmdApplyParaDelta apply(para.get());
        apply.Do(&selection);
    }
}

// Writes a line and moves it to the next column if it overflows this one. False means that the
// block has to stay together and does not fit; the overflowing line is then still in the column,
// and the caller deletes the whole block.
bool SiteMapNavBarObject::WriteFittingLine(Columns& columns, HyperlinkTree* entry, const CString& label,
                                           bool& splittable)
{
    Frame* frame = columns.frames[columns.current];
    const int start = StoryEnd(frame);
    WriteLine(columns, entry, label);
    // A single column has nowhere to pass text on to, so its lines stay even when they overflow.
    if (columns.frames.size() <= 1)
        return true;
    // The overflow flag describes the last composition, so the frame is composed after every line
    // before it is asked.
    frame->Compose();
    if (!frame->GetFrameLayout() || !frame->GetFrameLayout()->IsOverflowed())
        return true;
    if (!splittable && m_bKeepBlocksTogether)
        return false;
    DeleteFrom(frame, start);
    if (columns.current + 1 >= columns.frames.size()) {
        // With no column left the line is dropped and the flag ends the whole walk. This returns
        // true because false would make the caller try the block again.
        columns.full = true;
        return true;
    }
    ++columns.current;
    // The rest of the block continues at the top of the next column.
    splittable = true;
    // The line is written again without another fit check, so one too tall for an empty column
    // stays there instead of being passed on again.
    WriteLine(columns, entry, label);
    return true;
}

// Goes depth first, writing the entry before its children. The label is a parameter because the
// top entry's comes from the iterator, while descendants use their titles. A false result passes
// straight up through all the levels.
bool SiteMapNavBarObject::AddBlock(Columns& columns, HyperlinkTree* entry, const CString& label,
                                   bool& splittable)
{
    if (!WriteFittingLine(columns, entry, label, splittable))
        return false;
    for (Tree* child = entry->GetFirstChild(); child && !columns.full; child = child->GetNextSibling()) {
        auto* item = static_cast<HyperlinkTree*>(child);
        // A child kept out of navigation takes its whole subtree with it.
        if (!item->IsInNavigation())
            continue;
        if (!AddBlock(columns, item, item->GetTitle(), splittable))
            return false;
    }
    return true;
}

// Rebuilds the columns from the settings and the link tree. False means that the document, spread
// or story root was missing, or that no column was made; running out of room still counts as
// success.
bool SiteMapNavBarObject::Regenerate()
{
    const RebuildWaitCursor cursor;
    DornelDoc* document = GetDornelDoc();
    if (!document || !GetSpread() || !document->GetStoryRoot())
        return false;
    Columns columns;
    if (Story::CStyleSheet* sheet = document->GetStoryRoot()->GetStyleSheet()) {
        Kernel::CPtr<const Story::CParaAtts> atts = sheet->ResolveParaAtts(sheet->GetDefaultParaStyleName());
        if (atts)
            columns.defaultLeftIndent = atts->Get(Story::ParaInt::LeftIndent);
    }
    // Set before any line is written, so a map with no entries to show also counts as up to date.
    MarkUpToDate();
    CreateColumns(columns);
    if (columns.frames.empty())
        return false;

    std::unique_ptr<HyperlinkTreeIterator> it(BuildLinkTree(document, GetCurrentSitePage(), false));
    for (; it->Current() && !columns.full; it->Next()) {
        HyperlinkTree* entry = it->Current();
        if (!entry->IsInNavigation())
            continue;
        const CString label = it->GetLabel();
        Frame* frame = columns.frames[columns.current];
        // Remembers where the block begins, so that all of its lines can be taken out again, not
        // only the one that overflowed.
        const int start = StoryEnd(frame);
        // A block that starts at the top of a column may be split, since the next column would
        // give it no better start. Otherwise, with blocks kept together, a block whose third line
        // overflows loses all three lines and starts again in the next column.
        bool splittable = start == 0;
        if (AddBlock(columns, entry, label, splittable))
            continue;
        // The block keeps together: it starts the next column instead.
        DeleteFrom(frame, start);
        // In the last column the block is left out, and so are all entries after it.
        if (columns.current + 1 >= columns.frames.size())
            break;
        ++columns.current;
        // Now that the block may be split, AddBlock cannot return false, so its result needs no
        // check.
        splittable = true;
        AddBlock(columns, entry, label, splittable);
    }
    it.reset();
    // A column whose last line went on to the next one was left
    // uncomposed by the deletion.
    for (Frame* frame : columns.frames)
        frame->Compose();
    InvalidateBounds(kInvalidateDelay);
    return true;
}

void SiteMapNavBarObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    NavBarObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        CustomWithoutTreeToHome();
}

bool SiteMapNavBarObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!NavBarObject::ExchangeProperties(ex))
        return false;
    // Runs once the base part has been read, before this class's own rows.
    if (ex.IsLoading())
        CustomWithoutTreeToHome();
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // Dropped last, so the next refresh builds the columns from the settings just read.
    if (ex.IsLoading())
        ResetGenerated();
    return true;
}
