#pragma once

#include "document/HintObjectNotify.h"

class DornelDoc;
class QComboBox;

// The status bar's site combo follows the active page view: it lists that
// view's site pages (titles, or file names as the user chose) with the
// view's page selected, empties when the view goes, and refills on hint 71.
class SiteComboListener : public HintObjectNotify
{
public:
    static constexpr int kPagesChangedHint = 71;

    SiteComboListener(QComboBox& combo, HintManager* manager);

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;
    DornelDoc* GetShownDocument() const { return m_pDocument; }

private:
    void Fill(int selected);

    QComboBox& m_combo;
    CView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
};
