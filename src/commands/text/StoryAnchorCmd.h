#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmd.h"

class AnchorInfo;
class DrawObject;
class HyperlinkUpdateVisitor;
class IDornelDoc;

namespace Story {
class CCmdDeleteText;
class CCmdInsertGlyphs;
} // namespace Story

// Inserts, changes or removes a named anchor in text, on the text
// selection it is done on, and keeps the links to the anchor in step.
class StoryAnchorCmd : public Story::CCmd
{
    DECLARE_DYNAMIC(StoryAnchorCmd)

public:
    enum Kind
    {
        None = 0,
        Insert = 1,
        Modify = 2,
        Remove = 3,
        RemoveClearingLinks = 4,
        RemoveToPageLinks = 5
    };

    // Inserts an anchor at the caret, or puts a new one over the selected
    // anchor; a changed name takes the links to the old one along. The
    // object is the text object that shows the text.
    StoryAnchorCmd(IDornelDoc* document, bool insert, DrawObject* object, const CString& oldName,
                   const CString& newName, const AnchorInfo& info);
    // Removes the selected anchor; its links are cleared or, with
    // convertToPageLinks, turned into links to its page.
    StoryAnchorCmd(IDornelDoc* document, DrawObject* object, const CString& name, bool removeLinks,
                   bool convertToPageLinks);
    ~StoryAnchorCmd() override;

    // "Insert Anchor", "Modify Anchor", "Remove Anchor"; empty otherwise.
    CString GetDescription(int maxLength) const override;
    bool CanUndo() const override { return true; }
    bool CanRepeat(CObject*) const override { return false; }
    bool CanClone() const override { return false; }
    void Undo() override;
    void Redo() override;
    Story::CCmd* BaseClone() const override { return nullptr; }
    using Story::CCmd::Do;
    void Do(Story::CSelection* selection) override;

    int GetKind() const { return m_nKind; }

private:
    int m_nKind = None;
    std::unique_ptr<HyperlinkUpdateVisitor> m_pLinkRepair;
    Kernel::CPtr<Story::CCmdDeleteText> m_pDeleteText;
    Kernel::CPtr<Story::CCmdInsertGlyphs> m_pInsertGlyphs;
};
