/*
 * Keep expects the caller to hold Lock already, whereas Forget locks the non-recursive mutex
 * itself and must not be called under Lock.
 */
#include "model/site/KeptPageFileNames.h"

#include <utility>

void KeptPageFileNames::Keep(const Key& key, std::vector<CString> names, std::vector<CString> folders)
{
    m_Key = key;
    m_Names = std::move(names);
    m_Folders = std::move(folders);
    m_bKept = true;
}

void KeptPageFileNames::Forget()
{
    // Clearing the flag is enough: IsCurrent then fails for any key, and the old lists stay until
    // the next Keep.
    const std::lock_guard lock(m_Mutex);
    m_bKept = false;
}
