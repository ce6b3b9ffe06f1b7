#pragma once

#include <QLibrary>

#include "platform/mfc/CString.h"

// A dynamic library opened by its path, and its entry points by name.
class VCLibrary
{
public:
    VCLibrary() = default;
    ~VCLibrary() { Close(); }
    VCLibrary(const VCLibrary&) = delete;
    VCLibrary& operator=(const VCLibrary&) = delete;

    // Loads the library at path, closing any open before; false (with
    // GetError) when it cannot be loaded.
    bool Open(const CString& path);
    bool IsOpen() const { return m_library.isLoaded(); }
    // The entry point of that name; null when absent or nothing is open.
    void* GetProc(const char* name);
    void Close();
    CString GetError() const { return CString(m_library.errorString()); }

private:
    QLibrary m_library;
};
