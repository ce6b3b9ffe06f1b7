/*
 * Shows a warning with three exclusive choices and keeps the picked one as a number from 0 to 2.
 * The same number is the index into the radio buttons, their labels and their control ids, so the
 * three lists must stay in one order. The choice is taken over in OnOK only; closing in another
 * way leaves the one given to the constructor.
 */
#include "web/export/ui/FlashSecurityManagerDlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogButtons.h"

namespace {
constexpr const char16_t* kLearnMoreSetting = u"Flash Player Security Page";
constexpr const char16_t* kLearnMoreDefault = u"https://www.adobe.com/go/flashplayer_security";
} // namespace

// A number outside 0 to 2 becomes 0, since OnInitDialog uses the choice as an array index without
// another check: 3 or -1 both start on the first button.
FlashSecurityManagerDlg::FlashSecurityManagerDlg(int choice, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nChoice(choice >= 0 && choice <= 2 ? choice : 0)
{
    setObjectName(QStringLiteral("FlashSecurityManagerDlg"));
    setWindowTitle(QStringLiteral("Flash Navigation Bar Warning"));
}

// Null for a number out of range, and for a valid one as long as OnInitDialog has not created the
// buttons.
QRadioButton* FlashSecurityManagerDlg::GetRadio(int choice) const
{
    return choice >= 0 && choice <= 2 ? m_pRadios[choice] : nullptr;
}

QString FlashSecurityManagerDlg::GetLearnMoreAddress()
{
    // The built-in address is set first, so it stands when there are no application attributes to
    // ask.
    CString address(kLearnMoreDefault);
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(kLearnMoreSetting), address);
    return address.ToQString();
}

BOOL FlashSecurityManagerDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Your Flash navigation bars may not work as expected."), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* text = new QLabel(QStringLiteral("You have published a Flash navigation bar to a local drive. Flash Player "
                                           "prevents the navigation bar from accessing links to external sites. This "
                                           "restriction can be removed by altering your Flash security settings."),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* learnMore = new QPushButton(QStringLiteral("Learn more about Flash Player security issues"), this);
    learnMore->setObjectName(QString::number(IDC_LEARN_MORE));
    // The address is read at the click, not when the dialog is built. It comes from a setting, so
    // its scheme is checked before it goes to the desktop; a file address, for example, does
    // nothing.
    connect(learnMore, &QPushButton::clicked, this, [] {
        // Only a web address is opened.
        const QUrl url(GetLearnMoreAddress());
        if (url.scheme() == u"https" || url.scheme() == u"http")
            DesktopService::OpenUrl(url);
    });
    layout->addWidget(learnMore);
    const UINT ids[3] = {IDC_WARN, IDC_TRUST, IDC_NEVER};
    const char* labels[3] = {"Warn me when I publish Flash navigation bars to my local disk",
                             "Change Flash security settings to trust Flash objects on my computer",
                             "Do not change Flash security settings and do not warn me"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pRadios[i] = new QRadioButton(QString::fromLatin1(labels[i]), this);
        m_pRadios[i]->setObjectName(QString::number(ids[i]));
        group->addButton(m_pRadios[i], i);
        layout->addWidget(m_pRadios[i]);
    }
    m_pRadios[m_nChoice]->setChecked(true);
    QPushButton* ok = nullptr;
    // The standard button row also brings Cancel, which is hidden rather than removed.
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, &ok);
    // OK only.
    for (QAbstractButton* button : buttons->buttons())
        if (button != ok)
            button->hide();
    layout->addWidget(buttons);
    return TRUE;
}

void FlashSecurityManagerDlg::OnOK()
{
    // The ticks are read before the base class closes the dialog. If no button is ticked or
    // created, the earlier choice stays.
    for (int i = 0; i < 3; ++i)
        if (m_pRadios[i] && m_pRadios[i]->isChecked())
            m_nChoice = i;
    VCResourceDialog::OnOK();
}
