/*
 * Opens a PDF held in memory through poppler and answers questions about it, renders a page to a
 * picture, or replays a page into a caller's output device. Open checks the header and end mark,
 * then parses a private copy of the bytes. Calls on a document run under one process-wide lock and
 * draw on a byte budget shared with its stream, which Refill resets. Where a method finds the
 * budget spent afterwards, it gives up its result and returns a null, empty or false one.
 */
#include "platform/pdfimport/PdfDocument.h"

#include "platform/pdfimport/BoundedMemStream.h"

#include <PDFDoc.h>
#include <Error.h>
#include <FontInfo.h>
#include <GlobalParams.h>
#include <Page.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <splash/SplashBitmap.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace {

// Limits width and height in pixels separately from the area: 40000 by 100 is only 4 million
// pixels, yet too wide.
constexpr int kLargestSide = 32768;
// How many bytes one call may read from the file, as a multiple of its size
// and at least a floor: a sound file is read a few times over at most.
constexpr Goffset kReadsPerByte = 32;
// The floor holds for files up to 32768 bytes, since 32768 * 32 is exactly 1 MiB.
constexpr Goffset kLeastReads = Goffset(1) << 20;

// Poppler keeps global settings and reports problems through one global
// callback; the readers' errors reach the caller as a refusal instead.
std::mutex& PopplerLock()
{
    // One lock serves all documents, because poppler's globals are shared between them. It is not
    // recursive: a method that holds it must not call another that takes it.
    static std::mutex lock;
    return lock;
}

void IgnoreMessage(ErrorCategory, Goffset, const char*) {}

void StartPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Global settings that already exist are kept. They must be in place before a PDFDoc is
        // made.
        if (!globalParams)
            globalParams = std::make_unique<GlobalParams>();
        setErrorCallback(&IgnoreMessage);
    });
}

} // namespace

// The stream holds the same Budget object, so Refill assigns to it in place. Replacing the pointer
// would leave the stream counting against the old one.
struct PdfDocument::Poppler
{
    std::shared_ptr<BoundedMemStream::Budget> budget = std::make_shared<BoundedMemStream::Budget>();
    Goffset allowance = kLeastReads;
    std::unique_ptr<PDFDoc> document;

    // Each call into poppler starts with the whole allowance.
    void Refill() { *budget = {allowance, false}; }
};

PdfDocument::PdfDocument(QByteArray bytes, std::unique_ptr<Poppler> poppler)
    : m_bytes(std::move(bytes))
    , m_poppler(std::move(poppler))
{
}

PdfDocument::~PdfDocument()
{
    // The document is torn down here, under the lock and before m_bytes goes, because its stream
    // points into those bytes.
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler.reset();
}

std::unique_ptr<PdfDocument> PdfDocument::Open(const QByteArray& bytes, QString& error)
{
    Failure failure = Failure::NotPdf;
    return Open(bytes, QByteArray(), error, failure);
}

// The failure kind has a meaning only when null is returned; after a success it still reads
// Damaged. The error text is likewise set only on refusal.
std::unique_ptr<PdfDocument> PdfDocument::Open(const QByteArray& bytes, const QByteArray& password, QString& error,
                                               Failure& failure)
{
    // Other bytes may come before the header, as long as the whole mark lies within the first
    // 1024.
    if (!bytes.startsWith("%PDF-") && bytes.left(1024).indexOf("%PDF-") < 0) {
        error = QStringLiteral("not a PDF file");
        failure = Failure::NotPdf;
        return nullptr;
    }
    // Poppler rebuilds what it can of a damaged file; a file cut short is
    // refused here, as its pages would come out incomplete.
    if (bytes.right(1024).lastIndexOf("%%EOF") < 0) {
        error = QStringLiteral("the PDF file is cut short (no end-of-file mark)");
        failure = Failure::Truncated;
        return nullptr;
    }
    failure = Failure::Damaged;
    StartPoppler();
    const std::lock_guard<std::mutex> hold(PopplerLock());
    // The document is made with its own copy of the bytes, which the
    // stream reads from for as long as the document lives.
    QByteArray owned(bytes.constData(), bytes.size());
    // Declared after the bytes and the lock, so that on an early return the document is destroyed
    // first, with the lock still held.
    auto poppler = std::make_unique<Poppler>();
    poppler->allowance = std::max(kLeastReads, Goffset(owned.size()) * kReadsPerByte);
    poppler->Refill();
    // PDFDoc takes ownership of the stream, hence the bare new.
    auto* stream = new BoundedMemStream(owned.constData(), 0, owned.size(), Object(objNull), poppler->budget);
    // The one password is tried both as owner and as user password; an empty one is passed as
    // none.
    const std::optional<GooString> secret =
        password.isEmpty() ? std::nullopt : std::optional<GooString>(GooString(password.constData(), password.size()));
    poppler->document = std::make_unique<PDFDoc>(stream, secret, secret);
    const QString damaged = QStringLiteral("the PDF file cannot be read (its structure is damaged beyond repair)");
    // Tested before isOk, so that running out of reads is reported as damage whatever error code
    // poppler ended with.
    if (poppler->budget->spent) {
        error = damaged;
        return nullptr;
    }
    if (!poppler->document->isOk()) {
        error = QStringLiteral("the PDF file cannot be read (error %1)").arg(poppler->document->getErrorCode());
        if (poppler->document->getErrorCode() == errEncrypted)
            failure = Failure::Encrypted;
        return nullptr;
    }
    poppler->Refill();
    const int pages = poppler->document->getNumPages();
    if (poppler->budget->spent) {
        error = damaged;
        return nullptr;
    }
    if (pages < 1) {
        error = QStringLiteral("the PDF file has no pages");
        failure = Failure::NoPages;
        return nullptr;
    }
    // Moving a QByteArray hands over its buffer without copying, so the address the stream was
    // given stays valid. For the same reason m_bytes must not be modified later.
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(owned), std::move(poppler)));
}

int PdfDocument::GetPageCount() const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    return m_poppler->document->getNumPages();
}

QRectF PdfDocument::GetPageBox(int page) const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    PDFDoc& doc = *m_poppler->document;
    m_poppler->Refill();
    if (page < 1 || page > doc.getNumPages())
        return QRectF();
    Page* p = doc.getPage(page);
    if (!p || m_poppler->budget->spent)
        return QRectF();
    const PDFRectangle* box = p->getCropBox();
    QRectF rect(QPointF(std::min(box->x1, box->x2), std::min(box->y1, box->y2)),
                QPointF(std::max(box->x1, box->x2), std::max(box->y1, box->y2)));
    // A quarter turn swaps the sides and keeps the corner: 600 by 800 turned by 90 becomes 800 by
    // 600.
    if (p->getRotate() % 180 != 0)
        rect.setSize(rect.size().transposed());
    return rect;
}

double PdfDocument::GetVersion() const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    return m_poppler->document->getPDFMajorVersion() + m_poppler->document->getPDFMinorVersion() / 10.0;
}

bool PdfDocument::CanCopy() const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    return m_poppler->document->okToCopy();
}

QString PdfDocument::GetTitle() const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    const std::unique_ptr<GooString> title = m_poppler->document->getDocInfoTitle();
    if (!title || m_poppler->budget->spent)
        return QString();
    const std::string& text = title->toStr();
    // Text strings are UTF-16 with a byte-order mark, or PDFDocEncoding,
    // which agrees with Latin-1 over the printable range.
    if (text.size() >= 2 && uchar(text[0]) == 0xFE && uchar(text[1]) == 0xFF) {
        QString decoded;
        // Two bytes make one unit, high byte first: 00 41 gives "A". Surrogate pairs carry over as
        // two QChars, and an odd last byte is dropped.
        for (size_t i = 2; i + 1 < text.size(); i += 2)
            decoded += QChar(char16_t((uchar(text[i]) << 8) | uchar(text[i + 1])));
        return decoded;
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

namespace {

QRectF Normalised(const PDFRectangle* box)
{
    if (!box)
        return QRectF();
    return QRectF(QPointF(std::min(box->x1, box->x2), std::min(box->y1, box->y2)),
                  QPointF(std::max(box->x1, box->x2), std::max(box->y1, box->y2)));
}

} // namespace

// Takes the lock itself, so callers must not hold it. Pages count from 1; a page out of range
// gives a null box. Unlike GetPageBox, the sides are not swapped for the page's rotation.
QRectF PdfDocument::PageBox(int page, const PDFRectangle* (Page::*box)() const) const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    if (page < 1 || page > m_poppler->document->getNumPages())
        return QRectF();
    Page* p = m_poppler->document->getPage(page);
    return p && !m_poppler->budget->spent ? Normalised((p->*box)()) : QRectF();
}

QRectF PdfDocument::GetTrimBox(int page) const
{
    return PageBox(page, &Page::getTrimBox);
}

QRectF PdfDocument::GetBleedBox(int page) const
{
    return PageBox(page, &Page::getBleedBox);
}

int PdfDocument::GetRotation(int page) const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    if (page < 1 || page > m_poppler->document->getNumPages())
        return 0;
    Page* p = m_poppler->document->getPage(page);
    // The remainder keeps the sign in C++, so 360 is added before the second one: -90 becomes 270,
    // and 450 becomes 90.
    return p && !m_poppler->budget->spent ? ((p->getRotate() % 360) + 360) % 360 : 0;
}

QImage PdfDocument::RenderPage(int page, double dpi, qint64 maxPixels) const
{
    // GetPageBox takes the lock, so it has to run before this method does.
    const QRectF box = GetPageBox(page);
    // Written as a negation so that a NaN resolution is refused too.
    if (box.isEmpty() || !(dpi > 0) || maxPixels < 1)
        return QImage();
    const auto pixels = [&](double resolution) {
        return QSizeF(std::ceil(box.width() * resolution / 72), std::ceil(box.height() * resolution / 72));
    };
    QSizeF size = pixels(dpi);
    const double area = size.width() * size.height();
    // Area grows with the square of the resolution, hence the root. A 720 point square at 720 dpi
    // is 7200 by 7200; with 12960000 pixels allowed the factor is 0.5, and 0.999 leaves room for
    // rounding up: 359.64 dpi gives 3597 by 3597.
    if (area > double(maxPixels) || size.width() > kLargestSide || size.height() > kLargestSide)
        dpi *= std::min({std::sqrt(double(maxPixels) / area), kLargestSide / size.width(), kLargestSide / size.height()}) *
               0.999;
    size = pixels(dpi);
    // Rounding up keeps a thin page at least one pixel high, so the area may still be too large:
    // 10000 by 1 points with 100 pixels allowed comes to about 999 by 1 and is refused.
    if (size.width() < 1 || size.height() < 1 || size.width() * size.height() > double(maxPixels))
        return QImage();

    const std::lock_guard<std::mutex> hold(PopplerLock());
    SplashColor white = {255, 255, 255};
    SplashOutputDev output(splashModeXBGR8, 4, false, white);
    output.startDoc(m_poppler->document.get());
    m_poppler->Refill();
    m_poppler->document->displayPage(&output, page, dpi, dpi, 0, false, true, false);
    SplashBitmap* bitmap = output.getBitmap();
    // The size is checked again on the bitmap itself, as poppler works out its own dimensions.
    if (!bitmap || m_poppler->budget->spent || bitmap->getWidth() < 1 || bitmap->getHeight() < 1 ||
        qint64(bitmap->getWidth()) * bitmap->getHeight() > maxPixels)
        return QImage();
    // The device's rows are BGRX words, which is Qt's RGB32 on this byte order.
    const QImage view(bitmap->getDataPtr(), bitmap->getWidth(), bitmap->getHeight(), bitmap->getRowSize(),
                      QImage::Format_RGB32);
    // The view only borrows the device's pixels; the conversion copies them before the device is
    // destroyed on return.
    return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The lock is held for the whole replay, so neither the device nor the abort callback may call
// back into a PdfDocument. At 72 dpi one device unit is one point. When false comes from a spent
// budget, the device may already have received part of the page.
bool PdfDocument::DisplayPage(int page, OutputDev& device, bool (*abort)(void* data), void* data) const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    PDFDoc& doc = *m_poppler->document;
    m_poppler->Refill();
    if (page < 1 || page > doc.getNumPages())
        return false;
    doc.displayPage(&device, page, 72, 72, 0, false, false, false, abort, data);
    return !m_poppler->budget->spent;
}

std::vector<PdfDocument::FontName> PdfDocument::GetFonts() const
{
    const std::lock_guard<std::mutex> hold(PopplerLock());
    m_poppler->Refill();
    FontInfoScanner scanner(m_poppler->document.get(), 0);
    std::vector<FontName> fonts;
    for (FontInfo* font : scanner.scan(m_poppler->document->getNumPages())) {
        // The scan is finished before the loop starts, so a spent budget leaves the list empty.
        // Fonts without a name are skipped, but every entry is deleted, since the scanner hands
        // over ownership.
        if (font->getName() && !m_poppler->budget->spent)
            fonts.push_back({QString::fromLatin1(font->getName()->c_str()), font->getEmbedded()});
        delete font;
    }
    return fonts;
}
