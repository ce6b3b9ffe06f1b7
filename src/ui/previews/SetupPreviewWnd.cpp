/*
 * Adapts the sheet preview to a page that is still being set up, whose size comes from the caller.
 * SetPrintInfo keeps that size and the picture id, GetPaperSize feeds them into the inherited
 * mapping, and Draw chooses between tiles, sample picture, pages and bare paper, in that order.
 */
#include "ui/previews/SetupPreviewWnd.h"

#include <QFile>
#include <QPainter>

#include "document/print/DNDocPrintInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "print/BasePaginate.h"
#include "print/PaginateTiled.h"

SetupPreviewWnd::SetupPreviewWnd(QWidget* parent) : PrintPreviewWnd(parent)
{
    setObjectName(QStringLiteral("SetupPreviewWnd"));
}

SetupPreviewWnd::~SetupPreviewWnd() = default;

void SetupPreviewWnd::SetPrintInfo(DNDocPrintInfo* printInfo, VCPrinter* printer, int width, int height,
                                   UINT pictureId)
{
    m_pPrintInfo = printInfo;
    m_pPrinter = printer;
    m_nWidth = width;
    m_nHeight = height;
    m_nPictureId = pictureId;
    RebuildPaginator();
    // The page the dialog is setting up, not the document's yet.
    if (auto* tiled = dynamic_cast<PaginateTiled*>(m_pPaginator.get()); tiled && width > 0 && height > 0)
        tiled->SetPageSize(width, height);
    RecountPrintedPages();
}

CSize SetupPreviewWnd::GetPaperSize() const
{
    if (m_nPictureId != 0 || !m_pPrinter || (m_pPrintInfo && m_pPrintInfo->GetPrintMode() == 0))
        return CSize(m_nWidth, m_nHeight);
    return PrintPreviewWnd::GetPaperSize();
}

void SetupPreviewWnd::Draw()
{
    // The direct base is passed over on purpose: its Draw stops without a printer and would paint
    // the pages itself, whereas this preview shows paper even then.
    CPreviewWnd::Draw();
    QImage* picture = BeginPixels();
    if (!picture)
        return;
    QPainter painter(picture);
    if (IsTiledLayout()) {
        DrawTiles(painter);
        return;
    }
    if (m_nPictureId != 0) {
        DrawPicture(painter);
        return;
    }
    if (m_pPrinter && m_pPrintInfo && m_pPrintInfo->GetPrintMode() != 0)
        DrawPages(painter);
    else
        DrawPaper(painter);
}

void SetupPreviewWnd::DrawPicture(QPainter& painter) const
{
    const QString type = LoadResString(kIdsPictureType).ToQString().toLower();
    QFile file(QStringLiteral(":/pictures/%1.%2").arg(m_nPictureId).arg(type));
    // A missing resource or unreadable metafile leaves the background alone, without paper.
    if (!file.open(QIODevice::ReadOnly))
        return;
    VorelGDI::CMetafile metafile;
    QString error;
    if (!metafile.ReadWmf(file.readAll(), error))
        return;
    metafile.Play(painter, PageToWindow().mapRect(QRectF(0, 0, m_nWidth, m_nHeight)));
}
