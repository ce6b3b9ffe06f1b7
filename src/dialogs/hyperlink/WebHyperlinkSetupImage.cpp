/*
 * Edits the output file and the absolute setting of a link to a picture. The page starts
 * unavailable; SetPictureFile or SetMergeField changes that and must be called before OnInitPage,
 * which reads their results while it builds the controls. The load methods fill m_pOutputFile and
 * m_bExportAbsolute, the export button opens a chooser for the former, Validate reads the latter
 * back from its box, and UpdateLink writes both to the link.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupImage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/web/IWebExportOptionsDlg.h"
#include "model/Hyperlink.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/gdi/DocResource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "web/export/HTMLExport.h"

WebHyperlinkSetupImage::WebHyperlinkSetupImage(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog), m_pOutputFile(std::make_unique<WebOutputFile>())
{
    // Stays so until SetPictureFile or SetMergeField is called.
    SetAvailable(false);
}

WebHyperlinkSetupImage::~WebHyperlinkSetupImage() = default;

void WebHyperlinkSetupImage::SetPictureFile(const CString& fileName)
{
    SetAvailable(true);
    // Drops the folder: "C:/pics/Logo.PNG" leaves "Logo.PNG", which serves as the label, the
    // source of the extra extension and the base of the proposed name.
    m_strPictureTitle = CString(QFileInfo(fileName.ToQString()).fileName());
}

void WebHyperlinkSetupImage::SetMergeField()
{
    SetAvailable(true);
    // Makes the page available but keeps its controls greyed out, since OnInitPage tests this flag
    // as well.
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
    // The label and the check box need an available page without a merge field; the button also
    // needs CanChooseOutput.
    const bool enabled = IsAvailable() && !m_bMergeField;
    m_pImage->setEnabled(enabled);
    m_pAbsolute->setEnabled(enabled);
    m_pExportOptions->setEnabled(enabled && CanChooseOutput());
    // Uses m_pExportOptions, so it has to follow the creation of the button.
    if (IsAvailable())
        ShowExportPath();
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
}

void WebHyperlinkSetupImage::OnExportOptions()
{
    std::unique_ptr<IWebExportOptionsDlg> chooser = MakeOutputChooser();
    // Nothing happens without a chooser or a document; the naming options below are read from the
    // document.
    if (!chooser || !GetDocument())
        return;
    // The web's picture formats, and the picture's own.
    QString allowed = QStringLiteral("png;gif;jpg;jpeg");
    const QString own = QFileInfo(m_strPictureTitle.ToQString()).suffix().toLower();
    // For "scan.TIF" the suffix is "tif" and the list becomes "png;gif;jpg;jpeg;tif"; for
    // "Logo.PNG" it stays as it is. Splitting compares whole entries, so "jp" is not taken for
    // "jpg".
    if (!own.isEmpty() && !allowed.split(u';').contains(own))
        allowed += u';' + own;
    const WebFileNameOptions options = HTMLExport::GetNamingOptions(GetDocument());
    // The name made from the picture's title is handed over as the fallback for the output file's
    // own name.
    const CString proposed = m_pOutputFile->GetFileName(options, MakeWebFileName(options, m_strPictureTitle));
    if (chooser->ChooseOutputFile(GetDocument(), *m_pOutputFile, proposed, CString(allowed), GetTitle(),
                                  LoadResString(IDS_CHOOSE_LINKED_FILE), window()))
        ShowExportPath();
}

void WebHyperlinkSetupImage::ShowExportPath()
{
    const CString path = m_pOutputFile->GetStoredPathName();
    // An empty path sets an empty tip, which removes one shown earlier.
    m_pExportOptions->setToolTip(path.IsEmpty() ? QString() : path.ToQString());
}

void WebHyperlinkSetupImage::LoadLink(const Hyperlink* link)
{
    // A null link leaves the output file and the flag as they were.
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
    // Without a resource the output file keeps its current value, but the absolute flag is still
    // taken from the attribute.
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
    // The link is made an image link first; its output file and absolute flag are then set from
    // the page.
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
    // Before the controls exist the loaded flag stands. A check box cannot hold invalid input, so
    // the result is true in every case.
    if (m_pAbsolute)
        m_bExportAbsolute = m_pAbsolute->isChecked();
    return true;
}
