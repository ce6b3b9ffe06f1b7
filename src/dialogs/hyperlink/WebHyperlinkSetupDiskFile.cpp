/*
 * Lets the user name a file on disk as the link target and turns that choice into a document
 * resource. LoadLink or LoadTextLink fills the members and the dialog's m_strLinkString, and
 * OnInitPage builds the controls from them, so loading has to come first. Validate copies the
 * controls back, and UpdateLink or StoreTextLink then calls GetResource to reuse or create the
 * resource. The path travels in the dialog's string rather than in a member of the page, while the
 * embed choice is one static flag that the pages share.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupDiskFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/HTMLExport.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
    IDS_CHOOSE_LINKED_FILE = 6712,
    IDS_ALL_FILES = 61442,
};

// FillHistory and SaveHistory are both given this format and the same section; change them
// together, or saved paths are not found again.
const char16_t kHistory[] = u"LinkFileHistory%d";

bool SameFile(const CString& a, const CString& b)
{
    // Compares absolute paths as text: a relative path is resolved against the working directory
    // first, and symbolic links are not followed.
    return QFileInfo(a.ToQString()).absoluteFilePath() == QFileInfo(b.ToQString()).absoluteFilePath();
}

// The patterns of an installation list such as "SoundTypes": one value per
// extension.
QString PatternsOfList(const CString& key)
{
    QStringList patterns;
    // Without this registry the loop is skipped and the result is an empty string.
    if (VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(2))
        for (const CString& name : install->GetValueNameList(key)) {
            // An entry with an empty value falls back to its name: the name "wav" with no value
            // gives "*.wav".
            QString extension = install->GetString(key, name).ToQString().trimmed();
            if (extension.isEmpty())
                extension = name.ToQString();
            // ".mp3" and "mp3" both become "*.mp3", while an entry that already starts with a star
            // is kept as it is.
            if (!extension.startsWith(u'*'))
                extension = QStringLiteral("*.") + extension.mid(extension.startsWith(u'.') ? 1 : 0);
            patterns << extension;
        }
    return patterns.join(u';');
}

QString PatternsOf(const char* extensions)
{
    QStringList patterns;
    // "html,htm" becomes "*.html;*.htm". The parts are not trimmed, so the list must be written
    // without spaces.
    for (const QString& extension : QString::fromLatin1(extensions).split(u','))
        patterns << QStringLiteral("*.") + extension;
    return patterns.join(u';');
}

} // namespace

bool& WebHyperlinkSetupDiskFile::EmbedFlag()
{
    // Starts as true and is returned by reference, so the load methods, the check box and Validate
    // all write the same flag. A page opened later starts from whatever was written last.
    static bool embed = true;
    return embed;
}

WebHyperlinkSetupDiskFile::WebHyperlinkSetupDiskFile(DornelDoc* document, WebHyperlinkSetup* dialog, bool formAction)
    : WebHyperlinkSetupPage(document, IDD, dialog), m_bFormAction(formAction),
      m_pOutputFile(std::make_unique<WebOutputFile>())
{
}

WebHyperlinkSetupDiskFile::~WebHyperlinkSetupDiskFile() = default;

void WebHyperlinkSetupDiskFile::OnInitPage()
{
    WebHyperlinkSetup* dialog = GetDialog();
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pPath = Named(new QComboBox(box), IDC_PATH);
    m_pPath->setEditable(true);
    // Keeps Enter from adding typed text to the list; paths enter the history through SaveHistory,
    // after Validate has found the file.
    m_pPath->setInsertPolicy(QComboBox::NoInsert);
    m_pBrowse = Named(new QPushButton(DialogText(IDC_BROWSE), box), IDC_BROWSE);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pPath, 1);
    row->addWidget(m_pBrowse);
    fields->addRow(DialogText(IDC_PATH), row);
    m_pEmbed = Named(new QCheckBox(DialogText(IDC_EMBED), box), IDC_EMBED);
    m_pEmbed->setChecked(EmbedFlag());
    fields->addRow(m_pEmbed);
    m_pExportOptions = Named(new QPushButton(DialogText(IDC_EXPORT_OPTIONS), box), IDC_EXPORT_OPTIONS);
    m_pExportOptions->setEnabled(CanChooseOutput() && IsAvailable());
    // Writes to m_pExportOptions, so it cannot come before the button is made.
    ShowExportPath();
    fields->addRow(m_pExportOptions);
    m_pAbsolute = Named(new QCheckBox(DialogText(IDC_ABSOLUTE), box), IDC_ABSOLUTE);
    m_pAbsolute->setChecked(m_bExportAbsolute);
    fields->addRow(m_pAbsolute);
    layout->addWidget(box);
    layout->addStretch();

    // Filled before the edit text is set, because the first item added to an empty combo box
    // becomes current and shows in the edit field.
    VUIDlgUtils::FillHistory(m_pPath, LoadResString(IDS_WEB_SECTION), CString(kHistory), MaxFileHistory);
    // The dialog's string is taken as a path just for file links. A loaded resource takes
    // precedence over it and supplies its own file name.
    if (dialog->GetLinkType() == Hyperlink::File) {
        const CString current = m_pResource ? m_pResource->GetFileName() : dialog->m_strLinkString;
        m_pPath->setEditText(FromUNC(current).ToQString());
    }
    // A form action forces the absolute setting over whatever was loaded. The locked box stays
    // checked, so Validate reads true back from it.
    if (m_bFormAction) {
        m_bExportAbsolute = true;
        m_pAbsolute->setChecked(true);
        m_pAbsolute->setEnabled(false);
    }
    // Writes the shared flag on each toggle, not just in Validate.
    connect(m_pEmbed, &QCheckBox::toggled, this, [](bool on) { EmbedFlag() = on; });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
}

void WebHyperlinkSetupDiskFile::OnExportOptions()
{
    std::unique_ptr<IWebExportOptionsDlg> chooser = MakeOutputChooser();
    if (!chooser || !GetDocument())
        return;
    const WebFileNameOptions options = HTMLExport::GetNamingOptions(GetDocument());
    // Built from the text now in the field, so the proposed name follows edits that have not been
    // validated yet.
    const CString fallback = MakeWebFileName(options, CString(m_pPath->currentText().trimmed()));
    const CString proposed = m_pOutputFile->GetFileName(options, fallback);
    if (chooser->ChooseOutputFile(GetDocument(), *m_pOutputFile, proposed, CString(), GetTitle(),
                                  LoadResString(IDS_CHOOSE_LINKED_FILE), window()))
        ShowExportPath();
}

void WebHyperlinkSetupDiskFile::ShowExportPath()
{
    const CString path = m_pOutputFile->GetStoredPathName();
    m_pExportOptions->setToolTip(path.IsEmpty() ? QString() : path.ToQString());
}

void WebHyperlinkSetupDiskFile::OnBrowse()
{
    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    const CString section = LoadResString(IDS_WEB_SECTION);
    const QString current = m_pPath->currentText();
    VCFileDialog chooser(true, CString(), CString(current), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    struct Row
    {
        QString name;
        QString patterns;
    };
    // The order matters: the search below stops at the first row listing the extension, so "html"
    // selects "All Web Documents" and not "Web Pages". The last row is the fallback and must stay
    // last.
    const std::vector<Row> rows = {
        {QStringLiteral("PDF Files"), PatternsOf("pdf")},
        {QStringLiteral("All Web Documents"), PatternsOf("html,htm")},
        {QStringLiteral("Web Pages"), PatternsOf("html,htm,xhtml,shtml,php,asp,aspx,jsp,pl")},
        {QStringLiteral("Text and Image Files"), PatternsOf("txt,bmp,png,jpg,jpeg,gif,ico,xml")},
        {QStringLiteral("All Supported Formats"), PatternsOfList(CString(u"SoundTypes"))},
        {QStringLiteral("All Video Files"), PatternsOfList(CString(u"VideoTypes"))},
        {LoadResString(IDS_ALL_FILES).ToQString(), QStringLiteral("*")},
    };
    for (const Row& row : rows)
        chooser.AddFilter(CString(row.name), CString(row.patterns));
    const QFileInfo file(current);
    // The folder of the path in the field comes first; the remembered folder is used when the
    // field is empty.
    QString folder = current.isEmpty() ? QString() : file.absolutePath();
    if (folder.isEmpty() && user)
        folder = FromUNC(user->GetString(section, CString(u"HyperlinkFileImportDir"))).ToQString();
    chooser.SetInitialDir(CString(folder));
    // The filter of the file's extension, else the last one chosen.
    int selected = int(rows.size()) - 1;
    const QString last = user ? user->GetString(section, CString(u"LastHyperlinkFileType"), CString(rows.back().name))
                                    .ToQString()
                              : rows.back().name;
    for (int i = 0; i < int(rows.size()); ++i) {
        // The suffix is lowered to match the fixed patterns: "Photo.JPG" gives "*.jpg", which is
        // found in the row "Text and Image Files". Whole patterns are compared, so "*.htm" does
        // not match "*.html".
        const bool byExtension = !file.suffix().isEmpty() &&
                                 rows[i].patterns.split(u';').contains(QStringLiteral("*.") + file.suffix().toLower());
        // The remembered filter is tried when the path has no suffix; a suffix that no row lists
        // leaves the last row selected.
        if (byExtension || (file.suffix().isEmpty() && rows[i].name == last)) {
            selected = i;
            break;
        }
    }
    chooser.SetSelectedFilter(selected);
    if (chooser.DoModal() != IDOK)
        return;
    const CString path = chooser.GetPathName();
    // Fills the field alone; the dialog's string keeps its old value until Validate runs.
    m_pPath->setEditText(path.ToQString());
    if (user) {
        user->Set(section, CString(u"HyperlinkFileImportDir"), ToUNC(CString(QFileInfo(path.ToQString()).absolutePath())));
        // The filter is remembered by name, so a new order of the rows still brings back the same
        // one. An index outside the rows is not saved.
        const int index = chooser.GetSelectedFilterIndex();
        if (index >= 0 && index < int(rows.size()))
            user->Set(section, CString(u"LastHyperlinkFileType"), CString(rows[index].name));
    }
}

void WebHyperlinkSetupDiskFile::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    // Assigned even when null, so a link without a file resource clears the one held before; the
    // embed flag and the dialog's string then keep their values.
    m_pResource = link->GetLinkFile();
    if (m_pResource) {
        EmbedFlag() = m_pResource->IsEmbedded();
        GetDialog()->m_strLinkString = ToUNC(m_pResource->GetFileName());
    }
    *m_pOutputFile = link->GetOutputFile();
    m_bExportAbsolute = link->m_bForceAbsolute;
}

void WebHyperlinkSetupDiskFile::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    // The cast gives null for a null attribute as well as for one of another type, and the page
    // then keeps its values.
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute);
    if (!proxy)
        return;
    // Unlike LoadLink, a missing resource leaves the held one in place; the output file and the
    // absolute flag are taken over either way.
    if (proxy->GetTargetFile().GetResource()) {
        m_pResource = proxy->GetTargetFile().GetResource();
        EmbedFlag() = m_pResource->IsEmbedded();
        GetDialog()->m_strLinkString = ToUNC(m_pResource->GetFileName());
    }
    *m_pOutputFile = proxy->GetTargetFile().GetOutputFile();
    m_bExportAbsolute = proxy->m_bForceAbsolute;
}

bool WebHyperlinkSetupDiskFile::KeepsEmbeddedResource(const CString& path) const
{
    // All four conditions must hold. With an embedded "logo.png", the box still ticked and the
    // same path, the held resource is reused; clearing the box or typing another path makes
    // GetResource build a new one.
    return m_pResource && m_pResource->IsEmbedded() && EmbedFlag() && SameFile(m_pResource->GetFileName(), path);
}

Kernel::CPtr<VorelGDI::DocResource> WebHyperlinkSetupDiskFile::GetResource()
{
    // Reads the dialog's string and not the combo box, so Validate must have run for typed changes
    // to count.
    const CString path = FromUNC(GetDialog()->m_strLinkString);
    // Returned before the disk is touched, which lets an embedded resource be stored again after
    // its file has gone.
    if (KeepsEmbeddedResource(path))
        return m_pResource;
    ResourceManager* manager = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    if (manager && !path.IsEmpty()) {
        Kernel::CPtr<FileResource> made(new FileResource(manager));
        // What the manager returns is used from here on, not the object just made, which serves as
        // the candidate to compare or add.
        if (made->Create(path, EmbedFlag(), nullptr))
            resource = manager->FindEqualOrAdd(made.get());
    }
    // Reached with no document, an empty path, a failed Create or nothing returned by the manager.
    // The user is warned and the caller gets null.
    if (!resource) {
        CString message;
        message.Format(LoadResString(IDS_LOAD_FAILED), path);
        MessageBoxService::ShowText(IDS_LOAD_FAILED, message, MB_OK | MB_ICONWARNING, window());
    }
    return resource;
}

void WebHyperlinkSetupDiskFile::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource = GetResource();
    // After a failed load this passes a null pointer, and the output file and the absolute flag
    // are still written.
    link->SetFile(resource.get(), CString());
    link->SetOutputFile(*m_pOutputFile);
    link->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupDiskFile::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (!attribute)
        return;
    Kernel::CPtr<VorelGDI::DocResource> resource = GetResource();
    attribute->SetTargetFile(ResourceOutputPair(resource, m_pOutputFile.get()));
    attribute->m_bForceAbsolute = m_bExportAbsolute;
}

void WebHyperlinkSetupDiskFile::GetLinkDescription(CString& text)
{
    // Just the last part of the path is shown: "C:/docs/price.pdf" adds "price.pdf" to the
    // caption.
    text = LoadResString(IDS_DESCRIPTION) + CString(QFileInfo(FromUNC(GetDialog()->m_strLinkString).ToQString()).fileName());
}

bool WebHyperlinkSetupDiskFile::Validate()
{
    // Without controls nothing can have been edited, so the loaded values stand.
    if (!m_pPath)
        return true;
    m_bExportAbsolute = m_pAbsolute->isChecked();
    EmbedFlag() = m_pEmbed->isChecked();
    const CString typed(m_pPath->currentText().trimmed());
    // Stored before the path is checked, so a rejected path is already in the dialog's string when
    // false is returned.
    GetDialog()->m_strLinkString = ToUNC(typed);
    // A folder does not pass isFile, so its path goes on to the checks below.
    if (!typed.IsEmpty() && QFileInfo(typed.ToQString()).isFile()) {
        VUIDlgUtils::SaveHistory(ToUNC(typed), LoadResString(IDS_WEB_SECTION), CString(kHistory), MaxFileHistory,
                                 m_pPath);
        // SaveHistory is handed the combo box, so the trimmed path is written back after it,
        // whatever it did to the items.
        m_pPath->setEditText(typed.ToQString());
        return true;
    }
    // An embedded copy outlives the file on disk.
    if (!typed.IsEmpty() && KeepsEmbeddedResource(typed))
        return true;
    VUIDlgUtils::InvalidInput(m_pPath, IDS_NO_SUCH_FILE);
    return false;
}

void WebHyperlinkSetupDiskFile::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame displays a file on your hard disk");
}
