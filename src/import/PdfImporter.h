#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "import/PdfImportErrorHandler.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/pdfimport/CPdfDocument.h"
#include "platform/pdfimport/CVisitor.h"

class DornelDoc;
class DrawObject;
class Spread;
class V2DPolyCurve;
class VCProgress;
namespace VorelGDI {
class BitmapResource;
}
namespace VorelPdfImport {
class CPageObject;
}
class QImage;
class QPainterPath;
class QTransform;

// A PDF file opened for import into a document, with the summary of what
// could not be read. Its visits turn the objects of each page into
// drawables: paths into shapes, lines and curves, pictures into bitmap
// objects, text columns into frames or artistic text, non-rectangular clip
// groups into groups.
class PdfImporter : public VorelPdfImport::CVisitor
{
public:
    // Within 12000 units (a sixth of an inch) square, objects gather to be
    // grouped, four or more together.
    static constexpr int kSmallObject = 12000;
    static constexpr int kSmallGroupCount = 4;

    PdfImporter();
    ~PdfImporter() override;
    PdfImporter(const PdfImporter&) = delete;
    PdfImporter& operator=(const PdfImporter&) = delete;

    static bool IsPdfFile(const QString& path);
    // The face the machine has for a PDF font's family ("LiberationSans" is
    // "Liberation Sans"; the standard faces by their common names); the
    // family itself when none matches, for the text engine to substitute.
    static CString GetFaceName(const QString& family);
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

    // Imports every page (index below 0) or the one page at the index into
    // the document, sized and set up as SetUpPages does, its objects on
    // each page's top layer. False, with the pages as far as they came,
    // when the owner forbids copying, a page cannot be read whole, or the
    // time given runs out.
    bool Import(DornelDoc& document, VCProgress* progress, int pageIndex);
    // Milliseconds for the whole import; 0 for no limit.
    void SetTimeLimit(qint64 milliseconds) { m_nTimeLimit = milliseconds; }

    bool CheckTimeout() override;
    void VisitGroup(const VorelPdfImport::CGroup& group) override;
    void VisitPath(const VorelPdfImport::CPath& path) override;
    void VisitBitmap(const VorelPdfImport::CBitmap& bitmap) override;
    void VisitColumn(const VorelPdfImport::CColumn& column) override;

    // Flowing (true) or tight text, and 3 to crop each page to its box:
    // for the next Import.
    void SetTextFidelity(bool flow) { m_document.SetTextFidelity(flow); }
    void SetPageClipArea(int kind) { m_document.SetPageClipArea(kind); }
    std::vector<VorelPdfImport::CPdfDocument::CFont> GetFonts() const { return m_document.GetFonts(); }

    VorelPdfImport::CPdfDocument& GetDocument() { return m_document; }
    PdfImportErrorHandler& GetErrorHandler() { return m_errors; }

    // The texts of the two messages; empty warnings when nothing counted.
    QString GetFailureText() const;
    QString GetWarningsText() const;
    // Shown with the warning icon; the warnings only when there are any.
    void ShowWarnings() const;
    void ShowFailure() const;

private:
    bool ImportPage(int pdfPage, int documentPage);
    // The resource of a picture equal to the image, else a new one named
    // "Pdf N" and listed.
    Kernel::CPtr<VorelGDI::BitmapResource> ShareBitmap(const QImage& image);
    // Clips the drawable by the groups around the PDF object, then adds it
    // (among the small objects or at once); false when it was dropped.
    bool AddObject(DrawObject* object, const VorelPdfImport::CGroup* start, bool ownClip = false);
    bool ApplyClip(DrawObject* object, const VorelPdfImport::CGroup* start, bool ownClip);
    void Place(DrawObject* object);
    void FlushSmallObjects();
    // Page coordinates (points) to the spread's units.
    V2DLtGeneral ToUnits(const QTransform& transform) const;

    PdfImportErrorHandler m_errors;
    VorelPdfImport::CPdfDocument m_document;
    DornelDoc* m_pDocument = nullptr;
    Spread* m_pSpread = nullptr;
    V2DLtGeneral m_pageTransform;
    std::vector<DrawObject*> m_smallObjects;
    CRect m_smallBox;
    std::vector<std::vector<DrawObject*>> m_groups;
    int m_nBitmapName = 0;
    qint64 m_nTimeLimit = 0;
    qint64 m_nStarted = 0;
};
