/*
 * Reads and writes a binary stream over a CFile through one buffer, with numbers in little-endian
 * order, strings and counts with lengths of growing width, and graphs of objects. Each class and
 * object gets the next index in a map when it is first met, and later mentions are stored as that
 * index alone. Writer and reader number independently, so both must meet classes and objects in
 * the same order. Loading checks tags, lengths and classes before it allocates or creates anything
 * from them, and failures are thrown as CArchiveException.
 */
#include "platform/mfc/CArchive.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"

namespace {

constexpr UINT BufferSize = 4096;

// Object and class tags (16 bits); see docs/formats.md.
constexpr WORD NullTag = 0x0000;
// This value also has the ClassTag bit set, so a reader must test for it before testing that bit.
constexpr WORD NewClassTag = 0xFFFF;
constexpr WORD ClassTag = 0x8000;
// Announces a 32-bit index. Short indexes therefore stop at 0x7FFE: 0x7FFF would be this mark, and
// 0x8000 | 0x7FFF would be NewClassTag.
constexpr WORD BigObjectTag = 0x7FFF;
constexpr DWORD BigClassTag = 0x80000000u;
// Keeps every index below the top bit, which BigClassTag uses to tell a class from an object.
constexpr DWORD MaxMapIndex = 0x7FFFFFFEu;

// Longest class name accepted when reading.
constexpr WORD MaxClassName = 64;

// Characters 0x80 to 0x9F of the windows-1252 code page, for strings stored
// in the narrow form; the other bytes are their own code points.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename T> void PutLittleEndian(unsigned char* out, T value)
{
    // Shifting writes the low byte first whatever the byte order of the machine: the WORD 0x1234
    // is stored as 34 12. The unsigned cast keeps the sign of a negative value out of the shift.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<unsigned char>(static_cast<std::make_unsigned_t<T>>(value) >> (8 * i));
}

template <typename T> T GetLittleEndian(const unsigned char* in)
{
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(in[i]) << (8 * i);
    return static_cast<T>(value);
}

} // namespace

class CArchive::Impl
{
public:
    // One slot of the loading map. Classes and objects share one numbering, and isClass keeps an
    // object index from being used as a class or the reverse.
    struct Entry
    {
        const CRuntimeClass* cls = nullptr;
        UINT schema = 0;
        CObject* object = nullptr;
        bool isClass = false;
        // The object's own Serialize is still running.
        bool reading = false;
    };

    std::unique_ptr<unsigned char[]> buffer{new unsigned char[BufferSize]};
    // Loading: bytes [position, filled) are read from the file but not yet
    // taken. Storing: [0, filled) waits to be written.
    UINT position = 0;
    // For both directions filled is the end of the valid bytes. position is used only when loading
    // and never passes filled, so filled - position cannot wrap.
    UINT filled = 0;
    bool closed = false;
    // Exceptions already in flight when the archive was made; the destructor compares against it
    // to see whether a new one is unwinding the stack.
    int uncaughtAtStart = 0;
    CString fileName;

    // Storing: map index of every class and object written; index 0 is null.
    QHash<const void*, DWORD> storedObjects;
    QHash<const CRuntimeClass*, DWORD> storedClasses;
    // Starts at 1 to match the empty entry that loaded begins with; both sides must give the first
    // class index 1.
    DWORD storeCount = 1;

    // Loading: the classes and objects in the order they were read.
    std::vector<Entry> loaded{Entry{}};
    // Loading: the levels each reader's own nesting has entered.
    QHash<const void*, int> nesting;
    // Freed after everything else here (declared last), with the archive.
    std::vector<std::unique_ptr<CArchiveKeeper>> keepers;

    [[noreturn]] void Fail(int cause) const { throw CArchiveException(cause, fileName); }

    DWORD NextStoreIndex()
    {
        // Checked before the index is handed out, so a full map fails without giving two things
        // the same index.
        if (storeCount > MaxMapIndex)
            Fail(CArchiveException::badIndex);
        return storeCount++;
    }

    void CheckLoadIndex() const
    {
        if (loaded.size() > MaxMapIndex)
            Fail(CArchiveException::badIndex);
    }

    // What one tag stands for.
    struct Tag
    {
        enum Kind
        {
            Null,
            NewClass,
            OldClass,
            Object
        } kind = Null;
        DWORD index = 0;
    };

    Tag ReadTag(CArchive& ar) const;
    // The object an object tag refers back to, checked against the map and
    // the requested class. One whose read is still running is refused unless
    // the field only links back to it (an owner).
    CObject* Referenced(const Tag& tag, const CRuntimeClass* requested, bool allowReading) const;
    const CRuntimeClass* ResolveClass(CArchive& ar, const Tag& tag, const CRuntimeClass* requested,
                                      UINT& schema);
};

CArchive::Impl::Tag CArchive::Impl::ReadTag(CArchive& ar) const
{
    if (closed)
        Fail(CArchiveException::genericException);
    if (ar.IsStoring())
        Fail(CArchiveException::writeOnly);
    WORD word;
    ar >> word;
    Tag tag;
    // The default Tag is already Null with index 0, so it can be returned as it is.
    if (word == NullTag)
        return tag;
    if (word == NewClassTag) {
        tag.kind = Tag::NewClass;
    } else if (word == BigObjectTag) {
        DWORD big;
        ar >> big;
        // For example 0x80009000 is class index 0x9000 and 0x00009000 is object index 0x9000.
        tag.kind = (big & BigClassTag) ? Tag::OldClass : Tag::Object;
        tag.index = big & ~BigClassTag;
        // Index 0 is the null slot in the long form as well, so it is treated like NullTag.
        if (tag.kind == Tag::Object && tag.index == 0)
            tag.kind = Tag::Null;
    } else if (word & ClassTag) {
        tag.kind = Tag::OldClass;
        tag.index = word & ~ClassTag;
    } else {
        tag.kind = Tag::Object;
        tag.index = word;
    }
    return tag;
}

CObject* CArchive::Impl::Referenced(const Tag& tag, const CRuntimeClass* requested, bool allowReading) const
{
    // Index 0, class slots and objects whose read failed all end here: the first and last have a
    // null object. The range test must come first, as the others index the vector.
    if (tag.index >= loaded.size() || loaded[tag.index].isClass || !loaded[tag.index].object ||
        (loaded[tag.index].reading && !allowReading))
        Fail(CArchiveException::badIndex);
    CObject* object = loaded[tag.index].object;
    if (requested && !object->IsKindOf(requested))
        Fail(CArchiveException::badClass);
    return object;
}

// The class that a new-class or class-index tag names, checked against the
// requested class and the stored schema before anything is created.
const CRuntimeClass* CArchive::Impl::ResolveClass(CArchive& ar, const Tag& tag,
                                                  const CRuntimeClass* requested, UINT& schema)
{
    if (tag.kind == Tag::OldClass) {
        // Class slots are added only further down in this function, after all its checks, so a
        // class found here is already known to be creatable and only the requested base needs
        // testing again.
        if (tag.index >= loaded.size() || !loaded[tag.index].isClass)
            Fail(CArchiveException::badIndex);
        const Entry& entry = loaded[tag.index];
        if (requested && !entry.cls->IsDerivedFrom(requested))
            Fail(CArchiveException::badClass);
        schema = entry.schema;
        return entry.cls;
    }
    WORD storedSchema;
    WORD nameLength;
    ar >> storedSchema >> nameLength;
    if (nameLength == 0 || nameLength > MaxClassName)
        Fail(CArchiveException::badClass);
    // One byte longer than the longest name and zero filled, so the name is terminated even at 64
    // characters.
    char name[MaxClassName + 1] = {};
    ar.Read(name, nameLength);
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    // The strlen test refuses a name with a zero byte inside: a stored length of 10 with a zero at
    // the fifth place gives 4 and does not match.
    if (!cls || std::strlen(name) != nameLength || cls->m_wSchema == 0xFFFFu || !cls->m_pfnCreateObject)
        Fail(CArchiveException::badClass);
    if (requested && !cls->IsDerivedFrom(requested))
        Fail(CArchiveException::badClass);
    // A class that is not versionable must have been stored with exactly its present schema; a
    // versionable one receives the stored number and deals with it in its own Serialize.
    if (!cls->IsVersionable() && storedSchema != cls->GetSchema())
        Fail(CArchiveException::badSchema);
    CheckLoadIndex();
    // The class takes its index before the object that follows it, as in WriteObject, where
    // WriteClass runs before the object is numbered.
    loaded.push_back(Entry{cls, storedSchema, nullptr, true});
    schema = storedSchema;
    return cls;
}

CArchive::CArchive(CFile* file, UINT mode, CDocument* document)
    : m_pDocument(document), m_impl(std::make_unique<Impl>()), m_file(file), m_loading((mode & load) != 0)
{
    m_impl->uncaughtAtStart = std::uncaught_exceptions();
    if (!file)
        throw CArchiveException(CArchiveException::genericException);
    // Kept as a copy because Close and Abort drop the file pointer, while Fail still names the
    // file afterwards.
    m_impl->fileName = file->GetFilePath();
}

CArchive::~CArchive() noexcept(false)
{
    // m_impl goes with the archive even when closing throws.
    if (m_impl->closed)
        return;
    // Buffered data is written only on a normal exit. An archive made while one exception was in
    // flight still closes if the count is 1 at the end, but aborts if it has become 2.
    if (IsStoring() && std::uncaught_exceptions() <= m_impl->uncaughtAtStart)
        Close();
    else
        Abort();
}

void CArchive::Flush()
{
    if (m_impl->closed)
        return;
    if (IsStoring()) {
        if (m_impl->filled > 0) {
            const UINT count = m_impl->filled;
            // Emptied before writing, so that if Write throws, a later Flush or Close does not
            // send the same bytes a second time.
            m_impl->filled = 0;
            m_file->Write(m_impl->buffer.get(), count);
        }
    } else if (m_impl->filled > m_impl->position) {
        // Moves the file back over bytes that were buffered but not taken, so its next user starts
        // where the archive stopped: with 4096 filled and 100 taken it seeks back 3996.
        const LONGLONG unread = m_impl->filled - m_impl->position;
        m_impl->position = m_impl->filled = 0;
        m_file->Seek(-unread, CFile::current);
    }
}

void CArchive::Close()
{
    if (m_impl->closed)
        return;
    // Flush comes first because it needs m_file. If it throws, the archive is not yet marked
    // closed, but its buffer is already empty.
    Flush();
    m_impl->closed = true;
    m_file = nullptr;
}

void CArchive::Abort()
{
    if (m_impl->closed)
        return;
    if (IsLoading()) {
        try {
            Flush();
        } catch (const CException&) {
            // Only the file position is lost; nothing was going to be written.
        }
    }
    // When storing, this drops what is still buffered; bytes flushed earlier are already in the
    // file and stay there.
    m_impl->filled = m_impl->position = 0;
    m_impl->closed = true;
    m_file = nullptr;
}

void CArchive::Write(const void* data, UINT count)
{
    if (m_impl->closed)
        m_impl->Fail(CArchiveException::genericException);
    if (IsLoading())
        m_impl->Fail(CArchiveException::readOnly);
    if (count == 0)
        return;
    // The sum is taken in 64 bits so that a count near the UINT limit cannot wrap. With 4000 bytes
    // waiting, 100 more would make 4100, so the buffer is flushed first.
    if (m_impl->filled + static_cast<ULONGLONG>(count) > BufferSize)
        Flush();
    // A block at least as large as the buffer goes straight to the file. Anything waiting was
    // flushed just above, so the order of the bytes is kept.
    if (count >= BufferSize) {
        m_file->Write(data, count);
        return;
    }
    std::memcpy(m_impl->buffer.get() + m_impl->filled, data, count);
    m_impl->filled += count;
}

UINT CArchive::Read(void* data, UINT count)
{
    if (m_impl->closed)
        m_impl->Fail(CArchiveException::genericException);
    if (IsStoring())
        m_impl->Fail(CArchiveException::writeOnly);
    auto* out = static_cast<unsigned char*>(data);
    UINT done = 0;
    while (done < count) {
        const UINT available = m_impl->filled - m_impl->position;
        if (available > 0) {
            const UINT n = std::min(available, count - done);
            std::memcpy(out + done, m_impl->buffer.get() + m_impl->position, n);
            m_impl->position += n;
            done += n;
            continue;
        }
        const UINT rest = count - done;
        // Reached only with the buffer used up, so reading directly into the caller's memory skips
        // nothing. Smaller remainders refill the buffer instead.
        if (rest >= BufferSize) {
            const UINT n = m_file->Read(out + done, rest);
            done += n;
            if (n < rest)
                break;
        } else {
            m_impl->position = 0;
            m_impl->filled = m_file->Read(m_impl->buffer.get(), BufferSize);
            if (m_impl->filled == 0)
                break;
        }
    }
    // A short read always throws, so a normal return means that all count bytes were read; callers
    // need not check the answer. Bytes copied before the end stay in data.
    if (done < count)
        m_impl->Fail(CArchiveException::endOfFile);
    return done;
}

void CArchive::Unread(const void* data, UINT count)
{
    if (m_impl->closed || IsStoring())
        m_impl->Fail(CArchiveException::genericException);
    // Steps back within the buffer when there is room. The bytes are copied in and not assumed to
    // be there still, since a large read goes past the buffer.
    if (count <= m_impl->position) {
        m_impl->position -= count;
        std::memcpy(m_impl->buffer.get() + m_impl->position, data, count);
        return;
    }
    const UINT rest = m_impl->filled - m_impl->position;
    // Not enough room in front, so the bytes and the unread rest go into a new buffer. It is never
    // smaller than BufferSize, because Read refills that many bytes whatever buffer is in place.
    const UINT size = std::max(BufferSize, count + rest);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
    std::memcpy(buffer.get(), data, count);
    std::memcpy(buffer.get() + count, m_impl->buffer.get() + m_impl->position, rest);
    m_impl->buffer = std::move(buffer);
    m_impl->position = 0;
    m_impl->filled = count + rest;
}

ULONGLONG CArchive::GetRemaining() const
{
    if (m_impl->closed || IsStoring())
        return 0;
    const ULONGLONG length = m_file->GetLength();
    const ULONGLONG position = m_file->GetPosition();
    // The file stands ahead of the reader by the buffered bytes, so these are added back: in a
    // file of 10000 bytes, after 2 are taken from a full buffer, 5904 + 4094 = 9998 remain.
    return (length > position ? length - position : 0) + (m_impl->filled - m_impl->position);
}

namespace {

template <typename T> void WriteValue(CArchive& ar, T value)
{
    // The width of T alone decides how many bytes are stored, so changing a type at a call changes
    // the format.
    unsigned char bytes[sizeof(T)];
    PutLittleEndian(bytes, value);
    ar.Write(bytes, sizeof(T));
}

template <typename T> T ReadValue(CArchive& ar)
{
    unsigned char bytes[sizeof(T)];
    ar.Read(bytes, sizeof(T));
    return GetLittleEndian<T>(bytes);
}

} // namespace

CArchive& CArchive::operator<<(BYTE v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(WORD v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(LONG v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(DWORD v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(bool v)
{
    WriteValue(*this, static_cast<BYTE>(v ? 1 : 0));
    return *this;
}

CArchive& CArchive::operator<<(float v)
{
    // The bit pattern is stored, not a converted number, so every float comes back exactly as it
    // was.
    WriteValue(*this, std::bit_cast<std::uint32_t>(v));
    return *this;
}

CArchive& CArchive::operator<<(double v)
{
    WriteValue(*this, std::bit_cast<std::uint64_t>(v));
    return *this;
}

CArchive& CArchive::operator<<(LONGLONG v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator<<(ULONGLONG v)
{
    WriteValue(*this, v);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& v)
{
    v = ReadValue<BYTE>(*this);
    return *this;
}

CArchive& CArchive::operator>>(WORD& v)
{
    v = ReadValue<WORD>(*this);
    return *this;
}

CArchive& CArchive::operator>>(LONG& v)
{
    v = ReadValue<LONG>(*this);
    return *this;
}

CArchive& CArchive::operator>>(DWORD& v)
{
    v = ReadValue<DWORD>(*this);
    return *this;
}

CArchive& CArchive::operator>>(bool& v)
{
    // Any byte other than zero reads as true, though the writer stores only 0 and 1.
    v = ReadValue<BYTE>(*this) != 0;
    return *this;
}

CArchive& CArchive::operator>>(float& v)
{
    v = std::bit_cast<float>(ReadValue<std::uint32_t>(*this));
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    v = std::bit_cast<double>(ReadValue<std::uint64_t>(*this));
    return *this;
}

CArchive& CArchive::operator>>(LONGLONG& v)
{
    v = ReadValue<LONGLONG>(*this);
    return *this;
}

CArchive& CArchive::operator>>(ULONGLONG& v)
{
    v = ReadValue<ULONGLONG>(*this);
    return *this;
}

CArchive& CArchive::operator<<(const CString& v)
{
    // The UTF-16 mark, then the length in code units, then the code units.
    const ULONGLONG length = static_cast<ULONGLONG>(v.GetLength());
    *this << BYTE(0xFF) << WORD(0xFFFE);
    // "AB" is stored as FF FE FF 02 41 00 42 00. A length of 0xFFFE goes to the 32-bit form,
    // because as a WORD it would be read as the UTF-16 mark.
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << BYTE(0xFF) << static_cast<WORD>(length);
    } else {
        *this << BYTE(0xFF) << WORD(0xFFFF);
        if (length < 0xFFFFFFFFu)
            *this << static_cast<DWORD>(length);
        else
            *this << DWORD(0xFFFFFFFFu) << length;
    }
    const char16_t* units = v.GetString();
    unsigned char chunk[512];
    for (ULONGLONG i = 0; i < length;) {
        const ULONGLONG n = std::min<ULONGLONG>(length - i, sizeof chunk / 2);
        for (ULONGLONG k = 0; k < n; ++k)
            PutLittleEndian(chunk + 2 * k, static_cast<std::uint16_t>(units[i + k]));
        Write(chunk, static_cast<UINT>(2 * n));
        i += n;
    }
    return *this;
}

CArchive& CArchive::operator>>(CString& v)
{
    bool wide = false;
    ULONGLONG length = 0;
    // Goes round again only after the UTF-16 mark, which may come once; every other path sets the
    // length and leaves, so the loop runs at most twice.
    for (;;) {
        BYTE b;
        *this >> b;
        if (b < 0xFF) {
            length = b;
            break;
        }
        WORD w;
        *this >> w;
        if (w == 0xFFFE) {
            if (wide)
                m_impl->Fail(CArchiveException::badIndex);
            wide = true;
            continue;
        }
        if (w < 0xFFFF) {
            length = w;
            break;
        }
        DWORD d;
        *this >> d;
        if (d < 0xFFFFFFFFu) {
            length = d;
            break;
        }
        *this >> length;
        break;
    }
    const ULONGLONG unit = wide ? 2 : 1;
    // Checked before the string is allocated, so a damaged length cannot ask for more memory than
    // the data could fill. Dividing the remaining bytes, not multiplying the length, avoids
    // overflow.
    if (length > GetRemaining() / unit || length > static_cast<ULONGLONG>(std::numeric_limits<int>::max()))
        m_impl->Fail(CArchiveException::badIndex);
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    unsigned char chunk[512];
    for (ULONGLONG i = 0; i < length;) {
        // A chunk of 512 bytes holds 256 wide or 512 narrow characters, so a two-byte unit is
        // never split between chunks.
        const ULONGLONG n = std::min<ULONGLONG>(length - i, sizeof chunk / unit);
        Read(chunk, static_cast<UINT>(n * unit));
        for (ULONGLONG k = 0; k < n; ++k) {
            if (wide) {
                out[i + k] = GetLittleEndian<std::uint16_t>(chunk + 2 * k);
            } else {
                const unsigned char c = chunk[k];
                out[i + k] = (c >= 0x80 && c < 0xA0) ? Windows1252High[c - 0x80] : char16_t(c);
            }
        }
        i += n;
    }
    v = CString(std::move(text));
    return *this;
}

void CArchive::WriteCount(ULONGLONG count)
{
    // Counts have no UTF-16 mark, so 0xFFFE is an ordinary short count here, unlike in a string
    // length. 70000 is stored as FF FF 70 11 01 00.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << WORD(0xFFFF);
    if (count < 0xFFFFFFFFu) {
        *this << static_cast<DWORD>(count);
        return;
    }
    *this << DWORD(0xFFFFFFFFu) << count;
}

ULONGLONG CArchive::ReadCount(UINT minElementSize)
{
    ULONGLONG count = 0;
    WORD w;
    *this >> w;
    if (w != 0xFFFF) {
        count = w;
    } else {
        DWORD d;
        *this >> d;
        if (d != 0xFFFFFFFFu)
            count = d;
        else
            *this >> count;
    }
    // Every element takes at least a byte, whatever the caller says.
    const ULONGLONG size = std::max<UINT>(minElementSize, 1);
    // Lets the caller reserve room for count elements: with 100 bytes left and at least 8 per
    // element, 12 is accepted and 13 refused.
    if (count > GetRemaining() / size)
        m_impl->Fail(CArchiveException::badIndex);
    return count;
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (m_impl->closed)
        m_impl->Fail(CArchiveException::genericException);
    if (IsLoading())
        m_impl->Fail(CArchiveException::readOnly);
    if (!cls || !cls->m_lpszClassName || cls->m_wSchema == 0xFFFFu)
        m_impl->Fail(CArchiveException::badClass);
    const auto it = m_impl->storedClasses.constFind(cls);
    if (it != m_impl->storedClasses.cend()) {
        const DWORD index = it.value();
        // Class index 5 is stored as the single WORD 0x8005; from 0x7FFF on, the long form is
        // needed.
        if (index < BigObjectTag)
            *this << static_cast<WORD>(ClassTag | index);
        else
            *this << BigObjectTag << static_cast<DWORD>(BigClassTag | index);
        return;
    }
    const std::size_t nameLength = std::strlen(cls->m_lpszClassName);
    if (nameLength == 0 || nameLength > MaxClassName)
        m_impl->Fail(CArchiveException::badClass);
    if (cls->GetSchema() >= 0xFFFFu)
        m_impl->Fail(CArchiveException::badSchema);
    *this << NewClassTag << static_cast<WORD>(cls->GetSchema()) << static_cast<WORD>(nameLength);
    Write(cls->m_lpszClassName, static_cast<UINT>(nameLength));
    // The index is taken only for a class written in full, just as the reader adds a slot only for
    // a new-class tag.
    m_impl->storedClasses.insert(cls, m_impl->NextStoreIndex());
}

void CArchive::WriteObject(const CObject* object)
{
    if (m_impl->closed)
        m_impl->Fail(CArchiveException::genericException);
    if (IsLoading())
        m_impl->Fail(CArchiveException::readOnly);
    if (!object) {
        *this << NullTag;
        return;
    }
    // Objects are known by address, so one that has been written must stay alive until storing
    // ends; another object at the same address would be stored as a reference to it.
    const auto it = m_impl->storedObjects.constFind(object);
    if (it != m_impl->storedObjects.cend()) {
        const DWORD index = it.value();
        if (index < BigObjectTag)
            *this << static_cast<WORD>(index);
        else
            *this << BigObjectTag << index;
        return;
    }
    WriteClass(object->GetRuntimeClass());
    // Numbered before Serialize runs, so that a link back from inside becomes an index and not an
    // endless recursion. The first object of a new class takes index 2 after its class took 1; the
    // next of that class takes 3.
    m_impl->storedObjects.insert(object, m_impl->NextStoreIndex());
    // Writing does not change the object; Serialize serves both directions.
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::MapObject(const CObject* object)
{
    if (m_impl->closed)
        m_impl->Fail(CArchiveException::genericException);
    if (!object)
        return;
    // Gives an object an index without writing or reading its data, for one that was not created
    // by ReadObject. Both directions must call it at the same point, or all later indexes shift.
    if (IsStoring()) {
        if (!m_impl->storedObjects.contains(object))
            m_impl->storedObjects.insert(object, m_impl->NextStoreIndex());
        return;
    }
    m_impl->CheckLoadIndex();
    m_impl->loaded.push_back(Impl::Entry{object->GetRuntimeClass(), 0, const_cast<CObject*>(object), false});
}

void CArchive::Keep(std::unique_ptr<CArchiveKeeper> keeper)
{
    if (keeper)
        m_impl->keepers.push_back(std::move(keeper));
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested, UINT* schema)
{
    const Impl::Tag tag = m_impl->ReadTag(*this);
    if (tag.kind == Impl::Tag::Null)
        return nullptr;
    if (tag.kind == Impl::Tag::Object)
        m_impl->Fail(CArchiveException::badClass);
    // A null class returns before this, so the caller's schema is then left unset.
    UINT stored = 0;
    const CRuntimeClass* cls = m_impl->ResolveClass(*this, tag, requested, stored);
    if (schema)
        *schema = stored;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, true);
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, false);
}

CObject* CArchive::ReadBackReference(const CRuntimeClass* requested, bool allowNull)
{
    const Impl::Tag tag = m_impl->ReadTag(*this);
    if (tag.kind == Impl::Tag::Null && allowNull)
        return nullptr;
    // Only an index is accepted: a class tag would mean a new object, which a link that owns
    // nothing could not take over.
    if (tag.kind != Impl::Tag::Object)
        m_impl->Fail(CArchiveException::badIndex);
    return m_impl->Referenced(tag, requested, true);
}

CObject* CArchive::ReadObjectImpl(const CRuntimeClass* requested, bool allowReference)
{
    const Impl::Tag tag = m_impl->ReadTag(*this);
    if (tag.kind == Impl::Tag::Null)
        return nullptr;
    if (tag.kind == Impl::Tag::Object) {
        if (!allowReference)
            m_impl->Fail(CArchiveException::badIndex);
        // An object still being read would come to own itself, or be owned
        // twice when its read fails.
        return m_impl->Referenced(tag, requested, false);
    }
    UINT schema = 0;
    const CRuntimeClass* cls = m_impl->ResolveClass(*this, tag, requested, schema);
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (!object)
        m_impl->Fail(CArchiveException::badClass);
    // Mapped before its own data is read, so that references to it from
    // inside resolve.
    m_impl->CheckLoadIndex();
    // Kept as an index, not a reference to the entry, because Serialize may read further objects
    // and make the vector move.
    const std::size_t index = m_impl->loaded.size();
    m_impl->loaded.push_back(Impl::Entry{cls, schema, object.get(), false, true});
    // Set just before Serialize for GetObjectSchema to pick up. A nested ReadObject overwrites and
    // then clears it, so an object must ask for its schema before it reads other objects.
    m_nObjectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // A half-read object is of no use to anyone: it goes, and later
        // references to it are refused. While it was read only owner links
        // (ReadBackReference) could reach it, and those do not own it, so
        // nothing else deletes it.
        m_impl->loaded[index].object = nullptr;
        m_impl->loaded[index].reading = false;
        m_nObjectSchema = static_cast<UINT>(-1);
        throw;
    }
    m_impl->loaded[index].reading = false;
    m_nObjectSchema = static_cast<UINT>(-1);
    return object.release();
}

CArchiveNesting::CArchiveNesting(CArchive& ar, const void* kind, int limit) : m_archive(ar), m_kind(kind)
{
    // Counts the open levels separately for each kind, which serves only as a key. With limit 3
    // the fourth nested level is refused, which bounds the recursion that stored data can cause.
    int& level = ar.m_impl->nesting[kind];
    if (level >= limit)
        ar.m_impl->Fail(CArchiveException::badIndex);
    // Raised only after the check: a constructor that throws gets no destructor call, so the count
    // would otherwise never come down again.
    ++level;
}

CArchiveNesting::~CArchiveNesting()
{
    // Reaches into the archive, so the nesting object must go before the archive does.
    --m_archive.m_impl->nesting[m_kind];
}

UINT CArchive::GetObjectSchema()
{
    const UINT schema = m_nObjectSchema;
    // The schema is handed out once; a second call for the same object gets 0xFFFFFFFF.
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

CArchive& operator<<(CArchive& ar, const POINT& p)
{
    return ar << p.x << p.y;
}

CArchive& operator<<(CArchive& ar, const SIZE& s)
{
    return ar << s.cx << s.cy;
}

CArchive& operator<<(CArchive& ar, const RECT& r)
{
    // The order left, top, right, bottom is part of the format and must stay the same as in the
    // matching reader.
    return ar << r.left << r.top << r.right << r.bottom;
}

CArchive& operator>>(CArchive& ar, POINT& p)
{
    return ar >> p.x >> p.y;
}

CArchive& operator>>(CArchive& ar, SIZE& s)
{
    return ar >> s.cx >> s.cy;
}

CArchive& operator>>(CArchive& ar, RECT& r)
{
    return ar >> r.left >> r.top >> r.right >> r.bottom;
}
