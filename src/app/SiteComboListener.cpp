/*
 * Keeps a combo box filled with the page names of the active site and its selection on the current
 * spread. Activating a page view stores the view and its document, which the other methods rely on
 * until that view is deactivated; without a document they leave the list alone or empty.
 */
#include "app/SiteComboListener.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "settings/AppAttributesMgr.h"

SiteComboListener::SiteComboListener(QComboBox& combo, HintManager* manager)
    : HintObjectNotify(nullptr, manager), m_combo(combo)
{
}

void SiteComboListener::OnViewActivate(CView* view)
{
    auto* page = dynamic_cast<DornelView*>(view);
    auto* document = page ? dynamic_cast<DornelDoc*>(page->GetDocument()) : nullptr;
    if (!document)
        return;
    m_pView = view;
    m_pDocument = document;
    Spread* current = page->GetCurrentSpread();
    DocModel* model = document->GetDocModel();
    // A master spread selects nothing here.
    Fill(current && model && !current->IsMasterSpread() ? model->GetFirstPageIndex(current) : -1);
}

void SiteComboListener::OnViewDeactivate(CView* view)
{
    // Another view may already have taken over, and its list must stay.
    if (view != m_pView)
        return;
    m_pView = nullptr;
    m_pDocument = nullptr;
    const QSignalBlocker quiet(&m_combo);
    m_combo.clear();
}

void SiteComboListener::OnHint(int hint, CObject* /*object*/)
{
    // The same position stays selected, not the same page.
    if (hint == kPagesChangedHint && m_pDocument)
        Fill(m_combo.currentIndex());
}

void SiteComboListener::Fill(int selected)
{
    // Signals are held back so that refilling is not taken for the user choosing a page.
    const QSignalBlocker quiet(&m_combo);
    m_combo.clear();
    if (!m_pDocument)
        return;
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    std::vector<CString> names;
    if (fileNames)
        m_pDocument->GetPageFileNames(names);
    else
        m_pDocument->GetPageNames(names, false);
    for (const CString& name : names)
        m_combo.addItem(name.ToQString());
    // A selection past the end of a list that has shrunk becomes none.
    m_combo.setCurrentIndex(selected >= 0 && selected < m_combo.count() ? selected : -1);
}

// Gives -1 for no spread or no document, which Fill turns into no selection.
int SiteComboListener::EntryOf(Spread* spread) const
{
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    if (!spread || !model)
        return -1;
    return spread->IsMasterSpread() ? m_pDocument->GetMasterIndex(spread) : model->GetFirstPageIndex(spread);
}

void SiteComboListener::Refill(bool keepSelection)
{
    if (!m_pDocument)
        return;
    auto* page = dynamic_cast<DornelView*>(m_pView);
    Fill(keepSelection ? m_combo.currentIndex() : EntryOf(page ? page->GetCurrentSpread() : nullptr));
}

void SiteComboListener::SelectSpread(Spread* spread)
{
    const int entry = EntryOf(spread);
    // A spread with no entry in the list leaves the selection as it was.
    if (entry < 0 || entry >= m_combo.count())
        return;
    const QSignalBlocker quiet(&m_combo);
    m_combo.setCurrentIndex(entry);
}
