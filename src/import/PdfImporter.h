#pragma once

#include <QByteArray>
#include <QString>

#include "import/PdfImportErrorHandler.h"
#include "platform/pdfimport/CPdfDocument.h"

// A PDF file opened for import into a document, with the summary of what
// could not be read.
class PdfImporter
{
public:
    PdfImporter();
    PdfImporter(const PdfImporter&) = delete;
    PdfImporter& operator=(const PdfImporter&) = delete;

    static bool IsPdfFile(const QString& path);
    // Starts the error counts afresh for the file and opens it; false when
    // it cannot be (ShowFailure then says why).
    bool Open(const QString& path);
    // The owner does not let the content be copied out.
    bool IsLocked() const;
    void SetPassword(const QString& password);
    QString GetDocName() const { return m_document.GetDocName(); }
    int GetPageCount() const;

    VorelPdfImport::CPdfDocument& GetDocument() { return m_document; }
    PdfImportErrorHandler& GetErrorHandler() { return m_errors; }

    // The texts of the two messages; empty warnings when nothing counted.
    QString GetFailureText() const;
    QString GetWarningsText() const;
    // Shown with the warning icon; the warnings only when there are any.
    void ShowWarnings() const;
    void ShowFailure() const;

private:
    PdfImportErrorHandler m_errors;
    VorelPdfImport::CPdfDocument m_document;
};
