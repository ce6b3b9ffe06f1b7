/*
 * Lists the modified documents and asks whether to save them; it only reports the answer and saves
 * nothing itself. CollectModified has to run before the dialog opens, because OnInitDialog fills
 * the list from what it gathered. The documents are held as plain pointers and must still exist at
 * that point.
 */
#include "app/view/CloseAllDocumentsDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"

CloseAllDocumentsDlg::CloseAllDocumentsDlg(QWidget* parent) : VCResourceDialog(kTemplate, parent)
{
    setObjectName(QStringLiteral("CloseAllDocumentsDlg"));
    // The template's caption, expanded when the dialog opens.
    setWindowTitle(QStringLiteral("%=ShortProductName%"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("&Save changes to the following items?"), this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(kListBox));
    // The label's Alt+S shortcut moves the focus to the list, as a label can't take it.
    prompt->setBuddy(m_pList);
    layout->addWidget(prompt);
    layout->addWidget(m_pList);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("&Yes"), QDialogButtonBox::YesRole);
    QPushButton* no = buttons->addButton(QStringLiteral("&No"), QDialogButtonBox::NoRole);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    yes->setObjectName(QStringLiteral("6"));
    no->setObjectName(QStringLiteral("7"));
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { EndDialog(kYes); });
    connect(no, &QPushButton::clicked, this, [this] { EndDialog(kNo); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}

int CloseAllDocumentsDlg::CollectModified(const CDocManager& manager)
{
    for (const auto& docTemplate : manager.GetTemplates())
        for (CDocument* document : docTemplate->GetDocuments())
            if (dynamic_cast<DornelDoc*>(document) && document->IsModified())
                m_modified.push_back(document);
    // Counts the whole list, so 0 tells the caller there is nothing to ask about.
    return static_cast<int>(m_modified.size());
}

BOOL CloseAllDocumentsDlg::OnInitDialog()
{
    setWindowTitle(ReplaceVersionPlaceholders(CString(windowTitle())).ToQString());
    // Emptied first so that opening the dialog again doesn't repeat the titles.
    m_pList->clear();
    for (const CDocument* document : m_modified)
        m_pList->addItem(document->GetTitle().ToQString());
    return TRUE;
}
