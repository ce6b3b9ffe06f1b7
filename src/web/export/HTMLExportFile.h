#pragma once

#include <QFile>

#include "platform/common/VCCodePageEncoder.h"
#include "web/export/HTMLExportTarget.h"

class HTMLExport;
class HTMLExportVisitor;

// An output target that keeps the text in memory and writes it to a disk
// file in the output code page when it is flushed: when it is joined,
// protected or deleted. One stateful encoder serves every flush, so a
// character split across two chunks still comes out whole.
class HTMLExportFile : public HTMLExportTarget
{
public:
    static constexpr int kChunk = 256;

    // Creates the folder, then the file (emptied). A failure leaves
    // IsOpen false and the cause in error (non-zero).
    HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, const CString& path, UINT codePage,
                   bool noWrap, int width, int& error);
    // A part of a page that is only ever joined to the page's file: its
    // bytes are held in memory rather than in a file of their own.
    HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, UINT codePage, bool noWrap, int width);
    ~HTMLExportFile() override;

    bool IsOpen() const { return m_bInMemory || m_file.isOpen(); }
    const CString& GetPath() const { return m_strPath; }
    UINT GetCodePage() const { return m_nCodePage; }

    // Code items get their placeholder words expanded for the exporter.
    void WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject* context,
                       const CString& suffix) override;
    void WriteRaw(const char16_t* chars, int count) override;

    // EF BB BF straight to the file in code page 65001; else nothing.
    void WriteByteOrderMark();
    void Flush();
    // Flushes both, then appends the other file's bytes to this one.
    bool AppendFile(HTMLExportFile& other);
    // Flushes and closes; the object only answers GetPath afterwards.
    void Close();

private:
    HTMLExportVisitor* m_pVisitor;
    HTMLExport* m_pExporter;
    CString m_strPath;
    UINT m_nCodePage;
    QFile m_file;
    bool m_bInMemory = false;
    // The encoded bytes of a file held in memory.
    QByteArray m_bytes;
    QString m_buffer;
    VCCodePageEncoder m_encoder;
};
