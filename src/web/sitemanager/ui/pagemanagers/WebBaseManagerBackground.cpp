/*
 * Puts a background list on a manager page, alone or below a wrapped note. The page becomes the
 * list's parent and hands it to the base class through GetPageList.
 */
#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackground.h"

#include <QLabel>
#include <QVBoxLayout>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackgroundListCtrl.h"

WebBaseManagerBackground::WebBaseManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                   UINT templateId, WebSiteManager* manager,
                                                   WebBaseManagerBackgroundListCtrl* list, const QString& note)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, templateId, manager), m_pList(list)
{
    m_pList->setParent(this);
    // Without a note the base class places the list; with one, the layout, the owner and the
    // resizing are set here.
    if (note.isEmpty()) {
        PlaceList(m_pList);
        return;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(note, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(m_pList, 1);
    m_pList->SetOwner(this);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
}

WebBaseManagerBackground::~WebBaseManagerBackground()
{
    // The list is still alive here, since Qt deletes child widgets only in the base destructor.
    StoreColumnWidths(WebBaseManagerBackgroundListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebBaseManagerBackground::GetPageList() const
{
    return m_pList;
}
