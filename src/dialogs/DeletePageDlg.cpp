#include "dialogs/DeletePageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

#include "document/DornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

DeletePageDlg::DeletePageDlg(WebTree* node, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pIcon(new QLabel(this)),
      m_pQuestion(new QLabel(this)),
      m_pRemove(new QRadioButton(QStringLiteral("Remove"), this)),
      m_pRedirectTo(new QRadioButton(QStringLiteral("Redirect to:"), this)),
      m_pCombo(new QComboBox(this)),
      m_pAnchors(new QCheckBox(QStringLiteral("Remove any hyperlinks to anchors on this page"), this)),
      m_pNode(node),
      m_pDocument(document)
{
    setWindowTitle(LoadResString(IDD).ToQString());
    m_pIcon->setObjectName(QString::number(IDC_ICON));
    m_pQuestion->setObjectName(QString::number(IDC_QUESTION));
    m_pQuestion->setWordWrap(true);
    m_pRemove->setObjectName(QString::number(IDC_REMOVE));
    m_pRedirectTo->setObjectName(QString::number(IDC_REDIRECT));
    m_pCombo->setObjectName(QString::number(IDC_REDIRECT_COMBO));
    m_pAnchors->setObjectName(QString::number(IDC_REMOVE_ANCHOR_LINKS));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pIcon);
    top->addWidget(m_pQuestion, 1);
    layout->addLayout(top);
    auto* group = new QGroupBox(QStringLiteral("Hyperlinks to this page"), this);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(m_pRemove);
    auto* redirect = new QHBoxLayout;
    redirect->addWidget(m_pRedirectTo);
    redirect->addWidget(m_pCombo, 1);
    inGroup->addLayout(redirect);
    inGroup->addWidget(m_pAnchors);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("&Yes"), QDialogButtonBox::AcceptRole);
    QPushButton* no = buttons->addButton(QStringLiteral("&No"), QDialogButtonBox::RejectRole);
    yes->setObjectName(QString::number(IDOK));
    no->setObjectName(QString::number(IDCANCEL));
    no->setDefault(true);
    yes->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);

    connect(m_pRemove, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EnableRedirect(false);
    });
    connect(m_pRedirectTo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            EnableRedirect(true);
    });
}

void DeletePageDlg::EnableRedirect(bool redirect)
{
    m_pCombo->setEnabled(redirect);
    m_pAnchors->setEnabled(redirect && !dynamic_cast<WebTreeHtmlPage*>(m_pNode));
}

void DeletePageDlg::FillCombo()
{
    m_pCombo->clear();
    if (!m_pDocument)
        return;
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    // Document pages and HTML pages in site-tree order, indented by depth;
    // the page being deleted is left out.
    std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
        for (; node; node = node->GetNextSibling())
        {
            auto* tree = dynamic_cast<WebTree*>(node);
            const bool listed = dynamic_cast<WebSiteDocPage*>(node) || dynamic_cast<WebTreeHtmlPage*>(node);
            if (tree && listed && tree != m_pNode)
            {
                QString title = tree->GetTitle().ToQString();
                if (auto* page = dynamic_cast<WebSiteDocPage*>(node); page && fileNames && page->GetPageProperties())
                    title = QFileInfo(page->GetPageProperties()->GetOutputPath().ToQString()).fileName();
                m_pCombo->addItem(QString(depth * 2, u' ') + title,
                                  QVariant::fromValue(reinterpret_cast<quintptr>(tree)));
            }
            walk(node->GetFirstChild(), depth + 1);
        }
    };
    walk(m_pDocument->GetFirstSiteNode(), 0);
    m_pCombo->setCurrentIndex(m_pCombo->count() > 0 ? 0 : -1);
}

BOOL DeletePageDlg::OnInitDialog()
{
    m_pIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    CString question;
    question.Format(LoadResString(IDS_QUESTION), m_pNode ? m_pNode->GetTitle() : CString());
    m_pQuestion->setText(question.ToQString());
    FillCombo();
    m_pRemove->setChecked(true);
    EnableRedirect(false);
    m_pAnchors->setChecked(m_bRemoveAnchorLinks);
    const bool documentPage = dynamic_cast<WebSiteDocPage*>(m_pNode) != nullptr;
    if (m_pDocument && m_pDocument->GetNumPages() == 1 && documentPage)
        m_pRedirectTo->setEnabled(false);
    if (dynamic_cast<WebTreeHtmlPage*>(m_pNode))
    {
        m_pAnchors->setChecked(false);
        m_pAnchors->setEnabled(false);
    }
    return TRUE;
}

void DeletePageDlg::OnOK()
{
    m_bRemoveAnchorLinks = m_pAnchors->isChecked();
    auto* page = dynamic_cast<WebSiteDocPage*>(m_pNode);
    if (m_pDocument && page && m_pDocument->GetNumPages() > 1)
        if (Spread* spread = m_pDocument->FindSpreadForSitePage(page))
        {
            const CString fileName = m_pDocument->GetPageFileName(m_pDocument->GetSpreadIndex(spread, false));
            if (QFileInfo(fileName.ToQString()).completeBaseName().compare(QStringLiteral("index"), Qt::CaseInsensitive) == 0 &&
                MessageBoxService::ShowText(IDS_DELETING_INDEX, fileName, MB_YESNO | MB_ICONWARNING, this) != IDYES)
                return;
        }
    m_pRedirect = nullptr;
    if (m_pRedirectTo->isChecked() && m_pCombo->currentIndex() >= 0)
        m_pRedirect = reinterpret_cast<WebTree*>(m_pCombo->currentData().value<quintptr>());
    EndDialog(IDOK);
}
