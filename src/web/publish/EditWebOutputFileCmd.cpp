/*
 * Undoable renaming of an output file, in which the name not in force is kept here and exchanged
 * on each run.
 */
#include "web/publish/EditWebOutputFileCmd.h"

#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"

EditWebOutputFileCmd::EditWebOutputFileCmd(WebOutputFile* file, const CString& name) : m_pFile(file), m_strName(name)
{
}

EditWebOutputFileCmd::~EditWebOutputFileCmd() = default;

CString EditWebOutputFileCmd::GetDescription(int) const
{
    return LoadResString(IDS_RENAME_WEB_FILE);
}

void EditWebOutputFileCmd::Swap()
{
    if (!m_pFile)
        return;
    // Fetched before the new name goes in, or the next run would have nothing to restore.
    const CString previous = m_pFile->GetName();
    m_pFile->SetExplicitName(m_strName);
    m_strName = previous;
}

void EditWebOutputFileCmd::Do()
{
    Swap();
}

void EditWebOutputFileCmd::Undo()
{
    Swap();
}

void EditWebOutputFileCmd::Redo()
{
    Swap();
}
