/*
 * Edits the backgrounds of one or more master pages on private copies, so the masters' own records
 * stay untouched by the edits made here. AddMaster has to run before OnInitDialog, which sets the
 * controls from the first copy, or makes one fresh record when there is none. The scheme box
 * writes to the copies at each click, while the remaining settings reach them only in OnApply.
 * Afterwards the owner picks up the results through GetRecord and can ask IsChanged whether the
 * user touched anything.
 */
#include "web/sitemanager/sheets/WebMasterBackgroundPropDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/sheets/WebBackgroundControls.h"

WebMasterBackgroundPropDlg::WebMasterBackgroundPropDlg(DornelDoc* document)
    : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Background");
}

WebMasterBackgroundPropDlg::~WebMasterBackgroundPropDlg() = default;

// Because masters without page properties are skipped, record positions can fall behind the
// caller's own order: for A, B without properties, and C, record 1 belongs to C. A master that has
// properties but no background yet still gets a default record.
void WebMasterBackgroundPropDlg::AddMaster(Spread* master)
{
    WebPageProperties* properties = master ? master->GetPageProperties() : nullptr;
    if (!properties)
        return;
    m_Records.push_back(properties->GetBackgroundInfo()
                            ? std::unique_ptr<WebBackgroundInfo>(properties->GetBackgroundInfo()->Clone())
                            : std::make_unique<WebBackgroundInfo>());
}

// The page keeps ownership of the record; an index past the end gives null.
const WebBackgroundInfo* WebMasterBackgroundPropDlg::GetRecord(size_t index) const
{
    return index < m_Records.size() ? m_Records[index].get() : nullptr;
}

BOOL WebMasterBackgroundPropDlg::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_pUseScheme = new QCheckBox(QStringLiteral("&Use Color Scheme Designer settings"), this);
    m_pUseScheme->setObjectName(QString::number(IDC_USE_SCHEME));
    m_pUseScheme->setTristate(true);
    grid->addWidget(m_pUseScheme, 0, 0, 1, 4);
    m_pControls = new WebBackgroundControls(m_pDocument, this);
    m_pControls->Build(grid, 1,
                       {IDC_ON_PAGE, IDC_BACKGROUND, IDC_USE_IMAGE, IDC_IMAGE_FILE, IDC_BROWSE, IDC_SCROLLS,
                        IDC_EXPORT_OPTIONS, IDC_REPEAT, IDC_POSITION, IDC_X, IDC_Y});
    grid->setRowStretch(7, 1);
    if (m_Records.empty()) {
        // The fresh record gives OnApply something to store into and makes GetRecord(0) answer
        // even though no master was added.
        m_Records.push_back(std::make_unique<WebBackgroundInfo>());
        m_pUseScheme->setCheckState(Qt::Checked);
    } else {
        // The box shows the inverse of the in-use flag. Flags true and false together give the
        // partial state, all true gives unchecked, all false gives checked.
        bool differ = false;
        for (const auto& record : m_Records)
            differ = differ || record->GetInUse() != m_Records.front()->GetInUse();
        m_pUseScheme->setCheckState(differ ? Qt::PartiallyChecked
                                           : (m_Records.front()->GetInUse() ? Qt::Unchecked : Qt::Checked));
        m_pControls->Load(*m_Records.front());
    }
    // Qt steps a tristate box from unchecked to partial to checked, so a click on an empty box
    // lands on partial first; forcing Checked removes that middle stop. The clicked signal comes
    // from user actions and not from setCheckState, so the handler doesn't set itself off.
    connect(m_pUseScheme, &QCheckBox::clicked, this, [this] {
        // Mixed becomes checked; a click then toggles between the two.
        const bool checked = m_pUseScheme->checkState() != Qt::Unchecked;
        m_pUseScheme->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        for (auto& record : m_Records)
            record->SetInUse(!checked);
        m_bChanged = true;
        UpdateEnabling();
    });
    // Connected after Load, so filling the controls can't mark the page as changed.
    connect(m_pControls, &WebBackgroundControls::changed, this, [this] {
        m_bChanged = true;
        UpdateEnabling();
    });
    for (QComboBox* combo : {m_pControls->m_pRepeat, m_pControls->m_pPosition})
        connect(combo, &QComboBox::activated, this, [this] { m_bChanged = true; });
    connect(m_pControls->m_pScrolls, &QCheckBox::clicked, this, [this] { m_bChanged = true; });
    EnableTooltips(this);
    UpdateEnabling();
    return TRUE;
}

void WebMasterBackgroundPropDlg::UpdateEnabling()
{
    // A mixed box counts like a checked one here: only a clear Unchecked passes true.
    m_pControls->UpdateEnabling(m_pUseScheme->checkState() == Qt::Unchecked);
}

BOOL WebMasterBackgroundPropDlg::OnApply()
{
    // The controls don't exist until OnInitDialog has run, so a page that was never opened has
    // nothing to store.
    if (!m_pControls)
        return TRUE;
    // A picture that is gone stops the taking over: that record and the
    // later ones stay as they were, the rest of the sheet still applies.
    for (auto& record : m_Records)
        if (!m_pControls->Store(*record))
            break;
    return TRUE;
}
