/*
 * Offers three exclusive ways of treating Flash security and passes the chosen one to
 * FlashSecurityManager. The choice travels as a plain number, the radio button's position from 0
 * to 2, which is both its id in the button group and the value of the setting. OnInitDialog and
 * OnOK therefore need no translation between the two.
 */
#include "dialogs/options/OptionsManagerFlashSecurity.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIHintCtrl.h"
#include "web/export/publish/FlashSecurityManager.h"
#include "web/export/HTMLExport.h"

const char16_t* const OptionsManagerFlashSecurity::kSecurityInfoAddress =
    u"https://www.adobe.com/products/flashplayer/security/";

OptionsManagerFlashSecurity::OptionsManagerFlashSecurity(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pChoices(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(ReplaceVersionPlaceholders(
                       CString(u"%=ShortProductName% can modify your Flash security settings to enable Flash "
                               u"navigation bars to function fullly when published to a local disk."))
                       .ToQString(),
                   this);
    text->setObjectName(QString::number(IDC_TEXT));
    text->setWordWrap(true);
    layout->addWidget(text);
    // The order of the rows carries meaning: a row's position becomes its button id, so IDC_TRUST
    // stands for setting 1. Moving a row would change what an already stored number selects. The
    // IDC values only name the widgets.
    const struct
    {
        UINT id;
        const char* text;
    } choices[] = {
        {IDC_WARN, "Warn me when I publish Flash navigation bars to my local disk"},
        {IDC_TRUST, "Change Flash security settings to trust Flash objects on my computer"},
        {IDC_NEITHER, "Do not change Flash security settings and do not warn me"},
    };
    int index = 0;
    for (const auto& choice : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.text), this);
        radio->setObjectName(QString::number(choice.id));
        m_pChoices->addButton(radio, index++);
        layout->addWidget(radio);
    }
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(LoadResStringWithPlaceholders(IDS_HINT).ToQString());
    layout->addWidget(hint);
    auto* learn = new QPushButton(QStringLiteral("Learn more about Flash Player security issues"), this);
    learn->setObjectName(QString::number(IDC_LEARN_MORE));
    layout->addWidget(learn, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(learn, &QPushButton::clicked, this,
            [] { LaunchBrowser(CString(kSecurityInfoAddress), CString()); });
}

BOOL OptionsManagerFlashSecurity::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    // A setting with no matching button gives null here, and all three buttons then stay
    // unchecked.
    if (QAbstractButton* chosen = m_pChoices->button(FlashSecurityManager::GetSetting()))
        chosen->setChecked(true);
    return TRUE;
}

void OptionsManagerFlashSecurity::OnOK()
{
    // The id is -1 while no button is checked; the stored setting is then left as it was.
    const int choice = m_pChoices->checkedId();
    if (choice >= 0)
        FlashSecurityManager::Get().SetSetting(choice, this);
}
