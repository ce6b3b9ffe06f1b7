#include "web/sitemanager/ui/WebSiteManagerFont.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerFontListCtrl.h"
#include "web/sitemanager/ui/WebTreeComboEx.h"

namespace {

// Kept for the life of the process, never stored.
int s_nPageCount = -1;
int s_nPageSelection = 0;

} // namespace

WebSiteManagerFont::WebSiteManagerFont(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pPageCombo(new WebTreeComboEx(this)),
      m_pIncludeMaster(new QCheckBox(QStringLiteral("Include Master Page Objects"), this)),
      m_pList(new WebSiteManagerFontListCtrl(this))
{
    m_pPageCombo->setObjectName(QString::number(kPageCombo));
    m_pIncludeMaster->setObjectName(QString::number(kIncludeMaster));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Page:"), this), 0, 0);
    layout->addWidget(m_pPageCombo, 0, 1);
    layout->addWidget(m_pIncludeMaster, 0, 2);
    layout->setColumnStretch(1, 1);
    layout->addWidget(m_pList, 1, 0, 1, 3);
    m_pList->SetOwner(this);
    RzAddControl(m_pPageCombo, StretchWidth);
    RzAddControl(m_pIncludeMaster, FollowRight);
    RzAddControl(m_pList, StretchWidth | StretchHeight);
    setTabOrder(m_pPageCombo, m_pIncludeMaster);
    setTabOrder(m_pIncludeMaster, m_pList);
    m_pIncludeMaster->setEnabled(false);
    connect(m_pPageCombo, &QComboBox::currentIndexChanged, this, [this](int index) { OnPageChanged(index); });
    connect(m_pIncludeMaster, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bFilling)
            m_pList->SetIncludeMaster(on);
    });
}

WebSiteManagerFont::~WebSiteManagerFont()
{
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

void WebSiteManagerFont::ResetRemembered()
{
    s_nPageCount = -1;
    s_nPageSelection = 0;
}

WebSiteManagerListCtrl* WebSiteManagerFont::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerFont::LoadList(bool first)
{
    m_bFilling = true;
    m_pPageCombo->Fill(GetDocument(), s_nPageCount, s_nPageSelection);
    m_bFilling = false;
    WebSiteManagerListCtrlPage::LoadList(first);
    m_pList->ShowFontRows(m_pPageCombo->GetSelectedSpread());
    m_pIncludeMaster->setEnabled(m_pList->PageHasMaster());
}

BOOL WebSiteManagerFont::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerListCtrlPage::OnPageHide();
}

void WebSiteManagerFont::OnPageChanged(int index)
{
    if (m_bFilling || index < 0)
        return;
    s_nPageSelection = index;
    s_nPageCount = m_pPageCombo->count();
    m_pList->ShowFontRows(m_pPageCombo->GetSelectedSpread());
    m_pIncludeMaster->setEnabled(m_pList->PageHasMaster());
    EnablePageButtons(false);
}

void WebSiteManagerFont::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Substitutions"});
}

QWidget* WebSiteManagerFont::GetFocusControl()
{
    return m_pPageCombo;
}

QWidget* WebSiteManagerFont::GetControlBeforeList()
{
    return m_pIncludeMaster->isEnabled() ? static_cast<QWidget*>(m_pIncludeMaster) : m_pPageCombo;
}

bool WebSiteManagerFont::IsFirstControlFocused() const
{
    return m_pPageCombo->hasFocus();
}
