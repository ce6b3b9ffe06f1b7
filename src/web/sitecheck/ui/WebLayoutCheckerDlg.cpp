/*
 * Runs the layout checks and offers a fix for the current finding. Each run gathers the page
 * choice and the three check boxes into options and passes them to the list, which holds the
 * findings. The summary and the Fix button follow the list through its signals, so RunCheck does
 * not refresh them itself. The first run starts in OnInitDialog, once the page combo has been set.
 */
#include "web/sitecheck/ui/WebLayoutCheckerDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "web/export/checks/LayoutCheckOptions.h"
#include "web/sitecheck/ui/WebSiteLayoutCheckerListCtrl.h"

WebLayoutCheckerDlg::WebLayoutCheckerDlg(DornelDoc* document, int page, QWidget* parent)
    : VCResourceDialog(0, parent), m_pDocument(document), m_nPage(page)
{
    setWindowTitle(QStringLiteral("Layout Checker"));
    setObjectName(QStringLiteral("WebLayoutCheckerDlg"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* pagesLabel = new QLabel(QStringLiteral("&Pages:"), this);
    choices->addWidget(pagesLabel);
    m_pPages = new QComboBox(this);
    pagesLabel->setBuddy(m_pPages);
    // Each entry carries its page index as data, with -1 for all pages, so the code reads the data
    // and not the combo position, which is one higher.
    m_pPages->addItem(QStringLiteral("All Pages"), -1);
    for (int i = 0; document && i < document->GetPageCount(); ++i)
        m_pPages->addItem(document->GetPageName(i).ToQString(), i);
    choices->addWidget(m_pPages, 1);
    layout->addLayout(choices);
    auto* checks = new QHBoxLayout;
    m_pStructure = new QCheckBox(QStringLiteral("Site &structure"), this);
    m_pText = new QCheckBox(QStringLiteral("&Text layout"), this);
    m_pForms = new QCheckBox(QStringLiteral("F&orms and e-commerce"), this);
    for (QCheckBox* box : {m_pStructure, m_pText, m_pForms}) {
        box->setChecked(true);
        checks->addWidget(box);
    }
    checks->addStretch(1);
    layout->addLayout(checks);
    m_pList = new WebSiteLayoutCheckerListCtrl(this);
    layout->addWidget(m_pList, 1);
    m_pSummary = new QLabel(this);
    layout->addWidget(m_pSummary);
    auto* buttons = new QHBoxLayout;
    m_pCheck = new QPushButton(QStringLiteral("&Check"), this);
    m_pFix = new QPushButton(QStringLiteral("&Fix"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // Without this, Enter pressed elsewhere in the dialog could start a check or a fix.
    for (QPushButton* button : {m_pCheck, m_pFix})
        button->setAutoDefault(false);
    buttons->addWidget(m_pCheck);
    buttons->addWidget(m_pFix);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_pCheck, &QPushButton::clicked, this, [this] { RunCheck(); });
    connect(m_pFix, &QPushButton::clicked, this, [this] { FixCurrent(); });
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    // Both signals are needed: the current row decides whether Fix is enabled, and the number of
    // rows decides the summary text.
    connect(m_pList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(m_pList, &WebSiteLayoutCheckerListCtrl::RowsChanged, this, [this] { UpdateButtons(); });
    resize(640, 420);
}

WebLayoutCheckerDlg::~WebLayoutCheckerDlg() = default;

BOOL WebLayoutCheckerDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    setWindowIcon(QApplication::windowIcon());
    // A page of -1 finds the first entry. Page 2 finds position 3, and an index with no entry
    // gives -1 and falls back to All Pages.
    const int shown = m_pPages->findData(m_nPage);
    m_pPages->setCurrentIndex(shown < 0 ? 0 : shown);
    RunCheck();
    return TRUE;
}

void WebLayoutCheckerDlg::RunCheck()
{
    LayoutCheckOptions options;
    options.document = m_pDocument;
    options.checkSiteStructure = m_pStructure->isChecked();
    options.checkTextLayout = m_pText->isChecked();
    options.checkFormsAndECommerce = m_pForms->isChecked();
    const int page = m_pPages->currentData().toInt();
    // A negative choice takes every page, otherwise just the matching index. With no document the
    // page list stays empty.
    for (int i = 0; m_pDocument && i < m_pDocument->GetPageCount(); ++i)
        if (page < 0 || page == i)
            options.pages.push_back(i);
    m_pList->Check(options);
}

void WebLayoutCheckerDlg::FixCurrent()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    const int row = item ? m_pList->indexOfTopLevelItem(item) : -1;
    // The message replaces the count in the summary until UpdateButtons next runs.
    if (!m_pList->FixRow(row))
        m_pSummary->setText(QStringLiteral("This problem could not be fixed automatically."));
}

void WebLayoutCheckerDlg::UpdateButtons()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    // Fix needs both a current item and the list's word that its row can be fixed.
    m_pFix->setEnabled(item && m_pList->CanFixRow(m_pList->indexOfTopLevelItem(item)));
    const int count = m_pList->GetRowCount();
    if (count == 0)
        m_pSummary->setText(QStringLiteral("No problems were found."));
    else
        m_pSummary->setText(count == 1 ? QStringLiteral("1 problem was found.")
                                       : QStringLiteral("%1 problems were found.").arg(count));
}
