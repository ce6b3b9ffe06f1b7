/*
 * Holds a cloned line style, a reference rectangle and a list of components that stand for single
 * properties of the line. Which properties count is not kept here: it is read from the style's
 * defined ids and packed into a mask through kMaskBits. Commands for objects receive that mask,
 * while text takes the whole line style once the mask is not 0. Components read their values back
 * through their parent pointer, so a list that has been loaded must be relinked before it is
 * shown.
 */
#include "model/styles/ObStyleAtt_LineStyle.h"

#include <QPainter>

#include <algorithm>
#include <memory>

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAttCommandMakers.h"
#include "model/styles/ObStyleCellPainting.h"
#include "model/styles/ObStyleComponentList.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/styles/StyleAttributeRows.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"

IMPLEMENT_SERIAL(ObStyleAtt_LineStyle, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
// The value cell draws the line this wide (0.2 point).
constexpr int kCellLineWidth = 200;
// The line dialog, once its library installs it.
ObStyleAtt_LineStyle::LineStyleEditor g_editLineStyle = nullptr;
constexpr const char16_t* kReferenceKey = u"ScalableSource";
constexpr const char16_t* kLineStyleKey = u"LineStyle";
// Added to every mask that takes something: the copy starts from the
// template.
constexpr unsigned kFromTemplateBit = 0x020;

struct MaskBit
{
    int id;
    unsigned bit;
};
// The bits do not follow the order of the ids: 58 is 0x200 while 60 is 0x100 and 61 is 0x080. No
// id may take 0x020, which GetComponentMask adds as the template bit.
constexpr MaskBit kMaskBits[] = {{52, 0x001}, {53, 0x002}, {54, 0x004}, {55, 0x008}, {56, 0x010},
                                 {57, 0x040}, {58, 0x200}, {60, 0x100}, {61, 0x080}, {63, 0x800}};
} // namespace

ObStyleAtt_LineStyle::ObStyleAtt_LineStyle() : ObStyleAtt(ObStyleKind::LineStyle)
{
}

ObStyleAtt_LineStyle::ObStyleAtt_LineStyle(const VorelGDI::CLineStyle* lineStyle, int kindId)
    : ObStyleAtt(kindId), m_pLineStyle(lineStyle ? lineStyle->Clone() : nullptr)
{
}

// The base starts from its default because CopyValuesFrom sets the kind id. The components are
// owned through unique_ptr and point to their parent, so this object builds its own instead of
// sharing the other's.
ObStyleAtt_LineStyle::ObStyleAtt_LineStyle(const ObStyleAtt_LineStyle& other) : ObStyleAtt()
{
    CopyValuesFrom(other);
}

ObStyleAtt_LineStyle::~ObStyleAtt_LineStyle() = default;

unsigned ObStyleAtt_LineStyle::MaskBitOf(int componentId)
{
    for (const MaskBit& entry : kMaskBits)
        if (entry.id == componentId)
            return entry.bit;
    return 0;
}

ObStyleAtt_LineStyleComponent* ObStyleAtt_LineStyle::GetComponent(int index) const
{
    return ObStyleComponentList::At(m_Components, index);
}

void ObStyleAtt_LineStyle::CopyValuesFrom(const ObStyleAtt_LineStyle& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    m_pLineStyle.reset(other.m_pLineStyle ? other.m_pLineStyle->Clone() : nullptr);
    m_rcReference = other.m_rcReference;
    // BuildComponents appends without looking, so this test keeps a repeated copy from growing the
    // list from ten entries to twenty.
    if (m_Components.empty())
        BuildComponents();
    ObStyleComponentList::TakeIdsFrom(m_Components, other.m_Components);
}

void ObStyleAtt_LineStyle::BuildComponents()
{
    for (int id : kComponentIds)
        m_Components.push_back(std::make_unique<ObStyleAtt_LineStyleComponent>(this, id));
}

unsigned ObStyleAtt_LineStyle::GetComponentMask(const ObStyle& style) const
{
    // A style that defines 52 and 56 gives 0x001 | 0x010 = 0x011, returned as 0x031 with the
    // template bit. With nothing defined the result stays 0, which both command methods read as
    // nothing to apply.
    unsigned mask = 0;
    for (const MaskBit& entry : kMaskBits)
        if (style.Defines(entry.id))
            mask |= entry.bit;
    return mask ? mask | kFromTemplateBit : 0;
}

void ObStyleAtt_LineStyle::SetComponentMask(ObStyle& style, unsigned mask) const
{
    ObStyleAttBools& ids = style.GetDefinedIds();
    // Only ids in the table are touched; the style's other definitions stay. The template bit
    // matches no entry and is ignored, so 0x031 defines 52 and 56 and removes the other eight.
    for (const MaskBit& entry : kMaskBits) {
        if (mask & entry.bit)
            ids.Add(entry.id);
        else
            ids.Remove(entry.id);
    }
}

void ObStyleAtt_LineStyle::SetReferenceRect(const CRect& rect)
{
    m_rcReference = rect;
    // Expects a list that is still empty, as it is after construction from a line style, since the
    // components are appended.
    BuildComponents();
}

void ObStyleAtt_LineStyle::AdoptComponents()
{
    // Without the link a component finds no line style: its text is empty and it reports itself
    // disabled.
    for (const auto& component : m_Components)
        component->SetParent(this);
}

ObStyleAtt& ObStyleAtt_LineStyle::CopyFrom(const ObStyleAtt& other)
{
    // Another line style is copied in full, with the rectangle and component ids; a different kind
    // of attribute gets only the base class's copy.
    if (const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(&other))
        CopyValuesFrom(*line);
    else
        ObStyleAtt::CopyFrom(other);
    return *this;
}

SelectionCmd* ObStyleAtt_LineStyle::CreateSelectionCommand(const ObStyle& style, Selection* selection) const
{
    const auto make = ObStyleAttCommandMakers::Get().lineStyle;
    const unsigned mask = GetComponentMask(style);
    if (!m_pLineStyle || !selection || mask == 0 || !make)
        return nullptr;
    return make(*m_pLineStyle, mask, m_rcReference);
}

Story::CCmd* ObStyleAtt_LineStyle::CreateApplyCommand(const ObStyle& style, bool build) const
{
    // The mask is only compared with 0 here. A style that defines just the weight (52) therefore
    // also gives text the cap, join and line ends of the held line style.
    if (!m_pLineStyle || !build || GetComponentMask(style) == 0)
        return nullptr;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(*m_pLineStyle)));
    return new Story::CCmdApplyGlyphDelta(&delta);
}

void ObStyleAtt_LineStyle::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    ObStyleEditTree::Item item = tree.AddItem(CString(u"Line Style"), parent, false, this);
    if (!item)
        return;
    // An attribute constructed from a line style has no components yet, so they are made when
    // first needed for display. The rows get bare pointers; ownership stays with this list.
    if (m_Components.empty())
        BuildComponents();
    bool anyChecked = false;
    for (const auto& component : m_Components) {
        const bool checked = style.Defines(component->GetKindId());
        tree.AddItem(component->GetLabel(), item, checked, component.get());
        anyChecked = anyChecked || checked;
    }
    // The parent row was added unticked because whether a component is defined is known only after
    // the loop.
    if (anyChecked)
        tree.SetItemChecked(item, true);
}

void ObStyleAtt_LineStyle::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Line Style";
}

bool ObStyleAtt_LineStyle::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    if (other == this)
        return true;
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(other);
    // The counts are compared before the ids, so a list that has not been built differs from a
    // built one even when the line styles match.
    if (!line || line->m_rcReference != m_rcReference || line->m_Components.size() != m_Components.size())
        return false;
    // Two missing line styles count as equal and one missing as different; the values are compared
    // only when both exist.
    if (!m_pLineStyle || !line->m_pLineStyle) {
        if (m_pLineStyle || line->m_pLineStyle)
            return false;
    } else if (*m_pLineStyle != *line->m_pLineStyle) {
        return false;
    }
    return ObStyleComponentList::HoldsIdsOf(m_Components, line->m_Components);
}

ObStyleAtt* ObStyleAtt_LineStyle::CreateCopy() const
{
    return new ObStyleAtt_LineStyle(*this);
}

void ObStyleAtt_LineStyle::DrawValue(QPainter& dc, const CRect& cell) const
{
    using namespace ObStyleCellPainting;
    ObStyleAtt::DrawValue(dc, cell);
    CRect value;
    if (!GetValueInside(cell, value))
        return;
    FrameAround(dc, value);
    if (!m_pLineStyle || m_pLineStyle->IsNone()) {
        dc.fillRect(ToQRect(value), Qt::white);
        DrawCellText(CString(u"None"), dc, value, true);
        return;
    }
    // The width is changed on a clone, so painting leaves the held line style alone. Every line is
    // sampled at the same width, and the cell shows its character rather than its weight.
    std::unique_ptr<VorelGDI::CLineStyle> sample(m_pLineStyle->Clone());
    sample->SetWidth(kCellLineWidth);
    const QImage picture = RenderLineSample(*sample, kWholeLine, QSize(value.Width(), value.Height()));
    // White goes down before the picture, and remains as the cell's background if no image could
    // be rendered.
    dc.fillRect(ToQRect(value), Qt::white);
    if (!picture.isNull())
        dc.drawImage(QPoint(value.left, value.top), picture);
}

const AttributeTable<ObStyleAtt_LineStyle>& ObStyleAtt_LineStyle::GetAttributeTable()
{
    using Self = ObStyleAtt_LineStyle;
    using Line = StyleRows::ArchivedObject<VorelGDI::CLineStyle, StyleRows::LineTraits>;
    // The property form's component list is written by hand, after the rows.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_LineStyle), &ObStyleAtt::GetAttributeTable(),
        Attr::Field(&Self::m_rcReference, kReferenceKey, Attr::Rect{}, CRect(), Attr::Stored),
        Attr::Field(&Self::m_pLineStyle, kLineStyleKey, Line{}, nullptr, Attr::Stored),
        Attr::Step<Self>(u"Components", kSchema,
                         [](CArchive& ar, Self& line, int schema) { line.SerializeComponents(ar, schema); }));
    return table;
}

void ObStyleAtt_LineStyle::Serialize(CArchive& ar)
{
    // The schema number comes before the base record and the table's rows. Reading and writing
    // share this sequence, so moving a step changes the archive format.
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleAtt_LineStyle::SerializeComponents(CArchive& ar, int)
{
    ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_LineStyleComponent));
    // Loading can bring in components that do not yet know this attribute; writing leaves the
    // links as they are.
    if (ar.IsLoading())
        AdoptComponents();
}

bool ObStyleAtt_LineStyle::ExchangeProperties(PropertyExchange& ex)
{
    bool ok = ObStyleAtt::ExchangeProperties(ex);
    ok = Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
    // Each exchange call stands to the left of its && so that it runs even after an earlier
    // failure. With ok first, a failed row would skip the component list.
    return ObStyleComponentList::Exchange(ex, m_Components, [this] { AdoptComponents(); }) && ok;
}

void ObStyleAtt_LineStyle::SetLineStyleEditor(LineStyleEditor editor)
{
    // The last editor set replaces the one before; null takes it away and makes IsEditable false.
    g_editLineStyle = editor;
}

bool ObStyleAtt_LineStyle::IsEditable() const
{
    return g_editLineStyle != nullptr;
}

bool ObStyleAtt_LineStyle::Edit(ObStyle& style)
{
    if (!g_editLineStyle || !style.GetDocument() || !m_pLineStyle)
        return false;
    // The dialog gets the held line as const and its result is owned at once, so a null result
    // leaves everything as it was. The style only supplies the document: its defined ids do not
    // change, and a property altered in the dialog does not become defined by that.
    std::unique_ptr<VorelGDI::CLineStyle> edited(g_editLineStyle(*style.GetDocument(), *m_pLineStyle));
    if (!edited)
        return false;
    m_pLineStyle = std::move(edited);
    return true;
}
