/*
 * Breaks the selected curve objects into one object per sub-curve and can switch between the two
 * sets. Do records where the sources stand, splits them, selects the parts and records where those
 * stand; Undo and Redo then unlink one set and restore the other from its recorded positions. Undo
 * and Redo create and delete no objects, so the snapshots keep pointing at the same ones, and
 * m_bPartsDetached tells which set the command owns.
 */
#include "commands/shapes/SplitCurvesCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"

namespace {
constexpr UINT IDS_SPLIT_CURVES = 1717;

template <typename T> void DeleteAll(std::vector<T*>& objects)
{
    for (T* object : objects)
        delete object;
    objects.clear();
}
} // namespace

SplitCurvesCmd::SplitCurvesCmd() = default;

SplitCurvesCmd::~SplitCurvesCmd()
{
    // The snapshots go first: they point at the objects.
    m_SourcePositions.Clear();
    m_PartPositions.Clear();
    // After Do or Redo the sources are out of the tree and are deleted here; after Undo it is the
    // parts. The set in the tree is left to it.
    DeleteAll(m_bPartsDetached ? m_Parts : m_Sources);
}

CString SplitCurvesCmd::GetDescription(int) const
{
    return LoadResString(IDS_SPLIT_CURVES);
}

Story::CCmd* SplitCurvesCmd::BaseClone() const
{
    return nullptr;
}

void SplitCurvesCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // A copy, because SelectObjects later replaces the stored selection with the parts.
    const Selection source(*GetSelection());
    // Has to come before Split, which unlinks the sources and with them the places to record.
    m_SourcePositions.CaptureAndRestore(source, true);
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    Split(source);
    SelectObjects(m_Parts);
    Selection parts(source.GetDocument());
    for (PolyCurveObject* part : m_Parts)
        parts.AddObject(part, true);
    // Taken while the parts are in the tree, for Redo to put them back.
    m_PartPositions.CaptureAndRestore(parts, true);
    m_bPartsDetached = false;
}

void SplitCurvesCmd::Split(const Selection& selection)
{
    // The spreads in the order the selection first meets them; each
    // spread's objects are listed before any leaves the tree.
    std::vector<const Spread*> spreads;
    for (int i = 0; i < selection.GetCount(); ++i) {
        const DrawObject* object = selection.GetAt(i);
        const auto* spread = object ? dynamic_cast<const Spread*>(object->GetSpread()) : nullptr;
        if (spread && std::find(spreads.begin(), spreads.end(), spread) == spreads.end())
            spreads.push_back(spread);
    }
    for (const Spread* spread : spreads) {
        std::vector<PolyCurveObject*> sources;
        for (DrawObject* object = selection.GetFirstObjectOnSpread(spread); object;
             object = selection.GetNextObjectOnSpread(object)) {
            if (auto* curve = dynamic_cast<PolyCurveObject*>(object))
                sources.push_back(curve);
        }
        for (PolyCurveObject* source : sources) {
            for (int i = 0; i < source->GetSubCurveCount(); ++i) {
                auto* part = new PolyCurveObject;
                m_Parts.push_back(part);
                const WrapOutline& wrap = source->GetWrapOutline();
                part->SetWrapOutlineRect(wrap.GetBorders(), wrap.GetWrapStyle(), wrap.GetWrapToSide());
                part->SetPenFill(&source->GetEffectiveLineFill());
                part->SetPenTransparency(source->GetPenTransparency());
                part->SetBrushFill(source->GetBrushFill());
                part->SetBrushTransparency(source->GetBrushTransparency());
                part->SetLineStyle(&source->GetEffectiveLineStyle());
                part->SetBorder(source->GetBorder());
                // The sub-curve is copied below in the source's own coordinates, so the part needs
                // the same transform to lie where it did.
                part->SetTransform(source->GetTransform());
                static_cast<DrawEffect&>(*part).CopyFrom(static_cast<const DrawEffect&>(*source));
                source->InsertAfter(part);
                V2DPolyCurve curve;
                curve.AddCurve(source->GetSubCurve(i));
                part->SetCurve(curve);
            }
            // Unlinked after its last part is placed, since the parts are inserted relative to the
            // source. A curve with three sub-curves leaves three parts in its stead.
            source->Unlink();
            m_Sources.push_back(source);
        }
    }
}

void SplitCurvesCmd::SelectObjects(const std::vector<PolyCurveObject*>& objects)
{
    Selection selection(GetSelection() ? GetSelection()->GetDocument() : nullptr);
    for (PolyCurveObject* object : objects)
        selection.AddObject(object, true);
    UpdateViews(SelectionHint::Select, &selection);
    UpdateViews(SelectionHint::AfterChange, &selection);
    SetSelection(selection);
}

void SplitCurvesCmd::Exchange(const std::vector<PolyCurveObject*>& leaving, ObjectPositions& returning,
                              const std::vector<PolyCurveObject*>& returned)
{
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    // The leaving set goes first, so that the recorded places are restored into a tree without it,
    // as it was when they were captured.
    for (PolyCurveObject* object : leaving)
        object->Unlink();
    returning.RestoreAll(true);
    SelectObjects(returned);
}

void SplitCurvesCmd::Undo()
{
    Exchange(m_Parts, m_SourcePositions, m_Sources);
    m_bPartsDetached = true;
}

void SplitCurvesCmd::Redo()
{
    Exchange(m_Sources, m_PartPositions, m_Parts);
    m_bPartsDetached = false;
}
