/*
 * Builds a scrolling column of editors, one for each text or picture parameter given to
 * AddElement, and passes each of them the owner it reports to. The editors are children of the
 * content widget, and m_elements lists them so that RemoveAll can delete them.
 */
#include "wizard/CLogoParamsChildDlg.h"

#include <QVBoxLayout>

#include "wizard/CLogoParamImageElementDlg.h"
#include "wizard/CLogoParamTextElementDlg.h"

CLogoParamsChildDlg::CLogoParamsChildDlg(CLogoParamsChildInterface* owner, DornelDoc* document,
                                         QWidget* parent)
    : QScrollArea(parent), m_pOwner(owner), m_pDocument(document)
{
    setObjectName(QString::number(IDD));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContent = new QWidget;
    m_pLayout = new QVBoxLayout(m_pContent);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // This stretch stays the last layout item and takes up the spare height, so the editors stay
    // packed at the top.
    m_pLayout->addStretch(1);
    setWidget(m_pContent);
}

CLogoParamsChildDlg::~CLogoParamsChildDlg() = default;

void CLogoParamsChildDlg::AddElement(const LogoParam& param)
{
    CLogoParamElementDlg* element = nullptr;
    if (param.GetKind() == LogoParam::Text)
        element = new CLogoParamTextElementDlg(param, m_pOwner, m_pContent);
    else if (param.GetKind() == LogoParam::Picture)
        element = new CLogoParamImageElementDlg(param, m_pOwner, m_pDocument, m_pContent);
    if (!element)
        return;
    // With two editors the count is 3, so the third goes in at 2, just before the stretch.
    m_pLayout->insertWidget(m_pLayout->count() - 1, element);
    connect(element, &CLogoParamElementDlg::WantsToBeSeen, this,
            [this](QWidget* shown) { ensureWidgetVisible(shown, 0, 0); });
    m_elements.push_back(element);
}

void CLogoParamsChildDlg::RemoveAll()
{
    for (CLogoParamElementDlg* element : m_elements)
        delete element;
    m_elements.clear();
}
