#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// Which product and version wrote a site document, which version may read
// it and which programs saved it. Checked before the rest of a file is
// trusted, and used to refuse, warn about or confirm files of other
// versions.
class VCFFStorage;

class DocSignature : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNCREATE(DocSignature)

public:
    static constexpr int kMagic = 92000;
    static constexpr int kCurrentVersion = 1350;

    // The values of this program.
    DocSignature();
    ~DocSignature() override = default;
    DocSignature(const DocSignature&) = default;
    DocSignature& operator=(const DocSignature&) = default;

    static int GetCurrentVersion() { return kCurrentVersion; }
    // "Vorel Tessary".
    static CString GetProductId();
    // The name a save records in the history, with the file version.
    static CString GetProductVersionName();
    // The product that wrote files of that version, empty when none did.
    static CString GetProductNameOfVersion(int version);

    void SetToCurrent();
    // Empties everything but the compatible products.
    void Clear();
    bool IsValid() const { return m_nSignature == kMagic; }
    // Whether the storage's signature stream holds a valid record; the
    // version gate is not applied and nothing is reported.
    static bool ProbeSignature(VCFFStorage& storage, int mode);
    bool IsOldDornelDocument() const;
    bool IsUnsupportedDornelDocument() const;
    // The version gate.
    bool CanOpen() const;
    CString GetLastSavedBy() const;
    // Moves name to the end of the history, never holding it twice.
    void AddToHistory(const CString& name);
    void CopyHistoryFrom(const DocSignature& other);
    void RefreshForSave();
    void SetProductFromName(const CString& name);
    void ResetForImport(const CString& name);
    void SetImportedVersion(int version);

    // How a save over the file's own path goes on: 26571 save to a new
    // file, 1 save normally, 25947 overwrite, 2 cancel.
    int ConfirmSaveOverOtherVersion() const;
    // The load-failure message for the path, the reason (when given) below.
    void ReportLoadFailure(const CString& path, const CString& reason = CString()) const;
    // Why a record that is not valid or fails CanOpen refuses its file;
    // empty for one that opens.
    CString GetRefusalReason() const;
    // Tells the user that a newer version of this program wrote the file.
    void WarnIfNewer() const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    int m_nSignature = 0;
    int m_nVersion = 0;
    int m_nMinVersion = 0;
    CString m_strProductId;
    CString m_strCompileTime;
    CString m_strLastKnownChange;
    CString m_strCompatibleProductIds;
    std::vector<CString> m_SaveHistory;

};
