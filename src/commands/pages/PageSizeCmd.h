#pragma once

#include <memory>
#include <vector>

#include "commands/DocumentCmd.h"
#include "platform/mfc/CRect.h"

class DNDocPrintInfo;
class DocModel;
class DornelDoc;
class PageSize;
class Spread;

// Changes the page setup: the page-arrangement model, the page size and
// orientation, the arrangement settings, the print layout, or the page
// size of one spread. It keeps the model and print settings of both sides,
// and Undo and Redo copy one side's settings back. A change of model kind
// cannot be undone.
class PageSizeCmd : public DocumentCmd
{
public:
    enum Kind
    {
        FullSetup = 0,
        SpreadSize = 1,
        ArrangementAndPrint = 2,
        OrientationOnly = 3,
        SizeOnly = 4
    };

    // What the page setup dialog gives besides the size.
    struct Setup
    {
        bool autoMargins = true;
        int margins[4] = {-1, -1, 0, 0}; // left, top, right, bottom
        int gaps[2] = {0, 0};
        int tileOverlap = 0;
        int printMode = 0;
        int arrangement = 0;
        bool facing = false;
        bool vertical = false;
        bool doubleSided = false;
        bool doubleMaster = false;
        bool leftStart = false;
    };

    // Kinds 0 to 2; the model type and subtype for kind 0, the spread for
    // kind 1.
    PageSizeCmd(DornelDoc* document, int kind, const PageSize& pageSize, bool portrait, const Setup& setup,
                int modelType = 0, int modelSubtype = 0, Spread* spread = nullptr);
    // Kind 3.
    PageSizeCmd(DornelDoc* document, bool portrait);
    // Kind 4, keeping the orientation or setting it.
    PageSizeCmd(DornelDoc* document, const PageSize& pageSize);
    PageSizeCmd(DornelDoc* document, const PageSize& pageSize, bool portrait);
    ~PageSizeCmd() override;

    CString GetDescription(int maxLength) const override;
    bool CanUndo() const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

    void SetResizeObjects(bool resize) { m_bResizeObjects = resize; }

private:
    DocModel* Model() const;
    void RunFullSetup(const CSize& before);
    void ResizeSpreadPages();
    // Kind 1: the spread's pages as they were on one side.
    std::vector<CRect> SpreadPageRects() const;
    void SetSpreadPageRects(const std::vector<CRect>& rects);
    void ApplyPrintSettings();
    void ApplyModelSettings(bool relayout);
    void FitHeadersAndFooters();
    void ResizeObjects(const CSize& before);
    // Undo and Redo: the settings of one side back on the document.
    void PutBack(const DocModel& model, const DNDocPrintInfo& print, const std::vector<CRect>& spreadPages);

    DornelDoc* m_pDocument;
    int m_nKind;
    Spread* m_pSpread = nullptr;
    std::unique_ptr<DocModel> m_pOldModel;
    std::unique_ptr<DocModel> m_pNewModel;
    std::unique_ptr<DNDocPrintInfo> m_pOldPrint;
    std::unique_ptr<DNDocPrintInfo> m_pNewPrint;
    bool m_bResizeObjects = false;
    int m_nModelType = 0;
    int m_nModelSubtype = 0;
    std::unique_ptr<PageSize> m_pPageSize;
    bool m_bPortrait = true;
    bool m_bKeepOrientation = false;
    Setup m_Setup;
    std::vector<CRect> m_OldSpreadPages;
    std::vector<CRect> m_NewSpreadPages;
};
