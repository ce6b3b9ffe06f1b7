/*
 * Keeps the link properties that do not depend on the link's kind in plain members, shows them in
 * widgets and writes them into link records. The Load methods fill the members, OnInitPanel copies
 * them into the widgets, Validate reads the widgets back, and the Store and Update methods pass
 * the members on. Loading after OnInitPanel therefore does not change what is shown, and storing
 * before Validate misses text still in the boxes. What may be edited follows from the dialog's
 * link type and its page, through UpdateEnabling. Popup settings also travel from one panel to the
 * next through a shared default.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/HyperlinkTargetControls.h"
#include "dialogs/WebPopupSettingsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

enum : UINT
{
    // Names the section that holds the title history; OnInitPanel and Validate must use the same
    // one, or saved titles would not be offered again.
    IDS_WEB_SECTION = 4880,
};

// Uses the control's number as its object name, so IDC_TITLE can be found as "27074". Returning
// the widget with its own type lets creation, naming and assignment stay in one expression.
template <typename W> W* Named(W* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// Both sizes have to be -1: a width of 300 with a height of -1 already counts as a fixed popup in
// StorePopup.
bool PopupSizedToFit(const WebPopupInfo& info)
{
    return info.m_nWidth == -1 && info.m_nHeight == -1;
}

} // namespace

// The static is created on first use and lives until the program ends. It is returned by reference
// because Validate assigns to it.
WebPopupInfo& WebHyperlinkSetupBaseControls::ProgramPopupDefault()
{
    static WebPopupInfo settings;
    return settings;
}

// Takes a copy of the default, so changes made in this panel reach the shared settings only when
// Validate runs.
WebHyperlinkSetupBaseControls::WebHyperlinkSetupBaseControls(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupControl(IDD, document, dialog),
      m_pPopupInfo(std::make_unique<WebPopupInfo>(ProgramPopupDefault()))
{
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
WebHyperlinkSetupBaseControls::~WebHyperlinkSetupBaseControls() = default;

// Lists only the values whose valid flag is set, then the chosen window features. A valid width of
// 400 and height of 300 without features give "Width : 400", a line break and "Height : 300".
CString WebHyperlinkSetupBaseControls::DescribePopup(const WebPopupInfo& info)
{
    // Stricter than PopupSizedToFit: a size of -1 that is flagged as valid goes to the list below
    // instead.
    if (info.m_nWidth == -1 && info.m_nHeight == -1 &&
        !(info.m_nValidFlags & (WebPopupInfo::WidthValid | WebPopupInfo::HeightValid)))
        return CString(u"Sized to fit image");
    CString text;
    if (info.m_nValidFlags & WebPopupInfo::WidthValid)
        text.AppendFormat(u"Width : %d\r\n", info.m_nWidth);
    if (info.m_nValidFlags & WebPopupInfo::HeightValid)
        text.AppendFormat(u"Height : %d\r\n", info.m_nHeight);
    if (info.m_nValidFlags & WebPopupInfo::LeftValid)
        text.AppendFormat(u"Left : %d\r\n", info.m_nLeft);
    if (info.m_nValidFlags & WebPopupInfo::TopValid)
        text.AppendFormat(u"Top : %d\r\n", info.m_nTop);
    for (int i = 0; i < WebPopupSettingsDlg::FeatureCount; ++i)
        if (info.m_nChromeFlags & WebPopupSettingsDlg::FeatureBit(i))
            text += CString(WebPopupSettingsDlg::FeatureText(i) + QStringLiteral("\r\n"));
    // Each entry above ends in a line break, so the last one is cut off to keep an empty line out
    // of the tooltip. With nothing to list the result stays empty.
    QString result = text.ToQString();
    if (result.endsWith(QStringLiteral("\r\n")))
        result.chop(2);
    return CString(result);
}

// Builds the widgets, fills them from the members, hides what the caller's flags leave out and
// connects the signals last. The members and flags must be set before this runs to have an effect
// on the first display.
void WebHyperlinkSetupBaseControls::OnInitPanel()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    m_pTypeLabel = Named(new QLabel(DialogText(IDC_TYPE_LABEL), this), IDC_TYPE_LABEL);
    m_pTargetType = Named(new QComboBox(this), IDC_TARGET_TYPE);
    m_pTargetName = Named(new QComboBox(this), IDC_TARGET_NAME);
    m_pTargetName->setEditable(true);
    grid->addWidget(m_pTypeLabel, row, 0);
    grid->addWidget(m_pTargetType, row, 1);
    grid->addWidget(m_pTargetName, row, 2);
    ++row;
    m_pUsePopup = Named(new QCheckBox(DialogText(IDC_USE_POPUP), this), IDC_USE_POPUP);
    m_pPopupSettings = Named(new QPushButton(DialogText(IDC_POPUP_SETTINGS), this), IDC_POPUP_SETTINGS);
    grid->addWidget(m_pUsePopup, row, 1);
    grid->addWidget(m_pPopupSettings, row, 2);
    ++row;
    m_pTitleLabel = Named(new QLabel(DialogText(IDC_TITLE_LABEL), this), IDC_TITLE_LABEL);
    m_pTitle = Named(new QComboBox(this), IDC_TITLE);
    m_pTitle->setEditable(true);
    grid->addWidget(m_pTitleLabel, row, 0);
    grid->addWidget(m_pTitle, row, 1, 1, 2);
    ++row;
    m_pAccessKeyLabel = Named(new QLabel(DialogText(IDC_ACCESS_KEY_LABEL), this), IDC_ACCESS_KEY_LABEL);
    m_pAccessKey = Named(new QLineEdit(this), IDC_ACCESS_KEY);
    // The key is stored as a single char16_t, so the box takes no more than one character.
    m_pAccessKey->setMaxLength(1);
    grid->addWidget(m_pAccessKeyLabel, row, 0);
    grid->addWidget(m_pAccessKey, row, 1);
    ++row;
    m_pTextStyleLabel = Named(new QLabel(DialogText(IDC_TEXT_STYLE_LABEL), this), IDC_TEXT_STYLE_LABEL);
    m_pSchemeColours = Named(new QCheckBox(DialogText(IDC_SCHEME_COLOURS), this), IDC_SCHEME_COLOURS);
    m_pUnderlined = Named(new QCheckBox(DialogText(IDC_UNDERLINED), this), IDC_UNDERLINED);
    grid->addWidget(m_pTextStyleLabel, row, 0);
    grid->addWidget(m_pSchemeColours, row, 1);
    grid->addWidget(m_pUnderlined, row, 2);
    ++row;
    m_pSeparatorsLabel = Named(new QLabel(DialogText(IDC_SEPARATORS_LABEL), this), IDC_SEPARATORS_LABEL);
    m_pBefore = Named(new QCheckBox(DialogText(IDC_SEPARATOR_BEFORE), this), IDC_SEPARATOR_BEFORE);
    m_pAfter = Named(new QCheckBox(DialogText(IDC_SEPARATOR_AFTER), this), IDC_SEPARATOR_AFTER);
    grid->addWidget(m_pSeparatorsLabel, row, 0);
    grid->addWidget(m_pBefore, row, 1);
    grid->addWidget(m_pAfter, row, 2);
    ++row;
    m_pDescriptionLabel = Named(new QLabel(DialogText(IDC_DESCRIPTION_LABEL), this), IDC_DESCRIPTION_LABEL);
    m_pDescription = Named(new QPlainTextEdit(this), IDC_DESCRIPTION);
    m_pDescription->setMaximumHeight(60);
    grid->addWidget(m_pDescriptionLabel, row, 0);
    grid->addWidget(m_pDescription, row, 1, 1, 2);

    // The picker works on the two combos created above, so it can only be made after them. It
    // receives the document, the spread and the loaded target before its own OnInitDialog.
    m_pTargetPicker = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, false);
    m_pTargetPicker->OfferFrameTargets(true);
    if (WebHyperlinkSetup* dialog = GetDialog())
        m_pTargetPicker->SetLinkSource(dialog->GetDocument(), dialog->GetSourceSpread());
    m_pTargetPicker->SetTarget(m_Target);
    m_pTargetPicker->OnInitDialog();
    m_pUsePopup->setChecked(m_bUsePopup);
    const CString section = LoadResString(IDS_WEB_SECTION);
    // Filling comes before setting the text, because the first item added to an empty combo
    // becomes current and replaces the edit text.
    VUIDlgUtils::FillHistory(m_pTitle, section, CString(u"LinkTitleHistory%d"), MaxTitleHistory);
    m_pTitle->setEditText(m_strTitle.ToQString());
    // Zero means no key and has to show as an empty box, not as a null character.
    m_pAccessKey->setText(m_cAccessKey ? QString(QChar(m_cAccessKey)) : QString());
    // Hiding does not drop the target: the picker still exists and Validate still reads the target
    // from it.
    if (m_bHideTarget) {
        m_pTargetPicker->Show(false);
        m_pUsePopup->hide();
        m_pPopupSettings->hide();
        m_pTypeLabel->hide();
    }
    if (!m_bShowAccessKey) {
        m_pAccessKeyLabel->hide();
        m_pAccessKey->hide();
    }
    if (!m_bShowTextStyle) {
        m_pTextStyleLabel->hide();
        m_pSchemeColours->hide();
        m_pUnderlined->hide();
    }
    for (QWidget* widget : {static_cast<QWidget*>(m_pSeparatorsLabel), static_cast<QWidget*>(m_pBefore),
                            static_cast<QWidget*>(m_pAfter), static_cast<QWidget*>(m_pDescriptionLabel),
                            static_cast<QWidget*>(m_pDescription)}) {
        widget->setVisible(m_bShowSeparators);
        widget->setEnabled(m_bShowSeparators);
    }
    m_pSchemeColours->setChecked(m_bUseSchemeColours);
    m_pUnderlined->setChecked(m_bUnderlined);
    m_pBefore->setChecked(m_bSeparatorBefore);
    m_pAfter->setChecked(m_bSeparatorAfter);
    m_pDescription->setPlainText(m_strDescription.ToQString());

    // Connected after the initial values are set, so those do not run the handlers; the refresh
    // below does that work once. The check box uses clicked, which setChecked does not emit, so
    // only the user's own click can open the settings dialog.
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this, [this] { OnTargetTypeChanged(); });
    connect(m_pUsePopup, &QCheckBox::clicked, this, [this] { OnUsePopupClicked(); });
    connect(m_pPopupSettings, &QPushButton::clicked, this, [this] { OnPopupSettings(); });
    RefreshPopupControls();
}

// Relies on m_bTargetEnabled, so UpdateEnabling has to set that before the popup controls are
// refreshed.
bool WebHyperlinkSetupBaseControls::IsPopupPossible() const
{
    WebHyperlinkSetup* dialog = GetDialog();
    if (!dialog || dialog->GetMode() == 7 || !m_bLinkPropertiesEnabled || !m_bTargetEnabled)
        return false;
    WebHyperlinkSetupPage* page = dialog->FindPageForType(dialog->GetLinkType());
    if (!page || !page->AllowsTarget())
        return false;
    // Before OnInitPanel there is no picker, and the loaded target answers instead.
    const int type = m_pTargetPicker ? m_pTargetPicker->GetSelectedType() : m_Target.GetTargetType();
    return type == HyperlinkTarget::New || type == HyperlinkTarget::Named;
}

void WebHyperlinkSetupBaseControls::RefreshPopupControls()
{
    if (!m_pUsePopup)
        return;
    const bool possible = IsPopupPossible();
    m_pUsePopup->setEnabled(possible);
    // The settings button needs the tick as well as a suitable target. The tick itself is not
    // cleared when the popup becomes impossible, so going back to a new or named window brings the
    // earlier choice back.
    m_pPopupSettings->setEnabled(possible && m_pUsePopup->isChecked());
    setToolTip(possible && m_pUsePopup->isChecked() ? DescribePopup(*m_pPopupInfo).ToQString() : QString());
}

// Call again whenever the link type or one of the enabling flags changes, since the setters do not
// touch the widgets themselves.
void WebHyperlinkSetupBaseControls::UpdateEnabling(bool enable)
{
    // The label is the first widget OnInitPanel creates, so a null label means that the panel is
    // not built yet.
    if (!m_pTypeLabel)
        return;
    WebHyperlinkSetup* dialog = GetDialog();
    WebHyperlinkSetupPage* page = dialog ? dialog->FindPageForType(dialog->GetLinkType()) : nullptr;
    const int type = dialog ? dialog->GetLinkType() : 0;
    // True only with a page present, which is why the page can be used without another null test
    // in the frame check below.
    m_bTargetEnabled = enable && m_bLinkPropertiesEnabled && page && page->AllowsTarget();
    m_pTypeLabel->setEnabled(m_bTargetEnabled);
    m_pTargetPicker->EnableWindowControls(m_bTargetEnabled);
    // Only a kind that may open in an inline frame offers the page's frames.
    m_pTargetPicker->EnableFrameControls(m_bTargetEnabled && page->AllowsFrameTarget());
    if (!m_bTargetEnabled) {
        m_pUsePopup->setEnabled(false);
        m_pPopupSettings->setEnabled(false);
    } else {
        // Brings the name box and the popup controls in line with the selected target type, using
        // the m_bTargetEnabled just worked out.
        OnTargetTypeChanged();
    }
    // The title needs its own permission from EnableTitle or RequireTitle, and a link type other
    // than 0, which stands for no link.
    const bool title = enable && m_bTitleEnabled && m_bLinkPropertiesEnabled && type != 0;
    m_pTitleLabel->setEnabled(title);
    m_pTitle->setEnabled(title);
    // A title-only link leads nowhere, so it keeps its title box but gets neither an access key
    // nor a text style.
    const bool keyed = enable && type != 0 && type != Hyperlink::TitleOnly;
    m_pAccessKeyLabel->setEnabled(keyed && m_bShowAccessKey);
    m_pAccessKey->setEnabled(keyed && m_bShowAccessKey);
    for (QWidget* widget : {static_cast<QWidget*>(m_pTextStyleLabel), static_cast<QWidget*>(m_pSchemeColours),
                            static_cast<QWidget*>(m_pUnderlined)})
        widget->setEnabled(keyed && m_bShowTextStyle);
}

// The picker goes first because RefreshPopupControls asks it for the selected type.
void WebHyperlinkSetupBaseControls::OnTargetTypeChanged()
{
    if (m_pTargetPicker)
        m_pTargetPicker->OnTargetTypeChanged();
    RefreshPopupControls();
}

// Ticking the box opens the settings at once. Cancelling them leaves the box ticked with the
// settings it had before.
void WebHyperlinkSetupBaseControls::OnUsePopupClicked()
{
    m_bUsePopup = m_pUsePopup->isChecked();
    RefreshPopupControls();
    if (m_bUsePopup)
        OnPopupSettings();
}

void WebHyperlinkSetupBaseControls::OnPopupSettings()
{
    WebHyperlinkSetup* dialog = GetDialog();
    // The settings dialog is told whether the link shows a picture, which is judged by the type at
    // this moment.
    WebPopupSettingsDlg settings(dialog && dialog->GetLinkType() == Hyperlink::Image, this);
    settings.SetSettings(*m_pPopupInfo);
    if (settings.DoModal() == IDOK)
        *m_pPopupInfo = settings.GetSettings();
    RefreshPopupControls();
}

// Copies the widgets into the members before it checks the title, so the members hold the new
// values even when it returns false and the dialog stays open.
bool WebHyperlinkSetupBaseControls::Validate()
{
    if (m_pTargetPicker) {
        // OnOK has to come before GetTarget, so that the picker has taken over its combos'
        // contents.
        m_pTargetPicker->OnOK();
        m_Target = m_pTargetPicker->GetTarget();
    }
    WebHyperlinkSetup* dialog = GetDialog();
    if (m_pTitle) {
        // The title is read before SaveHistory gets the combo and put back after it, so the box
        // shows the typed title whatever happens to the list.
        m_strTitle = CString(m_pTitle->currentText());
        VUIDlgUtils::SaveHistory(m_strTitle, LoadResString(IDS_WEB_SECTION), CString(u"LinkTitleHistory%d"),
                                 MaxTitleHistory, m_pTitle);
        m_pTitle->setEditText(m_strTitle.ToQString());
    }
    if (m_pAccessKey) {
        const QString key = m_pAccessKey->text();
        // Takes the first UTF-16 unit: "A" is stored as 65, an empty box as 0.
        m_cAccessKey = key.isEmpty() ? 0 : key[0].unicode();
    }
    if (m_pUsePopup)
        m_bUsePopup = m_pUsePopup->isChecked();
    // These five widgets are created together in OnInitPanel, so testing one covers them all.
    if (m_pSchemeColours) {
        m_bUseSchemeColours = m_pSchemeColours->isChecked();
        m_bUnderlined = m_pUnderlined->isChecked();
        m_bSeparatorBefore = m_pBefore->isChecked();
        m_bSeparatorAfter = m_pAfter->isChecked();
        m_strDescription = CString(m_pDescription->toPlainText());
    }
    // The next panel starts from these settings, whether or not the popup box is ticked here.
    ProgramPopupDefault() = *m_pPopupInfo;
    const bool titleOnly = dialog && dialog->GetLinkType() == Hyperlink::TitleOnly;
    // A title-only link has nothing but its title, so it needs one even when RequireTitle was not
    // called.
    if ((m_bTitleRequired || titleOnly) && m_strTitle.IsEmpty()) {
        MessageBoxService::Show(IDS_TITLE_REQUIRED, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    return true;
}

void WebHyperlinkSetupBaseControls::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    m_cAccessKey = link->m_cAccessKey;
    m_Target = link->m_Target;
    m_strTitle = link->m_strTitle;
    // PopupNoSize stands for a link without a popup; every other type ticks the box.
    m_bUsePopup = link->GetPopupType() != Hyperlink::PopupNoSize;
    // A link without popup settings leaves the copy of the default in place, so the settings
    // dialog still has something to start from.
    if (link->GetPopupInfo())
        *m_pPopupInfo = *link->GetPopupInfo();
}

void WebHyperlinkSetupBaseControls::LoadLinkWithSeparators(const HyperlinkTree* link)
{
    if (!link)
        return;
    LoadLink(&link->GetHyperlink());
    m_bSeparatorBefore = link->GetSeparatorBefore();
    m_bSeparatorAfter = link->GetSeparatorAfter();
    m_strDescription = link->GetDescription();
}

// Reads the text style and target from any attribute, and the remaining properties only from a
// HyperLinkAttProxy.
void WebHyperlinkSetupBaseControls::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    if (!attribute)
        return;
    // With type 0 there is no link whose style could be read, so scheme colours and underlining
    // keep their initial true.
    if (attribute->GetType() != 0) {
        m_bUnderlined = attribute->IsUnderlined();
        m_bUseSchemeColours = attribute->IsUsingHyperLinkColour();
    }
    m_Target.SetFromTargetString(attribute->GetTargetString());
    // The cast gives null for a plain attribute, and title, popup and access key then stay as they
    // were. For a proxy, its own target is applied after the one parsed from the string.
    if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute)) {
        proxy->GetTarget(m_Target);
        m_strTitle = proxy->m_strTitle;
        m_bUsePopup = proxy->GetPopupType() != 0;
        if (proxy->GetPopupInfo())
            *m_pPopupInfo = *proxy->GetPopupInfo();
        m_cAccessKey = proxy->m_cAccessKey;
    }
}

// An unticked box gives PopupNoSize, a ticked one with -1 by -1 PopupImage, and a ticked one with
// 400 by 300 PopupFixed. The settings are handed out in every case and still belong to the panel.
void WebHyperlinkSetupBaseControls::StorePopup(int& popupType, const WebPopupInfo*& info) const
{
    popupType = !m_bUsePopup                     ? Hyperlink::PopupNoSize
                : PopupSizedToFit(*m_pPopupInfo) ? Hyperlink::PopupImage
                                                 : Hyperlink::PopupFixed;
    info = m_pPopupInfo.get();
}

// A new record takes the same fields as an existing one, so both go through UpdateLink.
void WebHyperlinkSetupBaseControls::StoreLink(Hyperlink* link, bool targetAllowed)
{
    UpdateLink(link, targetAllowed);
}

void WebHyperlinkSetupBaseControls::UpdateLink(Hyperlink* link, bool targetAllowed)
{
    if (!link)
        return;
    link->m_Target = m_Target;
    link->m_cAccessKey = m_cAccessKey;
    link->m_strTitle = m_strTitle;
    // Without permission for a target the record's popup is left as it is, while target, key and
    // title are written regardless.
    if (targetAllowed) {
        int type = 0;
        const WebPopupInfo* info = nullptr;
        StorePopup(type, info);
        link->SetPopup(type, info);
    }
}

void WebHyperlinkSetupBaseControls::UpdateLinkWithSeparators(HyperlinkTree* link, bool targetAllowed)
{
    if (!link)
        return;
    UpdateLink(&link->GetHyperlink(), targetAllowed);
    // A panel that did not show the separators must not overwrite those the record already has.
    if (m_bShowSeparators) {
        link->SetSeparatorBefore(m_bSeparatorBefore);
        link->SetSeparatorAfter(m_bSeparatorAfter);
        link->SetDescription(m_strDescription);
    }
}

void WebHyperlinkSetupBaseControls::StoreTextLink(HyperLinkAttProxy* attribute, bool targetAllowed)
{
    if (!attribute)
        return;
    attribute->m_cAccessKey = m_cAccessKey;
    attribute->m_strTitle = m_strTitle;
    // The style is written only to an attribute that already has a link type, so the type has to
    // be set before this call.
    if (attribute->GetType() != 0) {
        attribute->SetUnderlined(m_bUnderlined);
        attribute->SetUsingHyperLinkColour(m_bUseSchemeColours);
    }
    if (targetAllowed) {
        int type = 0;
        const WebPopupInfo* info = nullptr;
        StorePopup(type, info);
        attribute->SetPopup(type, info);
    }
    attribute->SetTarget(m_Target);
}

// Either value of the flag enables the title, and the box follows at the next UpdateEnabling.
void WebHyperlinkSetupBaseControls::RequireTitle(bool flag)
{
    m_bTitleRequired = flag;
    m_bTitleEnabled = true;
}
