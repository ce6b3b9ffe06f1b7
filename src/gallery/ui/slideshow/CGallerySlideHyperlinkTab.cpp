/*
 * Edits the gallery's image link: whether there is one, the window it opens in and its popup
 * settings. Its controls work on the Hyperlink from GetImageLink, not on player parameters.
 * OnInitDialog copies the link into the controls and members, and later the handlers write their
 * own part back, the window through ApplyTarget and the popup through ApplyPopup. Both do nothing
 * while the gallery has no link.
 */
#include "gallery/ui/slideshow/CGallerySlideHyperlinkTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "dialogs/HyperlinkTargetControls.h"
#include "dialogs/WebPopupSettingsDlg.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/FocusLeaveWatcher.h"

namespace {

// The popup settings a new page starts from.
const WebPopupInfo& DefaultPopupInfo()
{
    // Built on first use and shared. The constructor copies it, so edits on one page do not change
    // the defaults.
    static const WebPopupInfo info;
    return info;
}

} // namespace

struct CGallerySlideHyperlinkTab::Controls
{
    QCheckBox* provide = nullptr;
    QLabel* typeLabel = nullptr;
    QComboBox* type = nullptr;
    QComboBox* name = nullptr;
    QCheckBox* usePopup = nullptr;
    QPushButton* settings = nullptr;
};

CGallerySlideHyperlinkTab::CGallerySlideHyperlinkTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                                     CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent), m_pControls(std::make_unique<Controls>()),
      m_pPopupInfo(std::make_unique<WebPopupInfo>(DefaultPopupInfo()))
{
    setObjectName(QStringLiteral("CGallerySlideHyperlinkTab"));
    Controls& c = *m_pControls;
    c.provide = AddCheck(QStringLiteral("Provide hyperlinks to images"), IDC_PROVIDE);
    c.type = new QComboBox(this);
    c.type->setObjectName(QString::number(IDC_TARGET_TYPE));
    c.name = new QComboBox(this);
    c.name->setObjectName(QString::number(IDC_TARGET_NAME));
    c.name->setEditable(true);
    c.typeLabel = new QLabel(QStringLiteral("Type:"), this);
    c.typeLabel->setObjectName(QString::number(IDC_TYPE_LABEL));
    GetForm()->addRow(c.typeLabel, c.type);
    GetForm()->addRow(QString(), c.name);
    c.usePopup = AddCheck(QStringLiteral("Use JavaScript popup code"), IDC_USE_POPUP);
    c.settings = AddButton(QStringLiteral("Settings..."), IDC_POPUP_SETTINGS);
    c.usePopup->hide();
    c.settings->hide();
    // The helper works on the two combo boxes made above, so it has to come after them.
    m_pTarget = std::make_unique<HyperlinkTargetControls>(c.type, c.name, false);
    m_pTarget->SetLinkSource(document, nullptr);
    connect(c.provide, &QCheckBox::clicked, this, &CGallerySlideHyperlinkTab::OnProvideClicked);
    connect(c.type, &QComboBox::activated, this, &CGallerySlideHyperlinkTab::OnTargetTypeChanged);
    // A typed name is taken when the focus leaves the box, not at each keystroke.
    c.name->installEventFilter(new FocusLeaveWatcher(this, [this] { OnTargetNameLeft(); }));
    connect(c.usePopup, &QCheckBox::clicked, this, &CGallerySlideHyperlinkTab::OnUsePopupClicked);
    connect(c.settings, &QPushButton::clicked, this, &CGallerySlideHyperlinkTab::OnPopupSettings);
}

CGallerySlideHyperlinkTab::~CGallerySlideHyperlinkTab() = default;

// Without a link the controls and popup settings keep their starting values. The base class runs
// last, when the controls already hold the link's values.
BOOL CGallerySlideHyperlinkTab::OnInitDialog()
{
    Controls& c = *m_pControls;
    if (const Hyperlink* link = m_pGallery->GetImageLink()) {
        // A link object can exist without being an image link, so its type decides the tick, not
        // its presence.
        c.provide->setChecked(link->GetType() == Hyperlink::Image);
        m_target = link->GetWindowTarget();
        m_bUsePopup = link->GetPopupType() != 0;
        // Copies the settings themselves, so the dialog's edits stay on this page until ApplyPopup
        // passes them on.
        if (link->GetPopupInfo())
            *m_pPopupInfo = *link->GetPopupInfo();
    }
    m_pTarget->SetTarget(m_target);
    m_pTarget->OnInitDialog();
    c.usePopup->setChecked(m_bUsePopup);
    return CGallerySlideTabBase::OnInitDialog();
}

// The popup check box needs links switched on and a new or named window as target. The settings
// button needs the popup box ticked as well.
void CGallerySlideHyperlinkTab::UpdateControlStates()
{
    Controls& c = *m_pControls;
    const bool links = c.provide->isChecked();
    const int kind = m_pTarget->GetSelectedType();
    const bool window = kind == HyperlinkTarget::New || kind == HyperlinkTarget::Named;
    c.typeLabel->setEnabled(links);
    m_pTarget->EnableWindowControls(links);
    c.usePopup->setEnabled(links && window);
    c.settings->setEnabled(links && window && c.usePopup->isChecked());
}

// The link is made the first time the box is ticked and handed to the gallery. Unticking clears it
// but leaves the object in place, so the next tick reuses it.
void CGallerySlideHyperlinkTab::OnProvideClicked()
{
    if (!IsReady())
        return;
    Hyperlink* link = m_pGallery->GetImageLink();
    if (m_pControls->provide->isChecked()) {
        if (!link) {
            link = new Hyperlink;
            m_pGallery->SetImageLink(link);
        }
        link->SetImage(CString());
    } else if (link) {
        link->Clear();
    }
    UpdateControlStates();
}

void CGallerySlideHyperlinkTab::ApplyTarget()
{
    if (Hyperlink* link = m_pGallery->GetImageLink())
        link->m_Target = m_pTarget->GetTarget();
}

// The helper goes first, because UpdateControlStates reads its selected type and ApplyTarget reads
// its target.
void CGallerySlideHyperlinkTab::OnTargetTypeChanged()
{
    if (!IsReady())
        return;
    m_pTarget->OnTargetTypeChanged();
    UpdateControlStates();
    ApplyTarget();
}

void CGallerySlideHyperlinkTab::OnTargetNameLeft()
{
    if (!IsReady())
        return;
    // Lets the helper take in the typed name before ApplyTarget reads the target from it.
    m_pTarget->OnOK();
    ApplyTarget();
}

// Without a popup the mode is PopupNoSize. With one, left and top both at -1 give PopupImage, and
// a position in either gives PopupFixed: left 100 with top -1 is fixed.
int CGallerySlideHyperlinkTab::PopupMode() const
{
    if (!m_bUsePopup)
        return Hyperlink::PopupNoSize;
    return m_pPopupInfo->m_nLeft == -1 && m_pPopupInfo->m_nTop == -1 ? Hyperlink::PopupImage : Hyperlink::PopupFixed;
}

void CGallerySlideHyperlinkTab::ApplyPopup()
{
    if (Hyperlink* link = m_pGallery->GetImageLink())
        link->SetPopup(PopupMode(), m_pPopupInfo.get());
}

// m_bUsePopup is set first because PopupMode reads it. Ticking the box opens the settings at once,
// and ApplyPopup runs afterwards even if that dialog is cancelled, so the link still gets the new
// mode.
void CGallerySlideHyperlinkTab::OnUsePopupClicked()
{
    if (!IsReady())
        return;
    m_bUsePopup = m_pControls->usePopup->isChecked();
    UpdateControlStates();
    if (m_bUsePopup)
        OnPopupSettings();
    ApplyPopup();
}

// Works on the page's own copy of the settings. Cancelling leaves that copy and the link
// untouched.
void CGallerySlideHyperlinkTab::OnPopupSettings()
{
    WebPopupSettingsDlg dialog(true, this);
    dialog.SetSettings(*m_pPopupInfo);
    if (dialog.DoModal() != IDOK)
        return;
    *m_pPopupInfo = dialog.GetSettings();
    // Needed here as well as in OnUsePopupClicked, since the settings button opens this dialog
    // directly.
    ApplyPopup();
}
