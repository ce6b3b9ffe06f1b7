/*
 * Offers two routes for the form's data and branches the wizard on the choice. BuildControls makes
 * the radio buttons, and OnWizardNext records the route in the wizard and returns the ID of the
 * form ID page or of the page for the user's own address.
 */
#include "pdf/ui/forms/CFormSubmitWizard2.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard3.h"
#include "pdf/ui/forms/CFormSubmitWizard4.h"

CFormSubmitWizard2::CFormSubmitWizard2(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Where the data goes\nThe form service collects the forms sent to it under your form "
                            "ID and passes them on to you. Or the data can go to a web address of your own that "
                            "takes form data.")
{
}

void CFormSubmitWizard2::BuildControls(QBoxLayout& layout)
{
    m_pRoute = new QButtonGroup(this);
    const struct
    {
        UINT id;
        const char* text;
    } choices[] = {{IDC_ROUTE, "Send it to the &form service"}, {IDC_OWN_ADDRESS, "Send it to my own &web address"}};
    int index = 0;
    for (const auto& choice : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.text), this);
        button->setObjectName(QString::number(choice.id));
        // The button's ID in the group is its place in choices: 0 for the service, 1 for the own
        // address. OnWizardNext relies on this order.
        m_pRoute->addButton(button, index++);
        layout.addWidget(button);
    }
    m_pRoute->button(m_nRoute)->setChecked(true);
}

LRESULT CFormSubmitWizard2::OnWizardNext()
{
    // Anything but button 1, including a group not yet built, counts as the form service.
    m_nRoute = m_pRoute && m_pRoute->checkedId() == 1 ? 1 : 0;
    m_rWizard.m_bOwnAddress = m_nRoute;
    return m_nRoute == 1 ? LRESULT(CFormSubmitWizard4::IDD) : LRESULT(CFormSubmitWizard3::IDD);
}
