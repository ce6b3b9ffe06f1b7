/*
 * Lets the user pick a media file or a URL and how it shows on the page, then builds the drawing
 * object from that choice. SetFromObject may preload an edited object before the dialog opens;
 * OnInitDialog then creates the controls and fills them from the members. OnOK reads the controls
 * back, checks the files and folds the radios into one display type. CreateMediaObject works from
 * those members and not from the controls, so it belongs after a successful OnOK. Subclasses
 * supply the object, its settings, the built-in pictures and the file filters.
 */
#include "web/objects/ui/MediaObjectDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/ui/MediaOutputFileChoice.h"

namespace {
constexpr const char16_t* kHistorySection = u"Web";
constexpr const char16_t* kImportSection = u"Import/Export Options";
constexpr const char16_t* kHint =
    u"Hint\nSelect a %s file name to insert and a display style for it. To link a %s file to an existing "
    u"Tessary object use the Hyperlinks dialog box.";
// A display type packs the radios into one number: 0 to 2 are the icon index itself, the values
// below cover the rest. OnInitDialog unpacks it and OnOK packs it again, so a new value has to be
// added in both.
constexpr int kMediaUrl = 6;
constexpr int kMediaPicture = 3;
constexpr int kMediaInline = 4;
constexpr int kMediaInlineStartOnLoad = 5;

// The id becomes the object name in decimal, so id 25132 gives "25132". Check, Button and Combo
// follow the same scheme, which keeps controls findable by number.
QRadioButton* Radio(const QString& text, UINT id, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::number(id));
    return radio;
}

QCheckBox* Check(const QString& text, UINT id, QWidget* parent)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::number(id));
    return check;
}

QPushButton* Button(const QString& text, UINT id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

QComboBox* Combo(UINT id, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setObjectName(QString::number(id));
    combo->setMinimumContentsLength(32);
    return combo;
}

// An empty text leaves the combo as it is, which is why OnInitDialog blanks the edit fields first.
// A text from the history also selects its entry; one that is not listed still shows, because the
// edit text is set in both cases.
void SetComboText(QComboBox* combo, const CString& text)
{
    if (text.IsEmpty())
        return;
    const int entry = combo->findText(text.ToQString());
    if (entry >= 0)
        combo->setCurrentIndex(entry);
    combo->setEditText(text.ToQString());
}

VCRegistry* UserRegistry()
{
    return VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(0) : nullptr;
}

// The same file by name, or on disk (a moved file of an embedded resource
// still matches its own name).
bool IsSameFile(const CString& a, const CString& b)
{
    return QFileInfo(a.ToQString()).absoluteFilePath() == QFileInfo(b.ToQString()).absoluteFilePath() ||
           VCFileName::IsSameFile(a, b);
}

// True when the embedded data already held can stand in for the file, which then need not exist on
// disk. For an object embedding a.wav it holds while the embed box is ticked and the path still
// names a.wav; clearing the box makes the file necessary again.
bool IsEmbeddedAndSame(const VorelGDI::DocResource* held, bool embed, const CString& path)
{
    return held && held->IsEmbedded() && embed && IsSameFile(held->GetFileName(), path);
}
} // namespace

// The texts are kept by reference, so they must outlive the dialog. The embed defaults come from
// the settings that OnOK stores. Controls are not built here because Build calls the pure virtual
// GetBuiltInPicture, which cannot reach the subclass during base construction.
MediaObjectDlg::MediaObjectDlg(const MediaDlgTexts& texts, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(texts.idd, parent), m_Texts(texts), m_pDocument(document),
      m_pOutputFile(std::make_unique<WebOutputFile>())
{
    setWindowTitle(QString::fromUtf16(texts.caption));
    if (AppAttributesMgr* attributes = GetAppAttributes()) {
        attributes->Get(CString(texts.embedPictureSetting), m_bEmbedPicture);
        attributes->Get(CString(texts.embedSetting), m_bEmbedMedia);
    }
}

MediaObjectDlg::~MediaObjectDlg() = default;

// Must run before OnInitDialog, which copies these members into the controls. The object and the
// resources are kept as plain pointers and used again in CreateMediaObject, so they have to stay
// alive until then. A null object means a new one is wanted and leaves the defaults alone.
void MediaObjectDlg::SetFromObject(DrawObject* object, int displayType, bool loop, const CString& url,
                                   VorelGDI::DocResource* picture)
{
    m_pEdited = object;
    if (!object)
        return;
    if (displayType != kMediaUrl) {
        if (VorelGDI::DocResource* file = MediaObjectLink::GetLinkedFile(*object)) {
            m_pMediaResource = file;
            m_strMediaPath = file->GetFileName();
            m_bEmbedMedia = file->IsEmbedded();
        }
        if (const Hyperlink* link = object->GetHyperlink())
            *m_pOutputFile = link->GetOutputFile();
    }
    m_strUrl = url;
    // A picture counts only for the picture type; a built-in icon's resource must not turn up in
    // the picture field as if the user had picked its file.
    if (displayType == kMediaPicture && picture) {
        m_pPictureResource = picture;
        m_strPicturePath = picture->GetFileName();
        m_bEmbedPicture = picture->IsEmbedded();
    }
    m_nDisplayType = displayType;
    m_bLoop = loop;
}

QRadioButton* MediaObjectDlg::GetDisplayRadio(Display display) const
{
    return m_pDisplay[display];
}

QRadioButton* MediaObjectDlg::GetIconRadio(int index) const
{
    return index >= 0 && index < 3 ? m_pIcons[index] : nullptr;
}

// The widgets belong to their Qt parents, so the member pointers are not deleted by this class.
// They are null until this has run.
void MediaObjectDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* media = new QGroupBox(QString::fromUtf16(m_Texts.mediaGroup), this);
    auto* mediaGrid = new QGridLayout(media);
    m_pFileRadio = Radio(QStringLiteral("&File:"), m_Texts.fileRadio, media);
    m_pUrlRadio = Radio(QStringLiteral("&URL:"), m_Texts.urlRadio, media);
    m_pFileCombo = Combo(m_Texts.fileCombo, media);
    m_pBrowse = Button(QStringLiteral("&Browse..."), m_Texts.browse, media);
    m_pEmbed = Check(QString::fromUtf16(m_Texts.embedMedia), m_Texts.embed, media);
    m_pExportOptions = Button(QStringLiteral("E&xport Options..."), m_Texts.exportOptions, media);
    m_pUrlCombo = Combo(m_Texts.urlCombo, media);
    m_pPaste = Button(QStringLiteral("&Paste from clipboard"), m_Texts.paste, media);
    mediaGrid->addWidget(m_pFileRadio, 0, 0);
    mediaGrid->addWidget(m_pFileCombo, 0, 1);
    mediaGrid->addWidget(m_pBrowse, 0, 2);
    mediaGrid->addWidget(m_pEmbed, 1, 1);
    mediaGrid->addWidget(m_pExportOptions, 1, 2);
    mediaGrid->addWidget(m_pUrlRadio, 2, 0);
    mediaGrid->addWidget(m_pUrlCombo, 2, 1);
    mediaGrid->addWidget(m_pPaste, 2, 2);
    layout->addWidget(media);

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    auto* displayGrid = new QGridLayout(display);
    m_pDisplay[DisplayIcon] = Radio(QStringLiteral("&Icon"), m_Texts.iconRadio, display);
    m_pDisplay[DisplayInline] = Radio(QStringLiteral("I&nline"), m_Texts.inlineRadio, display);
    m_pDisplay[DisplayPicture] = Radio(QStringLiteral("&Picture"), m_Texts.pictureRadio, display);
    auto* icons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The radios take three consecutive ids from firstIconRadio and the labels three from
        // firstIconPicture: index 2 gets the first id plus 2.
        m_pIcons[i] = Radio(QString(), m_Texts.firstIconRadio + UINT(i), display);
        icons->addWidget(m_pIcons[i]);
        // Beside each radio the picture that choice puts on the page.
        auto* icon = new QLabel(display);
        icon->setObjectName(QString::number(m_Texts.firstIconPicture + UINT(i)));
        icons->addWidget(icon);
        // Display types 0 to 2 are the icon indexes, so i can be passed straight in. With no
        // picture the radio and label stay bare; a resource that is no bitmap gives just the tips.
        if (Kernel::CPtr<VorelGDI::DocResource> picture = GetBuiltInPicture(i)) {
            m_pIcons[i]->setToolTip(picture->GetFileName().ToQString());
            icon->setToolTip(m_pIcons[i]->toolTip());
            if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(picture.get()))
                if (const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap->GetBitmap(true).get()))
                    icon->setPixmap(QPixmap::fromImage(pixels->GetImage()));
        }
        icons->addStretch(1);
    }
    m_pStart = Check(QString::fromUtf16(m_Texts.startOnLoad), m_Texts.start, display);
    m_pLoop = Check(QString::fromUtf16(m_Texts.loop), m_Texts.loopCheck, display);
    m_pPictureCombo = Combo(m_Texts.pictureCombo, display);
    m_pPictureBrowse = Button(QStringLiteral("B&rowse..."), m_Texts.pictureBrowse, display);
    m_pEmbedPicture = Check(QStringLiteral("E&mbed picture file in site"), m_Texts.embedPicture, display);
    displayGrid->addWidget(m_pDisplay[DisplayIcon], 0, 0);
    displayGrid->addLayout(icons, 0, 1, 1, 2);
    displayGrid->addWidget(m_pDisplay[DisplayInline], 1, 0);
    displayGrid->addWidget(m_pStart, 1, 1, 1, 2);
    displayGrid->addWidget(m_pLoop, 2, 1, 1, 2);
    displayGrid->addWidget(m_pDisplay[DisplayPicture], 3, 0);
    displayGrid->addWidget(m_pPictureCombo, 3, 1);
    displayGrid->addWidget(m_pPictureBrowse, 3, 2);
    displayGrid->addWidget(m_pEmbedPicture, 4, 1);
    layout->addWidget(display);

    // The hint names the kind of media: "sound" or "video".
    const QString kind = m_Texts.idd == 20716 ? QStringLiteral("sound") : QStringLiteral("video");
    QString hint = QString::fromUtf16(kHint);
    hint.replace(QStringLiteral("%s"), kind);
    auto* hintLabel = new QLabel(hint, this);
    hintLabel->setObjectName(QString::number(IDC_HINT));
    hintLabel->setWordWrap(true);
    layout->addWidget(hintLabel);
    layout->addWidget(MakeOkCancelButtons(*this));

    // Qt emits clicked for a user's click but not for setChecked, so OnInitDialog has to call
    // UpdateEnabling itself after setting the radios.
    connect(m_pFileRadio, &QRadioButton::clicked, this, [this] { UpdateEnabling(); });
    connect(m_pUrlRadio, &QRadioButton::clicked, this, [this] { UpdateEnabling(); });
    for (QRadioButton* radio : m_pDisplay)
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateEnabling(); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pPictureBrowse, &QPushButton::clicked, this, [this] { OnBrowsePicture(); });
    connect(m_pPaste, &QPushButton::clicked, this, [this] { OnPaste(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
}

BOOL MediaObjectDlg::OnInitDialog()
{
    Build();
    m_bUrl = m_nDisplayType == kMediaUrl;
    // Unpacks the display type, the reverse of OnOK. Type 2 gives DisplayIcon with icon 2, type 5
    // gives DisplayInline with start on load. The URL type lands in the default branch, where
    // m_nDisplay keeps its initial DisplayIcon.
    switch (m_nDisplayType) {
    case 0:
    case 1:
    case 2:
        m_nDisplay = DisplayIcon;
        m_nIcon = m_nDisplayType;
        break;
    case kMediaPicture:
        m_nDisplay = DisplayPicture;
        break;
    case kMediaInline:
    case kMediaInlineStartOnLoad:
        m_nDisplay = DisplayInline;
        m_bStartOnLoad = m_nDisplayType == kMediaInlineStartOnLoad;
        break;
    default:
        m_nIcon = 0;
        break;
    }
    const CString section(kHistorySection);
    VUIDlgUtils::FillHistory(m_pFileCombo, section, CString(m_Texts.fileHistory));
    VUIDlgUtils::FillHistory(m_pPictureCombo, section, CString(m_Texts.pictureHistory));
    VUIDlgUtils::FillHistory(m_pUrlCombo, section, CString(m_Texts.urlHistory));
    // The fields are blanked after the lists are filled, so a remembered entry does not stand
    // there as if it had been chosen; SetComboText skips empty texts and would not clear it.
    m_pFileCombo->setEditText(QString());
    m_pPictureCombo->setEditText(QString());
    m_pUrlCombo->setEditText(QString());
    SetComboText(m_pFileCombo, m_strMediaPath);
    SetComboText(m_pPictureCombo, m_strPicturePath);
    SetComboText(m_pUrlCombo, m_strUrl);
    (m_bUrl ? m_pUrlRadio : m_pFileRadio)->setChecked(true);
    m_pDisplay[m_nDisplay]->setChecked(true);
    m_pIcons[m_nIcon]->setChecked(true);
    m_pStart->setChecked(m_bStartOnLoad);
    m_pLoop->setChecked(m_bLoop);
    m_pEmbed->setChecked(m_bEmbedMedia);
    m_pEmbedPicture->setChecked(m_bEmbedPicture);
    UpdateEnabling();
    return TRUE;
}

// Copies the controls into the members, trimming blanks from the paths and the URL, since the
// later checks and the import use them as they are. It needs the controls, so Build has to come
// first.
void MediaObjectDlg::ReadControls()
{
    m_bUrl = m_pUrlRadio->isChecked();
    m_strMediaPath = CString(m_pFileCombo->currentText().trimmed());
    m_strPicturePath = CString(m_pPictureCombo->currentText().trimmed());
    m_strUrl = CString(m_pUrlCombo->currentText().trimmed());
    for (int i = 0; i < 3; ++i) {
        if (m_pDisplay[i]->isChecked())
            m_nDisplay = i;
        if (m_pIcons[i]->isChecked())
            m_nIcon = i;
    }
    m_bStartOnLoad = m_pStart->isChecked();
    m_bLoop = m_pLoop->isChecked();
    m_bEmbedMedia = m_pEmbed->isChecked();
    m_bEmbedPicture = m_pEmbedPicture->isChecked();
}

// The URL radio switches off the whole file side, including the display choice: file is false, so
// icon, inlined and picture are false too, whatever their radios say. Disabled controls keep their
// values, and ReadControls still reads them.
void MediaObjectDlg::UpdateEnabling()
{
    const bool file = !m_pUrlRadio->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_pDisplay[0], m_pDisplay[1], m_pDisplay[2],
                                                             m_pFileCombo, m_pBrowse, m_pEmbed, m_pExportOptions})
        control->setEnabled(file);
    m_pUrlCombo->setEnabled(!file);
    m_pPaste->setEnabled(!file);
    const bool icon = file && m_pDisplay[DisplayIcon]->isChecked();
    const bool inlined = file && m_pDisplay[DisplayInline]->isChecked();
    const bool picture = file && m_pDisplay[DisplayPicture]->isChecked();
    for (QRadioButton* radio : m_pIcons)
        radio->setEnabled(icon);
    m_pStart->setEnabled(inlined);
    m_pLoop->setEnabled(inlined);
    m_pPictureCombo->setEnabled(picture);
    m_pPictureBrowse->setEnabled(picture);
    m_pEmbedPicture->setEnabled(picture);
    // The tip says where the file is published.
    const QString tip =
        MediaOutputFileChoice::GetPublishedPath(m_pDocument, *m_pOutputFile, m_pFileCombo->currentText()).ToQString();
    m_pExportOptions->setToolTip(tip);
}

void MediaObjectDlg::OnBrowse()
{
    VCFileDialog dialog(true, CString(), CString(m_pFileCombo->currentText()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    AddMediaFilters(dialog);
    VCRegistry* registry = UserRegistry();
    const CString section(kImportSection);
    const QString current = m_pFileCombo->currentText();
    // The folder of the path already in the field wins; the remembered import folder serves when
    // the field is empty.
    CString folder = current.isEmpty() ? CString() : CString(QFileInfo(current).absolutePath());
    if (folder.IsEmpty() && registry)
        folder = registry->GetString(section, CString(m_Texts.importDirValue), CString());
    dialog.SetInitialDir(folder);
    // The last type is stored as its description, not its index, so it survives a reordering of
    // the filters. When no description matches, the dialog keeps its own preselection.
    const CString lastType = registry ? registry->GetString(section, CString(m_Texts.lastTypeValue),
                                                            CString(m_Texts.lastTypeDefault))
                                      : CString(m_Texts.lastTypeDefault);
    for (size_t i = 0; i < dialog.GetFilters().size(); ++i)
        if (dialog.GetFilters()[i].description == lastType)
            dialog.SetSelectedFilter(int(i));
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    m_pFileCombo->setEditText(path.ToQString());
    if (registry) {
        registry->Set(section, CString(m_Texts.importDirValue),
                      VCFileName::ToUNC(CString(QFileInfo(path.ToQString()).absolutePath())));
        const int chosen = dialog.GetSelectedFilterIndex();
        if (chosen >= 0 && chosen < int(dialog.GetFilters().size()))
            registry->Set(section, CString(m_Texts.lastTypeValue), dialog.GetFilters()[size_t(chosen)].description);
    }
    UpdateEnabling();
}

void MediaObjectDlg::OnBrowsePicture()
{
    // Brings the members up to date first, so the picture dialog opens with the path and embed
    // choice now on screen.
    ReadControls();
    PictureImportDlg dialog(true, CString(), m_strPicturePath, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, 2,
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.SetEmbed(m_bEmbedPicture);
    if (dialog.DoModal() != IDOK)
        return;
    m_bEmbedPicture = dialog.GetEmbed();
    // The check box has to follow the member, because OnOK reads it back through ReadControls and
    // would otherwise undo the choice made in the picture dialog.
    m_pEmbedPicture->setChecked(m_bEmbedPicture);
    m_pPictureCombo->setEditText(VCFileName::ToUNC(dialog.GetPathName()).ToQString());
}

void MediaObjectDlg::OnPaste()
{
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        m_pUrlCombo->setEditText(text);
}

void MediaObjectDlg::OnExportOptions()
{
    if (MediaOutputFileChoice::Choose(m_pDocument, this, m_Texts.outputPrompt, m_pFileCombo->currentText(), CString(),
                                      *m_pOutputFile))
        UpdateEnabling();
}

bool MediaObjectDlg::IsUsable(const CString& path, const VorelGDI::DocResource* held, bool embed)
{
    return (!path.IsEmpty() && QFileInfo(path.ToQString()).isFile()) || IsEmbeddedAndSame(held, embed, path);
}

// Closing happens through the base OnOK, so a return before it leaves the dialog open for a
// correction. The picture is checked first, then the media file, then the extension of the
// published name.
void MediaObjectDlg::OnOK()
{
    ReadControls();
    const CString section(kHistorySection);
    // A URL needs no file, so this path skips the file checks, the embed settings and the
    // extension question.
    if (m_bUrl) {
        m_nDisplayType = kMediaUrl;
        VUIDlgUtils::SaveHistory(m_strUrl, section, CString(m_Texts.urlHistory));
        VCResourceDialog::OnOK();
        return;
    }
    if (m_nDisplay == DisplayIcon) {
        m_nDisplayType = m_nIcon;
    } else if (m_nDisplay == DisplayInline) {
        m_nDisplayType = m_bStartOnLoad ? kMediaInlineStartOnLoad : kMediaInline;
    } else {
        if (!IsUsable(m_strPicturePath, m_pPictureResource, m_bEmbedPicture)) {
            VUIDlgUtils::InvalidInput(m_pPictureCombo, IDS_FILE_MISSING);
            return;
        }
        m_nDisplayType = kMediaPicture;
        // An embedded picture may no longer exist on disk; its path is then left untouched so that
        // ImportPicture can still match it to the held resource.
        if (QFileInfo(m_strPicturePath.ToQString()).isFile())
            m_strPicturePath = VCFileName::ToUNC(m_strPicturePath);
        VUIDlgUtils::SaveHistory(m_strPicturePath, section, CString(m_Texts.pictureHistory));
    }
    if (!IsUsable(m_strMediaPath, m_pMediaResource, m_bEmbedMedia)) {
        VUIDlgUtils::InvalidInput(m_pFileCombo, IDS_FILE_MISSING);
        return;
    }
    if (QFileInfo(m_strMediaPath.ToQString()).isFile())
        m_strMediaPath = VCFileName::ToUNC(m_strMediaPath);
    VUIDlgUtils::SaveHistory(m_strMediaPath, section, CString(m_Texts.fileHistory));
    // Stored for the next dialog's constructor. This happens before the extension question, so a
    // Cancel there still keeps both choices.
    if (AppAttributesMgr* attributes = GetAppAttributes()) {
        attributes->Set(CString(m_Texts.embedSetting), m_bEmbedMedia);
        attributes->Set(CString(m_Texts.embedPictureSetting), m_bEmbedPicture);
    }
    // The published file keeps the media's own extension, compared exactly.
    const QString outputName = m_pOutputFile->GetName().ToQString();
    const QString extension = QFileInfo(m_strMediaPath.ToQString()).suffix();
    // An output file without a name asks nothing. The question comes up for "intro.wav" when the
    // media file ends in mp3, and also for wav against WAV.
    if (!outputName.isEmpty() && QFileInfo(outputName).suffix() != extension) {
        // completeBaseName cuts off just the last suffix: "my.intro.wav" with an mp3 file becomes
        // "my.intro.mp3".
        const QString renamed = QFileInfo(outputName).completeBaseName() + QLatin1Char('.') + extension;
        QString text = LoadResString(m_Texts.extensionQuestion).ToQString();
        // A line break written out as backslash characters in the resource text becomes a real
        // newline, and %s takes the proposed name.
        text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\n")).replace(QStringLiteral("%s"), renamed);
        if (MessageBoxService::ShowText(m_Texts.extensionQuestion, CString(text), MB_OKCANCEL | MB_ICONQUESTION,
                                        this) != IDOK)
            return;
        m_pOutputFile->SetExplicitName(CString(renamed));
    }
    VCResourceDialog::OnOK();
}

Kernel::CPtr<FileResource> MediaObjectDlg::ImportMedia() const
{
    Kernel::CPtr<VorelGDI::DocResource> found;
    if (m_pDocument && !m_strMediaPath.IsEmpty())
        found = m_pDocument->GetResourceManager()->FindOrImportResource(m_strMediaPath, m_bEmbedMedia,
                                                                        RUNTIME_CLASS(FileResource));
    // The cast gives null both for a failed import and for a resource of another class, so one
    // message covers either case, a null document or an empty path included.
    auto* file = dynamic_cast<FileResource*>(found.get());
    if (!file) {
        QString text = LoadResString(IDS_FAILED_TO_LOAD).ToQString();
        text.replace(QStringLiteral("%s"), m_strMediaPath.ToQString());
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, CString(text), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return Kernel::CPtr<FileResource>(file);
}

Kernel::CPtr<VorelGDI::DocResource> MediaObjectDlg::ImportPicture() const
{
    // Types other than the picture one go to the subclass as they are, so GetBuiltInPicture has to
    // accept 4, 5 and 6 besides the icon indexes.
    if (m_nDisplayType != kMediaPicture)
        return GetBuiltInPicture(m_nDisplayType);
    if (IsEmbeddedAndSame(m_pPictureResource, m_bEmbedPicture, m_strPicturePath))
        return Kernel::CPtr<VorelGDI::DocResource>(m_pPictureResource);
    // Without a filter manager or a document the result is null and no message appears here, so
    // ApplySettings has to cope with a null picture.
    IFilterManager* filters = ModelServices::GetFilterManager();
    return filters && m_pDocument
               ? filters->ImportResource(m_strPicturePath, m_pDocument->GetResourceManager(), m_bEmbedPicture)
               : nullptr;
}

// Editing works on a clone, so the edited object stays as it was even when loading fails. The
// clone is deleted here on that failure; otherwise the returned object passes to the caller.
DrawObject* MediaObjectDlg::CreateMediaObject() const
{
    DrawObject* object = nullptr;
    if (m_pEdited) {
        object = m_pEdited->Clone();
        if (m_nDisplayType != kMediaUrl) {
            if (IsEmbeddedAndSame(m_pMediaResource, m_bEmbedMedia, m_strMediaPath)) {
                MediaObjectLink::LinkToFile(*object, m_pMediaResource);
            } else {
                Kernel::CPtr<FileResource> media = ImportMedia();
                if (!media) {
                    delete object;
                    return nullptr;
                }
                MediaObjectLink::LinkToFile(*object, media.get());
            }
        }
    } else {
        // A new object is made even when its file cannot be loaded: the
        // message has said so and the user may link another file.
        Kernel::CPtr<FileResource> media = m_nDisplayType == kMediaUrl ? nullptr : ImportMedia();
        // NewObject gets null media for a URL or a failed import and must still return an object,
        // since the next lines use it unchecked. The picture follows through ApplySettings.
        object = NewObject(media.get(), nullptr);
    }
    // The output file and the URL are stored in the hyperlink, so an object without one gets it
    // first.
    if (!object->GetHyperlink())
        object->SetHyperlink(new Hyperlink);
    object->GetHyperlink()->SetOutputFile(*m_pOutputFile);
    if (m_nDisplayType == kMediaUrl)
        object->GetHyperlink()->SetURL(m_strUrl);
    Kernel::CPtr<VorelGDI::DocResource> picture = ImportPicture();
    // The settings go in last, once the hyperlink holds its output file and any URL, so an
    // override can count on the link being there.
    ApplySettings(object, m_nDisplayType, m_bLoop, m_strUrl, picture.get());
    return object;
}
