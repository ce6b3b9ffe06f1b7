#pragma once

#include <QColor>
#include <QTransform>

#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class BasePaginate;
class DNDocPrintInfo;
class DornelDoc;
class IPrintRange;
class QPainter;
class VCPrinter;

// The print dialog's sheet preview: a sheet of paper with the pages laid
// out on it as the print settings will place them, each printed page
// marked with a sign so that copies and order can be told apart; for
// tiled printing the grid of sheets over the one large page.
class PrintPreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit PrintPreviewWnd(QWidget* parent = nullptr);
    ~PrintPreviewWnd() override;

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

    // Virtual operations added after Draw, in slot order.
    virtual void SetDocument(DornelDoc* document, IPrintRange* sheet);
    // Ignored while a call is running (in any preview).
    virtual void SetPrintInfo(DNDocPrintInfo* printInfo, VCPrinter* printer);
    virtual void RecountPrintedPages();
    // In the application's page units.
    virtual CSize GetPaperSize() const;

    BasePaginate* GetPaginator() const { return m_pPaginator.get(); }
    int GetPrintedPageCount() const { return m_nPrintedPages; }
    DNDocPrintInfo* GetPrintInfo() const { return m_pPrintInfo; }
    VCPrinter* GetPrinter() const { return m_pPrinter; }

    // A tiled layout: the grid of sheets is shown instead of the pages.
    bool IsTiledLayout() const;

    static constexpr QRgb kLightGrey = 0xFFE6E6E6;
    static constexpr QRgb kRed = 0xFFE61E1E;

protected:
    void RebuildPaginator();
    // Page units to window pixels.
    QTransform PageToWindow() const;
    void DrawPaper(QPainter& painter) const;
    void DrawPages(QPainter& painter) const;
    void DrawTiles(QPainter& painter) const;
    // The painter on the picture, the render context's own painting ended.
    QImage* BeginPixels();

    DornelDoc* m_pDocument = nullptr;
    DNDocPrintInfo* m_pPrintInfo = nullptr;
    VCPrinter* m_pPrinter = nullptr;
    std::unique_ptr<BasePaginate> m_pPaginator;
    IPrintRange* m_pSheet = nullptr;
    int m_nPrintedPages = 0;
};
