#pragma once

#include <QByteArray>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class CArchive;
class CDocument;
class CFile;
class CMemFile;

// A compound file (structured storage): named streams and sub-storages,
// read whole from a file and written whole to one. Changes stay in memory
// until the root is written; a root bound to a path writes it on Commit,
// always by replacing the file atomically, so a failed write leaves the
// previous file as it was.
class VCFFStorage
{
public:
    // Archive modes: bit 0 set reads.
    static constexpr int kModeRead = 3;
    static constexpr int kModeWrite = 2;

    VCFFStorage();
    ~VCFFStorage();
    VCFFStorage(const VCFFStorage&) = delete;
    VCFFStorage& operator=(const VCFFStorage&) = delete;

    // The compound-file signature in the first eight bytes.
    static bool IsStorageData(const QByteArray& head);
    static bool IsStorageFile(const CString& path);

    // Null for what is not a sound compound file; error (when given) says
    // why. Stream sizes are checked against the input before reading.
    static std::unique_ptr<VCFFStorage> FromBytes(const QByteArray& bytes, CString* error = nullptr);
    static std::unique_ptr<VCFFStorage> OpenFile(const CString& path, CString* error = nullptr);
    // The whole tree as a compound file; empty when it cannot be written.
    QByteArray ToBytes() const;
    // Writes the tree to the path by atomic replace.
    bool SaveToFile(const CString& path, CString* error = nullptr) const;

    // The file Commit writes a root to; empty for a storage in memory only.
    void SetPath(const CString& path) { m_strPath = path; }
    const CString& GetPath() const { return m_strPath; }
    // Commits the root this storage belongs to: writes it to its path when
    // it has one. False when the write failed.
    bool Commit(int flags);

    bool HasStream(const CString& name) const;
    QByteArray GetStreamData(const CString& name) const;
    void SetStreamData(const CString& name, const QByteArray& bytes);
    void RemoveStream(const CString& name);
    QStringList GetStreamNames() const;
    QStringList GetStorageNames() const;
    // The named sub-storage, made when asked to create; null otherwise.
    VCFFStorage* OpenStorage(const CString& name, bool create);
    // Replaces other's content with a copy of this storage's.
    void CopyTo(VCFFStorage& other) const;

    // A stream as a file: for reading a copy of its bytes (null when the
    // stream is missing), for writing an empty file that CloseStream puts
    // in as the stream. The storage owns the file until it is closed.
    CFile* OpenStream(const CString& name, bool forReading);
    void CloseStream(CFile* stream);
    // An archive on a stream (mode bit 0 reads): null when a stream to read
    // is missing. CloseArchive flushes a writing archive into the stream;
    // AbortArchive drops what it wrote.
    CArchive* OpenArchive(const CString& name, CDocument* document, int mode, int flag = 0);
    void CloseArchive(CArchive* ar);
    void AbortArchive(CArchive* ar);

private:
    struct OpenEntry;
    VCFFStorage* GetRoot();
    OpenEntry* FindEntry(const CFile* file, const CArchive* ar);
    void Release(OpenEntry* entry, bool keep);
    bool WriteInto(void* outfile) const;
    bool ReadFrom(void* infile, qint64& budget, int depth, CString* error);

    std::map<QString, QByteArray> m_Streams;
    std::map<QString, std::unique_ptr<VCFFStorage>> m_Storages;
    std::vector<std::unique_ptr<OpenEntry>> m_Open;
    VCFFStorage* m_pParent = nullptr;
    CString m_strPath;
};

// The compound-file signature test of a file.
bool StgIsStorageFile(const CString& path);
