/*
 * Carries the chosen settings from a source document to a target one. Text styles, object styles
 * and the colour scheme become further commands in the caller's transaction, while the palette is
 * copied directly, so Undo and Redo here handle just the palette and a view update. The
 * object-style methods share a path of category identifiers that follows the walk through the
 * source tree, and remember the last command made so that it can send the view hint.
 */
#include "commands/styles/SyncBookCmd.h"

#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "commands/styles/SchemeCmd.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdSyncStyleSheet.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"

namespace {

constexpr UINT kDescription = 5576;
constexpr UINT kSetColourScheme = 5439;
constexpr UINT kSchemeColours = 3;
constexpr LONG kHintObjectStyles = 54;
constexpr LONG kHintPalette = 49;

} // namespace

SyncBookCmd::SyncBookCmd(DornelDoc* target, DornelDoc* source, UINT parts, CmdTransaction* transaction)
    : m_pTarget(target), m_pSource(source), m_nParts(parts), m_pTransaction(transaction)
{
}

SyncBookCmd::~SyncBookCmd() = default;

CString SyncBookCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void SyncBookCmd::Do()
{
    if (!m_pTarget || !m_pSource || m_pTarget == m_pSource || !m_pTransaction)
        return;
    // The parts are a bit mask: 0x9, for instance, syncs the text styles and the palette and
    // leaves the rest.
    if (m_nParts & kTextStyles)
        SyncTextStyles();
    if (m_nParts & kObjectStyles) {
        SyncObjectStyles();
        // The style commands ran with their hints off, so the views are told here, once for the
        // whole batch.
        m_pTarget->UpdateAllViews(nullptr, kHintObjectStyles, nullptr);
    }
    if (m_nParts & kColourScheme)
        SyncColourScheme();
    if ((m_nParts & kPalette) && m_pTarget->GetColourTable() && m_pSource->GetColourTable()) {
        // Kept both ways: Undo puts the target's own colours back.
        m_pOldColours = std::make_unique<DocFillTableSolid>();
        m_pOldColours->CopyFrom(*m_pTarget->GetColourTable());
        m_strOldPalette = m_pTarget->GetPalette();
        m_pNewColours = std::make_unique<DocFillTableSolid>();
        // A copy, because the source document may change before a Redo.
        m_pNewColours->CopyFrom(*m_pSource->GetColourTable());
        m_strNewPalette = m_pSource->GetPalette();
        TakePalette(*m_pTarget, *m_pNewColours, m_strNewPalette);
    }
}

void SyncBookCmd::Undo()
{
    if (m_pOldColours)
        TakePalette(*m_pTarget, *m_pOldColours, m_strOldPalette);
    if (m_pTarget && (m_nParts & kObjectStyles))
        m_pTarget->UpdateAllViews(nullptr, kHintObjectStyles, nullptr);
}

void SyncBookCmd::Redo()
{
    // The sub-commands redo themselves in the same step.
    if (m_pNewColours)
        TakePalette(*m_pTarget, *m_pNewColours, m_strNewPalette);
}

// Overwrites the contents of the target's existing colour table, which must not be null; Do checks
// that before it keeps any colours.
void SyncBookCmd::TakePalette(DornelDoc& target, DocFillTableSolid& colours, const CString& name)
{
    target.GetColourTable()->CopyFrom(colours);
    target.SetPaletteName(name);
    target.UpdateAllViews(nullptr, kHintPalette, nullptr);
}

void SyncBookCmd::SyncTextStyles()
{
    Story::CRoot* source = m_pSource->GetStoryRoot();
    Story::CRoot* target = m_pTarget->GetStoryRoot();
    if (!source || !target || !source->GetStyleSheet())
        return;
    // Held in a member because the command gets a bare pointer to it, which must not dangle once
    // this method returns.
    m_pRootSelection = target->NewRootSelection();
    m_pTransaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdSyncStyleSheet(*source->GetStyleSheet(), target)),
                          m_pRootSelection.get());
}

void SyncBookCmd::SyncObjectStyles()
{
    QVector<VCCryptoID> path;
    SyncCategory(m_pSource->GetObjectStyleSheet(), path);
    // The last command made tells the views of the whole change on Undo and
    // Redo.
    if (m_pLastStyleCmd) {
        m_pLastStyleCmd->SetHint(kHintObjectStyles);
        m_pLastStyleCmd->SetSendHints(true);
    }
}

// The path runs from the top level down to the current category; each push is matched by a pop, so
// the caller gets it back unchanged. Styles that only the target has are left alone.
void SyncBookCmd::SyncCategory(const ObStyleCategoryParent& level, QVector<VCCryptoID>& path)
{
    for (const Kernel::CPtr<ObStyleCategory>& category : level.GetCategories()) {
        path.push_back(category->GetId());
        SyncCategory(*category, path);
        ObStyleSheet& sheet = m_pTarget->GetObjectStyleSheet();
        for (const ObStylePtr& style : category->GetStyles()) {
            Kernel::CPtr<ObjectStyleSheetCmd> command;
            // The lookup takes no category, so a style the target keeps under another category is
            // edited where it is.
            if (ObStyle* found = sheet.FindStyle(style->GetId())) {
                command = new ObjectStyleSheetCmd(found, ObjectStyleSheetCmd::EditPalette, m_pTarget,
                                                  new ObStyle(*style));
            } else {
                // Categories are made only when a style needs one: a source category whose styles
                // are all in the target adds nothing.
                ObStyleCategory* into = EnsureTargetCategory(path);
                if (!into)
                    continue;
                command = new ObjectStyleSheetCmd(new ObStyle(*style), ObjectStyleSheetCmd::AddStyle, m_pTarget, into);
            }
            command->SetSendHints(false);
            m_pTransaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            m_pLastStyleCmd = command;
        }
        path.pop_back();
    }
}

ObStyleCategory* SyncBookCmd::EnsureTargetCategory(const QVector<VCCryptoID>& path)
{
    ObStyleSheet& sheet = m_pTarget->GetObjectStyleSheet();
    if (ObStyleCategory* found = sheet.FindCategory(path))
        return found;
    // From the deepest category the target has, each missing one named and
    // identified like the source's.
    qsizetype have = path.size();
    // With a path A, B, C and a target that has just A, have drops from 3 to 1, and the loop below
    // makes B under A, then C under B. At 0 there is no parent and the loop starts at depth 1.
    while (have > 0 && !sheet.FindCategory(path.mid(0, have)))
        --have;
    ObStyleCategory* parent = have > 0 ? sheet.FindCategory(path.mid(0, have)) : nullptr;
    for (qsizetype depth = have + 1; depth <= path.size(); ++depth) {
        const ObStyleCategory* like = m_pSource->GetObjectStyleSheet().FindCategory(path.mid(0, depth));
        if (!like)
            return nullptr;
        Kernel::CPtr<ObStyleCategory> made(new ObStyleCategory(like->GetName(), like->GetId(), true));
        Kernel::CPtr<ObjectStyleSheetCmd> command(
            new ObjectStyleSheetCmd(made.get(), ObjectStyleSheetCmd::AddCategory, m_pTarget, parent));
        command->SetSendHints(false);
        m_pTransaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        m_pLastStyleCmd = command;
        // Looked up afresh so that the next level hangs on the category the target's sheet really
        // holds; null means the add did not take.
        parent = sheet.FindCategory(path.mid(0, depth));
        if (!parent)
            return nullptr;
    }
    return parent;
}

void SyncBookCmd::SyncColourScheme()
{
    const ColourScheme* scheme = m_pSource->GetColourScheme();
    if (!scheme)
        return;
    m_pTransaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new SchemeCmd(*m_pTarget, *scheme, kSchemeColours, kSetColourScheme)));
}
