#pragma once

#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QFile;
class CFileException;

// A file on disk. Failures throw CFileException, except Open, which reports
// through its error argument. The share flags are accepted but not enforced:
// Linux has no mandatory sharing modes.
class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2
    };

    CFile();
    // Opens at once; throws CFileException on failure.
    CFile(const CString& path, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False, with the cause in error when given, when the file cannot be
    // opened. modeCreate makes the file or empties it (kept with
    // modeNoTruncate); without it the file must exist.
    virtual bool Open(const CString& path, UINT openFlags, CFileException* error = nullptr);

    // Bytes read; fewer than asked only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // New position; a position before the start throws badSeek.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    // Writes what the system holds for the file to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();
    virtual bool IsOpen() const;

    // The full path of the open file; empty for a memory file.
    virtual CString GetFilePath() const;
    CString GetFileName() const;

protected:
    // Throws invalidFile when no file is open.
    void CheckOpen() const;
    [[noreturn]] void ThrowError(int error) const;

private:
    std::unique_ptr<QFile> m_file;
    CString m_path;
};
