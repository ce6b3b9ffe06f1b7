#include "commands/shapes/CombineCurvesCmd.h"

#include "commands/shapes/CurveResultAttributes.h"
#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CombineCurvesCmd, SelectionCmd)

namespace {
constexpr UINT IDS_COMBINE_CURVES = 1557;

// Every spread's result goes where its first object is: one anchored in
// text is refused before anything moves.
void CheckCanReplace(Selection& stored)
{
    for (Spread* spread = stored.GetFirstSpread(); spread; spread = stored.GetNextSpread(spread)) {
        const DrawObject* first = stored.GetFirstObjectOnSpread(spread);
        if (first && first->GetAnchorPlaceHolder())
            throw CInvalidArgException(u"objects anchored in text cannot be combined");
    }
}
} // namespace

CombineCurvesCmd::CombineCurvesCmd() = default;

CombineCurvesCmd::~CombineCurvesCmd()
{
    if (!m_bDone)
        return;
    if (m_bResultsDetached) {
        for (PolyCurveObject* result : m_Results)
            delete result;
    } else {
        for (DrawObject* source : m_Sources)
            delete source;
    }
}

CString CombineCurvesCmd::GetDescription(int) const
{
    return LoadResString(IDS_COMBINE_CURVES);
}

PolyCurveObject* CombineCurvesCmd::CombineOnSpread(Selection& stored, Spread* spread)
{
    DrawObject* first = stored.GetFirstObjectOnSpread(spread);
    if (!first)
        return nullptr;
    auto* result = new PolyCurveObject;
    m_Results.push_back(result);
    CurveResultAttributes::TakeWrapAndBorder(*first, *result);
    CurveResultAttributes::TakeFillsAndLine(*first, *result);
    CurveResultAttributes::TakeEffects(*first, *result);
    result->SetTransform(first->GetTransform());
    const V2DLtGeneral intoResult = result->GetLocalTransform().GetInverse();
    V2DPolyCurve combined;
    for (DrawObject* object = first; object; object = stored.GetNextObjectOnSpread(object)) {
        // Every selected object of the spread leaves the page; the curves
        // among them make the result.
        m_Sources.push_back(object);
        auto* curve = dynamic_cast<PolyCurveObject*>(object);
        if (!curve)
            continue;
        V2DPolyCurve mapped = curve->GetPolyCurve();
        mapped.Transform(curve->GetLocalTransform() + intoResult);
        combined.AddCurves(mapped);
    }
    result->SetCurve(combined);
    ReplaceObjectsOnSpread(nullptr, nullptr, stored, spread, result);
    return result;
}

template <typename Object>
void CombineCurvesCmd::SelectAndHint(const std::vector<Object*>& objects)
{
    Selection selection(GetSelection()->GetDocument());
    for (Object* object : objects)
        selection.AddObject(object);
    SetSelection(selection);
    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
}

void CombineCurvesCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Selection stored = *GetSelection();
    // The sources only leave the tree and come back: their places are
    // recorded, not their attributes, which a 3-D or warp wrapper would pass
    // on to its content when they were put back through its setters.
    m_SourcePositions.CaptureAndRestore(stored, false);
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    CheckCanReplace(stored);
    // The spreads are listed first: the objects of one leave the tree
    // before the next is looked for.
    std::vector<Spread*> spreads;
    for (Spread* spread = stored.GetFirstSpread(); spread; spread = stored.GetNextSpread(spread))
        spreads.push_back(spread);
    m_bDone = true;
    for (Spread* spread : spreads)
        CombineOnSpread(stored, spread);
    Selection results(stored.GetDocument());
    for (PolyCurveObject* result : m_Results)
        results.AddObject(result);
    m_ResultPositions.CaptureSelection(results, true);
    m_bResultsDetached = false;
    SelectAndHint(m_Results);
}

void CombineCurvesCmd::Undo()
{
    if (!m_bDone || m_bResultsDetached)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    for (PolyCurveObject* result : m_Results)
        result->Unlink();
    m_SourcePositions.RestoreAll(true);
    for (DrawObject* source : m_Sources)
        source->AttachLinks();
    m_bResultsDetached = true;
    SelectAndHint(m_Sources);
}

void CombineCurvesCmd::Redo()
{
    if (!m_bDone || !m_bResultsDetached)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    for (DrawObject* source : m_Sources)
        source->Unlink();
    m_ResultPositions.RestoreAll(false);
    m_bResultsDetached = false;
    SelectAndHint(m_Results);
}
