#pragma once

#include <array>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmd.h"

class DornelDoc;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
}

// When a text style gets a new name, the document's four default text
// settings (frames, shaped frames, tables, artistic text) that name it
// follow: their paragraph and character style names become the new name.
class CmdRenameTextDefaultStyles : public Story::CCmd
{
    DECLARE_DYNAMIC(CmdRenameTextDefaultStyles)

public:
    CmdRenameTextDefaultStyles(DornelDoc& document, const CString& oldName, const CString& newName);
    ~CmdRenameTextDefaultStyles() override;

    // The keys of the four default settings, in the order they are kept.
    static const std::array<const char16_t*, 4>& DefaultKeys();

    bool CanUndo() const override { return true; }
    bool CanRepeat(CObject*) const override { return true; }
    bool CanClone() const override { return true; }
    void Undo() override;
    void Redo() override;
    Story::CCmd* BaseClone() const override;
    using Story::CCmd::Do;
    void Do(Story::CSelection* selection) override;

private:
    struct Saved
    {
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
        // A setting the document lacks is left out, not made.
        bool present = false;
    };

    DornelDoc& m_document;
    CString m_strOldName;
    CString m_strNewName;
    std::array<Saved, 4> m_saved;
};
