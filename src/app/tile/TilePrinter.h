#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "app/tile/TileModel.h"
#include "platform/mfc/CRect.h"
#include "print/CPageMarksHelper.h"

class BasePaginate;
class DNDocPrintInfo;
class VCPrinter;

// The print preview's arrangement: the printer sheets the paginator makes,
// laid side by side in a grid of sheet columns and rows, each drawn as
// paper with a shadow, its printer marks and the pages placed on it; a
// point maps back to the spread printed there.
class TilePrinter : public TileModel, public CPageMarksHelper
{
public:
    explicit TilePrinter(TileEngine* engine);
    ~TilePrinter() override;

    CRect GetPaperRect() override { return m_Paper; }
    bool IsSpreadShown(const Spread* spread) override;
    bool CanNavigate() override { return false; }
    int GetSpreadIndexAt(const CPoint& point) override;
    int GetSpreadIndexForRect(const CRect&) override { return -1; }
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document) override;
    V2DLtGeneral GetPlacementTransform(int index) const override;
    void OnDocumentLoaded() override;
    void OnPagesDeleted() override;
    void OnPagesInserted() override;
    void EnterSpread() override;
    void OnUpdate(CView* sender, LONG hint, CObject* object) override;
    bool DrawBackground(VorelGDI::CRenderContextStack&, DornelDoc*) override { return false; }
    CRect GetSpreadViewRect() override;

    // Asks the system printers again and lays the sheets out anew.
    void RefreshPrinter();
    // The sheets of the paginator, their size and grid.
    void ApplyPagination();
    // The paginator the print settings' mode asks for, on that printer.
    void Paginate(std::unique_ptr<VCPrinter> printer, DNDocPrintInfo* printInfo);
    void SetSheetGrid(int rows, int columns, bool force);

    int GetSheetCount() const;
    int GetSheetOfSpread(const Spread* spread) const;
    // The spread number of the sheet's first placement; -1 for none.
    int GetSpreadOfSheet(int sheet) const;
    // The sheet whose paper holds the point; -1 for none.
    int GetSheetAt(const CPoint& point) const;
    int GetCurrentSheet() const { return m_nCurrentSheet; }
    void SetCurrentSheet(int sheet) { m_nCurrentSheet = std::clamp(sheet, 0, std::max(GetSheetCount() - 1, 0)); }
    // The transform that puts sheet i in its place in the grid.
    V2DLtGeneral GetSheetTransform(int sheet) const;
    // The same for a grid of that many columns of sheets of that size,
    // turned or not.
    static V2DLtGeneral SheetTransform(int sheet, int columns, int width, int height, bool turned);
    BasePaginate* GetPaginator() const { return m_pPaginator.get(); }
    VCPrinter* GetPrinter() const { return m_pPrinter.get(); }
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    int GetHitSheet() const { return m_nHitSheet; }
    int GetHitPage() const { return m_nHitPage; }
    bool AreSheetsTurned() const;

    // The merge records a preview registers: the current one alone for a
    // source showing one record, else the first ones up to the limit.
    static std::vector<int> RecordsToPreview(int recordCount, bool singleRecord, int currentRecord);
    // The gap between sheets, 1 cm.
    static constexpr int kSheetGap = 28346;
    static constexpr int kMaxPreviewRecords = 200;
    // The update hint that the printer changed.
    static constexpr LONG kHintPrinterChanged = 28;

private:
    // (w, h) of a sheet as laid out, turned when the sheets are.
    CSize LaidOutSheetSize() const;

    CRect m_Paper{0, 0, 1000, 1000};
    std::unique_ptr<BasePaginate> m_pPaginator;
    std::unique_ptr<VCPrinter> m_pPrinter;
    DNDocPrintInfo* m_pPrintInfo = nullptr;
    int m_nHitSheet = -1;
    int m_nHitPage = -1;
    int m_nRows = 1;
    int m_nColumns = 1;
    int m_nSheetWidth = 1000;
    int m_nSheetHeight = 1000;
    CRect m_Printable{0, 0, 1000, 1000};
    mutable V2DLtGeneral m_PlacementTransform;
    bool m_bMonochrome = false;
    int m_nCurrentSheet = 0;
    bool m_bSuppressImages = false;
};
