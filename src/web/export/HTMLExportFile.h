#pragma once

#include <QByteArray>

#include "platform/common/strings/VCCodePageEncoder.h"
#include "web/export/HTMLExportTarget.h"

class HTMLExport;
class HTMLExportVisitor;

// An output target that keeps the text in memory, encoded in the output
// code page as it is flushed, and writes its disk file whole when it is
// closed: the file is replaced atomically, so a page whose writing fails or
// is cut short never stands under its name half-written, and the file it
// replaces stays as it was. One stateful encoder serves every flush, so a
// character split across two chunks still comes out whole.
class HTMLExportFile : public HTMLExportTarget
{
public:
    static constexpr int kChunk = 256;

    // Creates the folder and checks that the file can be written. A failure
    // leaves IsOpen false and the cause in error (non-zero).
    HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, const CString& path, UINT codePage,
                   bool noWrap, int width, int& error);
    // A part of a page that is only ever joined to the page's file: its
    // bytes are held in memory rather than in a file of their own.
    HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, UINT codePage, bool noWrap, int width);
    // Closes the file, unless an exception is leaving the scope: a page cut
    // short by one writes nothing.
    ~HTMLExportFile() override;

    bool IsOpen() const { return m_bInMemory || m_bOpen; }
    const CString& GetPath() const { return m_strPath; }
    UINT GetCodePage() const { return m_nCodePage; }

    // Code items get their placeholder words expanded for the exporter.
    void WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject* context,
                       const CString& suffix) override;
    void WriteRaw(const char16_t* chars, int count) override;
    // Everything written so far is replaced by a script that holds it
    // enciphered with the key, for the page's security script to show.
    void ProtectBody(const CString& key, const CString& hash) override;

    // EF BB BF at the start of a disk file in code page 65001; else nothing.
    void WriteByteOrderMark();
    void Flush();
    // Flushes both, then appends the other file's bytes to this one.
    bool AppendFile(HTMLExportFile& other);
    // Flushes and writes the disk file; false when it could not be written
    // (the old file, if any, stays). The object only answers GetPath
    // afterwards.
    bool Close();

private:
    HTMLExportVisitor* m_pVisitor;
    HTMLExport* m_pExporter;
    CString m_strPath;
    UINT m_nCodePage;
    bool m_bOpen = false;
    bool m_bInMemory = false;
    int m_nUncaught = 0;
    // The encoded bytes so far.
    QByteArray m_bytes;
    QString m_buffer;
    VCCodePageEncoder m_encoder;
};
