/*
 * Runs a dialog that yields a Hyperlink to either a typed address or a file, with derived classes
 * adding rows, checks and filters. OnInitDialog fills the controls from a copy of the incoming
 * link, and UpdateControls enables the half that the radio buttons choose. OnOK builds a new link
 * in m_pResult, which the caller fetches with WriteLinkTo or TakeLink. Export settings gather in
 * m_pOutput meanwhile and reach the result only when a file is taken.
 */
#include "web/rss/ui/RSSMediaLinkDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/FocusLeaveWatcher.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace
{
constexpr UINT kExportPrompt = 6712;

// Trimming here makes a box holding only blanks count as empty in every check below.
CString Text(const QComboBox* box)
{
    return CString(box->currentText().trimmed());
}

} // namespace

// The link is copied, so the caller's object stays unchanged while the dialog runs. A null link is
// later treated as NoLink.
RSSMediaLinkDlg::RSSMediaLinkDlg(UINT templateId, const Texts& texts, DornelDoc* document, const Hyperlink* link,
                                 QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pDocument(document),
      m_pLinkIn(link ? std::make_unique<Hyperlink>(*link) : nullptr), m_pOutput(std::make_unique<WebOutputFile>()),
      m_Texts(texts)
{
    setWindowTitle(QString::fromUtf16(texts.caption));
}

// Defined here because the unique_ptr members need Hyperlink and WebOutputFile as complete types
// to delete them.
RSSMediaLinkDlg::~RSSMediaLinkDlg() = default;

BOOL RSSMediaLinkDlg::OnInitDialog()
{
    const CString section = LoadResString(IDS_WEB_SECTION);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf16(m_Texts.prompt), this));
    m_pUrlRadio = new QRadioButton(QString::fromUtf16(m_Texts.urlRadio), this);
    m_pUrlRadio->setObjectName(QString::number(IDC_URL_RADIO));
    layout->addWidget(m_pUrlRadio);
    m_pUrl = new QComboBox(this);
    m_pUrl->setObjectName(QString::number(IDC_URL));
    m_pUrl->setEditable(true);
    VUIDlgUtils::FillHistory(m_pUrl, section, CString(m_Texts.urlHistory));
    layout->addWidget(m_pUrl);
    AddAddressRows(*layout);
    m_pFileRadio = new QRadioButton(QString::fromUtf16(m_Texts.fileRadio), this);
    m_pFileRadio->setObjectName(QString::number(IDC_FILE_RADIO));
    layout->addWidget(m_pFileRadio);
    m_pFile = new QComboBox(this);
    m_pFile->setObjectName(QString::number(IDC_FILE));
    m_pFile->setEditable(true);
    VUIDlgUtils::FillHistory(m_pFile, section, CString(m_Texts.fileHistory));
    // An editable combo box shows its first entry once filled, so the text is cleared to keep an
    // old history entry from passing as the current choice. The address box gets the same
    // treatment below.
    m_pFile->setCurrentText(QString());
    layout->addWidget(m_pFile);
    auto* fileRow = new QHBoxLayout;
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    m_pEmbed = new QCheckBox(QStringLiteral("Embed file"), this);
    m_pEmbed->setObjectName(QString::number(IDC_EMBED));
    m_pExportOptions = new QPushButton(QStringLiteral("Export Options..."), this);
    fileRow->addWidget(m_pBrowse);
    fileRow->addWidget(m_pEmbed);
    fileRow->addWidget(m_pExportOptions);
    layout->addLayout(fileRow);
    AddTrailingRows(*layout);
    layout->addWidget(MakeOkCancelButtons(*this));

    m_pUrl->setCurrentText(QString());
    const int kind = m_pLinkIn ? m_pLinkIn->GetType() : Hyperlink::NoLink;
    if (kind == Hyperlink::InternetPage || kind == Hyperlink::SmartObject)
    {
        m_pUrlRadio->setChecked(true);
        m_pUrl->setCurrentText(m_pLinkIn->GetURL().ToQString());
    }
    else if (kind == Hyperlink::File)
    {
        m_pFileRadio->setChecked(true);
        // If the link's resource is not a FileResource, the file choice stays on but the box
        // remains empty, and OnOK then asks for a file.
        if (auto* resource = dynamic_cast<FileResource*>(m_pLinkIn->GetLinkFile()))
        {
            m_pFile->setCurrentText(resource->GetFileName().ToQString());
            m_pEmbed->setChecked(resource->IsEmbedded());
        }
        *m_pOutput = m_pLinkIn->GetOutputFile();
    }
    else
    {
        m_pUrlRadio->setChecked(true);
    }

    // The clicked signal comes from the user, not from setChecked, so the starting state needs the
    // explicit UpdateControls call at the end.
    connect(m_pUrlRadio, &QRadioButton::clicked, this, [this] { OnChoiceChanged(); });
    connect(m_pFileRadio, &QRadioButton::clicked, this, [this] { OnChoiceChanged(); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    auto* watcher = new FocusLeaveWatcher(this, [this] { OnBoxLeft(); });
    m_pUrl->installEventFilter(watcher);
    m_pFile->installEventFilter(watcher);
    UpdateControls();
    return TRUE;
}

void RSSMediaLinkDlg::OnChoiceChanged()
{
    UpdateControls();
}

void RSSMediaLinkDlg::UpdateControls()
{
    const bool address = m_pUrlRadio->isChecked();
    m_pUrl->setEnabled(address);
    m_pFile->setEnabled(!address);
    m_pBrowse->setEnabled(!address);
    m_pEmbed->setEnabled(!address);
    m_pExportOptions->setEnabled(!address);
    if (!address && m_pDocument && !Text(m_pFile).IsEmpty())
    {
        const WebFileNameOptions options = HTMLExport::GetNamingOptions(m_pDocument);
        const CString path = m_pOutput->GetPathName(m_pDocument->GetWebRootDir(), options,
                                                    MakeWebFileName(options, VCFileName::GetFileTitle(Text(m_pFile))));
        m_pExportOptions->setToolTip(path.ToQString());
    }
}

void RSSMediaLinkDlg::OnBrowse()
{
    VCFileDialog dialog(true, CString(), Text(m_pFile), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    AddBrowseFilters(dialog);
    if (!Text(m_pFile).IsEmpty())
        dialog.SetInitialDir(VCFileName::GetFolder(Text(m_pFile)));
    if (dialog.DoModal() != IDOK)
        return;
    m_pFile->setCurrentText(dialog.GetPathName().ToQString());
    // Setting the text from code does not move the focus out of the box, so OnBoxLeft is called
    // directly.
    OnBoxLeft();
    UpdateControls();
}

void RSSMediaLinkDlg::OnExportOptions()
{
    if (!m_pDocument)
        return;
    const CString proposed =
        MakeWebFileName(HTMLExport::GetNamingOptions(m_pDocument), VCFileName::GetFileTitle(Text(m_pFile)));
    // The choice is written straight into m_pOutput, and UpdateControls then rebuilds the tooltip
    // with the resulting path.
    WebDirBrowserDlg::ChooseOutputFile(m_pDocument, *m_pOutput, proposed,
                                       CString(windowTitle()), LoadResString(kExportPrompt), this);
    UpdateControls();
}

void RSSMediaLinkDlg::OnOK()
{
    const CString section = LoadResString(IDS_WEB_SECTION);
    if (m_pUrlRadio->isChecked())
    {
        const CString url = Text(m_pUrl);
        // A refused address leaves the dialog open, with neither history nor result touched.
        if (!CheckAddress(url))
            return;
        VUIDlgUtils::SaveHistory(url, section, CString(m_Texts.urlHistory));
        m_pResult = std::make_unique<Hyperlink>();
        m_pResult->SetURL(url);
        // The hook runs once m_pResult holds the address and before the dialog closes, so an
        // override can still work on the result.
        OnAddressTaken();
        VCResourceDialog::OnOK();
        return;
    }
    const CString file = Text(m_pFile);
    if (file.IsEmpty())
    {
        MessageBoxService::Show(IDS_NO_FILE, MB_OK | MB_ICONWARNING, this);
        m_pFile->setFocus();
        return;
    }
    const bool embed = m_pEmbed->isChecked();
    // Keeping the old resource takes three things: it is embedded, the box is still ticked, and
    // the file is the same. If the user unticks the box for an embedded picture, the resource
    // manager is asked for the file with embed false instead.
    Kernel::CPtr<VorelGDI::DocResource> resource;
    // The same embedded file again keeps its resource: no second copy.
    if (VorelGDI::DocResource* kept = m_pLinkIn ? m_pLinkIn->GetLinkFile() : nullptr;
        kept && kept->IsEmbedded() && embed && VCFileName::IsSameFile(kept->GetFileName(), file))
        resource = kept;
    else if (ResourceManager* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr)
        resource = resources->FindOrImportResource(file, embed, RUNTIME_CLASS(FileResource));
    // Reached with null when there is no document or resource manager, or when the import gives
    // nothing; the dialog stays open for another choice.
    if (!resource)
    {
        CString text;
        text.Format(LoadResString(IDS_LOAD_FAILED), file);
        MessageBoxService::ShowText(IDS_LOAD_FAILED, text, MB_OK, this);
        return;
    }
    m_pResult = std::make_unique<Hyperlink>();
    m_pResult->SetFile(resource.get(), CString());
    m_pResult->SetOutputFile(*m_pOutput);
    // Saved only after the resource was obtained, so a file that failed to load does not enter the
    // history.
    VUIDlgUtils::SaveHistory(file, section, CString(m_Texts.fileHistory));
    OnFileTaken();
    VCResourceDialog::OnOK();
}

// Without a confirmed result the target link keeps its value.
void RSSMediaLinkDlg::WriteLinkTo(Hyperlink& link) const
{
    if (m_pResult)
        link = *m_pResult;
}

// Ownership moves to the caller. Afterwards WriteLinkTo does nothing and a second call returns
// null, so any WriteLinkTo must come first.
std::unique_ptr<Hyperlink> RSSMediaLinkDlg::TakeLink()
{
    return std::move(m_pResult);
}
