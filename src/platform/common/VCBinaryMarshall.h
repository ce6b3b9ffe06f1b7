#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"

class VCCompressionArchive;

// The side store of one package pass: large raw values kept as archive
// members beside the property forks, a fork holding only the value's
// reference. Without an archive the values stay in memory (a copy between
// documents). The store itself belongs to the layer that owns the values'
// form; this base ties it to the pass's archive.
class VCBinaryMarshall
{
public:
    VCBinaryMarshall() = default;
    virtual ~VCBinaryMarshall() = default;
    VCBinaryMarshall(const VCBinaryMarshall&) = delete;
    VCBinaryMarshall& operator=(const VCBinaryMarshall&) = delete;

    // The archive written or read (not owned); null in memory.
    void SetArchive(VCCompressionArchive* archive);
    VCCompressionArchive* GetArchive() const { return m_pArchive; }
    bool IsInMemory() const { return m_pArchive == nullptr; }

    // Keeps the bytes and answers their reference.
    virtual CString Put(const QByteArray& bytes) = 0;
    // The bytes of a reference, empty for one the store does not know.
    virtual QByteArray Get(const CString& reference) const = 0;
    // Writes the kept values into the archive; answers its status (0 when
    // there is no archive).
    virtual int Flush() = 0;

protected:
    // The archive changed: readers take their values from it.
    virtual void OnArchiveChanged() {}

private:
    VCCompressionArchive* m_pArchive = nullptr;
};
