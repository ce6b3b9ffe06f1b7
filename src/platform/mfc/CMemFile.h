#pragma once

#include <QByteArray>

#include "platform/mfc/CFile.h"

// A file in memory that grows as it is written. It is open from the start
// and can be made over existing bytes.
class CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

public:
    // growBytes: how much room to add at a time when a write needs more.
    explicit CMemFile(UINT growBytes = 1024);
    explicit CMemFile(const QByteArray& data, UINT growBytes = 1024);

    bool Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    // A position past the end is allowed; a write there fills the gap with zeros.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;
    void Flush() override;
    // Empties the file; it stays usable.
    void Close() override;
    void Abort() override;
    bool IsOpen() const override;
    CString GetFilePath() const override;

    // Replaces the content; the position goes to the start.
    void Attach(const QByteArray& data);
    // The content; the file is left empty.
    QByteArray Detach();
    const QByteArray& GetBuffer() const { return m_data; }

private:
    QByteArray m_data;
    ULONGLONG m_position = 0;
    UINT m_growBytes;
};
