/*
 * Copies one set of layer effects onto each selected object that can have them and puts the former
 * sets back on undo. Do stores the selection, records what every place in it holds, runs the style
 * detacher and ends in Redo, which works from the stored state alone. Undo finds an object's
 * record by its index in the selection, so the two record vectors have to stay in step with that
 * order.
 */
#include "commands/objects/EffectsCmd.h"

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
    object.GetEffects(true)->SetEffects(effects);
    object.InvalidateEffects(true);
    object.InvalidateBounds(DrawObject::InvalidateDelay);
    object.InvalidatePreview(0);
}

} // namespace

EffectsCmd::EffectsCmd(const CLayerEffects& effects, const CRect*) : m_Effects(effects), m_Detacher(false)
{
    // The kinds are cleared before the range is set, so the detacher looks at the kinds 401 to 828
    // and no others.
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
    return &m_SavedEffects[static_cast<std::size_t>(index)];
}

void EffectsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // A second Do starts with empty records, since leftover entries would shift the indexes Undo
    // looks up.
    m_SavedEffects.clear();
    m_HadEffects.clear();
    Selection* stored = GetSelection();
    if (!stored)
        return;
    // One entry per place of the selection, so that Undo finds each
    // object's own.
    m_SavedEffects.reserve(static_cast<std::size_t>(stored->GetCount()));
    m_HadEffects.reserve(static_cast<std::size_t>(stored->GetCount()));
    for (int i = 0; i < stored->GetCount(); ++i) {
        // A null object or one without effects still takes an entry. With effects on the first and
        // third of three objects the flags are true, false, true, and the third is still found at
        // index 2.
        const DrawObject* object = stored->GetAt(i);
        const CLayerEffects* effects = object ? object->GetEffects() : nullptr;
        m_SavedEffects.push_back(effects ? *effects : CLayerEffects());
        m_HadEffects.push_back(effects != nullptr);
    }
    // Detaching waits until the loop is done, so the records show the objects as they were with
    // their styles attached.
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
            const CLayerEffects* saved = GetSavedEffects(index);
            if (!saved)
                return;
            SetObjectEffects(object, *saved);
            if (!m_HadEffects[static_cast<std::size_t>(index)])
                object.ReleaseEffects();
        },
        [this](Selection& selection) { m_Detacher.Restore(&selection); });
}
