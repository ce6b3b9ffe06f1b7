/*
 * Supplies the behaviour a style attribute has until a concrete kind overrides it, plus the
 * drawing, tree and storage helpers those kinds share. Copying, comparing and drawing run through
 * virtual methods, so Clone, Equals and the cell painters pick up what a derived kind adds.
 * Painting starts from the column split, which places the value column, fills its background and
 * then draws text or a swatch inside it. For storage, each class level writes its own schema
 * number and then its base's record, and the attribute tables name the fields. Reading must follow
 * the same order.
 */
#include "model/styles/ObStyleAtt.h"

#include "model/shapes/StyleSampleShape.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCellPainting.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/styles/StyleAttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

// The schema given here belongs to the run-time class; the records themselves carry kSchema, which
// each Serialize below handles separately.
IMPLEMENT_SERIAL(ObStyleAtt, VCObject, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(ObStyleAtt_Component, ObStyleAtt, VERSIONABLE_SCHEMA | 10)
IMPLEMENT_SERIAL(ObStyleAtt_Object, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
// The key under which the kind id is kept in the property form; data already written is found only
// under this exact text.
constexpr const char16_t* kKindKey = u"AttBool";
constexpr int kSchema = 1;
constexpr int kMaxValueWidth = 90;
constexpr int kMaxLabelWidth = 100;
} // namespace

ObStyleAtt& ObStyleAtt::CopyFrom(const ObStyleAtt& other)
{
    m_nKindId = other.m_nKindId;
    return *this;
}

bool ObStyleAtt::Equals(const ObStyleAtt* other) const
{
    // Goes through the virtual IsEqual, so a kind that overrides only IsEqual changes both
    // comparisons.
    return IsEqual(other);
}

SelectionCmd* ObStyleAtt::CreateSelectionCommand(const ObStyle&, Selection*) const
{
    return nullptr;
}

void ObStyleAtt::AppendDescription(CString&, const ObStyle&) const
{
}

bool ObStyleAtt::IsEnabled() const
{
    return true;
}

Story::CCmd* ObStyleAtt::CreateApplyCommand(const ObStyle&, bool) const
{
    return nullptr;
}

void* ObStyleAtt::AddTreeItem(ObStyleEditTree& tree, const CString& text, void* parent, bool checked,
                              ObStyleAtt* attribute)
{
    if (!parent)
        return nullptr;
    // Rows are matched by text, so attributes that ask for the same group under one parent share a
    // single row. A row found this way keeps the attribute it was created with; the one passed in
    // is not used.
    if (ObStyleEditTree::Item child = tree.FindChild(parent, text)) {
        if (checked && !tree.IsItemChecked(child))
            tree.SetItemChecked(child, true);
        return child;
    }
    return tree.AddItem(text, parent, checked, attribute);
}

void ObStyleAtt::DrawValue(QPainter& dc, const CRect& cell) const
{
    const CRect value = GetValueColumn(cell);
    if (cell.IsRectEmpty() || value.Width() < 0)
        return;
    dc.fillRect(ObStyleCellPainting::ToQRect(value), GetCellBackground());
}

void ObStyleAtt::DrawCellText(const CString& text, QPainter& dc, const CRect& rect, bool centred) const
{
    dc.save();
    dc.setFont(QGuiApplication::font());
    const QPalette palette = QGuiApplication::palette();
    dc.setPen(palette.color(IsEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    dc.setBackgroundMode(Qt::TransparentMode);
    const QRect box = ObStyleCellPainting::ToQRect(rect);
    // The width is held at zero or more because a narrow cell, once shrunk, can have a negative
    // one.
    const QString shown = dc.fontMetrics().elidedText(text.ToQString(), Qt::ElideRight, std::max(0, box.width()));
    dc.drawText(box, Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | (centred ? Qt::AlignHCenter : Qt::AlignLeft),
                shown);
    dc.restore();
}

CRect ObStyleAtt::GetValueColumn(const CRect& cell)
{
    int label = 0;
    int value = 0;
    SplitCellColumns(cell.Width(), label, value);
    CRect column = cell;
    // The column is anchored at the right edge: for a cell from 0 to 300 the value width is 145,
    // so left becomes 155.
    column.left = column.right - value;
    return column;
}

QColor ObStyleAtt::GetCellBackground()
{
    const QPalette palette = QGuiApplication::palette();
    return BlendColours(palette.color(QPalette::Base), palette.color(QPalette::Button), 0.7);
}

QColor ObStyleAtt::BlendColours(const QColor& first, const QColor& second, double firstShare)
{
    // Adding 0.5 before the cast rounds to the nearest whole channel value: 200 and 100 with a
    // share of 0.7 give 170.5, cut to 170. Alpha is not mixed; the result is opaque.
    auto mix = [firstShare](int a, int b) { return int(a * firstShare + b * (1 - firstShare) + 0.5); };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                  mix(first.blue(), second.blue()));
}

bool ObStyleAtt::GetValueInside(const CRect& cell, CRect& inside)
{
    inside = GetValueColumn(cell);
    inside.DeflateRect(3, 3);
    // The shrinking takes 6 pixels off the width, so a 90-pixel column leaves 84. A remaining
    // width of exactly zero still passes, and the remaining height is not tested.
    return !cell.IsRectEmpty() && inside.Width() >= 0;
}

bool ObStyleAtt::DrawSwatchCell(QPainter& dc, const CRect& cell, int squares, CRect& swatch, CRect& text) const
{
    // The qualified call paints the base background alone; a virtual call would loop when a kind's
    // own DrawValue calls this helper. The background is painted even when false is returned, and
    // swatch and text are then left unset.
    ObStyleAtt::DrawValue(dc, cell);
    CRect value;
    if (!GetValueInside(cell, value))
        return false;
    swatch = ObStyleCellPainting::SwatchAt(value, squares);
    text = ObStyleCellPainting::TextRectBeside(value, swatch);
    ObStyleCellPainting::FrameAround(dc, swatch);
    return true;
}

void ObStyleAtt::DrawNoneValue(QPainter& dc, const CRect& swatch, const CRect& text) const
{
    DrawCellText(CString(u"None"), dc, text, false);
    ObStyleCellPainting::DrawNoneSquares(dc, swatch);
}

CRect ObStyleAtt_Component::GetValueRect(QPainter&, const CRect& rect) const
{
    return rect;
}

void ObStyleAtt_Component::DrawValue(QPainter& dc, const CRect& cell) const
{
    ObStyleAtt::DrawValue(dc, cell);
    CRect value;
    if (GetValueInside(cell, value))
        DrawCellText(GetValueText(), dc, GetValueRect(dc, value), false);
}

bool ObStyleAtt::IsDefinedIn(const ObStyle& style) const
{
    return style.Defines(m_nKindId);
}

bool ObStyleAtt::IsEqual(const ObStyleAtt* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // The run-time classes must match exactly, so a derived object never equals one of its base
    // class, whichever side is asked.
    return other->GetRuntimeClass() == GetRuntimeClass() && other->m_nKindId == m_nKindId;
}

bool ObStyleAtt::IsEditable() const
{
    return true;
}

ObStyleAtt* ObStyleAtt::CreateCopy() const
{
    return nullptr;
}

void ObStyleAtt::AddToTree(ObStyleEditTree&, const ObStyle&, void*)
{
}

bool ObStyleAtt::Edit(ObStyle&)
{
    return false;
}

ObStyleAtt* ObStyleAtt::Clone() const
{
    if (ObStyleAtt* copy = CreateCopy())
        return copy;
    // This path needs a class that can be created at run time, and copies only what its CopyFrom
    // covers. The version here carries the kind id alone, so a kind with more data has to override
    // CreateCopy or CopyFrom. A component copied through that version has no parent until
    // SetParent is called.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* attribute = dynamic_cast<ObStyleAtt*>(made);
    if (!attribute) {
        delete made;
        return nullptr;
    }
    attribute->CopyFrom(*this);
    return attribute;
}

void ObStyleAtt::SplitCellColumns(int width, int& labelWidth, int& valueWidth)
{
    // The value column takes its share first, then the label, and what is left is halved with the
    // odd pixel going to the label. The two always add up to the width: 300 gives 90 and 100, then
    // 55 more each, so 145 and 155; a width of 60 gives 60 and 0.
    valueWidth = std::min(width, kMaxValueWidth);
    const int rest = width - valueWidth;
    labelWidth = std::min(rest, kMaxLabelWidth);
    const int extra = rest - labelWidth;
    valueWidth += extra / 2;
    labelWidth += extra - extra / 2;
}

const AttributeTable<ObStyleAtt>& ObStyleAtt::GetAttributeTable()
{
    // Built once on first use and shared by all attributes; derived tables link to it as their
    // base.
    static const AttributeTable<ObStyleAtt> table(
        RUNTIME_CLASS(ObStyleAtt), nullptr,
        Attr::Field(&ObStyleAtt::m_nKindId, kKindKey, StyleRows::KindId{}, 0, Attr::Stored));
    return table;
}

void ObStyleAtt::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool ObStyleAtt::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

// ---------------------------------------------------------------- components

bool ObStyleAtt_Component::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    const auto* component = dynamic_cast<const ObStyleAtt_Component*>(other);
    // Only the presence of a parent is compared, not which one, so matching components of two
    // different styles can be equal.
    return component && (component->m_pParent != nullptr) == (m_pParent != nullptr);
}

void ObStyleAtt_Component::CopyId(const ObStyleAtt_Component& other)
{
    m_nKindId = other.m_nKindId;
}

CString ObStyleAtt_Component::GetLabel() const
{
    return CString();
}

CString ObStyleAtt_Component::GetValueText() const
{
    return CString();
}

void ObStyleAtt_Component::UpdateFrom(const ObStyleAtt_Component* other)
{
    if (other)
        m_nKindId = other->m_nKindId;
}

bool ObStyleAtt_Component::Edit(ObStyle& style)
{
    // A component has no dialog of its own, so editing one row edits the parent's whole value.
    return m_pParent && m_pParent->Edit(style);
}

const AttributeTable<ObStyleAtt_Component>& ObStyleAtt_Component::GetAttributeTable()
{
    using Self = ObStyleAtt_Component;
    // The owner is read before its components, so only a back reference
    // (or none) can name it; a new object here would belong to no one.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_Component), &ObStyleAtt::GetAttributeTable(),
        Attr::Step<Self>(u"Parent", 0, [](CArchive& ar, Self& component, int) {
            if (ar.IsStoring()) {
                ar.WriteObject(component.m_pParent);
                return;
            }
            component.m_pParent = static_cast<ObStyleAtt*>(ar.ReadBackReference(RUNTIME_CLASS(ObStyleAtt)));
        }));
    return table;
}

void ObStyleAtt_Component::Serialize(CArchive& ar)
{
    // The component's schema comes first, then the base's schema and kind id, then the parent
    // reference; the schema read here is handed to the table that handles the reference.
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

// ---------------------------------------------------------------- object kinds

void ObStyleAtt_Object::CopyId(const ObStyleAtt_Object& other)
{
    m_nKindId = other.m_nKindId;
}

const AttributeTable<ObStyleAtt_Object>& ObStyleAtt_Object::GetAttributeTable()
{
    // No fields are listed; the table only links this class to the base's kind id.
    static const AttributeTable<ObStyleAtt_Object> table(RUNTIME_CLASS(ObStyleAtt_Object),
                                                         &ObStyleAtt::GetAttributeTable());
    return table;
}

void ObStyleAtt_Object::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
}

QuickShape* ObStyleAtt_Object::CreateEditSample()
{
    constexpr int kRoundedRectangle = 15;
    constexpr StyleSampleLook kLook{100000, 1000, 0x000000, 0xEBEBEB};
    return MakeStyleSampleShape(kRoundedRectangle, kLook);
}
