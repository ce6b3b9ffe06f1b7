/*
 * Changes options on the selected form fields and can take the change back. Options are collected
 * first; Do then records what the fields hold and hands over to Redo, which writes the new values,
 * while Undo writes the recorded ones. Both bracket their writes with view updates before and
 * after.
 */
#include "pdf/forms/FormPropertyCmd.h"

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "pdf/forms/FormObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(FormPropertyCmd, SelectionCmd)

namespace {
constexpr UINT kDescription = 2702;
}

FormPropertyCmd::FormPropertyCmd() = default;

FormPropertyCmd::~FormPropertyCmd() = default;

void FormPropertyCmd::SetOption(CFormProperty* property)
{
    m_NewValues.Set(property);
}

CString FormPropertyCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void FormPropertyCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    // Running the command again starts from an empty record, so no pairs of an earlier run linger.
    m_Saved.clear();
    if (Selection* stored = GetSelection())
        for (int i = 0; i < stored->GetCount(); ++i) {
            auto* field = dynamic_cast<FormObject*>(stored->GetAt(i));
            if (!field)
                continue;
            FormPropertyMap saved;
            for (const FormPropertyMap::Entry& entry : m_NewValues.GetEntries())
                if (const CFormProperty* held = field->FindProperty(entry.first))
                    saved.Set(entry.first, held->Clone());
            m_Saved.emplace_back(field, std::move(saved));
        }
    // The old values must be recorded before this call, since it overwrites them.
    Redo();
}

void FormPropertyCmd::Redo()
{
    UpdateViews(SelectionHint::BeforeChange);
    if (Selection* stored = GetSelection())
        for (int i = 0; i < stored->GetCount(); ++i)
            if (auto* field = dynamic_cast<FormObject*>(stored->GetAt(i)))
                for (const FormPropertyMap::Entry& entry : m_NewValues.GetEntries())
                    field->SetProperty(entry.first, entry.second->Clone());
    UpdateViews(SelectionHint::AfterChange);
}

void FormPropertyCmd::Undo()
{
    UpdateViews(SelectionHint::BeforeChange);
    // Works from the saved pairs rather than the selection, so each field gets back its own
    // values.
    for (const auto& [field, saved] : m_Saved)
        for (const FormPropertyMap::Entry& entry : saved.GetEntries())
            field->SetProperty(entry.first, entry.second->Clone());
    UpdateViews(SelectionHint::AfterChange);
}
