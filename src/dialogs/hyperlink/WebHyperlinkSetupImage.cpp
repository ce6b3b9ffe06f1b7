#include "dialogs/hyperlink/WebHyperlinkSetupImage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Hyperlink.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/DialogText.h"

WebHyperlinkSetupImage::WebHyperlinkSetupImage(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog), m_pOutputFile(std::make_unique<WebOutputFile>())
{
    SetAvailable(false);
}

WebHyperlinkSetupImage::~WebHyperlinkSetupImage() = default;

void WebHyperlinkSetupImage::SetPictureFile(const CString& fileName)
{
    SetAvailable(true);
    m_strPictureTitle = CString(QFileInfo(fileName.ToQString()).fileName());
}

void WebHyperlinkSetupImage::SetMergeField()
{
    SetAvailable(true);
    m_bMergeField = true;
}

void WebHyperlinkSetupImage::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* inner = new QVBoxLayout(box);
    m_pImage = Named(new QLabel(DialogText(IDC_IMAGE) + u' ' + m_strPictureTitle.ToQString(), box), IDC_IMAGE);
    inner->addWidget(m_pImage);
    m_pExportOptions = Named(new QPushButton(DialogText(IDC_EXPORT_OPTIONS), box), IDC_EXPORT_OPTIONS);
    inner->addWidget(m_pExportOptions);
    m_pAbsolute = Named(new QCheckBox(DialogText(IDC_ABSOLUTE), box), IDC_ABSOLUTE);
    m_pAbsolute->setChecked(m_bExportAbsolute);
    inner->addWidget(m_pAbsolute);
    layout->addWidget(box);
    layout->addStretch();
    const bool enabled = IsAvailable() && !m_bMergeField;
    m_pImage->setEnabled(enabled);
    m_pAbsolute->setEnabled(enabled);
    // The site folder chooser is not part of the program yet; the picture
    // is published under its default name.
    m_pExportOptions->setEnabled(false);
    const CString path = m_pOutputFile->GetStoredPathName();
    if (IsAvailable() && !path.IsEmpty())
        m_pExportOptions->setToolTip(path.ToQString());
}

void WebHyperlinkSetupImage::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    *m_pOutputFile = link->GetOutputFile();
    m_bExportAbsolute = link->m_bForceAbsolute;
}

void WebHyperlinkSetupImage::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute);
    if (!proxy)
        return;
    if (proxy->GetTargetFile().GetResource()) {
        m_pResource = proxy->GetTargetFile().GetResource();
        *m_pOutputFile = proxy->GetTargetFile().GetOutputFile();
    }
    m_bExportAbsolute = proxy->m_bForceAbsolute;
}

void WebHyperlinkSetupImage::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    link->SetImage(CString());
    link->SetOutputFile(*m_pOutputFile);
    link->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupImage::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (!attribute)
        return;
    attribute->SetString(CString());
    attribute->m_bForceAbsolute = m_bExportAbsolute;
}

bool WebHyperlinkSetupImage::Validate()
{
    if (m_pAbsolute)
        m_bExportAbsolute = m_pAbsolute->isChecked();
    return true;
}
