/*
 * Edits the menu name, target and navigation settings of an offsite link, and carries the result
 * into the site tree. The panel's values live in members: they are set first, OnInitPanel shows
 * them, and Validate copies the controls back, so they can be read after the dialog closed.
 * EditOffsiteLink and InsertOffsiteLink run the dialog, let it write the hyperlink and take the
 * rest from the panel. On OK both change the document through a command in a CmdTransaction.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "commands/web/AddWebPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "document/DornelDoc.h"
#include "dialogs/HyperlinkTargetControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "model/Hyperlink.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

WebHyperlinkSetupOffsiteControls::WebHyperlinkSetupOffsiteControls(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupControl(IDD, document, dialog)
{
}

WebHyperlinkSetupOffsiteControls::~WebHyperlinkSetupOffsiteControls() = default;

// Sets only the members, not the controls, so it has to be called before OnInitPanel.
void WebHyperlinkSetupOffsiteControls::SetNavigation(bool include, bool before, bool after,
                                                     const CString& description)
{
    m_bInNavigation = include;
    m_bSeparatorBefore = before;
    m_bSeparatorAfter = after;
    m_strDescription = description;
}

void WebHyperlinkSetupOffsiteControls::OnInitPanel()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto named = [](auto* widget, UINT id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    m_pMenuName = named(new QLineEdit(m_strMenuName.ToQString(), this), IDC_MENU_NAME);
    grid->addWidget(new QLabel(DialogText(IDC_MENU_NAME), this), 0, 0);
    grid->addWidget(m_pMenuName, 0, 1, 1, 2);
    m_pTargetType = named(new QComboBox(this), IDC_TARGET_TYPE);
    m_pTargetName = named(new QComboBox(this), IDC_TARGET_NAME);
    m_pTargetName->setEditable(true);
    grid->addWidget(m_pTargetType, 1, 1);
    grid->addWidget(m_pTargetName, 1, 2);
    m_pInNavigation = named(new QCheckBox(DialogText(IDC_IN_NAVIGATION), this), IDC_IN_NAVIGATION);
    grid->addWidget(m_pInNavigation, 2, 0, 1, 3);
    m_pSeparatorsLabel = named(new QLabel(DialogText(IDC_SEPARATORS_LABEL), this), IDC_SEPARATORS_LABEL);
    m_pBefore = named(new QCheckBox(DialogText(IDC_SEPARATOR_BEFORE), this), IDC_SEPARATOR_BEFORE);
    m_pAfter = named(new QCheckBox(DialogText(IDC_SEPARATOR_AFTER), this), IDC_SEPARATOR_AFTER);
    grid->addWidget(m_pSeparatorsLabel, 3, 0);
    grid->addWidget(m_pBefore, 3, 1);
    grid->addWidget(m_pAfter, 3, 2);
    m_pDescriptionLabel = named(new QLabel(DialogText(IDC_DESCRIPTION_LABEL), this), IDC_DESCRIPTION_LABEL);
    m_pDescription = named(new QPlainTextEdit(this), IDC_DESCRIPTION);
    m_pDescription->setMaximumHeight(60);
    grid->addWidget(m_pDescriptionLabel, 4, 0);
    grid->addWidget(m_pDescription, 4, 1, 1, 2);

    // The picker works on the two combo boxes made above, so it is created after them; its link
    // source and target are given before its OnInitDialog runs.
    m_pTargetPicker = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, true);
    if (WebHyperlinkSetup* dialog = GetDialog())
        m_pTargetPicker->SetLinkSource(dialog->GetDocument(), dialog->GetSourceSpread());
    m_pTargetPicker->SetTarget(m_Target);
    m_pTargetPicker->OnInitDialog();
    m_pInNavigation->setChecked(m_bInNavigation);
    m_pBefore->setChecked(m_bSeparatorBefore);
    m_pAfter->setChecked(m_bSeparatorAfter);
    m_pDescription->setPlainText(m_strDescription.ToQString());
    connect(m_pInNavigation, &QCheckBox::clicked, this, [this] { RefreshNavigation(); });
    // The picker handles the new type first, then the enabling is worked out again.
    connect(m_pTargetType, &QComboBox::currentIndexChanged, this, [this] {
        m_pTargetPicker->OnTargetTypeChanged();
        RefreshNavigation();
    });
    // setChecked does not emit clicked, so the first enabling has to be done by hand.
    RefreshNavigation();
}

// Does nothing until the controls exist. The target controls follow the page of the dialog's
// current link type: without a dialog or page, or on a page that allows no target, such as the
// e-mail one, they are off. The separators and the description follow the navigation box;
// disabling them leaves their contents in place.
void WebHyperlinkSetupOffsiteControls::RefreshNavigation()
{
    if (!m_pInNavigation)
        return;
    WebHyperlinkSetup* dialog = GetDialog();
    WebHyperlinkSetupPage* page = dialog ? dialog->FindPageForType(dialog->GetLinkType()) : nullptr;
    m_pTargetPicker->EnableWindowControls(page && page->AllowsTarget());
    const bool navigation = m_pInNavigation->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_pSeparatorsLabel), static_cast<QWidget*>(m_pBefore),
                            static_cast<QWidget*>(m_pAfter), static_cast<QWidget*>(m_pDescriptionLabel),
                            static_cast<QWidget*>(m_pDescription)})
        widget->setEnabled(navigation);
}

void WebHyperlinkSetupOffsiteControls::UpdateEnabling(bool enable)
{
    (void)enable;
    RefreshNavigation();
}

bool WebHyperlinkSetupOffsiteControls::Validate()
{
    if (!m_pMenuName)
        return true;
    // Blanks at the ends do not count: " Shop " is stored as "Shop", and a name of blanks alone is
    // refused before any member changes.
    const CString name(m_pMenuName->text().trimmed());
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_NEED_MENU_NAME, MB_OK | MB_ICONWARNING, window());
        return false;
    }
    m_strMenuName = name;
    m_pTargetPicker->OnOK();
    m_Target = m_pTargetPicker->GetTarget();
    m_bInNavigation = m_pInNavigation->isChecked();
    // Outside the navigation the separators and the description are stored as false and empty,
    // even if their disabled controls still hold values.
    m_bSeparatorBefore = m_bInNavigation && m_pBefore->isChecked();
    m_bSeparatorAfter = m_bInNavigation && m_pAfter->isChecked();
    m_strDescription = m_bInNavigation ? CString(m_pDescription->toPlainText()) : CString();
    return true;
}

void WebHyperlinkSetupOffsiteControls::LoadLink(const Hyperlink* link)
{
    if (link)
        m_Target = link->m_Target;
}

void WebHyperlinkSetupOffsiteControls::UpdateLink(Hyperlink* link, bool targetAllowed)
{
    (void)targetAllowed;
    if (link)
        link->m_Target = m_Target;
}

bool EditOffsiteLink(DornelDoc* document, WebTreeExternalLink* link, QWidget* parent)
{
    if (!document || !link)
        return false;
    WebHyperlinkSetup dialog(document, nullptr, 3, parent);
    // The link and the panel's values are handed over before DoModal, so the controls can be built
    // from them.
    dialog.SetHyperlink(link->GetHyperlink());
    WebHyperlinkSetupOffsiteControls* panel = dialog.GetOffsiteControls();
    panel->SetMenuName(link->GetTitle());
    panel->SetNavigation(link->IsInNavigation(), link->GetSeparatorBefore(), link->GetSeparatorAfter(),
                         link->GetNavDescription());
    if (dialog.DoModal() != IDOK)
        return false;
    Kernel::CPtr<ModifyOffsiteLinkCmd> command(new ModifyOffsiteLinkCmd(*document, *link));
    // The dialog fills a new hyperlink and the command carries it, so the link in the tree is not
    // changed directly here; Cancel has returned before any command exists.
    auto* changed = new Hyperlink;
    dialog.UpdateHyperlink(changed);
    command->SetLink(changed);
    command->SetText(panel->GetMenuName());
    command->SetInNavigation(panel->m_bInNavigation);
    command->SetSeparators(panel->m_bSeparatorBefore, panel->m_bSeparatorAfter);
    command->SetNavDescription(panel->m_strDescription);
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(command);
    return true;
}

WebTreeExternalLink* InsertOffsiteLink(DornelDoc* document, WebTree* after, QWidget* parent, bool asChild)
{
    if (!document)
        return nullptr;
    WebHyperlinkSetup dialog(document, nullptr, 3, parent);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    WebHyperlinkSetupOffsiteControls* panel = dialog.GetOffsiteControls();
    // The node gets its link, title and navigation settings before it is handed to the command, so
    // it enters the tree complete.
    auto* link = new WebTreeExternalLink(document);
    auto* hyperlink = new Hyperlink;
    dialog.UpdateHyperlink(hyperlink);
    link->SetHyperlink(hyperlink);
    link->SetTitle(panel->GetMenuName());
    link->SetInNavigation(panel->m_bInNavigation);
    link->SetSeparatorBefore(panel->m_bSeparatorBefore);
    link->SetSeparatorAfter(panel->m_bSeparatorAfter);
    link->SetNavDescription(panel->m_strDescription);
    CmdTransaction transaction(document, CString());
    // asChild counts only with a node: when after is null, the child argument is false whatever
    // the caller asked.
    transaction.DoDocumentCmd(new AddWebPageCmd(*document, nullptr, link, after, asChild && after, -1, true, false));
    // Opened so that the new child is visible under its parent.
    if (asChild && after)
        after->SetExpanded(true);
    return link;
}

