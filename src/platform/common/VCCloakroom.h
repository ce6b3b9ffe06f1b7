#pragma once

#include <vector>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

class VCCompressionArchive;

// The store of resource files embedded in a document, shared by the
// document and its resources: each file is checked in under a name and
// stays until the store is released.
class VCCloakroom : public Kernel::CRefCount
{
public:
    VCCloakroom() = default;

    int GetCount() const { return static_cast<int>(m_names.size()); }
    // A name already held is not added again.
    void CheckIn(const CString& name);
    bool Holds(const CString& name) const;
    // Lets go of every file at once, whoever still refers to the store.
    void ForceRelease() { m_names.clear(); }

    // A save into the archive (not owned) begins; the side store that
    // writes large values beside it is the saver's (not owned). Mode 0
    // auto-saving, 1 the ordinary save, 3 with linked resources.
    void StartSave(VCCompressionArchive* archive, void* sideStore, int mode);
    // The save ended well; with remember the archive saved to becomes the
    // place the files are kept.
    void SaveSucceed(bool remember);
    // The archive was written to its final path.
    void FinishSave(const CString& path) { m_strSavedPath = path; }
    void SaveFailed();

    bool IsSaving() const { return m_pSaveArchive != nullptr; }
    int GetSaveMode() const { return m_nSaveMode; }
    const CString& GetSavedPath() const { return m_strSavedPath; }
    bool IsRemembered() const { return m_bRemembered; }

private:
    std::vector<CString> m_names;
    VCCompressionArchive* m_pSaveArchive = nullptr;
    void* m_pSideStore = nullptr;
    int m_nSaveMode = 1;
    bool m_bRemembered = false;
    CString m_strSavedPath;
};
