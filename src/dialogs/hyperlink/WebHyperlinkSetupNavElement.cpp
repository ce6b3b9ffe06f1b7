/*
 * Lets the user pick a navigation step, which travels as a number, the index into kActions.
 * LoadLink takes it from the hyperlink, LoadTextLink from the digits of the attribute's string,
 * and UpdateLink and StoreTextLink write it back in the same forms. Between loading and storing,
 * OnInitPage shows the step and the absolute flag, and Validate reads them from the controls.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupNavElement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "model/Hyperlink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/ui/services/DialogText.h"

namespace {

// The position is the value stored in links, so reordering or inserting an entry would change the
// meaning of existing links.
const char16_t* const kActions[] = {u"Up (parent)", u"Down (child)", u"Previous (left)", u"Next (right)",
                                    u"Back (history)"};

} // namespace

// Gives an empty text outside the list: 2 is "Previous (left)", 5 is empty.
QString WebHyperlinkSetupNavElement::ActionText(int index)
{
    return index >= 0 && index < int(std::size(kActions)) ? QString::fromUtf16(kActions[index]) : QString();
}

WebHyperlinkSetupNavElement::WebHyperlinkSetupNavElement(DornelDoc* document, WebHyperlinkSetup* dialog,
                                                         bool formAction)
    : WebHyperlinkSetupPage(document, IDD, dialog), m_bFormAction(formAction)
{
}

void WebHyperlinkSetupNavElement::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pAction = Named(new QComboBox(box), IDC_ACTION);
    for (const char16_t* action : kActions)
        m_pAction->addItem(QString::fromUtf16(action));
    fields->addRow(DialogText(IDC_ACTION), m_pAction);
    m_pAbsolute = Named(new QCheckBox(DialogText(IDC_ABSOLUTE), box), IDC_ABSOLUTE);
    fields->addRow(m_pAbsolute);
    layout->addWidget(box);
    layout->addStretch();
    // A form posts to a whole address.
    if (m_bFormAction) {
        // Set before the box is checked below, so the disabled box shows true and Validate reads
        // true back.
        m_bExportAbsolute = true;
        m_pAbsolute->setEnabled(false);
    }
    m_pAbsolute->setChecked(m_bExportAbsolute);
    // A number outside the list shows the nearest end: 7 selects 4, and -1 selects 0. Validate
    // then keeps the selected index.
    m_pAction->setCurrentIndex(std::clamp(m_nNavAction, 0, int(std::size(kActions)) - 1));
}

void WebHyperlinkSetupNavElement::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    m_nNavAction = link->GetNavAction();
    m_bExportAbsolute = link->m_bForceAbsolute;
}

void WebHyperlinkSetupNavElement::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    if (!attribute)
        return;
    // toInt gives 0 for text that is not a number, which is the first action, Up.
    m_nNavAction = attribute->GetString().ToQString().toInt();
    // The absolute flag is read through the proxy type; for another attribute the current value
    // stays.
    if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute))
        m_bExportAbsolute = proxy->m_bForceAbsolute;
}

void WebHyperlinkSetupNavElement::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    link->SetNavElement(m_nNavAction);
    link->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupNavElement::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (!attribute)
        return;
    attribute->SetString(CString(QString::number(m_nNavAction)));
    attribute->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupNavElement::GetLinkDescription(CString& text)
{
    text = CString(ActionText(m_nNavAction));
}

bool WebHyperlinkSetupNavElement::Validate()
{
    if (m_pAction) {
        m_nNavAction = m_pAction->currentIndex();
        m_bExportAbsolute = m_pAbsolute->isChecked();
    }
    return true;
}
