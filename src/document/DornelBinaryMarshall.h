#pragma once

#include "platform/common/VCBinaryMarshall.h"
#include "platform/gdi/VCSideStore.h"

class VCCloakroom;

// The document's side store of a package pass, tied to the cloakroom of
// embedded files: preparing a save starts the cloakroom's save, finishing
// ends it.
class DornelBinaryMarshall : public VCBinaryMarshall
{
public:
    DornelBinaryMarshall() = default;

    // Keeps the cloakroom only with useCloakroom, and then starts its save
    // on the archive in the cloakroom save mode.
    void Prepare(VCCloakroom* cloakroom, VCCompressionArchive* archive, bool useCloakroom);
    // With a cloakroom: its save succeeds (remembering the package when
    // asked, at its path when one is given) or fails.
    void Finish(bool success, bool remember, const CString& path);

    // 1 after construction; 0 while auto-saving, 3 with linked resources.
    void SetCloakroomSaveMode(int mode) { m_nCloakroomSaveMode = mode; }
    int GetCloakroomSaveMode() const { return m_nCloakroomSaveMode; }
    VCCloakroom* GetCloakroom() const { return m_pCloakroom; }
    VCSideStore& GetSideStore() { return m_store; }

    CString Put(const QByteArray& bytes) override { return m_store.Put(bytes, false); }
    QByteArray Get(const CString& reference) const override { return m_store.Get(reference); }
    // The side-store items, then the cloakroom's files.
    int Flush() override;

protected:
    void OnArchiveChanged() override { m_store.SetSource(GetArchive()); }

private:
    bool m_bUseCloakroom = false;
    VCCloakroom* m_pCloakroom = nullptr;
    int m_nCloakroomSaveMode = 1;
    VCSideStore m_store;
};
