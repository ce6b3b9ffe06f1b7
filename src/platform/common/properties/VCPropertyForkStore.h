#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/CVariant.h"
#include "platform/mfc/CString.h"

class IPropHandler;
class VCBinaryMarshall;
class VCCloakroom;

class VCClassProperty;
class VCClassPropertySession;
class IDocument;
class VCCompressionArchive;

// The named property trees ("forks") of one package: "document",
// "summary", "story1" and so on. Each fork is stored in the package as the
// member "<name>.xml" in the property tree XML form. A fork is "used" once
// it has been asked for with GetFork; saving writes the used forks only.
class VCPropertyForkStore
{
public:
    // The session (not owned, may be null) governs every fork's defaults.
    explicit VCPropertyForkStore(VCClassPropertySession* session = nullptr);
    ~VCPropertyForkStore();
    VCPropertyForkStore(const VCPropertyForkStore&) = delete;
    VCPropertyForkStore& operator=(const VCPropertyForkStore&) = delete;

    VCClassPropertySession* GetSession() const { return m_session; }

    // The fork's root, made when missing; marks the fork used. Null for a
    // name that cannot be a member name.
    VCClassProperty* GetFork(const CString& name);
    // The fork's root or null; does not mark it used.
    VCClassProperty* FindFork(const CString& name) const;
    bool IsUsed(const CString& name) const;
    int GetForkCount() const { return static_cast<int>(m_forks.size()); }
    const CString& GetForkName(int index) const { return m_forks[index].name; }
    void Clear() { m_forks.clear(); }

    // Replaces (or adds) the fork's content; the fork keeps or gets its
    // place and is not marked used.
    void PutFork(const CString& name, std::unique_ptr<VCClassProperty> root);

    // The member that holds the fork.
    static CString GetMemberName(const CString& forkName);
    // A fork whose text is longer than this (32 MB unless a test lowers it)
    // is read as it is inflated, in pieces, never held whole.
    static void SetMaxWholeForkText(qint64 bytes);
    static qint64 GetMaxWholeForkText();

    // What a package pass tells the writers and readers of its forks.
    // Named values ("AutoSaveStatus"...): GetNamedValue is false when unset.
    void SetNamedValue(const CString& name, const CVariant& value);
    bool GetNamedValue(const CString& name, CVariant& value) const;
    void SetSaveMode(int mode) { m_nSaveMode = mode; }
    int GetSaveMode() const { return m_nSaveMode; }
    void SetFilePath(const CString& path) { m_strFilePath = path; }
    const CString& GetFilePath() const { return m_strFilePath; }
    // Where linked files of the package are written out (empty for none).
    void SetExtraction(const CString& folder, int mode)
    {
        m_strExtractionFolder = folder;
        m_nExtractionMode = mode;
    }
    const CString& GetExtractionFolder() const { return m_strExtractionFolder; }
    int GetExtractionMode() const { return m_nExtractionMode; }
    // Neither is owned; null for none.
    void SetMarshall(VCBinaryMarshall* marshall) { m_pMarshall = marshall; }
    VCBinaryMarshall* GetMarshall() const { return m_pMarshall; }
    void SetCloakroom(VCCloakroom* cloakroom) { m_pCloakroom = cloakroom; }
    VCCloakroom* GetCloakroom() const { return m_pCloakroom; }
    // Problems that did not stop a load, shown together once it ends.
    void AddLoadProblem(const CString& text) { m_LoadProblems.push_back(text); }
    const std::vector<CString>& GetLoadProblems() const { return m_LoadProblems; }
    void ClearLoadProblems() { m_LoadProblems.clear(); }

private:
    struct Fork
    {
        CString name;
        std::unique_ptr<VCClassProperty> root;
        bool used = false;
    };
    Fork* Find(const CString& name) const;

    VCClassPropertySession* m_session;
    std::vector<Fork> m_forks;
    std::vector<std::pair<CString, CVariant>> m_NamedValues;
    int m_nSaveMode = 0;
    CString m_strFilePath;
    CString m_strExtractionFolder;
    int m_nExtractionMode = 0;
    VCBinaryMarshall* m_pMarshall = nullptr;
    VCCloakroom* m_pCloakroom = nullptr;
    std::vector<CString> m_LoadProblems;
};

// Writes every used fork into the archive under its base path. Answers the
// number of forks written, or the archive's (negative) status on failure.
// Throws Kernel::DocumentLimitException, writing nothing, for forks that
// together hold more nodes and values than a load of the store's session
// may read, or a fork nested deeper than its reader takes.
int XMLSaveAllUsedForksToArchive(VCPropertyForkStore& store, VCCompressionArchive& archive);
// Reads every fork member ("<name>.xml" directly under the base path) into
// the store. Answers the number read. Throws CArchiveException for a member
// that cannot be extracted and VCPropertyXmlException for one that is not a
// property tree, or when the forks together hold more nodes plus values
// than the session's cap; the store is then unchanged.
int XMLLoadAllForksFromArchive(VCPropertyForkStore& store, VCCompressionArchive& archive);
// Reads one fork. False when the member is missing (recorded in the
// archive unless quiet); throws as XMLLoadAllForksFromArchive for a member
// that is there but cannot be read.
bool GetFromXMLInArchive(VCPropertyForkStore& store, const CString& forkName, VCCompressionArchive& archive,
                         bool quiet = false);
// Reads an opened package's forks and then its root fork into the object,
// which the root must name as its own class: a file that holds another
// class is refused before any of it is read into the object. Closes the
// archive. False on a refusal or when reading fails. The session reads for
// the document when one is given (values that refer to it bind to it).
bool XMLLoadRootObjectFromArchive(VCCompressionArchive& archive, IPropHandler& object,
                                  const CString& rootFork = CString(u"document"), IDocument* document = nullptr);
