/*
 * Lets the user edit, create or browse for the product database behind one provider. New and
 * Browse both end in Take, which copies the chosen file name into the caller's provider, marks the
 * dialog changed and refreshes the display. The provider is held by reference, so it must outlive
 * the dialog, and it is altered before OK is pressed; a caller that wants Cancel to undo this
 * passes a copy.
 */
#include "web/sitemanager/ui/WebSiteManagerECommItemMerge.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ProductDatabaseActions.h"
#include "web/ecommerce/ProductDatabaseChoice.h"

WebSiteManagerECommItemMerge::WebSiteManagerECommItemMerge(DornelDoc* document, int providerNumber,
                                                           EComm_MM_Provider& provider, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_nProviderNumber(providerNumber), m_Provider(provider),
      m_pDataSource(new QLineEdit(this)), m_pEdit(new QPushButton(QStringLiteral("&Edit..."), this))
{
    setObjectName(QStringLiteral("WebSiteManagerECommItemMerge"));
    setWindowTitle(QStringLiteral("Data Source"));
    m_pDataSource->setReadOnly(true);
    auto* make = new QPushButton(QStringLiteral("&New..."), this);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    const std::pair<QWidget*, UINT> ids[] = {
        {m_pDataSource, IDC_DATA_SOURCE}, {m_pEdit, IDC_EDIT}, {make, IDC_NEW}, {browse, IDC_BROWSE}};
    for (const auto& [control, id] : ids)
        control->setObjectName(QString::number(id));
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEdit(); });
    connect(make, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Data source:"), m_pDataSource);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_pEdit, make, browse})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(MakeOkCancelButtons(*this));
    ShowSource();
}

void WebSiteManagerECommItemMerge::ShowSource()
{
    // Just the last part of the path is shown: "shop/goods.csv" appears as "goods.csv". Edit needs
    // a source to open, so it is greyed until the provider has one.
    m_pDataSource->setText(QFileInfo(m_Provider.GetFilename().ToQString()).fileName());
    m_pEdit->setEnabled(m_Provider.HasSource());
}

void WebSiteManagerECommItemMerge::Take(const EComm_MM_Provider* chosen)
{
    // Null means nothing was chosen; the provider and the changed flag stay as they were.
    if (!chosen)
        return;
    m_Provider.SetFilename(chosen->GetFilename());
    m_bChanged = true;
    ShowSource();
}

void WebSiteManagerECommItemMerge::OnEdit()
{
    // Nothing goes through Take here, so IsChanged keeps its earlier value.
    EditProductDatabase(m_pDocument, m_nProviderNumber, &m_Provider);
}

void WebSiteManagerECommItemMerge::OnNew()
{
    // The returned object is a temporary that dies at the end of this statement, so Take must copy
    // from it and never keep the pointer.
    Take(MakeNewProductDatabase(m_nProviderNumber).get());
}

void WebSiteManagerECommItemMerge::OnBrowse()
{
    Take(BrowseForProductDatabase(m_nProviderNumber).get());
}
