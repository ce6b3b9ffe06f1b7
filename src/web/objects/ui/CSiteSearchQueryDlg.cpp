/*
 * Lets the user choose which search results object a query box sends its queries to, and how the
 * box's button looks. The constructor copies the edited box's settings into members, and
 * OnInitDialog fills the controls from them and from the results objects a visitor finds in the
 * document. OnOK reads the controls back into the members, and CreateObject turns the members into
 * a box. The choices reach CreateObject only through OnOK, so it must be called after the dialog
 * has closed with OK.
 */
#include "web/objects/ui/CSiteSearchQueryDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/ui/CSiteSearchDlg.h"

namespace {
// The message ReadCustomText shows when the box is ticked but the edit is empty. It has the same
// number as IDD, but the two are used independently.
constexpr UINT kNoCustomTextMessage = 20087;
// The position in this table is the stored alignment value, so index 2 is "Center". The loop that
// fills the combo runs over exactly four entries and has to change along with the table.
constexpr const char16_t* kAlignments[] = {u"Inline", u"Left", u"Center", u"Right"};
} // namespace

// A null object means a new box: the members then keep the defaults from their declarations.
CSiteSearchQueryDlg::CSiteSearchQueryDlg(SiteSearchQueryObject* object, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pObject(object), m_pDocument(document)
{
    setObjectName(QStringLiteral("CSiteSearchQueryDlg"));
    setWindowTitle(QStringLiteral("Site Search Object"));
    if (object) {
        m_Target.FrameName = object->GetFrameName();
        m_Target.PageIndex = object->GetResultsPage();
        m_nAlignment = object->GetButtonAlignment();
        m_bUseCustom = object->GetUseCustomText();
        m_strCustom = object->GetCustomText();
    }
}

CSiteSearchQueryDlg::~CSiteSearchQueryDlg() = default;

BOOL CSiteSearchQueryDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pResults = new QComboBox(this);
    m_pResults->setObjectName(QString::number(IDC_RESULTS));
    m_pAlignment = new QComboBox(this);
    m_pAlignment->setObjectName(QString::number(IDC_ALIGNMENT));
    form->addRow(QStringLiteral("Results Object"), m_pResults);
    form->addRow(QStringLiteral("Button alignment:"), m_pAlignment);
    layout->addLayout(form);
    m_pUseCustom = new QCheckBox(QStringLiteral("Use custom text on Search button"), this);
    m_pUseCustom->setObjectName(QString::number(IDC_USE_CUSTOM));
    layout->addWidget(m_pUseCustom);
    layout->addWidget(new QLabel(QStringLiteral("Custom Text:"), this));
    m_pCustomText = new QLineEdit(this);
    m_pCustomText->setObjectName(QString::number(IDC_CUSTOM_TEXT));
    layout->addWidget(m_pCustomText);
    layout->addWidget(MakeOkCancelButtons(*this));

    // "None" first, then every results object of the site's pages.
    m_pResults->addItem(QStringLiteral("None"), -1);
    // Without a document the list holds "None" alone.
    if (m_pDocument) {
        ActiveIFrameVisitor visitor(1, 1);
        bool fileNames = false;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
        visitor.SetShowPagesAsFilenames(fileNames);
        visitor.VisitDocument(m_pDocument);
        for (const ActiveIFrameVisitor::Entry& entry : visitor.GetSearchObjects()) {
            // A box finds its results by their HTML id; the dialog changes
            // nothing, so one without an id (inserted ones have theirs) is
            // not offered.
            if (!entry.Object || entry.Object->GetObjectID().IsEmpty())
                continue;
            // The combo row carries the index into m_Entries as its data. "None" takes row 0, so
            // entry 0 is in row 1 and entry 3 in row 4.
            m_Entries.push_back(Target{entry.Object->GetObjectID(), entry.PageIndex});
            m_pResults->addItem(QStringLiteral("%1 : %2").arg(entry.PageName.ToQString(),
                                                               entry.Object->GetObjectID().ToQString()),
                                int(m_Entries.size() - 1));
        }
    }
    m_pResults->setCurrentIndex(0);
    // Both the id and the page have to match. A default Target has an empty id and matches
    // nothing, because entries without an id were skipped above.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].FrameName == m_Target.FrameName && m_Entries[i].PageIndex == m_Target.PageIndex)
            m_pResults->setCurrentIndex(int(i) + 1);
    // A box whose target is not in the list, or a new one, starts on the first results object.
    // "None" is preselected only when there are no entries.
    if (m_pResults->currentIndex() == 0 && !m_Entries.empty())
        m_pResults->setCurrentIndex(1);

    for (int i = 0; i < 4; ++i)
        m_pAlignment->addItem(QString::fromUtf16(kAlignments[i]), i);
    m_pAlignment->setCurrentIndex(m_nAlignment);
    m_pUseCustom->setChecked(m_bUseCustom);
    if (m_bUseCustom)
        m_pCustomText->setText(m_strCustom.ToQString());
    const auto update = [this] { m_pCustomText->setEnabled(m_pUseCustom->isChecked()); };
    connect(m_pUseCustom, &QCheckBox::toggled, this, update);
    update();
    return TRUE;
}

void CSiteSearchQueryDlg::OnOK()
{
    if (!CSiteSearchDlg::ReadCustomText(*m_pUseCustom, *m_pCustomText, kNoCustomTextMessage, this, m_bUseCustom,
                                        m_strCustom))
        return;
    const int entry = m_pResults->currentData().toInt();
    // "None" carries -1 and gives a default Target, with an empty id and page 0.
    m_Target = entry >= 0 && entry < int(m_Entries.size()) ? m_Entries[size_t(entry)] : Target{};
    // A combo without a selection answers -1, which is stored as 0, "Inline".
    m_nAlignment = std::max(0, m_pAlignment->currentIndex());
    VCResourceDialog::OnOK();
}

// Copying the edited box first keeps the settings this dialog does not show. The dialog keeps no
// pointer to the result, so it belongs to the caller.
SiteSearchQueryObject* CSiteSearchQueryDlg::CreateObject() const
{
    auto* query = m_pObject ? new SiteSearchQueryObject(*m_pObject) : new SiteSearchQueryObject;
    query->SetFrameName(m_Target.FrameName);
    query->SetResultsPage(m_Target.PageIndex);
    query->SetButtonAlignment(m_nAlignment);
    query->SetUseCustomText(m_bUseCustom);
    query->SetCustomText(m_strCustom);
    return query;
}
