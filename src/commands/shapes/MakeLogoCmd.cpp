/*
 * Builds logos from the selection, by converting one group or by wrapping objects, and keeps the
 * same logos through every Undo and Redo. Do captures the start positions before it changes the
 * tree; Undo records where the logos stand, unlinks them and restores the start positions, and
 * Redo puts the recorded positions back. m_bOwnsLogos is true only between an Undo and the next
 * Redo, and each of the two returns early when the flag shows it is not its turn.
 */
#include "commands/shapes/MakeLogoCmd.h"

#include "commands/objects/GroupObjectsCmd.h"
#include "commands/SelectionHints.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/logo/LogoObject.h"
#include "platform/common/ResourceStrings.h"

MakeLogoCmd::MakeLogoCmd() = default;

MakeLogoCmd::~MakeLogoCmd()
{
    // After Undo the logos are out of the tree and are deleted here, while the converted group is
    // back in the document and must be left alone. While the command is done it is the reverse:
    // the tree has the logos, and only the parentless group is deleted.
    if (m_bOwnsLogos) {
        for (LogoObject* logo : m_Logos)
            delete logo;
        m_Logos.clear();
    } else if (m_pConvertedGroup && !m_pConvertedGroup->GetParent()) {
        delete m_pConvertedGroup;
    }
}

CString MakeLogoCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

bool MakeLogoCmd::CanClone() const
{
    return false;
}

Story::CCmd* MakeLogoCmd::BaseClone() const
{
    return nullptr;
}

void MakeLogoCmd::Do(Selection* selection)
{
    if (!selection || selection->IsEmpty())
        return;
    // A member selected with its container goes wherever its container goes.
    SetSelection(OutermostOf(*selection));
    Selection& stored = *GetSelection();
    UpdateViews(SelectionHint::BeforeChange);
    m_StartPositions.CaptureAndRestore(stored, true);
    auto* group = dynamic_cast<GroupObject*>(stored.GetSingleObject());
    // A selected group that is already a logo is not converted but wrapped like other selections.
    if (group && !dynamic_cast<LogoObject*>(group)) {
        ConvertGroup(group);
    } else {
        // Runs before WrapSelection makes its first logo or moves an object.
        GroupObjectsCmd::CheckGatherFits(stored);
        WrapSelection(stored);
    }
    SelectLogos();
    m_bOwnsLogos = false;
}

void MakeLogoCmd::ConvertGroup(GroupObject* group)
{
    auto* logo = new LogoObject(*group);
    m_Logos.push_back(logo);
    group->InsertBefore(logo);
    logo->ApplyDefaultLayout(nullptr);
    // Taking the first child each time and appending it keeps the order: A, B, C arrive as A, B,
    // C. The first child is asked for anew because Unlink shortens the list.
    while (Tree* child = group->GetFirstChild()) {
        child->Unlink();
        logo->AppendChild(child);
    }
    // The emptied group would draw nothing and be pruned at the next load:
    // it leaves now, and Undo puts it back with its children.
    group->Unlink();
    m_pConvertedGroup = group;
    logo->InvalidateBounds(0);
    logo->RebuildPorts();
}

void MakeLogoCmd::WrapSelection(Selection& stored)
{
    for (Spread* spread = stored.GetFirstSpread(); spread; spread = stored.GetNextSpread(spread)) {
        auto* logo = new LogoObject;
        m_Logos.push_back(logo);
        GroupObjectsCmd::GatherOnSpread(stored, spread, logo);
        logo->ApplyDefaultLayout(nullptr);
        logo->InvalidateBounds(0);
    }
}

void MakeLogoCmd::SelectLogos()
{
    Selection* stored = GetSelection();
    IDornelDoc* document = stored ? stored->GetDocument() : nullptr;
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, nullptr);
    // A temporary selection, so that the stored one goes on naming the original objects, which
    // Undo relinks and selects again.
    Selection logos(document);
    for (LogoObject* logo : m_Logos)
        logos.AddObject(logo);
    UpdateViews(SelectionHint::Select, &logos);
    UpdateViews(SelectionHint::AfterChange, &logos);
}

void MakeLogoCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored || m_bOwnsLogos)
        return;
    for (LogoObject* logo : m_Logos)
        logo->OnRemovedFromDocument();
    UpdateViews(SelectionHint::BeforeChange);
    IDornelDoc* document = stored->GetDocument();
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, nullptr);

    m_RedoPositions.Clear();
    Selection logos(document);
    for (LogoObject* logo : m_Logos)
        logos.AddObject(logo);
    // Captured while the logos are still linked; after Unlink their places in the tree would be
    // gone.
    m_RedoPositions.CaptureSelection(logos, false);
    for (LogoObject* logo : m_Logos)
        logo->Unlink();
    m_StartPositions.RestoreAll(true);
    // Links are attached only once all the objects are back.
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->AttachLinks();
    m_bOwnsLogos = true;

    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
    for (LogoObject* logo : m_Logos)
        logo->OnDetachedFromDocument();
}

void MakeLogoCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored || !m_bOwnsLogos)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    IDornelDoc* document = stored->GetDocument();
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, nullptr);
    m_RedoPositions.RestoreAll(false);
    if (m_pConvertedGroup)
        m_pConvertedGroup->Unlink();
    for (LogoObject* logo : m_Logos) {
        logo->OnReturnedToDocument();
        logo->AttachLinks();
    }
    m_bOwnsLogos = false;
    Selection logos(document);
    for (LogoObject* logo : m_Logos)
        logos.AddObject(logo);
    UpdateViews(SelectionHint::Select, &logos);
    UpdateViews(SelectionHint::AfterChange, &logos);
}
