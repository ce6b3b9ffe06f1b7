#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmd.h"

namespace Story {

class CExporter;

// Writes the selected text, or the whole story, into a file in one of the
// exporter's file formats. Changes nothing in the document, so it makes no
// undo step; a file that cannot be written throws CFileException.
class CCmdExportFile : public CCmd
{
    DECLARE_DYNAMIC(CCmdExportFile)
public:
    // The format is the place in the exporter's file filter; the exporter
    // is not owned and must outlive Do.
    CCmdExportFile(const CExporter* exporter, const CString& path, int formatIndex, bool selectionOnly);

    bool IsEdit() const override { return false; }
    bool IsSelectOnly() const override { return true; }
    void Do(CSelection* selection) override;
    void Undo() override {}
    void Redo() override {}

    bool HasWritten() const { return m_bWritten; }

private:
    const CExporter* m_pExporter;
    CString m_strPath;
    int m_nFormat;
    bool m_bSelectionOnly;
    bool m_bWritten = false;
};

} // namespace Story
