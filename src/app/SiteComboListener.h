#pragma once

#include "document/HintObjectNotify.h"

class DornelDoc;
class Spread;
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
    CView* GetShownView() const { return m_pView; }
    // The shown view's pages listed again, with the entry that was selected
    // (keepSelection) or the view's page selected.
    void Refill(bool keepSelection);
    // The entry of the spread selected: a master spread's by its master
    // index, a page spread's by its first page.
    void SelectSpread(Spread* spread);

private:
    void Fill(int selected);
    int EntryOf(Spread* spread) const;

    QComboBox& m_combo;
    CView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
};
