#pragma once

#include <memory>

#include "platform/ui/commandbars/CXTPControlPopup.h"

class DNPrintLayoutFlyout;
class DornelDoc;
class QWidget;

// The "Multi-page" button: a press opens the page-grid flyout under it,
// counting facing pages as the document lays them out. The view commands'
// update hands it the document; the choice goes to the main window as the
// flyout's notification of the multi-page control id.
class DNXTPPrintLayoutFlyout : public CXTPControlPopup
{
public:
    static constexpr UINT kChoiceId = 31324;
    static constexpr UINT kPageIconBitmap = 15058;
    static constexpr int kLargestRows = 6;
    static constexpr int kLargestColumns = 8;

    explicit DNXTPPrintLayoutFlyout(UINT id, CXTPCommandBar* parent = nullptr);
    ~DNXTPPrintLayoutFlyout() override;

    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // Opening (true) shows the flyout once per opening; closing (false)
    // allows the next.
    void OnSetPopup(bool popup);
    // The flyout of the last opening; null before it.
    DNPrintLayoutFlyout* GetFlyout() const { return m_pFlyout.get(); }
    // The page mode the document asks for: single, facing side by side or
    // facing one above the other.
    static int PageModeOf(DornelDoc* document);

    QWidget* CreateWidget(QWidget* parent) override;

private:
    DornelDoc* m_pDocument = nullptr;
    std::unique_ptr<DNPrintLayoutFlyout> m_pFlyout;
    bool m_bOpened = false;
};
