/*
 * Builds a dialog whose upper part is a painted banner and whose lower part holds a check box and
 * two buttons. The constructor leaves room for the banner and paintEvent fills it with the picture
 * and two texts. The check box writes its state to the user's registry as soon as it is clicked,
 * and IsHostingOfferSuppressed reads the same key and value later.
 */
#include "platform/ui/CHostingInfomercial.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"

namespace
{
constexpr UINT IDS_FTP_SETTINGS_KEY = 3210;

}  // namespace

CHostingInfomercial::CHostingInfomercial(QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_picture(QStringLiteral(":/pictures/%1.png").arg(int(IDB_ADVERT))),
      m_pDontShow(new QCheckBox(QStringLiteral("Don't show this again"), this))
{
    setWindowTitle(QStringLiteral("Tessary Web Hosting"));
    m_pDontShow->setObjectName(QString::number(IDC_DONT_SHOW));
    auto* layout = new QVBoxLayout(this);
    // Keeps the controls below the banner, which is painted and so takes no room in the layout by
    // itself.
    layout->addSpacing(kPictureHeight);
    layout->addWidget(m_pDontShow);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* setup = buttons->addButton(QStringLiteral("Setup Hosting"), QDialogButtonBox::AcceptRole);
    QPushButton* no = buttons->addButton(QStringLiteral("No Thanks"), QDialogButtonBox::RejectRole);
    setup->setObjectName(QString::number(IDOK));
    setup->setDefault(true);
    no->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pDontShow, &QCheckBox::clicked, this, [this] { OnDontShowClicked(); });
    layout->addWidget(buttons);
    setMinimumWidth(kPictureWidth);
}

CString CHostingInfomercial::SettingsKey()
{
    return LoadResString(IDS_FTP_SETTINGS_KEY) + CString(u"\\FTP");
}

bool CHostingInfomercial::IsHostingOfferSuppressed()
{
    const VCRegistry* registry = VCAppRegistry::User();
    // Without a registry the offer counts as not suppressed, and a stored number other than 1 does
    // not suppress it either.
    return registry && registry->GetInt(SettingsKey(), CString(kSuppressValue), 0) == 1;
}

bool IsHostingOfferSuppressed()
{
    return CHostingInfomercial::IsHostingOfferSuppressed();
}

BOOL CHostingInfomercial::OnInitDialog()
{
    update();
    return TRUE;
}

void CHostingInfomercial::paintEvent(QPaintEvent* event)
{
    // The base class paints first so that the banner lies on top.
    VCResourceDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, kPictureWidth, kPictureHeight), m_picture);
    // The banner is a plain backdrop: the offer's words are drawn on it.
    const QRect banner(0, 0, kPictureWidth, kPictureHeight);
    QFont heading = font();
    heading.setPointSizeF(heading.pointSizeF() * 1.8);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::white);
    // With a banner of 413 by 208 this leaves a strip 381 wide from y 16 to y 80.
    painter.drawText(banner.adjusted(16, 16, -16, -(kPictureHeight - 80)), Qt::AlignLeft | Qt::AlignVCenter,
                     BannerHeading());
    painter.setFont(font());
    painter.setPen(QColor(0x10, 0x30, 0x60));
    // The second strip runs from y 84 to y 124, below the heading, and wraps its words within the
    // same 381 pixels.
    painter.drawText(banner.adjusted(16, 84, -16, -(kPictureHeight - 124)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, BannerText());
}

QString CHostingInfomercial::BannerHeading()
{
    return QStringLiteral("Put your site on the web");
}

QString CHostingInfomercial::BannerText()
{
    return QStringLiteral("A hosting account gives your site an address that everyone can visit.");
}

void CHostingInfomercial::OnDontShowClicked()
{
    // Stored at once, whichever button ends the dialog.
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(SettingsKey(), CString(kSuppressValue), m_pDontShow->isChecked() ? 1 : 0);
}
