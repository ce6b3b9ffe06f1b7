#pragma once

#include "web/forms/WebFormLayoutMgrBase.h"

// The layout of ordinary forms: labels in one column, controls in the next,
// rows a fixed space apart, the last one or two buttons side by side below.
class WebFormLayoutMgr : public WebFormLayoutMgrBase
{
    DECLARE_DYNCREATE(WebFormLayoutMgr)

public:
    // Trailing unlabelled buttons put side by side.
    static constexpr int kMostTrailingButtons = 2;

    WebFormLayoutMgr() = default;

    void Setup(DornelDoc* document, CmdTransaction* transaction, DrawObject* form) override;
    void LayoutAll() override;
    void PlaceNew() override;
    void OrderObjects() override;

    // Schema 1, then the base's.
    void Serialize(CArchive& ar) override;

    void ResetFlow();
    // The rectangle of the next item of that size in the flow.
    CRect FlowPlace(const CSize& size);
    CSize GetFlowSize() const;
    void FitForm();

    int GetRowWidth() const { return m_nRowWidth; }
    int GetTotalHeight() const { return m_nTotalHeight; }
    void SetRowWidth(int width) { m_nRowWidth = width; }
    void SetTotalHeight(int height) { m_nTotalHeight = height; }

private:
    int m_nX = 0;
    int m_nY = 0;
    int m_nRowWidth = 0;
    int m_nTotalHeight = 0;
    int m_nRowHeight = 0;
    int m_nWidestLabel = 0;
    int m_nWidestControl = 0;
};
