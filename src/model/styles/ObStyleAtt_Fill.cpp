/*
 * Owns the fill of one style kind and does the copying, comparing, drawing, storing and editing
 * that the fill kinds share. Derived classes change the tree text, the dialog and the commands.
 * Drawing runs from DrawValue through DrawFillValue to a rendered sample with FillValueText beside
 * it. The two dialogs are function pointers shared by the whole program and null until installed,
 * and editing is refused until then.
 */
#include "model/styles/ObStyleAtt_Fill.h"

#include <QPainter>

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCellPainting.h"
#include "model/styles/ObStyleEditTree.h"
#include "model/styles/StyleAttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillGradient.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/FillSample.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_Fill, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {

ObStyleAtt_Fill::FillEditor g_editFill = nullptr;
ObStyleAtt_Fill::FillEditor g_editTransparency = nullptr;
constexpr const char16_t* kFillKey = u"fill";
constexpr int kSchema = 1;
} // namespace

ObStyleAtt_Fill::ObStyleAtt_Fill() = default;

// The caller keeps its fill, since only a clone is held.
ObStyleAtt_Fill::ObStyleAtt_Fill(const VorelGDI::CFill* fill, int kindId)
    : ObStyleAtt(kindId), m_pFill(fill ? fill->Clone() : nullptr)
{
}

// The base part starts from its defaults and CopyValuesFrom then sets the kind id and clones the
// fill; the owning pointer cannot be copied member by member.
ObStyleAtt_Fill::ObStyleAtt_Fill(const ObStyleAtt_Fill& other) : ObStyleAtt()
{
    CopyValuesFrom(other);
}

ObStyleAtt_Fill::~ObStyleAtt_Fill() = default;

void ObStyleAtt_Fill::CopyValuesFrom(const ObStyleAtt_Fill& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    m_pFill.reset(other.m_pFill ? other.m_pFill->Clone() : nullptr);
}

// The fill must come from new and have no other owner, because the smart pointer will delete it.
void ObStyleAtt_Fill::SetFill(VorelGDI::CFill* fill)
{
    m_pFill.reset(fill);
}

// An attribute of another class has no fill to give, so only the base's copy runs and this fill
// stays.
ObStyleAtt& ObStyleAtt_Fill::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(&other))
        CopyValuesFrom(*fill);
    else
        ObStyleAtt::CopyFrom(other);
    return *this;
}

void ObStyleAtt_Fill::AppendDescription(CString& text, const ObStyle&) const
{
    text += u"Fill";
}

bool ObStyleAtt_Fill::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(other);
    if (!fill)
        return false;
    // If either fill is absent, the two are equal only when both are; past this point both can be
    // dereferenced.
    if (!m_pFill || !fill->m_pFill)
        return !m_pFill && !fill->m_pFill;
    return *m_pFill == *fill->m_pFill;
}

CString ObStyleAtt_Fill::FillValueText(const VorelGDI::CFill* fill)
{
    // Null and the none fill are settled first, so the type tests below see a real fill.
    if (!fill || fill->IsNone())
        return CString(u"None");
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill))
        return solid->GetColour().GetName();
    if (dynamic_cast<const VorelGDI::CFillBitmap*>(fill))
        return CString(u"Bitmap");
    if (dynamic_cast<const VorelGDI::CFillGradient*>(fill))
        return CString(u"Gradient");
    return CString(u"Fill");
}

void ObStyleAtt_Fill::DrawValue(QPainter& dc, const CRect& cell) const
{
    ObStyleAtt::DrawValue(dc, cell);
    CRect value;
    // When no room is left for the value, the cell keeps just the base's background.
    if (!GetValueInside(cell, value))
        return;
    DrawFillValue(dc, value);
}

void ObStyleAtt_Fill::DrawFillValue(QPainter& dc, const CRect& rect) const
{
    using namespace ObStyleCellPainting;
    const CRect swatch = SwatchAt(rect);
    const CRect text = TextRectBeside(rect, swatch);
    FrameAround(dc, swatch);
    const VorelGDI::CFill* fill = m_pFill.get();
    if (fill && !fill->IsNone()) {
        // A transparency holds levels, not colours: it shows as black
        // through it.
        const QSize size(swatch.Width(), swatch.Height());
        const CRect controls = VorelGDI::CFill::GetDefaultControlRect();
        const QImage sample = fill->IsTransparency() ? RenderTransparencySample(*fill, size, controls)
                                                     : RenderFillSample(*fill, size, controls);
        // A null sample leaves the swatch framed but empty; the text is still drawn.
        if (!sample.isNull())
            dc.drawImage(QPoint(swatch.left, swatch.top), sample);
        DrawCellText(FillValueText(fill), dc, text, false);
        return;
    }
    DrawNoneValue(dc, swatch, text);
}

CString ObStyleAtt_Fill::GetTreeText() const
{
    return CString(u"Fill");
}

// The row carries a pointer to this attribute, so the attribute must outlive the tree's use of it.
void ObStyleAtt_Fill::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    tree.AddItem(GetTreeText(), parent, style.Defines(m_nKindId), this);
}

const AttributeTable<ObStyleAtt_Fill>& ObStyleAtt_Fill::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_Fill> table(
        RUNTIME_CLASS(ObStyleAtt_Fill), &ObStyleAtt::GetAttributeTable(),
        Attr::Field(&ObStyleAtt_Fill::m_pFill, kFillKey, StyleRows::Fill{}, nullptr, Attr::Stored));
    return table;
}

void ObStyleAtt_Fill::Serialize(CArchive& ar)
{
    // Lowest and highest schema are the same, as this record has one layout.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool ObStyleAtt_Fill::ExchangeProperties(PropertyExchange& ex)
{
    const bool ok = ObStyleAtt::ExchangeProperties(ex);
    // The exchange stands left of the && so that the fill is exchanged even when the base part
    // failed; the result still reports that failure.
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
}

void ObStyleAtt_Fill::SetFillEditor(FillEditor editor)
{
    g_editFill = editor;
}

void ObStyleAtt_Fill::SetTransparencyEditor(FillEditor editor)
{
    g_editTransparency = editor;
}

ObStyleAtt_Fill::FillEditor ObStyleAtt_Fill::GetEditor() const
{
    return g_editFill;
}

ObStyleAtt_Fill::FillEditor ObStyleAtt_Fill::GetTransparencyEditor()
{
    return g_editTransparency;
}

bool ObStyleAtt_Fill::Edit(ObStyle& style)
{
    const FillEditor editor = GetEditor();
    if (!editor || !style.GetDocument() || !m_pFill)
        return false;
    // The dialog gets the current fill as const and returns a new one, so a cancelled edit changes
    // nothing here.
    VorelGDI::CFill* edited = editor(*style.GetDocument(), *m_pFill, VorelGDI::CFill::GetDefaultControlRect());
    if (!edited)
        return false;
    m_pFill.reset(edited);
    return true;
}
