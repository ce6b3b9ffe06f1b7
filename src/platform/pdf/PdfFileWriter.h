#pragma once

#include <QBuffer>
#include <QSaveFile>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

#include "platform/pdf/PdfBookmarkNode.h"
#include "platform/pdf/PdfDocumentOptions.h"
#include "platform/pdf/PdfPageExtras.h"

class PdfCmykPages;
class PdfFormCalls;
class QPainter;
class QPdfWriter;
namespace PoDoFo {
class PdfMemDocument;
}

// Writes one PDF file. Pages are drawn through a painter (text stays text),
// in RGB or, for a CMYK file, in CMYK inks alone; what a painter cannot say (information, security,
// boxes, links, notes, outline, transitions, media, scripts) is added when
// the file is finished. The file is written beside the target and replaces
// it only when finishing succeeds: an abandoned writer leaves the target.
class PdfFileWriter
{
public:
    explicit PdfFileWriter(const QString& targetPath);
    ~PdfFileWriter();
    PdfFileWriter(const PdfFileWriter&) = delete;
    PdfFileWriter& operator=(const PdfFileWriter&) = delete;

    // Creates the new file beside the target; false when it cannot.
    bool Begin(const PdfDocumentOptions& options);
    // A page of the size, in points; its trim and bleed boxes are the page.
    // The painter draws in points from the top left corner.
    QPainter* BeginPage(const QSizeF& points);
    void EndPage(PdfPageExtras extras);
    int GetPageCount() const { return int(m_Pages.size()); }
    void SetBookmarks(std::vector<PdfBookmarkNode> bookmarks) { m_Bookmarks = std::move(bookmarks); }
    // Completes the file and puts it in the target's place.
    bool Finish();
    // Drops what was written; the target stays as it was.
    void Abandon();
    // Why Begin or Finish failed.
    const QString& GetError() const { return m_strError; }
    // The form fields, actions and pictures to add when the file is
    // finished (none in a PDF/X file); the calls must outlive Finish.
    void SetFormCalls(const PdfFormCalls* calls) { m_pFormCalls = calls; }
    // What the form could not hold, from the last Finish.
    const std::vector<QString>& GetFormWarnings() const { return m_FormWarnings; }

private:
    struct WrittenPage
    {
        QSizeF size;
        PdfPageExtras extras;
    };

    QByteArray AddExtras(const QByteArray& drawn);
    QByteArray AddExtras(PoDoFo::PdfMemDocument& document);

    QString m_strTarget;
    PdfDocumentOptions m_Options;
    std::unique_ptr<QSaveFile> m_pFile;
    QBuffer m_Drawn;
    std::unique_ptr<QPdfWriter> m_pWriter;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<PdfCmykPages> m_pCmyk;
    std::vector<WrittenPage> m_Pages;
    std::vector<PdfBookmarkNode> m_Bookmarks;
    QString m_strError;
    const PdfFormCalls* m_pFormCalls = nullptr;
    std::vector<QString> m_FormWarnings;
};
