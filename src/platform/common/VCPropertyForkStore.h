#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"

class IPropHandler;

class VCClassProperty;
class VCClassPropertySession;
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
};

// Writes every used fork into the archive under its base path. Answers the
// number of forks written, or the archive's (negative) status on failure.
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
// archive. False on a refusal or when reading fails.
bool XMLLoadRootObjectFromArchive(VCCompressionArchive& archive, IPropHandler& object,
                                  const CString& rootFork = CString(u"document"));
