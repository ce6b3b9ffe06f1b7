#pragma once

#include <QByteArray>
#include <QIODevice>

#include "platform/mfc/CString.h"

class VCCompressionArchive;
struct zip_file;

// One member of an open package read as it is inflated, in pieces: at most
// the bytes its directory entry declares (charged to the load's budget when
// it opens), its CRC checked at its end. A member cut short, damaged or
// longer than declared fails the read that shows it, with kCorrupt recorded
// on the device and the archive. The archive must stay open while the
// device is.
class VCCompressionArchiveMember : public QIODevice
{
public:
    explicit VCCompressionArchiveMember(VCCompressionArchive& archive);
    ~VCCompressionArchiveMember() override;
    VCCompressionArchiveMember(const VCCompressionArchiveMember&) = delete;
    VCCompressionArchiveMember& operator=(const VCCompressionArchiveMember&) = delete;

    // Opens the member (a name under the archive's base path). False, with
    // the status recorded on the archive, for a member that cannot be read.
    bool OpenMember(const CString& member);
    // The member's whole bytes, read from where the device stands to its
    // end; false, out empty, when any of it fails.
    bool ReadWhole(QByteArray& out);
    // Reads to the end, keeping nothing: the member's CRC and length.
    bool Check();

    // What the directory says the member expands to.
    qint64 GetDeclaredSize() const { return m_declared; }
    VCCompressionArchive& GetArchive() const { return m_archive; }
    // kOk, or the first failure.
    int GetStatus() const { return m_status; }
    // True once the member was read to its end and found whole.
    bool IsCheckedWhole() const { return m_ended && m_status >= 0; }

    bool isSequential() const override { return true; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    friend class VCCompressionArchive;
    // Opens a member by its full name (base path included).
    bool OpenFullName(const QString& name);
    qint64 Fail(int status);
    void Release();

    VCCompressionArchive& m_archive;
    zip_file* m_file = nullptr;
    qint64 m_declared = 0;
    qint64 m_done = 0;
    int m_status = 0;
    bool m_ended = false;
};
