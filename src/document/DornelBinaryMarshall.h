#pragma once

#include "platform/gdi/VCSideStore.h"
#include "platform/kernel/CPtr.h"

class VCCloakroom;
class VCCompressionArchive;

// The side store of a package save, tied to the document's cloakroom so
// that the embedded resource files are saved with the package.
class DornelBinaryMarshall : public VCSideStore
{
public:
    DornelBinaryMarshall();
    ~DornelBinaryMarshall();

    // Keeps the cloakroom only when it is used; the archive (not owned)
    // becomes the store's source, and the cloakroom's save begins.
    void Prepare(VCCloakroom* cloakroom, VCCompressionArchive* archive, bool useCloakroom);
    // Ends the cloakroom's save: on success it is told so (and, with a
    // path, where the package went); otherwise that the save failed.
    void Finish(bool success, bool remember, const CString& path);

    bool UsesCloakroom() const { return m_bUseCloakroom; }
    VCCloakroom* GetCloakroom() const { return m_pCloakroom.get(); }
    VCCompressionArchive* GetArchive() const { return m_pArchive; }
    // 0 while auto-saving, 3 with linked resources, else 1.
    int GetCloakroomSaveMode() const { return m_nCloakroomSaveMode; }
    void SetCloakroomSaveMode(int mode) { m_nCloakroomSaveMode = mode; }

private:
    bool m_bUseCloakroom = false;
    Kernel::CPtr<VCCloakroom> m_pCloakroom;
    VCCompressionArchive* m_pArchive = nullptr;
    int m_nCloakroomSaveMode = 1;
};
