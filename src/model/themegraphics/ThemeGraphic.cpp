/*
 * Builds theme graphic definitions out of drawn objects, stores them and places adapted copies of
 * them in other objects. The drawing is the definition's child list: AdoptDrawing fills it with
 * copies moved to the origin, and Instantiate copies it again into a target, runs the rules there
 * and applies the placement last. Id, rules, values, name and insert type go through one attribute
 * table, which copying, the archive and the property form share. Both readers reset those rows
 * first and refuse a drawing outside ThemeGraphicBounds.
 */
#include "model/themegraphics/ThemeGraphic.h"

#include <stdexcept>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicBounds.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicParam.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/visitors/StoryFinder.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/text/CStory.h"

// The number here belongs to the serial macro; the layout of the fields follows kSchema, which
// Serialize passes on itself.
IMPLEMENT_SERIAL(ThemeGraphic, DrawObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ThemeGraphic)

namespace {

constexpr DWORD kSmoothingFlag = 0x40;
constexpr const char16_t* kBytesKey = u"Bytes";

// Property forms hold these names, so a changed spelling no longer matches forms already written.
constexpr Kernel::EnumName kInsertTypeNames[] = {
    {ThemeGraphicInsertNormal, u"Normal"},
    {ThemeGraphicInsertBack, u"Back"},
    {ThemeGraphicInsertNext, u"Next"},
    {ThemeGraphicInsertHome, u"Home"},
    {ThemeGraphicInsertHorizontal, u"Horizontal"},
    {ThemeGraphicInsertVertical, u"Vertical"},
    {ThemeGraphicInsertUp, u"Up"},
    {ThemeGraphicInsertDown, u"Down"},
    {ThemeGraphicInsertHorizontalDivider, u"HorizontalDivider"},
    {ThemeGraphicInsertVerticalDivider, u"VerticalDivider"},
};

// The id: eight bytes in the archive, "Bytes" under "ID" in the property
// form, taken only when exactly eight come back.
struct IdRow
{
    using Value = ThemeGraphicID;
    bool Exchange(PropertyExchange& ex, const char16_t* key, ThemeGraphicID& id, const ThemeGraphicID&) const
    {
        if (ex.IsStoring()) {
            QByteArray bytes(reinterpret_cast<const char*>(id.GetBytes().data()), int(id.GetBytes().size()));
            PropertyExchange child = ex.Child(ex.GetNode()->AddChild(key));
            Kernel::Props::ExchangeBytes(child, kBytesKey, bytes);
            return true;
        }
        // A missing node, missing bytes or a wrong length still counts as success and leaves the
        // id as it was.
        IClassProperty* node = ex.GetNode()->FindChild(key);
        if (!node)
            return true;
        QByteArray bytes;
        PropertyExchange child = ex.Child(node);
        if (!Kernel::Props::ExchangeBytes(child, kBytesKey, bytes) || bytes.size() != int(id.GetBytes().size()))
            return true;
        std::copy(bytes.begin(), bytes.end(), id.GetBytes().begin());
        return true;
    }
    void Serialize(CArchive& ar, ThemeGraphicID& id) const
    {
        for (BYTE& byte : id.GetBytes())
            VCFF::Serialize(ar, byte);
    }
    bool Equal(const ThemeGraphicID& a, const ThemeGraphicID& b) const { return a == b; }
    ThemeGraphicID Clone(const ThemeGraphicID& id) const { return id; }
    ThemeGraphicID Other(const ThemeGraphicID&, int seed) const
    {
        ThemeGraphicID id;
        // The bytes differ from one another as well as by seed: seed 0 gives 1, 18, 35 and so on
        // up to 120.
        for (std::size_t i = 0; i < id.GetBytes().size(); ++i)
            id.GetBytes()[i] = BYTE(seed + 1 + i * 17);
        return id;
    }
};

ThemeGraphicRuleList OtherRules(int seed)
{
    ThemeGraphicRuleList rules;
    rules.Add(new ThemeGraphicRuleHide(u"Hidden " + CString(QString::number(seed))));
    return rules;
}

ThemeGraphicParams OtherParams(int seed)
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Text"] = u"Value " + CString(QString::number(seed));
    return params;
}

// Copies of the objects, made the way a paste makes them.
void DuplicateObjects(const Selection& objects, Selection& copies)
{
    objects.DuplicateInto(copies);
}

} // namespace

// Generates no id: CopyFrom or a reader supplies it.
ThemeGraphic::ThemeGraphic() = default;

ThemeGraphic::ThemeGraphic(const Selection& objects, const CString& name, int insertType)
    : m_strName(name), m_nInsertType(insertType)
{
    if (objects.GetCount() == 0)
        throw std::invalid_argument("a theme graphic needs at least one object");
    m_id.Generate();
    AdoptDrawing(objects);
}

ThemeGraphic::ThemeGraphic(ThemeGraphic& source, const ThemeGraphicRuleList& rules)
    : m_rules(rules), m_strName(source.m_strName), m_nInsertType(source.m_nInsertType)
{
    m_id.Generate();
    // GetParams links the source's values to its set's before they are copied. ClearFallback then
    // drops that link from the copy, whose own GetParams makes a new one once it has a set.
    m_params = source.GetParams();
    m_params.ClearFallback();
    Selection drawing(source.GetDocument());
    for (Tree* child = source.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            drawing.AddObject(object);
    // A source without drawn children gives a definition without a drawing; AdoptDrawing needs at
    // least one object.
    if (drawing.GetCount() > 0)
        AdoptDrawing(drawing);
}

// Delegating gives the new definition its own id, where Clone keeps the id of its source.
ThemeGraphic::ThemeGraphic(ThemeGraphic& source, const CString& name, int insertType)
    : ThemeGraphic(source, source.m_rules)
{
    m_strName = name;
    m_nInsertType = insertType;
}

ThemeGraphic::~ThemeGraphic() = default;

std::span<const Kernel::EnumName> ThemeGraphic::GetInsertTypeNames()
{
    return kInsertTypeNames;
}

const AttributeTable<ThemeGraphic>& ThemeGraphic::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphic;
    Enum insertType;
    insertType.names = kInsertTypeNames;
    insertType.missingIsDefault = true;
    // Built on the first call only. The plain insert type field starts at schema 4, the value of
    // kSchema; the InsertTypeList step takes the list form that comes before it.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphic), &DrawObject::GetAttributeTable(),
        Field(&Self::m_id, u"ID", IdRow{}, ThemeGraphicID(), Stored),
        Field(&Self::m_rules, u"Rules", ThemeGraphicRows::EmbeddedPart<ThemeGraphicRuleList, &OtherRules>{},
              ThemeGraphicRuleList(), Stored),
        Field(&Self::m_params, u"Params", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParams, &OtherParams>{},
              ThemeGraphicParams(), Stored),
        Field(&Self::m_strName, u"ThemeGraphicName", String{}, CString(), Stored).Stored(1),
        Step<Self>(u"LegacyFlags", 0, 2, &Self::DropLegacyFlags),
        Step<Self>(u"InsertTypeList", 3, 4, &Self::ReadInsertTypeList),
        Field(&Self::m_nInsertType, u"InsertType", insertType, int(ThemeGraphicInsertNormal), Stored).Stored(4));
    return table;
}

void ThemeGraphic::DropLegacyFlags(CArchive& ar, ThemeGraphic&, int)
{
    // Both flags are read only to move the archive past them, so one variable serves for the two.
    bool dropped = false;
    VCFF::SerializeAsBool(ar, dropped);
    VCFF::SerializeAsBool(ar, dropped);
}

void ThemeGraphic::ReadInsertTypeList(CArchive& ar, ThemeGraphic& graphic, int)
{
    // Only ever read: the first of the list is the insert type.
    LONG count = 0;
    ar >> count;
    // An entry takes four bytes, so a count the rest of the archive cannot hold is refused before
    // the loop: with 10 bytes left, 2 entries pass and 3 throw. An empty list leaves the insert
    // type at the value Serialize reset it to.
    if (count < 0 || ULONGLONG(count) > ar.GetRemaining() / 4)
        throw CArchiveException(CArchiveException::badIndex);
    for (LONG i = 0; i < count; ++i) {
        LONG type = 0;
        ar >> type;
        if (i == 0)
            graphic.m_nInsertType = type;
    }
}

std::vector<ThemeGraphicParam> ThemeGraphic::GetParamDeclarations(bool includeHidden)
{
    std::vector<ThemeGraphicParam> params;
    m_rules.CollectParams(params, this, includeHidden);
    return params;
}

ThemeGraphicSet* ThemeGraphic::GetSet()
{
    return dynamic_cast<ThemeGraphicSet*>(GetParent());
}

ThemeGraphicParams& ThemeGraphic::GetParams()
{
    // The link is set again on each call, so it follows the definition into the set it is in now;
    // without a set the fallback is not touched.
    if (ThemeGraphicSet* set = GetSet())
        m_params.SetFallback(set->GetParams());
    return m_params;
}

void ThemeGraphic::AdoptDrawing(const Selection& objects)
{
    DrawObject* first = objects.GetAt(0);
    const CRect bounds = objects.GetBoundsOnSpread(first ? dynamic_cast<const Spread*>(first->GetSpread()) : nullptr, V2DLtGeneral());
    Selection copies(objects.GetDocument());
    DuplicateObjects(objects, copies);
    // Bounds that start at (300, 200) give a shift of (-300, -200), so a corner at (350, 260)
    // lands on (50, 60). The rules rely on this common origin.
    const V2DLtGeneral toOrigin(V2DLtTranslate(-bounds.left, -bounds.top));
    for (int i = 0; i < copies.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        copy->ApplyTransform(toOrigin, 0);
        AppendChild(copy);
        copy->RelinkChildren();
    }
}

// The order matters: the copies must be in the target before the rules can adapt them, and the
// transform comes after the rules so that these work in the definition's own coordinates. With a
// shift of 500, a part from 0 to 100 is still at 0 to 100 when the rules run.
void ThemeGraphic::Instantiate(DrawObject* target, const V2DLtGeneral& transform)
{
    if (!target)
        return;
    IDornelDoc* document = GetDocument();
    Selection drawing(document);
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            drawing.AddObject(object);
    Selection copies(document);
    if (drawing.GetCount() > 0)
        DuplicateObjects(drawing, copies);
    for (int i = 0; i < copies.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        StoryFinder stories;
        copy->WalkVisitor(&stories, true);
        for (Story::CStory* story : stories.Stories) {
            story->SetIsTemporary(true);
            story->SetIsSpellCheckEnabled(false);
        }
        target->AppendChild(copy);
        copy->RelinkChildren();
    }
    m_rules.Apply(target);
    // This walks the target's children and not the copies, so drawn children the target had before
    // the call are transformed too.
    for (Tree* child = target->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            object->ApplyTransform(transform, 1);
    target->InvalidateBounds(250);
}

int ThemeGraphic::RenderSmoothed(DrawObject& drawing, VorelGDI::CRenderContextStack& context)
{
    const bool smoothing = context.GetRCFlag(kSmoothingFlag);
    context.SetRCFlag(kSmoothingFlag, true);
    // The qualified call bypasses virtual dispatch. ThemeGraphic::Render comes here itself, so a
    // virtual call would recurse without end. The flag is put back before the form marker, which
    // is therefore drawn with the caller's smoothing.
    const int result = drawing.DrawObject::Render(context);
    context.SetRCFlag(kSmoothingFlag, smoothing);
    drawing.RenderFormMarker(context);
    return result;
}

int ThemeGraphic::Render(VorelGDI::CRenderContextStack& context)
{
    return RenderSmoothed(*this, context);
}

void ThemeGraphic::CopyFrom(const DrawObject* other)
{
    DrawObject::CopyFrom(other);
    // The id has a row in the table, so a copy carries the same id as its source. The use count
    // has none and is not taken over here.
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

DrawObject* ThemeGraphic::Clone() const
{
    auto* copy = new ThemeGraphic;
    copy->CopyFrom(this);
    return copy;
}

void ThemeGraphic::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    const AttributeTable<ThemeGraphic>& table = GetAttributeTable();
    // Rows that an older schema does not hold must end up at their defaults, not at what the
    // object held before.
    if (ar.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Serialize(table, ar, *this, schema);
    // The check walks the children, so it has to wait until they are loaded.
    if (ar.IsLoading() && !ThemeGraphicBounds::HoldsDrawing(*this))
        ThemeGraphicBounds::Refuse();
    VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
}

bool ThemeGraphic::ExchangeProperties(PropertyExchange& ex)
{
    const bool drawing = DrawObject::ExchangeProperties(ex);
    const AttributeTable<ThemeGraphic>& table = GetAttributeTable();
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    if (ex.IsLoading()) {
        // Where the archive reader throws, this one reports a drawing out of bounds by returning
        // false.
        if (!ThemeGraphicBounds::HoldsDrawing(*this))
            return false;
        VCTranslate::Translate(m_strName, kThemeGraphicTranslation);
    }
    return drawing;
}
