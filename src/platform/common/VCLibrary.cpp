/*
 * Wraps one QLibrary: Open first unloads what is loaded, and Close does nothing when no library is
 * loaded.
 */
#include "platform/common/VCLibrary.h"

bool VCLibrary::Open(const CString& path)
{
    Close();
    m_library.setFileName(path.ToQString());
    return m_library.load();
}

void* VCLibrary::GetProc(const char* name)
{
    if (!m_library.isLoaded())
        return nullptr;
    return reinterpret_cast<void*>(m_library.resolve(name));
}

void VCLibrary::Close()
{
    if (m_library.isLoaded())
        m_library.unload();
}
