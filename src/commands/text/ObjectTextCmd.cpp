/*
 * Writes one text into the selected objects and keeps their former texts for Undo. Do records
 * those once and then calls Redo, which Merge uses too, so a merge never overwrites the recorded
 * texts.
 */
#include "commands/text/ObjectTextCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_UPDATE_OBJECT_TEXT = 1462;
} // namespace

ObjectTextCmd::ObjectTextCmd(const CString& text) : m_strText(text) {}

ObjectTextCmd::~ObjectTextCmd() = default;

CString ObjectTextCmd::GetDescription(int) const
{
    return LoadResString(IDS_UPDATE_OBJECT_TEXT);
}

void ObjectTextCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    // The old texts must be read before Redo, which overwrites them in the objects.
    m_previousTexts.clear();
    for (int i = 0; i < selection->GetCount(); ++i)
        m_previousTexts.push_back(selection->GetAt(i)->GetText());
    Redo();
}

void ObjectTextCmd::Redo()
{
    if (ChangeSelected([this](DrawObject& object, int) { object.SetText(m_strText); }))
        UpdateViews(SelectionHint::TextWrap);
}

void ObjectTextCmd::Undo()
{
    const bool changed = ChangeSelected([this](DrawObject& object, int index) {
        // Texts are matched by position in the selection: index 2 gets the third saved text, and
        // an index past the list changes nothing.
        if (index < static_cast<int>(m_previousTexts.size()))
            object.SetText(m_previousTexts[static_cast<size_t>(index)]);
    });
    if (changed)
        UpdateViews(SelectionHint::TextWrap);
}

bool ObjectTextCmd::CanMergeWith(const SelectionCmd&) const
{
    return true;
}

void ObjectTextCmd::Merge(VCCmd* other)
{
    auto* later = dynamic_cast<ObjectTextCmd*>(other);
    if (!later)
        return;
    m_strText = later->m_strText;
    Redo();
}
