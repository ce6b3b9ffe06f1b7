/*
 * Gives the selected objects one set of layer effects and keeps their former sets for Undo. Do
 * stores the selection, copies the present effects, runs the detacher and applies the new set
 * through Redo. Undo finds each former set by the object's place in the selection, so it depends
 * on Do having filled the list.
 */
#include "commands/EffectsCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(EffectsCmd, SelectionCmd)

namespace {

constexpr UINT IDS_EDIT_EFFECTS = 1589;
// The attribute kinds of the filter effects.
constexpr int kFirstEffectKind = 401;
constexpr int kLastEffectKind = 828;

void SetObjectEffects(DrawObject& object, const CLayerEffects& effects)
{
    // Replaces the object's whole set, then marks the effects, bounds and preview as stale.
    object.GetEffects(true)->SetEffects(effects);
    object.InvalidateEffects(true);
    object.InvalidateBounds(DrawObject::InvalidateDelay);
    object.InvalidatePreview(0);
}

} // namespace

EffectsCmd::EffectsCmd(const CLayerEffects& effects, const CRect*) : m_Effects(effects), m_Detacher(false)
{
    m_Detacher.ClearKinds();
    m_Detacher.SetKinds(kFirstEffectKind, kLastEffectKind);
}

EffectsCmd::~EffectsCmd() = default;

CString EffectsCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_EFFECTS);
}

const CLayerEffects* EffectsCmd::GetSavedEffects(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_SavedEffects.size()))
        return nullptr;
    // The pointer is good only until the next Do, which clears the list.
    return &m_SavedEffects[static_cast<std::size_t>(index)];
}

void EffectsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    m_SavedEffects.clear();
    Selection* stored = GetSelection();
    if (!stored)
        return;
    // One entry per place of the selection, so that Undo finds each
    // object's own.
    m_SavedEffects.reserve(static_cast<std::size_t>(stored->GetCount()));
    for (int i = 0; i < stored->GetCount(); ++i) {
        DrawObject* object = stored->GetAt(i);
        // A null object still gets an entry: for A, null, B the sets of B stay at index 2, where
        // Undo looks for them.
        m_SavedEffects.push_back(object ? *object->GetEffects(true) : CLayerEffects());
    }
    // Runs after the copies are taken, so they show the effects as they were before detaching.
    m_Detacher.Detach(stored, true);
    Redo();
}

void EffectsCmd::Redo()
{
    ChangeSelected(
        [this](DrawObject& object, int) {
            if (object.CanHaveLayerEffects())
                SetObjectEffects(object, m_Effects);
        },
        [this](Selection& selection) { m_Detacher.Detach(&selection, false); });
}

void EffectsCmd::Undo()
{
    ChangeSelected(
        [this](DrawObject& object, int index) {
            if (const CLayerEffects* saved = GetSavedEffects(index))
                SetObjectEffects(object, *saved);
        },
        [this](Selection& selection) { m_Detacher.Restore(&selection); });
}
