#pragma once

#include <map>
#include <memory>
#include <set>

#include "commands/SelectionCmd.h"
#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"

// The design the effect commands share: new settings applied to every
// selected object, and per object the settings it had before the command
// first touched it. Consecutive edits of one selection merge, so a drag on
// a slider or on the effect's handles is one undo step.
//
// Params reads itself from an object (ReadFrom), applies itself
// (ApplyTo) and carries a force-regenerate flag.
template <typename Params> class LayerEffectCmd : public SelectionCmd
{
public:
    explicit LayerEffectCmd(const Params& settings) : m_NewSettings(settings)
    {
        m_NewSettings.SetForceRegenerate(false);
    }

    void Do(Selection* selection) override
    {
        if (selection)
            SetSelection(*selection);
        Apply();
    }

    void Redo() override { Apply(); }

    void Undo() override
    {
        ChangeSelected([this](DrawObject& object, int index) {
            const auto found = m_OldSettings.find(index);
            if (found == m_OldSettings.end())
                return;
            found->second->ApplyTo(object);
            // Applying makes a set; an object that had none gets none back.
            if (m_WithoutEffects.count(index))
                object.ReleaseEffects();
            object.InvalidateBounds(DrawObject::InvalidateDelay);
        });
    }

    // Takes the later edit's settings; the old settings stay those from
    // before the first edit, so one Undo returns there.
    void Merge(VCCmd* other) override
    {
        if (auto* later = dynamic_cast<LayerEffectCmd*>(other))
            m_NewSettings.CopyFrom(later->m_NewSettings);
    }

    const Params& GetNewSettings() const { return m_NewSettings; }
    // For an editor that adjusts the settings and runs the command again
    // while the user drags or types (the old settings stay).
    Params& EditNewSettings() { return m_NewSettings; }
    // The settings captured for the object at that place of the selection,
    // or null.
    const Params* GetOldSettings(int index) const
    {
        const auto found = m_OldSettings.find(index);
        return found == m_OldSettings.end() ? nullptr : found->second.get();
    }

protected:
    // The run-time classes are compared by the base; any two edits of the
    // same effect on an equal selection combine.
    bool CanMergeWith(const SelectionCmd&) const override { return true; }

private:
    void Apply()
    {
        ChangeSelected([this](DrawObject& object, int index) {
            if (!m_OldSettings.count(index)) {
                // Asked first: reading may make the set.
                if (!object.HasEffectsObject())
                    m_WithoutEffects.insert(index);
                auto old = std::make_unique<Params>();
                old->ReadFrom(object);
                m_OldSettings.emplace(index, std::move(old));
            }
            m_NewSettings.SetForceRegenerate(true);
            m_NewSettings.ApplyTo(object);
            object.InvalidateBounds(DrawObject::InvalidateDelay);
        });
    }

    Params m_NewSettings;
    std::map<int, std::unique_ptr<Params>> m_OldSettings;
    // The places whose object held no effects set at first touch.
    std::set<int> m_WithoutEffects;
};
