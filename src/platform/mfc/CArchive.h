#pragma once

#include <memory>
#include <type_traits>

#include "platform/mfc/CException.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CFile;
class CDocument;

// Something a reader hands to the archive to keep until the archive goes.
class CArchiveKeeper
{
public:
    virtual ~CArchiveKeeper() = default;
};

// LONG is int here, so the LONG operators below also take int.
static_assert(std::is_same_v<LONG, int>, "LONG must be int");

// Binary object archive over a CFile: little-endian values, strings, counts,
// and objects by class with an object map (see docs/formats.md). Reading and
// writing go through a buffer; Flush or Close hands it to the file.
class CArchive
{
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode, CDocument* document = nullptr);
    // A storing archive that was not closed is closed here (which can throw)
    // unless an exception is already propagating; then it is abandoned.
    ~CArchive() noexcept(false);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    // Storing: writes the buffer to the file. Loading: sets the file back to
    // the first byte not yet read.
    void Flush();
    // Flushes and lets go of the file (which stays open).
    void Close();
    // Lets go of the file without writing what is buffered.
    void Abort();

    // The document being read or written (may be null), as the document layer set it.
    CDocument* m_pDocument = nullptr;

    // Raw bytes; Read throws CArchiveException::endOfFile on a short read.
    void Write(const void* data, UINT count);
    UINT Read(void* data, UINT count);
    // Loading: puts bytes just read back in front of what is unread, so the
    // next read returns them again (a record whose header turned out to be
    // the start of an older form).
    void Unread(const void* data, UINT count);
    // Bytes still unread in the underlying file (loading); 0 when storing.
    ULONGLONG GetRemaining() const;

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(LONG v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(bool v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(LONGLONG v);
    CArchive& operator<<(ULONGLONG v);
    CArchive& operator<<(const CString& v);
    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(LONG& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(bool& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(LONGLONG& v);
    CArchive& operator>>(ULONGLONG& v);
    CArchive& operator>>(CString& v);

    // Element counts. ReadCount throws CArchiveException::badIndex when the
    // count could not fit in what the file still holds, given the smallest
    // size of one element.
    void WriteCount(ULONGLONG count);
    ULONGLONG ReadCount(UINT minElementSize = 1);

    // Objects with class tags and back references; a null object is written
    // as the null tag. ReadObject refuses a stored class that is not
    // requested (or derived from it) before creating anything.
    void WriteObject(const CObject* object);
    // ReadObject also takes a reference back to an object read earlier (a
    // shared one), but not to one whose own read is still running (badIndex):
    // that object would come to hold itself.
    CObject* ReadObject(const CRuntimeClass* requested);
    // As ReadObject, for a field that owns what it reads: a reference back to
    // an object read earlier is refused (badIndex), as it would give one
    // object two owners.
    CObject* ReadNewObject(const CRuntimeClass* requested);
    // For a field that only points at an object read earlier (an owner, which
    // may still be being read): a new object or a class tag is refused
    // (badIndex) before anything is created, and so is the null tag unless
    // allowNull.
    CObject* ReadBackReference(const CRuntimeClass* requested, bool allowNull = true);
    void WriteClass(const CRuntimeClass* cls);
    // Null for the null tag; the same checks as ReadObject.
    const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr);
    // Records an object in the map so that later references resolve to it.
    void MapObject(const CObject* object);
    // Keeps the keeper (and what it holds) alive as long as the archive.
    // The object map points at what was read: a shared object read here and
    // then let go by its reader must outlive every later back reference.
    void Keep(std::unique_ptr<CArchiveKeeper> keeper);

    // The schema stored with the class of the object being read (versionable
    // classes); reading it resets it to (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

private:
    friend class CArchiveNesting;
    class Impl;
    CObject* ReadObjectImpl(const CRuntimeClass* requested, bool allowReference);

    std::unique_ptr<Impl> m_impl;
    CFile* m_file;
    bool m_loading;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
};

// One level of a reader's own recursion (a tree's children, a note's body)
// for as long as it lives. Each kind (any address the reader names it by)
// counts in its archive; entering a level past `limit` is refused with
// badIndex, so that what is accepted can also be stored, copied and written
// in the property form without running out of stack.
class CArchiveNesting
{
public:
    CArchiveNesting(CArchive& ar, const void* kind, int limit);
    ~CArchiveNesting();
    CArchiveNesting(const CArchiveNesting&) = delete;
    CArchiveNesting& operator=(const CArchiveNesting&) = delete;

private:
    CArchive& m_archive;
    const void* m_kind;
};

// The archive's type is deduced and tested first, so that a stream (a test
// printing a pointer to a class it only declares) never asks whether an
// incomplete class derives from CObject.
template <typename Archive, typename T>
    requires std::is_base_of_v<CArchive, Archive> && std::is_base_of_v<CObject, T>
CArchive& operator>>(Archive& ar, T*& object)
{
    object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
    return ar;
}

template <typename Archive, typename T>
    requires std::is_base_of_v<CArchive, Archive> && std::is_base_of_v<CObject, T>
CArchive& operator<<(Archive& ar, const T* object)
{
    ar.WriteObject(object);
    return ar;
}

// Points, sizes and rectangles as their 32-bit coordinates in order.
CArchive& operator<<(CArchive& ar, const POINT& p);
CArchive& operator<<(CArchive& ar, const SIZE& s);
CArchive& operator<<(CArchive& ar, const RECT& r);
CArchive& operator>>(CArchive& ar, POINT& p);
CArchive& operator>>(CArchive& ar, SIZE& s);
CArchive& operator>>(CArchive& ar, RECT& r);
