#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class OutputDev;
class Page;
class PDFRectangle;

// A PDF file opened from its bytes through poppler's core: its pages'
// boxes, and a page drawn into an image by poppler's raster output device.
// The bytes are copied and kept while the document lives.
class PdfDocument
{
public:
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Null, with the reason, when the bytes are no PDF file poppler opens
    // (cut short before its end-of-file mark, damaged beyond repair,
    // encrypted with a password, no pages). No call reads the file more than
    // a bounded number of times over: a page whose reading would take more
    // has an empty box and draws as a null image.
    static std::unique_ptr<PdfDocument> Open(const QByteArray& bytes, QString& error);
    // Why a file was refused.
    enum class Failure
    {
        NotPdf,
        Truncated,
        Damaged,
        // Encrypted, and the password given (empty for none) does not open it.
        Encrypted,
        NoPages,
    };
    static std::unique_ptr<PdfDocument> Open(const QByteArray& bytes, const QByteArray& password, QString& error,
                                             Failure& failure);

    int GetPageCount() const;
    // The header's version, 1.4 for "%PDF-1.4".
    double GetVersion() const;
    // Whether the owner lets the content be copied (the permission of value 16).
    bool CanCopy() const;
    // The title of the document's information, empty when it has none.
    QString GetTitle() const;
    // The page's trim and bleed boxes in points (PDF user space, y upwards),
    // unrotated, each falling back as the file format says (to the crop
    // box); its rotation in degrees, a multiple of 90 from 0 to 270. Empty
    // boxes and 0 for a page outside 1 to the count.
    QRectF GetTrimBox(int page) const;
    QRectF GetBleedBox(int page) const;
    int GetRotation(int page) const;
    // The page's crop box in points (PDF user space, y upwards) with its
    // rotation applied to the size; an empty box for a page outside 1 to
    // the count.
    QRectF GetPageBox(int page) const;
    // The page drawn on white at the resolution, lowered until the image
    // has at most maxPixels (and 32,768 on a side); null for a page outside
    // the range or one that cannot be drawn.
    QImage RenderPage(int page, double dpi, qint64 maxPixels) const;

    // The fonts the pages' resources name, each once, in the order met:
    // the PDF's name of the font (with any subset tag) and whether the file
    // carries its program.
    struct FontName
    {
        QString name;
        bool embedded = false;
    };
    std::vector<FontName> GetFonts() const;
    // Runs the page's content through the output device at 72 dots per
    // inch, the page's rotation applied, y downwards; abort is asked now
    // and then whether to stop. False for a page outside the range or one
    // whose reading ran past the file's budget.
    bool DisplayPage(int page, OutputDev& device, bool (*abort)(void* data), void* data) const;

private:
    struct Poppler;
    // The page's box that the getter gives, normalised.
    QRectF PageBox(int page, const PDFRectangle* (Page::*box)() const) const;
    PdfDocument(QByteArray bytes, std::unique_ptr<Poppler> poppler);

    QByteArray m_bytes;
    std::unique_ptr<Poppler> m_poppler;
};
