/*
 * Opens a PDF file for import and answers questions about it through a PdfDocument, with neutral
 * values while none is open. VisitPageObjects is the main path: poppler's drawing calls fill a
 * PageObjectCollector, the finished tree may be wrapped in a clip, and only then does the visitor
 * see it. Failures to open or read go to the error handler as type numbers.
 */
#include "platform/pdfimport/CPdfDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QPainterPath>

#include "platform/pdfimport/CErrorHandler.h"
#include "platform/pdfimport/CVisitor.h"
#include "platform/pdfimport/PdfFontName.h"
#include "platform/pdfimport/PageObjectCollector.h"
#include "platform/pdfimport/PdfDocument.h"

namespace VorelPdfImport {

namespace {

// Larger files are refused rather than read into memory whole.
constexpr qint64 kLargestFile = qint64(1) << 31;

} // namespace

CPdfDocument::CPdfDocument() = default;
CPdfDocument::~CPdfDocument() = default;

bool CPdfDocument::IsPdfFile(const QString& path)
{
    QFile file(path);
    // The header may stand behind other bytes, so it is searched for rather than expected at the
    // start.
    return file.open(QIODevice::ReadOnly) && file.read(1024).contains("%PDF-");
}

void CPdfDocument::Report(int type) const
{
    if (m_pErrorHandler)
        m_pErrorHandler->OnError(type);
}

bool CPdfDocument::OpenFile(const QString& path)
{
    // Dropped before anything can fail, so a failed open leaves no document rather than the
    // previous one.
    m_document.reset();
    m_strPath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) {
        Report(CErrorHandler::IOError);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll gives no failure result of its own, so a broken read shows only in the file's error
    // state.
    if (file.error() != QFileDevice::NoError) {
        Report(CErrorHandler::IOError);
        return false;
    }
    QString reason;
    PdfDocument::Failure failure = PdfDocument::Failure::NotPdf;
    m_document = PdfDocument::Open(bytes, m_password, reason, failure);
    if (!m_document) {
        Report(failure == PdfDocument::Failure::Truncated ? CErrorHandler::Truncated : CErrorHandler::BadFormat);
        return false;
    }
    return true;
}

int CPdfDocument::GetPageCount() const
{
    return m_document ? m_document->GetPageCount() : 0;
}

double CPdfDocument::GetVersion() const
{
    return m_document ? m_document->GetVersion() : 0.0;
}

bool CPdfDocument::HasPermission(int permission) const
{
    if (!m_document)
        return false;
    // Only copying is looked up; every other permission counts as granted while a document is
    // open.
    return permission != PermissionCopy || m_document->CanCopy();
}

QString CPdfDocument::GetDocName() const
{
    const QString title = m_document ? m_document->GetTitle().trimmed() : QString();
    // A title of nothing but blanks is trimmed to empty and gives way to the file name.
    return title.isEmpty() ? QFileInfo(m_strPath).fileName() : title;
}

QRectF CPdfDocument::GetTrimBox(int page) const
{
    // Pages count from 0 here and from 1 in PdfDocument, hence the added one.
    return m_document ? m_document->GetTrimBox(page + 1) : QRectF();
}

QRectF CPdfDocument::GetBleedBox(int page) const
{
    return m_document ? m_document->GetBleedBox(page + 1) : QRectF();
}

int CPdfDocument::GetRotation(int page) const
{
    return m_document ? m_document->GetRotation(page + 1) : 0;
}

namespace {

struct WalkState
{
    CVisitor* visitor;
    PageObjectCollector* collector;
    bool timedOut = false;
};

bool AbortWalk(void* data)
{
    auto* walk = static_cast<WalkState*>(data);
    // Once the visitor has reported a timeout it is kept and not asked again, so the result stays
    // the same after the walk has unwound.
    if (!walk->timedOut)
        walk->timedOut = walk->visitor->CheckTimeout();
    return walk->timedOut || walk->collector->IsCutShort();
}

} // namespace

bool CPdfDocument::VisitPageObjects(CVisitor& visitor, int page)
{
    if (!m_document || page < 0 || page >= GetPageCount())
        return false;
    PageObjectCollector collector(GetTrimBox(page), m_pErrorHandler);
    WalkState walk{&visitor, &collector};
    const bool read = m_document->DisplayPage(page + 1, collector, &AbortWalk, &walk);
    if (!read || collector.IsCutShort())
        Report(CErrorHandler::BadFormat);
    std::unique_ptr<CGroup> objects = collector.TakePage();
    if (m_nPageClipArea == ClipToPage) {
        // The page's own box as the clip around everything it draws.
        const QRectF trim = GetTrimBox(page);
        // The collector works on the turned page, so a quarter turn swaps the sides: a 200 by 300
        // trim box clips at 300 by 200.
        const bool turned = GetRotation(page) % 180 != 0;
        QPainterPath box;
        box.addRect(QRectF(QPointF(0, 0), turned ? trim.size().transposed() : trim.size()));
        auto cropped = std::make_unique<CGroup>();
        cropped->SetClip(box);
        // The clip starts at 0,0 because the collector has already moved the trim box's corner
        // there.
        cropped->Add(std::move(objects));
        objects = std::move(cropped);
    }
    // A page past its budget is refused whole rather than imported in part.
    if (!walk.timedOut && read && !collector.IsCutShort())
        visitor.VisitGroup(*objects);
    // The last check catches a timeout that came up while the visitor was going through the
    // objects.
    return read && !walk.timedOut && !collector.IsCutShort() && !visitor.CheckTimeout();
}

std::vector<CPdfDocument::CFont> CPdfDocument::GetFonts() const
{
    std::vector<CFont> fonts;
    if (!m_document)
        return fonts;
    for (const PdfDocument::FontName& font : m_document->GetFonts()) {
        // Family and style are worked out from the font's name alone; only the embedded flag comes
        // from the file's font entry.
        const PdfFontName name(font.name);
        fonts.push_back({font.name, name.GetFamily(), name.IsBold(), name.IsItalic(), font.embedded});
    }
    return fonts;
}

} // namespace VorelPdfImport
