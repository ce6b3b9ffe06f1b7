#pragma once

#include <QByteArray>

#include <map>
#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

class IClassProperty;
class VCBinaryMarshall;
class VCCompressionArchive;

// The document's store of embedded file data (pictures of a gallery,
// resource files): each file is held by counted tickets and saved as one
// package member "cloakroom/<n>.<ext>", which the forks name through the
// tickets' property form. A file read from a package stays in the package
// until it is needed: the cloakroom holds ("grips") the package it came
// from, and lets it go before that file is replaced.
class VCCloakroom : public Kernel::CRefCount
{
public:
    // Save modes: 0 writes without moving the files' source (auto-save, a
    // copy inside one document), 1 a save whose file becomes the source,
    // 3 the same with linked resources left in their files, 5 a copy to
    // another document (the data goes through the marshaller).
    enum SaveMode
    {
        kSaveKeepSource = 0,
        kSaveNormal = 1,
        kSaveLinked = 3,
        kSaveToOtherDocument = 5
    };
    // Load modes: 1 quiet (auto-save recovery, restore), 2 asking.
    enum LoadMode
    {
        kLoadQuiet = 1,
        kLoadAsking = 2
    };

    // One stored file; valid while its cloakroom still holds the file.
    class Ticket : public Kernel::CRefCount
    {
    public:
        int GetNumber() const { return m_nNumber; }
        const CString& GetExtension() const { return m_strExtension; }
        bool IsValid() const;

    private:
        friend class VCCloakroom;
        Ticket(VCCloakroom* owner, int number, const CString& extension)
            : m_pOwner(owner), m_nNumber(number), m_strExtension(extension)
        {
        }
        ~Ticket() override;
        VCCloakroom* m_pOwner;
        int m_nNumber;
        CString m_strExtension;
    };
    using TicketPtr = Kernel::CPtr<Ticket>;

    VCCloakroom() = default;
    ~VCCloakroom() override;
    VCCloakroom(const VCCloakroom&) = delete;
    VCCloakroom& operator=(const VCCloakroom&) = delete;

    // Keeps the data under the file extension (without its dot).
    TicketPtr Store(const QByteArray& data, const CString& extension);
    // The data of a ticket; empty for a ticket of another cloakroom, one
    // no longer valid, or data that cannot be read from the package.
    QByteArray Retrieve(const Ticket* ticket);
    int GetCount() const { return int(m_items.size()); }

    // The ticket's property form: the child of the key names its member
    // (or, when saving to another document, its marshaller reference).
    void WriteTicket(IClassProperty* node, const CString& key, const Ticket* ticket);
    // Null when the key is missing or names nothing this load may read.
    TicketPtr ReadTicket(IClassProperty* node, const CString& key);

    // --- saving: start, write the forks (WriteTicket), then succeed or fail.
    // False while another save or load runs.
    bool StartSave(VCCompressionArchive* archive, VCBinaryMarshall* marshall, int mode);
    // Writes the files the save named into its archive; answers its status.
    int WriteSavedFiles();
    // With remember, the saved package becomes the files' source at FinishSave.
    void SaveSucceed(bool remember);
    void SaveFailed();
    // The path the saved package now has.
    void FinishSave(const CString& path);
    bool IsSaving() const { return m_saving.active; }

    // --- loading: start, read the forks (ReadTicket), end.
    bool StartLoad(VCCompressionArchive* archive, int mode, VCBinaryMarshall* marshall);
    // False when a ticket named a file the package does not hold. The
    // package becomes the source, gripped only while files wait in it.
    bool EndLoad();
    bool IsLoading() const { return m_loading.active; }
    // While loading: files are written to this folder as they are read
    // (each under a safe name, never over an existing file); the tickets
    // stay valid. Empty for none.
    void SetExtractionFolder(const CString& folder) { m_strExtractionFolder = folder; }
    const CString& GetExtractionFolder() const { return m_strExtractionFolder; }

    // Gripping keeps the source package readable (its bytes held); letting go
    // first takes into memory every file still only in the package, so a
    // replaced or deleted source loses nothing.
    void Grip(bool grip);
    bool IsGripped() const { return m_pSource != nullptr; }
    const CString& GetSourcePath() const { return m_strSourcePath; }
    // Drops every file, ticket validity and the source (a document reset).
    void ForceRelease();

    // The member of a stored file.
    static CString MemberName(int number, const CString& extension);

private:
    struct Item
    {
        QByteArray data;
        bool loaded = false;
        CString member; // in the source package while not loaded
        CString extension;
    };
    void Forget(int number);
    bool LoadFromSource(Item& item);
    // True while a file is only in the source package.
    bool WaitsInSource() const;
    int Adopt(const QByteArray& data, const CString& extension);

    std::map<int, Item> m_items;
    // The one ticket of each file (not counted: a ticket going forgets it).
    std::map<int, Ticket*> m_tickets;
    int m_nextNumber = 1;
    CString m_strSourcePath;
    std::unique_ptr<VCCompressionArchive> m_pSource;
    CString m_strExtractionFolder;

    struct Pass
    {
        bool active = false;
        VCCompressionArchive* archive = nullptr;
        VCBinaryMarshall* marshall = nullptr;
        int mode = 0;
    };
    Pass m_saving;
    Pass m_loading;
    // Saving: the files named, by number; loading: files the package lacked.
    std::map<int, CString> m_savedMembers;
    bool m_bRememberSave = false;
    bool m_bLoadMissing = false;
    // Loading: member -> file number already read, so two tickets of one
    // member share the file.
    std::map<QString, int> m_loadedMembers;
};
