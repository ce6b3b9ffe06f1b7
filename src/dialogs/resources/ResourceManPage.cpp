/*
 * Ties a page to one document at a time. Bind stores the document and view, moves the listener
 * registration through Listen and replaces the text navigator. The other helpers build and fill
 * shared controls; MakePageRow must run before FillPageCombo, which uses the combo it makes.
 */
#include "dialogs/resources/ResourceManPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>

#include "dialogs/WebTreeComboEx.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"

ResourceManPage::ResourceManPage(UINT templateId, UINT captionId, DornelDoc* document, CView* view)
    : CPropertyPage(templateId, captionId), m_pDocument(document), m_pView(view)
{
}

ResourceManPage::~ResourceManPage()
{
    // Unregisters, so that the document is not left with a pointer to a destroyed page.
    Listen(nullptr);
}

void ResourceManPage::Bind(DornelDoc* document, CView* view, bool controlsMade)
{
    m_pDocument = document;
    m_pView = view;
    Listen(document);
    IWebEditHost* host = IWebEditHost::Get();
    m_pNavigator = controlsMade && document && host ? host->MakeNavigator(document) : nullptr;
}

void ResourceManPage::Listen(DornelDoc* document)
{
    // m_pListened is kept apart from m_pDocument because the constructor sets the latter without
    // registering. The comparison also prevents a second registration when the same document is
    // bound again.
    if (m_pListened == document)
        return;
    if (m_pListened)
        m_pListened->RemoveListener(this);
    m_pListened = document;
    if (m_pListened)
        m_pListened->AddListener(this);
}

QHBoxLayout* ResourceManPage::MakePageRow(const QString& includeText)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Page:"), this);
    row->addWidget(label);
    m_pPageCombo = new WebTreeComboEx(this);
    m_pPageCombo->setObjectName(QString::number(IDC_PAGE_COMBO));
    label->setBuddy(m_pPageCombo);
    row->addWidget(m_pPageCombo, 1);
    m_pIncludeMaster = new QCheckBox(includeText, this);
    m_pIncludeMaster->setObjectName(QString::number(IDC_INCLUDE_MASTER));
    row->addWidget(m_pIncludeMaster);
    return row;
}

QTreeWidget* ResourceManPage::MakeList(bool several)
{
    auto* list = new QTreeWidget(this);
    list->setObjectName(QString::number(IDC_LIST));
    list->setRootIsDecorated(false);
    list->setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

void ResourceManPage::FillPageCombo(DornelDoc* document)
{
    int count = -1, selection = 0;
    m_pPageCombo->Fill(document, count, selection, true);
    // Setting the index in code does not emit activated, so callers refresh their own lists
    // afterwards.
    m_pPageCombo->setCurrentIndex(0);
}
