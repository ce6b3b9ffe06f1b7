#pragma once

#include <memory>

#include "document/IDornelDocListener.h"
#include "platform/ui/CPropertyPage.h"

class CView;
class DornelDoc;
class StoryNavigator;
class QCheckBox;
class QHBoxLayout;
class QTreeWidget;
class WebTreeComboEx;

// What both pages of the resource manager share: they follow the bound
// document's hints, and choose a page (every page, a master, a site page or
// the pasteboard) with the page objects of its master or without.
class ResourceManPage : public CPropertyPage, public IDornelDocListener
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PAGE_COMBO = 26398,
        IDC_INCLUDE_MASTER = 26397,
        IDC_LIST = 26401,
    };

    ResourceManPage(UINT templateId, UINT captionId, DornelDoc* document, CView* view);
    ~ResourceManPage() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    WebTreeComboEx* GetPageCombo() const { return m_pPageCombo; }

protected:
    // Keeps the document and view, takes the document's hints only, and
    // gets a new text navigator for them (none without a document or before
    // the page has its controls).
    void Bind(DornelDoc* document, CView* view, bool controlsMade);
    // "&Page:" with the page combo and the check box of that text.
    QHBoxLayout* MakePageRow(const QString& includeText);
    // The report list of the given selection mode.
    QTreeWidget* MakeList(bool several);
    // "All Pages", the masters, the site's pages, "Pasteboard"; the first
    // chosen.
    void FillPageCombo(DornelDoc* document);

    DornelDoc* m_pDocument = nullptr;
    CView* m_pView = nullptr;
    std::unique_ptr<StoryNavigator> m_pNavigator;
    WebTreeComboEx* m_pPageCombo = nullptr;
    QCheckBox* m_pIncludeMaster = nullptr;

private:
    void Listen(DornelDoc* document);

    DornelDoc* m_pListened = nullptr;
};
