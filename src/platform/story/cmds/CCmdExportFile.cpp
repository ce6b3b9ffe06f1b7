#include "platform/story/cmds/CCmdExportFile.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CExporter.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdExportFile, CCmd)

CCmdExportFile::CCmdExportFile(const CExporter* exporter, const CString& path, int formatIndex, bool selectionOnly)
    : m_pExporter(exporter), m_strPath(path), m_nFormat(formatIndex), m_bSelectionOnly(selectionOnly)
{
}

void CCmdExportFile::Do(CSelection* selection)
{
    m_bWritten = false;
    CExportFormat* format = m_pExporter ? m_pExporter->GetFileFormat(m_nFormat) : nullptr;
    if (!selection || !selection->HasPosition() || !format)
        return;
    CSelection text(*selection, false);
    if (!m_bSelectionOnly || text.IsEmpty())
        text.SelectAll();
    CFile file(m_strPath, CFile::modeCreate | CFile::modeWrite);
    format->SetFile(&file, 0);
    try {
        m_bWritten = format->Export(text);
    } catch (...) {
        format->SetFile(nullptr, 0);
        throw;
    }
    format->SetFile(nullptr, 0);
}

} // namespace Story
