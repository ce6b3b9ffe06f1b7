/*
 * Asks which master page to copy and which of its parts to take along, without copying anything
 * itself. OnInitDialog builds the controls and fills them from the document, and OnOK moves the
 * answers into members that the caller reads once the dialog has closed. On Cancel the members
 * keep the source given to the constructor and three false options.
 */
#include "web/sitemanager/sheets/WebMasterCopyDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <vector>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"

WebMasterCopyDlg::WebMasterCopyDlg(DornelDoc* document, int source, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_nSource(source)
{
    setObjectName(QStringLiteral("WebMasterCopyDlg"));
    setWindowTitle(QStringLiteral("Copy Master Page"));
}

BOOL WebMasterCopyDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NEW_NAME));
    m_pName->setReadOnly(true);
    // A preview only, hence read-only. Masters count from zero, so the current count is the index
    // the next one would get: with two masters, 0 and 1, the name is asked for index 2.
    if (m_pDocument && m_pDocument->GetDocModel())
        m_pName->setText(QStringLiteral("Master ") +
                         m_pDocument->GetDocModel()
                             ->GetMasterPageName(m_pDocument->GetMasterSpreadCount(), false)
                             .ToQString());
    form->addRow(QStringLiteral("New Master Page:"), m_pName);
    m_pSource = new QComboBox(this);
    m_pSource->setObjectName(QString::number(IDC_SOURCE));
    if (m_pDocument) {
        // The row chosen here is handed back as the master index, so the names must go in unsorted
        // and without gaps.
        std::vector<CString> names;
        m_pDocument->GetPageNames(names, true);
        for (const CString& name : names)
            m_pSource->addItem(name.ToQString());
    }
    // A source outside the list falls back to the first row: with three masters, both -1 and 5
    // select row 0. An empty list stays without a current row, and OnOK then stores -1.
    m_pSource->setCurrentIndex(m_nSource >= 0 && m_nSource < m_pSource->count() ? m_nSource : 0);
    form->addRow(QStringLiteral("&Copy from:"), m_pSource);
    layout->addLayout(form);
    m_pObjects = new QCheckBox(QStringLiteral("Copy &Objects"), this);
    m_pObjects->setObjectName(QString::number(IDC_COPY_OBJECTS));
    m_pBackground = new QCheckBox(QStringLiteral("Copy &background"), this);
    m_pBackground->setObjectName(QString::number(IDC_COPY_BACKGROUND));
    m_pHtml = new QCheckBox(QStringLiteral("Copy attached &HTML"), this);
    m_pHtml->setObjectName(QString::number(IDC_COPY_HTML));
    for (QCheckBox* check : {m_pObjects, m_pBackground, m_pHtml})
        layout->addWidget(check);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
    return TRUE;
}

void WebMasterCopyDlg::OnOK()
{
    // The answers are taken before the base class ends the dialog, so they are in place when the
    // modal call returns.
    m_nSource = m_pSource->currentIndex();
    m_bObjects = m_pObjects->isChecked();
    m_bBackground = m_pBackground->isChecked();
    m_bHtml = m_pHtml->isChecked();
    VCResourceDialog::OnOK();
}
