/*
 * Implements a text glyph that owns a drawable and records how it is placed, either inline with
 * the text or floating beside it. The placement record is described once, as a table of rows, and
 * both the archive and the property form walk that table. Both forms also write an older alignment
 * code with indent and margins, and reading falls back on these when the record is absent. The
 * glyph and its drawable point at each other, so attaching and deleting go through SetDrawObject
 * and DeleteDrawObject. Text position is not stored but searched for in the owning story, and
 * transforms and detachments are passed to the document's move queue.
 */
#include "model/text/glyphobjects/GlyphObject.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/text/BaseLayout.h"
#include "model/text/IObjectMoveQueue.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

// The 0 is not the version of the stored form: Serialize writes and checks kSchema itself.
IMPLEMENT_SERIAL(GlyphObject, Story::CGlyphPlaceHolder, 0)

namespace {

// Schema 0 holds a percentage, schema 1 the alignment code with indent and margins, and schema 2
// adds the full placement record.
constexpr int kSchema = 2;
// Stands in for the indent where a relative offset leaves no absolute one to write, and is what a
// missing indent property reads as.
constexpr int kDefaultIndent = 22500;
constexpr RECT kDefaultMargins{4500, 4500, 4500, 4500};

// The list of layouts hangs on the root story, while the lookup in it is for the story asked
// about. A null story or a root without a list gives an empty vector, so callers can loop without
// a check.
std::vector<Kernel::CPtr<BaseLayout>> LayoutsOf(const Story::CStory* story)
{
    StoryLayoutList* list = story ? StoryLayoutList::Of(story->GetRoot()) : nullptr;
    return list ? list->GetLayouts(story) : std::vector<Kernel::CPtr<BaseLayout>>();
}

// Gives null when the archive has no document or one of another kind; the glyph then works without
// a move queue.
IDornelDoc* DocumentOf(CArchive& ar)
{
    return dynamic_cast<IDornelDoc*>(ar.m_pDocument);
}

IDornelDoc* DocumentOf(IClassProperty* node)
{
    VCClassPropertySession* session = node->GetSession();
    return dynamic_cast<IDornelDoc*>(session ? session->GetDocument() : nullptr);
}

// The handlers of the placement record's fields. The archive refuses a
// flag other than 0 or 1 and a choice outside its names rather than keep it.
struct RecordFlag : Attr::Bool
{
    void Serialize(CArchive& ar, bool& value) const
    {
        if (ar.IsStoring()) {
            ar << BYTE(value ? 1 : 0);
            return;
        }
        BYTE stored = 0;
        ar >> stored;
        // The check comes before the assignment, so a refused byte leaves the value as it was.
        if (stored > 1)
            throw CArchiveException(CArchiveException::badIndex);
        value = stored != 0;
    }
};

// Whether an object floats: in the property form whatever its value, which
// tells the form from the older one of an alignment code.
struct FloatingFlag : RecordFlag
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool&) const
    {
        // Written even when it equals the default, because SetProperties takes the presence of
        // this key as the sign of the newer form.
        if (ex.IsStoring())
            ex.GetNode()->SetValue(key, CVariant(value));
        else
            ReadBoolProperty(ex.GetNode(), key, value, true);
        return true;
    }
};

// Keeps an enum by name in the property form and by number in the archive. The enum's values must
// run from 0 without gaps in step with c_names, since the size of that array is the range check.
template <typename E> struct Choice : Attr::PlainValue<E>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, E& value, const E& def) const
    {
        if (ex.IsStoring())
            CP_PutEnum(ex.GetNode(), key, value, def);
        else
            CP_GetEnum(ex.GetNode(), key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, E& value) const
    {
        LONG stored = LONG(value);
        VCFF::Serialize(ar, stored);
        if (stored < 0 || stored >= LONG(std::size(Kernel::EnumTraits<E>::c_names)))
            throw CArchiveException(CArchiveException::badIndex);
        value = E(stored);
    }
    // Gives a value that differs from the default for any seed from 0 up: the step added lies
    // between 1 and count - 1, so it never wraps round to the start. With 4 names, default 3 and
    // seed 4 the sum is 3 + 1 + 4 % 3 = 5, and 5 % 4 gives 1. The enum needs at least two names,
    // or the remainder divides by zero.
    E Other(const E& def, int seed) const
    {
        const int count = int(std::size(Kernel::EnumTraits<E>::c_names));
        return E((int(def) + 1 + seed % (count - 1)) % count);
    }
};

// A field of the placement record. The property form writes only the
// fields of the object's mode (shown), some as the mode reads them
// (written); giving a field another value puts the object in a mode that
// writes it (show). Reading takes every field there is.
template <typename T> struct SettingMode
{
    // Null means the field is written in every mode.
    bool (*shown)(const GlyphObjectSettings&) = nullptr;
    void (*show)(GlyphObjectSettings&) = nullptr;
    // Null means the stored value is written as it stands.
    T (*written)(const GlyphObjectSettings&) = nullptr;
};

// Binds one field of the record to a key, a handler and a mode. Two member pointers reach the
// field, first the record in the glyph and then the member in the record, so one template serves
// fields of every type.
template <typename H> class SettingRow final : public Attr::ValueAttribute<GlyphObject, H, SettingRow<H>>
{
    using Base = Attr::ValueAttribute<GlyphObject, H, SettingRow<H>>;

public:
    using T = typename H::Value;
    using Mode = SettingMode<T>;

    SettingRow(GlyphObjectSettings GlyphObject::*record, T GlyphObjectSettings::*member, const char16_t* key,
               H handler, T def, Mode mode)
        : Base(key, std::move(handler), std::move(def), Attr::Stored, nullptr), m_record(record),
          m_member(member), m_mode(mode)
    {
        this->SetSchemas(2, 0);
    }

    const T& Get(const GlyphObject& owner) const { return (owner.*m_record).*m_member; }
    void Set(GlyphObject& owner, T value) const { (owner.*m_record).*m_member = std::move(value); }

    bool Exchange(PropertyExchange& ex, GlyphObject& owner) const override
    {
        const GlyphObjectSettings& record = owner.*m_record;
        if (ex.IsStoring()) {
            // Leaving out a field that the mode does not use counts as success, so the exchange
            // goes on with the next row.
            if (m_mode.shown && !m_mode.shown(record))
                return true;
            // Works on a copy, so that the value adjusted for writing never changes the glyph
            // being stored.
            T value = m_mode.written ? m_mode.written(record) : Get(owner);
            return this->Handler().Exchange(ex, this->Key(), value, this->Default());
        }
        return this->Handler().Exchange(ex, this->Key(), (owner.*m_record).*m_member, this->Default());
    }
    // The mode plays no part here: the archive holds every field, so the offsets of an inactive
    // mode survive a round trip, which they do not in the property form.
    void Serialize(CArchive& ar, GlyphObject& owner) const override
    {
        this->Handler().Serialize(ar, (owner.*m_record).*m_member);
    }
    void SetOther(GlyphObject& owner, int seed) const override
    {
        // The mode is switched before the value is set; otherwise the new value could sit in a
        // field that the property form skips, and would be lost on writing.
        if (m_mode.show)
            m_mode.show(owner.*m_record);
        Base::SetOther(owner, seed);
    }

private:
    GlyphObjectSettings GlyphObject::*m_record;
    T GlyphObjectSettings::*m_member;
    Mode m_mode;
};

bool Floats(const GlyphObjectSettings& s)
{
    return s.isFloating;
}
void Float(GlyphObjectSettings& s)
{
    s.isFloating = true;
}
bool SitsInline(const GlyphObjectSettings& s)
{
    return !s.isFloating;
}
void SitInline(GlyphObjectSettings& s)
{
    s.isFloating = false;
}

// The modes of a floating object's offset along one axis: relative (a
// fraction, written only where it is not 0) or absolute.
template <bool GlyphObjectSettings::*Relative, double GlyphObjectSettings::*Fraction> struct OffsetAxis
{
    static void ShowRelative(GlyphObjectSettings& s)
    {
        s.isFloating = true;
        // A fraction of 0 would make WrittenRelative answer false, so the flag could not be seen
        // in the written form.
        if (s.*Fraction == 0)
            s.*Fraction = 1;
    }
    // A relative offset of 0 is written as not relative. The absolute offset is skipped in that
    // mode, so it reads back as an absolute offset of 0, which moves the object just as little.
    static bool WrittenRelative(const GlyphObjectSettings& s) { return s.*Relative && s.*Fraction != 0; }
    static bool ShowsRelOffset(const GlyphObjectSettings& s) { return s.isFloating && s.*Relative; }
    static void ShowRelOffset(GlyphObjectSettings& s) { s.isFloating = s.*Relative = true; }
    // The opposite of ShowsRelOffset while the object floats, so the property rows write at most
    // one kind of offset for each axis.
    static bool ShowsAbsOffset(const GlyphObjectSettings& s) { return s.isFloating && !(s.*Relative); }
    static void ShowAbsOffset(GlyphObjectSettings& s)
    {
        s.isFloating = true;
        s.*Relative = false;
    }
};

} // namespace

GlyphObject::GlyphObject() = default;

GlyphObject::GlyphObject(DrawObject* object, IDornelDoc* document) : m_pDocument(document)
{
    SetDrawObject(object);
}

// Takes the document from the object. Without an object there is no document either, and
// GetMoveQueue gives null.
GlyphObject::GlyphObject(DrawObject* object, Anchoring anchoring)
    : m_pDocument(object ? object->GetDocument() : nullptr)
{
    m_settings.isFloating = anchoring == Anchoring::Floating;
    SetDrawObject(object);
}

// Copies deeply: the new glyph gets a drawable of its own, because each glyph deletes the one it
// holds. A source without a drawable gives a copy without one, with the same settings.
GlyphObject::GlyphObject(const GlyphObject& other)
    : Story::CGlyphPlaceHolder(other), IInlineObjectOwner(), m_pDocument(other.m_pDocument),
      m_settings(other.m_settings)
{
    if (!other.m_pObject)
        return;
    Selection source(other.m_pDocument, other.m_pObject);
    Selection copies(other.m_pDocument);
    source.CopyPropertiesInto(copies);
    // An empty result throws rather than leave a copy that silently lost its object.
    if (copies.IsEmpty())
        AfxThrowInvalidArgException();
    SetDrawObject(copies.GetAt(0));
    // Anything else the pass gave back belongs to nobody.
    for (int i = 1; i < copies.GetCount(); ++i)
        delete copies.GetAt(i);
}

GlyphObject::~GlyphObject()
{
    DeleteDrawObject();
}

// Finds the glyph when the selection is one range over exactly one position of one paragraph: from
// 4 to 5 passes, from 4 to 6 does not. With caretToo, an empty selection stands for the glyph
// right after the caret.
GlyphObject* GlyphObject::FromTextSelection(const Story::CSelection* selection, bool caretToo)
{
    if (!selection || !selection->HasPosition() || selection->GetRangeCount() != 1)
        return nullptr;
    const Story::CLogRange range = selection->GetRange(0);
    const Story::CLogPos& from = range.GetFrom();
    const Story::CLogPos& to = range.GetTo();
    if (selection->IsEmpty()) {
        if (!caretToo)
            return nullptr;
    } else if (from.GetIPara() != to.GetIPara() || to.GetIGlyph() != from.GetIGlyph() + 1) {
        return nullptr;
    }
    Story::CParagraph* paragraph = from.GetParagraph();
    // A caret at the end of a paragraph has an index equal to its size, and there is no glyph
    // behind it.
    if (!paragraph || from.GetIGlyph() >= paragraph->size())
        return nullptr;
    const Story::CGlyph* glyph = (*paragraph)[from.GetIGlyph()].GetGlyph();
    // Gives null for ordinary characters and other glyph classes.
    return dynamic_cast<GlyphObject*>(const_cast<Story::CGlyph*>(glyph));
}

// Swaps the drawable and the links on both sides. The old object is only unlinked, not deleted, so
// whoever replaces it must keep hold of it or call DeleteDrawObject first. Null detaches.
DrawObject* GlyphObject::SetDrawObject(DrawObject* object)
{
    if (m_pObject) {
        // The old object may be anchored to another glyph by now, and that link must stay.
        if (m_pObject->GetInlineAnchor() == this)
            m_pObject->SetInlineAnchor(nullptr);
        SetOwner(m_pObject, nullptr);
    }
    m_pObject = object;
    if (m_pObject) {
        m_pObject->SetInlineAnchor(this);
        SetOwner(m_pObject, this);
    }
    return m_pObject;
}

void GlyphObject::DeleteDrawObject()
{
    // The member is emptied before anything else, so an OnObjectDeleted call during the deletion
    // finds no match and a second call here does nothing.
    DrawObject* object = std::exchange(m_pObject, nullptr);
    if (!object)
        return;
    SetOwner(object, nullptr);
    // The queue is told at once and not through QueueRemove, since the object does not outlive
    // this method and must not wait in a queue.
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->DetachNow(object);
    // Cleared first, so that unlinking does not reach back into this glyph.
    object->SetInlineAnchor(nullptr);
    object->DisconnectAndDelete();
}

// Only forgets the pointer, as the object is being deleted elsewhere. A notice about a drawable
// that this glyph no longer holds is ignored.
void GlyphObject::OnObjectDeleted(DrawObject* object)
{
    if (m_pObject == object)
        m_pObject = nullptr;
}

// ---------------------------------------------------------------- object tree

IObjectMoveQueue* GlyphObject::GetMoveQueue() const
{
    // Null without a document; each caller here checks for it and then skips the queueing.
    return m_pDocument ? m_pDocument->GetMoveQueue() : nullptr;
}

void GlyphObject::OnObjectTransformed(TextObject* textObject, const V2DLtGeneral& transform)
{
    // The transform is not applied here but handed to the queue with the object and the text
    // object.
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->Queue(m_pObject, textObject, transform);
}

void GlyphObject::QueueDetach()
{
    if (IObjectMoveQueue* queue = GetMoveQueue())
        queue->QueueRemove(m_pObject);
}

void GlyphObject::OnAttachmentChanged()
{
    QueueDetach();
}

// Goes by the drawable's parent in the object tree, whereas GetFrameObject goes by where the text
// layout puts the glyph. Null when the parent is not a text object.
TextObject* GlyphObject::GetHostTextObject() const
{
    return m_pObject ? dynamic_cast<TextObject*>(m_pObject->GetParent()) : nullptr;
}

// ---------------------------------------------------------------- text position

Story::CLogPos GlyphObject::GetLogPos() const
{
    // The glyph does not know its index, so the whole story is searched and the cost grows with
    // its length. The match is by address and not by operator==, because two empty glyphs with
    // equal settings compare equal. An empty position means that the glyph is in no story.
    Story::CStory* story = GetOwnerStory();
    if (!story)
        return {};
    for (int p = 0; p < story->GetParagraphCount(); ++p) {
        const Story::CParagraph& paragraph = *story->GetParagraph(p);
        for (int g = 0; g < paragraph.size(); ++g)
            if (paragraph[g].GetGlyph() == this)
                return Story::CLogPos(story, p, g);
    }
    return {};
}

Story::CLayPos GlyphObject::GetLayPos() const
{
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return {};
    const auto layouts = LayoutsOf(pos.GetStory());
    if (layouts.empty())
        return {};
    // Only the first layout is asked; a story shown in several has a position in each.
    return layouts.front()->MapToLayout(pos);
}

TextObject* GlyphObject::GetFrameObject() const
{
    const Story::CLayPos pos = GetLayPos();
    return pos.HasPosition() ? GetPositionTextObject(pos) : nullptr;
}

void GlyphObject::UncomposeText()
{
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return;
    // The engine recomposes whole layouts; each that shows the story does.
    for (const auto& layout : LayoutsOf(pos.GetStory()))
        layout->Uncompose(true);
}

void GlyphObject::MarkForSpellCheck()
{
    // The engine keeps no spelling state per position yet: the next check
    // of the story goes over the glyph's paragraph with the rest.
}

void GlyphObject::ComposeInAllLayouts()
{
    // The position serves to prove that the glyph is in a story and to name that story; the
    // layouts are composed as a whole.
    const Story::CLogPos pos = GetLogPos();
    if (!pos.HasPosition())
        return;
    for (const auto& layout : LayoutsOf(pos.GetStory()))
        layout->Compose(true);
}

// ---------------------------------------------------------------- settings

void GlyphObject::CopyPlaceHolderSettings(const GlyphObject& glyph)
{
    // The settings are copied even when one of the glyphs has no drawable. The wrap belongs to the
    // drawable and not to the record, so it is carried over separately and needs two different
    // objects.
    m_settings = glyph.m_settings;
    if (!m_pObject || !glyph.m_pObject || m_pObject == glyph.m_pObject)
        return;
    const WrapOutline& wrap = glyph.m_pObject->GetWrapOutline();
    m_pObject->SetWrapOutlineRect(wrap.GetBorders(), wrap.GetWrapStyle(), wrap.GetWrapToSide());
}

void GlyphObject::SetInline(InlineAlign align)
{
    // The floating fields keep their values and apply again if the object is made to float later.
    m_settings.isFloating = false;
    m_settings.inlineAlign = align;
}

// Turns an older alignment code into settings. Codes 0 to 2 are inline and are cast directly, so
// the first three InlineAlign values must keep their numbers. Codes 3 to 6 float; 3 and 6 give the
// same result here and differ only in the offset that ApplyLegacyPlacement adds.
void GlyphObject::SetLegacyAlign(int type)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
        m_settings.isFloating = false;
        m_settings.inlineAlign = InlineAlign(type);
        return;
    case 3:
    case 6:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideLeft;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    case 4:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideCenter;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    case 5:
        m_settings.isFloating = true;
        m_settings.hAlign = AnchorAlign::InsideRight;
        m_settings.vAlign = AnchorAlign::InsideLeft;
        return;
    // An unknown code leaves the mode and the alignments as they were.
    default:
        return;
    }
}

void GlyphObject::ApplyLegacyPlacement(int type, int indent, const CRect& margins)
{
    // The older form knows only absolute offsets, so both relative flags must go or the offsets
    // set below would not count.
    m_settings.isVOffsetRel = m_settings.isHOffsetRel = false;
    SetLegacyAlign(type);
    // Only code 6 uses the indent. With an indent of 22500 and margins of 4500, code 6 gives
    // 22500, code 3 gives 4500, code 5 gives -4500, and the others give 0.
    m_settings.hAbsOffset = type == 6 ? indent : 0;
    if (type == 3)
        m_settings.hAbsOffset += margins.left;
    else if (type == 5)
        m_settings.hAbsOffset -= margins.right;
    m_settings.vAbsOffset = margins.top;
    // Objects on the left and in the centre share one direction, those on the right take the
    // other, and inline ones get Allow.
    m_settings.Collision = (type == 3 || type == 4 || type == 6) ? CollisionRule::LeftToRight
                           : type == 5                           ? CollisionRule::RightToLeft
                                                                 : CollisionRule::Allow;
    if (!m_pObject)
        return;
    const LONG side = type == 3 ? 3 : type == 5 ? 2 : 1;
    // The wrap style depends on isFloating as SetLegacyAlign has just left it, so this has to come
    // after that call.
    m_pObject->SetWrapOutlineRect(margins, m_settings.isFloating ? 2 : 0, side);
}

// The reverse of SetLegacyAlign, with losses: Descender becomes 2 and comes back as Bottom, and
// the vertical alignment is dropped.
int GlyphObject::LegacyAlignCode() const
{
    const GlyphObjectSettings& s = m_settings;
    if (s.isFloating) {
        if (s.hAlign == AnchorAlign::InsideRight)
            return 5;
        if (s.hAlign == AnchorAlign::InsideCenter)
            return 4;
        // Code 3 placed with a left margin of 4500 has an offset of 4500 and so comes out as 6.
        // Read back with that indent it gives 4500 again, so the horizontal offset holds although
        // the code has changed.
        return (s.isHOffsetRel || s.hAbsOffset == 0) ? 3 : 6;
    }
    switch (s.inlineAlign) {
    case InlineAlign::Middle:
        return 1;
    case InlineAlign::Bottom:
    case InlineAlign::Descender:
        return 2;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- identity

bool GlyphObject::operator==(const Story::CGlyph& other) const
{
    // The classes must match exactly, which also makes the static_cast below valid.
    if (other.GetRuntimeClass() != GetRuntimeClass())
        return false;
    const auto& glyph = static_cast<const GlyphObject&>(other);
    // Drawables have no equality of their own: an object equals itself.
    return m_pObject == glyph.m_pObject && m_settings == glyph.m_settings;
}

Kernel::CPtr<Story::CGlyph> GlyphObject::BaseClone() const
{
    // The copy constructor duplicates the drawable, so the clone can outlive this glyph.
    return Kernel::CPtr<Story::CGlyph>(new GlyphObject(*this));
}

// ---------------------------------------------------------------- stored forms

const AttributeTable<GlyphObject>& GlyphObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = GlyphObject;
    using S = GlyphObjectSettings;
    constexpr auto r = &Self::m_settings;
    // The handler's type picks the row's template argument, so each line of the table needs only
    // the member, key, handler, default and mode.
    const auto row = [r](auto member, const char16_t* key, auto handler, auto def, auto mode) {
        return SettingRow<decltype(handler)>(r, member, key, handler, def, mode);
    };
    // A relative offset is written only where it moves the object; the
    // inline scale only where it scales.
    using BoolMode = SettingMode<bool>;
    using RealMode = SettingMode<double>;
    using IntMode = SettingMode<int>;
    constexpr BoolMode floatingFlag{&Floats, &Float, nullptr};
    constexpr BoolMode inlineFlag{&SitsInline, &SitInline, nullptr};
    using H = OffsetAxis<&S::isHOffsetRel, &S::hRelOffset>;
    using V = OffsetAxis<&S::isVOffsetRel, &S::vRelOffset>;
    // Shown for each floating object, but the value passes through WrittenRelative, so the flag
    // and the fraction agree in the written form.
    constexpr BoolMode hRelative{&Floats, &H::ShowRelative, &H::WrittenRelative};
    constexpr BoolMode vRelative{&Floats, &V::ShowRelative, &V::WrittenRelative};
    constexpr RealMode hRelOffset{&H::ShowsRelOffset, &H::ShowRelOffset, nullptr};
    constexpr RealMode vRelOffset{&V::ShowsRelOffset, &V::ShowRelOffset, nullptr};
    constexpr IntMode hAbsOffset{&H::ShowsAbsOffset, &H::ShowAbsOffset, nullptr};
    constexpr IntMode vAbsOffset{&V::ShowsAbsOffset, &V::ShowAbsOffset, nullptr};
    // Depends on two flags, and its show function sets both; setting isInlineScale alone would
    // leave a floating object's scale unwritten.
    const RealMode inlineScale{[](const S& s) { return !s.isFloating && s.isInlineScale; },
                               [](S& s) {
                                   s.isFloating = false;
                                   s.isInlineScale = true;
                               },
                               nullptr};
    constexpr RealMode inlineReal{&SitsInline, &SitInline, nullptr};
    constexpr SettingMode<InlineAlign> inlineChoice{&SitsInline, &SitInline, nullptr};
    constexpr SettingMode<AnchorAlign> floatingAlign{&Floats, &Float, nullptr};
    constexpr SettingMode<AnchorArea> floatingArea{&Floats, &Float, nullptr};
    constexpr SettingMode<CollisionRule> floatingRule{&Floats, &Float, nullptr};
    // The record's fields in the order both forms read them, from the
    // archive's second schema on.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GlyphObject), nullptr,
        row(&S::isFloating, u"isFloating", FloatingFlag{}, true, BoolMode{}),
        row(&S::inlineAlign, u"inlineAlign", Choice<InlineAlign>{}, InlineAlign::Top, inlineChoice),
        row(&S::isInlineScale, u"isInlineScale", RecordFlag{}, false, inlineFlag),
        row(&S::inlineScale, u"inlineScale", FiniteReal{}, 100.0, inlineScale),
        row(&S::inlineRelOffset, u"inlineRelOffset", FiniteReal{}, 0.0, inlineReal),
        row(&S::hAlign, u"hAlign", Choice<AnchorAlign>{}, AnchorAlign::InsideLeft, floatingAlign),
        row(&S::hTextArea, u"hTextArea", Choice<AnchorArea>{}, AnchorArea::Column, floatingArea),
        row(&S::isHKeepWithin, u"isHKeepWithin", RecordFlag{}, true, floatingFlag),
        row(&S::isHOffsetRel, u"isHOffsetRel", RecordFlag{}, false, hRelative),
        row(&S::hAbsOffset, u"hAbsOffset", Int{}, 0, hAbsOffset),
        row(&S::hRelOffset, u"hRelOffset", FiniteReal{}, 0.0, hRelOffset),
        row(&S::isMirrorFacingPages, u"isMirrorFacingPages", RecordFlag{}, false, floatingFlag),
        row(&S::vAlign, u"vAlign", Choice<AnchorAlign>{}, AnchorAlign::InsideLeft, floatingAlign),
        row(&S::vTextArea, u"vTextArea", Choice<AnchorArea>{}, AnchorArea::Glyph, floatingArea),
        row(&S::isVKeepWithin, u"isVKeepWithin", RecordFlag{}, true, floatingFlag),
        row(&S::isVOffsetRel, u"isVOffsetRel", RecordFlag{}, false, vRelative),
        row(&S::vAbsOffset, u"vAbsOffset", Int{}, 0, vAbsOffset),
        row(&S::vRelOffset, u"vRelOffset", FiniteReal{}, 0.0, vRelOffset),
        row(&S::Collision, u"Collision", Choice<CollisionRule>{}, CollisionRule::Allow, floatingRule));
    // The archive writes the rows without keys, so their order is its layout: moving, removing or
    // inserting a row makes existing archives read wrongly unless the schema changes with it.
    return table;
}

void GlyphObject::Serialize(CArchive& ar)
{
    const AttributeTable<GlyphObject>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        VCFF::SerializeSchema(ar, 0, kSchema);
        Story::CGlyphPlaceHolder::Serialize(ar);
        ar.WriteObject(m_pObject);
        const int code = LegacyAlignCode();
        const RECT margins = m_pObject ? RECT(m_pObject->GetWrapOutline().GetBorders()) : kDefaultMargins;
        // A relative offset has no place in the older triple, so a fixed indent is written for it.
        // No reader uses that number: LegacyAlignCode gives 6 only for an absolute offset, and 6
        // is the only code that looks at the indent.
        ar << LONG(code) << LONG(m_settings.isHOffsetRel ? kDefaultIndent : m_settings.hAbsOffset) << margins;
        // The legacy triple cannot hold every setting: the record follows.
        Attributes::Serialize(table, ar, *this, kSchema);
        return;
    }
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CGlyphPlaceHolder::Serialize(ar);
    // Nothing is attached until the whole record has been read.
    std::unique_ptr<DrawObject> object(static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject))));
    LONG code = 0, indent = 0;
    CRect margins(0, 0, 0, 0);
    GlyphObjectSettings stored;
    if (schema >= 1) {
        RECT r{};
        ar >> code >> indent >> r;
        margins = r;
        // The table can read only into the glyph itself, so the current settings are set aside,
        // the record is read over them and moved to a local, and the old ones are put back. A
        // failure halfway restores them before the exception goes on.
        const GlyphObjectSettings before = m_settings;
        try {
            Attributes::Serialize(table, ar, *this, schema);
        } catch (...) {
            m_settings = before;
            throw;
        }
        stored = m_settings;
        m_settings = before;
    } else {
        LONG percentage = 0;
        ar >> percentage;
        // Schema 0 has only a percentage, split into three inline codes: up to 32 gives 0, 33 to
        // 65 gives 1, and 66 or more gives 2.
        code = percentage <= 32 ? 0 : percentage <= 65 ? 1 : 2;
    }
    // All reading is done by now; from here on the glyph is changed.
    m_pDocument = DocumentOf(ar);
    DeleteDrawObject();
    SetDrawObject(object.release());
    // ApplyLegacyPlacement sets only some of the fields, so the rest must start from their
    // defaults.
    m_settings.SetDefaults();
    // The triple was read only to get past it, as the record says the same and more.
    if (schema >= 2) {
        // The object's wrap came with the object.
        m_settings = stored;
        return;
    }
    // Needs the drawable attached already, because the margins go into its wrap.
    ApplyLegacyPlacement(code, indent, margins);
}

bool GlyphObject::GetProperties(IClassProperty* node)
{
    if (!Story::CGlyphPlaceHolder::GetProperties(node))
        return false;
    const bool all = node->WritesAllValues();
    const GlyphObjectSettings& s = m_settings;
    if (m_pObject) {
        const V2DLtGeneral local = m_pObject->GetLocalTransform();
        // Only an invertible transform can be taken off and put back. The object is then written
        // in its untransformed state with the transform under a key of its own, and is restored
        // right after.
        const bool placed = !local.IsIdentity() && local.IsInvertible();
        if (placed)
            m_pObject->ApplyTransform(local.GetInverse(), 0);
        WriteObjectProperty(node, u"object", m_pObject);
        if (placed)
            m_pObject->ApplyTransform(local, 0);
        // A transform that could not be taken off stays in the object.
        if (placed || (all && local.IsIdentity()))
            node->SetValue(u"transform", local.ToVariant());
    }
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Older readers take the alignment code with its indent and margins.
    CP_PutEnum(node, u"align", GlyphPlaceHolderAlign(LegacyAlignCode()), GlyphPlaceHolderAlign::InlineBottom);
    // Left out for a relative offset; a reader then falls back on kDefaultIndent, the same number
    // the archive writes in that case.
    if (!s.isHOffsetRel)
        WriteIntPropertyDefault(node, u"indent", s.hAbsOffset, kDefaultIndent);
    const RECT margins = m_pObject ? RECT(m_pObject->GetWrapOutline().GetBorders()) : kDefaultMargins;
    WriteRectProperty(node, u"margins", margins, kDefaultMargins);
    return true;
}

bool GlyphObject::SetProperties(IClassProperty* node)
{
    if (!Story::CGlyphPlaceHolder::SetProperties(node))
        return false;
    m_pDocument = DocumentOf(node);
    DrawObject* object = nullptr;
    ReadObjectProperty(node, u"object", object);
    // Without an object in the node the present drawable stays, and the transform and placement
    // below apply to it.
    if (object) {
        DeleteDrawObject();
        SetDrawObject(object);
    }
    CVariant value;
    V2DLtGeneral transform;
    // A missing or unreadable transform leaves the object as it was read.
    if (m_pObject && node->GetValue(u"transform", value) && transform.FromVariant(value))
        m_pObject->ApplyTransform(transform, 0);

    if (node->GetValue(u"isFloating", value)) {
        // Writing skips the fields of the inactive mode, so the record is reset first to keep old
        // values from showing through.
        m_settings.SetDefaults();
        PropertyExchange ex(node, PropertyExchange::Load);
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        return true;
    }
    // Older streams: the legacy alignment code with its indent and margins.
    GlyphPlaceHolderAlign align = GlyphPlaceHolderAlign::InlineBottom;
    int indent = kDefaultIndent;
    RECT margins = kDefaultMargins;
    // A missing key and an unknown name end the same way, as InlineBottom.
    if (!node->GetValue(u"align", value) ||
        !CP_GetEnum(node, u"align", align, GlyphPlaceHolderAlign::InlineBottom))
        align = GlyphPlaceHolderAlign::InlineBottom;
    if (!ReadIntProperty(node, u"indent", indent, kDefaultIndent))
        indent = kDefaultIndent;
    if (!ReadRectProperty(node, u"margins", margins, kDefaultMargins))
        margins = kDefaultMargins;
    // The enum's numbers serve as the older codes. This comes after the object has been read,
    // since the margins are put into its wrap.
    ApplyLegacyPlacement(int(align), indent, margins);
    return true;
}
