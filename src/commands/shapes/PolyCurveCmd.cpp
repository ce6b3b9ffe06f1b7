/*
 * Exchanges the curve held by the command with that of the selected object. Do stores the
 * selection and goes through Redo; Redo and Undo meet in SwapAndUpdate, where SwapCurve reads
 * through GetCurve and writes through SetCurve. Both are virtual, so a subclass can keep the swap
 * and change only where the curve lives. The applied flag flips with each swap, so a repeated Redo
 * or Undo does nothing.
 */
#include "commands/shapes/PolyCurveCmd.h"

#include <iterator>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DPolyCurve.h"

IMPLEMENT_DYNAMIC(PolyCurveCmd, SelectionCmd)

namespace {
// Descriptions by edit kind.
constexpr UINT kDescriptions[] = {1659, 1658, 1569, 1625, 1552, 1541, 1541, 1545, 1705};
} // namespace

PolyCurveCmd::PolyCurveCmd(int kind) : m_nEditKind(kind)
{
}

PolyCurveCmd::PolyCurveCmd(int kind, const V2DPolyCurve& curve) : m_nEditKind(kind)
{
    PolyCurveCmd::SetEdit(kind, curve);
}

PolyCurveCmd::PolyCurveCmd(int kind, const V2DCurve& curve) : m_nEditKind(kind)
{
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    PolyCurveCmd::SetEdit(kind, curves);
}

PolyCurveCmd::~PolyCurveCmd() = default;

CString PolyCurveCmd::GetDescription(int) const
{
    // The kind is an index into the table, whose nine entries must follow the order of the enum, 0
    // to 8. Kind 9 gives an empty text.
    if (m_nEditKind < 0 || m_nEditKind >= static_cast<int>(std::size(kDescriptions)))
        return CString();
    return LoadResString(kDescriptions[m_nEditKind]);
}

void PolyCurveCmd::SetEdit(int& kind, const V2DPolyCurve& curve)
{
    m_pCurve.reset();
    m_nEditKind = kind;
    m_pCurve = std::make_unique<V2DPolyCurve>(curve);
}

V2DPolyCurve* PolyCurveCmd::GetCurve(Selection* selection)
{
    // Lines, curves and shapes keep their curves themselves; subclasses
    // that keep their curve elsewhere override this.
    const auto* object = selection ? dynamic_cast<const PolyCurveObject*>(selection->GetSingleObject()) : nullptr;
    return object ? new V2DPolyCurve(object->GetPolyCurve()) : nullptr;
}

void PolyCurveCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!object || !curve)
        return;
    if (auto* curves = dynamic_cast<PolyCurveObject*>(object))
        curves->SetCurve(*curve);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
}

void PolyCurveCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

bool PolyCurveCmd::SwapCurve()
{
    Selection* selection = GetSelection();
    // The object's curve is copied before SetCurve overwrites it and stored afterwards. With A in
    // the object and B in the command, one swap leaves B in the object and A here.
    std::unique_ptr<V2DPolyCurve> current(GetCurve(selection));
    if (!current)
        return false;
    UpdateViews(SelectionHint::BeforeChange);
    SetCurve(selection, m_pCurve.get());
    m_pCurve = std::move(current);
    m_bApplied = !m_bApplied;
    return true;
}

void PolyCurveCmd::SwapAndUpdate()
{
    if (!SwapCurve())
        return;
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void PolyCurveCmd::Redo()
{
    if (!m_bApplied)
        SwapAndUpdate();
}

void PolyCurveCmd::Undo()
{
    if (m_bApplied)
        SwapAndUpdate();
}
