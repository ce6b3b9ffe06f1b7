#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include "import/PdfImportErrorHandler.h"
#include "platform/pdfimport/CPdfDocument.h"

// A PDF file opened for import into a document, with the summary of what
// could not be read.
class DornelDoc;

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

    // The pages to import (all for an index below 0) measured in document
    // units: the largest trim box turned by its page's rotation, and the
    // largest distance from a trim box to its bleed box.
    struct PageMeasures
    {
        QSize largest;
        int bleed = 0;
        QList<QRect> pageRects;
    };
    // False when the file is not open, a page index is past its pages, or a
    // box lies beyond the largest page the program keeps.
    bool MeasurePages(int pageIndex, PageMeasures& measures) const;
    // Sizes the document to the pages (a standard size where one fits, else
    // a custom one), gives it exactly as many pages with their trim boxes as
    // rectangles. False, with the document unchanged, when the owner forbids
    // copying or MeasurePages fails.
    bool SetUpPages(DornelDoc& document, int pageIndex) const;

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
