/*
 * Edits how one picture is written to the site, working on a copy of the record's settings held in
 * m_Values, with m_Read as the baseline for detecting changes. ReadSettings fills both from the
 * record, and OnInitDialog builds the controls, shows the values and takes the baseline again from
 * what the controls give back. User actions go through ReadControls and then UpdateControls, while
 * the compression and PNG lists are read only by Validate when the page is left. After that,
 * Prepare deals with the folders of a path the user chose, and Apply writes the values back if
 * they differ from the baseline. Subclasses change the flow through virtual hooks such as
 * HasNamingOptions, GetFormatFlags and ValidateMore.
 */
#include "web/publish/ui/WebExportImageDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/pictures/PictureObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/export/EnsureSiteFolders.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/FileExtensionChecker.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/publish/ui/WebObjectPropSheet.h"

namespace {

// The compression list after "Use site default" and "1 - Highest Quality".
constexpr int kCompressionSteps[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90};

// A dot counts only after the last slash of either kind, so "pics/Photo.JPG" gives "jpg" while
// "v1.2/photo" gives an empty string: its dot is at 2, before the slash at 4.
CString Extension(const CString& name)
{
    const QString text = name.ToQString();
    const int dot = text.lastIndexOf(u'.');
    const int slash = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    return dot < 0 || dot < slash ? CString() : CString(text.mid(dot + 1).toLower());
}

// The index of a three-valued option in its list: 0 site default, 1 yes,
// 2 no.
int TriIndex(int value)
{
    return value == WebExportInfo::TriYes ? 1 : value == WebExportInfo::TriNo ? 2 : 0;
}

// The inverse of TriIndex. An index of -1, which a combo box reports when nothing is selected,
// also becomes the site default.
int TriValue(int index)
{
    return index == 1 ? WebExportInfo::TriYes : index == 2 ? WebExportInfo::TriNo : WebExportInfo::TriSiteDefault;
}

} // namespace

// The order matters: the animated GIF flag and the allowed extensions feed SetOriginalName, and
// the original name feeds ReadSettings when the record has a path without a name. The
// HasNamingOptions called from here is this class's own, so a subclass that overrides it has to
// call ReadSettings again from its own constructor.
WebExportImageDlg::WebExportImageDlg(UINT templateId, WebObjectPropSheet* sheet, DornelDoc* document,
                                     DrawObject* object, int kind, const WebExportInfo* settings, Form form,
                                     const CString& pictureName)
    : WebObjectBasePage(templateId, sheet, document, object, kind), m_Form(form)
{
    m_bAnimatedGif = object && DrawObject::IsKindOfNamed(object, "AnimatedGIFObject");
    m_strAllowed = CString(m_bAnimatedGif ? u"gif" : u"gif;png;jpg;jpeg");
    // A name given by the caller wins over the picture's resource and is kept as given; a resource
    // name may be replaced by its checked form.
    if (!pictureName.IsEmpty())
        SetOriginalName(pictureName, false);
    else if (auto* picture = dynamic_cast<PictureObject*>(object))
        if (VorelGDI::DocResource* resource = picture->GetResource())
            SetOriginalName(MakeResourceFileName(WebFileNamingOptions(document), resource), true);
    ReadSettings(settings);
}

WebExportImageDlg::~WebExportImageDlg() = default;

void WebExportImageDlg::SetOriginalName(const CString& name, bool fromResource)
{
    m_strOriginalName = name;
    m_bOriginalUsable = false;
    if (name.IsEmpty())
        return;
    // The name as the site would accept it, without asking; it may serve
    // as the output name only when it kept its own extension.
    CString checked = name;
    FileExtensionChecker(m_strAllowed, SiteDefaultExtension()).Check(this, true, checked);
    m_bOriginalUsable = checked == name;
    // m_bOriginalUsable was settled against the name passed in, so it stays false for a resource
    // name that the check altered, even though the altered name is the one kept.
    if (fromResource)
        m_strOriginalName = checked;
}

// Starts from a fresh Values, so a second call discards what the first one read, and null settings
// leave the defaults of the struct. Numbers from the record are clamped where they later index a
// control or have a fixed range.
void WebExportImageDlg::ReadSettings(const WebExportInfo* settings)
{
    Values values;
    values.format = m_bAnimatedGif ? WebExportInfo::PicGif : WebExportInfo::PicAuto;
    if (settings) {
        if (!m_bAnimatedGif)
            values.format = std::clamp(settings->GetWebPicType(), 0, 3);
        // The compression is taken only when the record overrides the site. Otherwise the default
        // of 5 stays in place, with compressionSet false to say it does not count.
        if (settings->GetOverrideJpegCompression()) {
            values.compressionSet = true;
            values.compression = std::clamp(settings->GetOwnJpegCompression(), 0, 100);
        }
        values.pngTransparency = settings->GetExportTransparentPNG();
        values.pngHack = settings->GetUseTransparentPNGHack();
        if (settings->GetOverrideResampler()) {
            values.resampleSet = true;
            values.resampleQuality = settings->GetResampleFilterType();
        }
        values.resampleChoice = std::clamp(settings->GetPictureResampleOption(), 0, 2);
        values.exclude = settings->GetExcludeFromOptimisation();
        // Without naming options the mode stays 0 and the path empty, whatever the record holds.
        if (HasNamingOptions()) {
            values.namingMode = std::clamp(settings->GetWebPictureOption(), 0, 2);
            if (values.namingMode == WebExportInfo::PictureUserName) {
                const WebOutputFile& file = settings->GetUserOutputFile();
                const WebSiteDirectory* root = GetDocument() ? GetDocument()->GetWebRootDir() : nullptr;
                // The folder path and the name are joined without a separator, so the folder path
                // has to bring its own trailing slash: "pics/" and "cat.jpg" give "pics/cat.jpg".
                // An empty stored name stands for the original name, which is how WriteValues
                // saves it.
                const WebSiteDirectory* folder = file.GetDirectory(root);
                CString path = folder ? folder->GetWebPath() : CString();
                path += m_Form == Form::FolderOnly ? LoadResString(IDS_FILE_NAME_PLACEHOLDER)
                        : file.GetName().IsEmpty() ? m_strOriginalName
                                                   : file.GetName();
                values.path = path;
            }
        }
    }
    m_Values = values;
    // A provisional baseline; OnInitDialog replaces it once the controls have been filled.
    m_Read = values;
}

int WebExportImageDlg::FormatOfName(const CString& name)
{
    const CString extension = Extension(name);
    if (extension == LoadResString(2363))
        return WebExportInfo::PicGif;
    // Two extension strings count as JPEG; SiteDefaultExtension hands out the first of them.
    if (extension == LoadResString(2365) || extension == LoadResString(2364))
        return WebExportInfo::PicJpg;
    if (extension == LoadResString(2367))
        return WebExportInfo::PicPng;
    return 0;
}

// Falls back to PNG without a document, without site options or for a format that is neither GIF
// nor JPEG, so the result is never 0, unlike that of FormatOfName.
int WebExportImageDlg::SiteFormat() const
{
    const WebPictureOptions* site = GetDocument() ? GetDocument()->GetWebPictureOptions() : nullptr;
    const QUuid format = site ? site->GetExportFormat() : WebPictureOptions::kPngFormat;
    if (format == WebPictureOptions::kGifFormat)
        return WebExportInfo::PicGif;
    if (format == WebPictureOptions::kJpegFormat)
        return WebExportInfo::PicJpg;
    return WebExportInfo::PicPng;
}

// An animated GIF keeps its own extension whatever format the site prefers.
CString WebExportImageDlg::SiteDefaultExtension() const
{
    if (m_bAnimatedGif)
        return LoadResString(2363);
    switch (SiteFormat()) {
    case WebExportInfo::PicGif:
        return LoadResString(2363);
    case WebExportInfo::PicJpg:
        return LoadResString(2365);
    default:
        return LoadResString(2367);
    }
}

// Limited to the object form, so the background and folder-only forms never offer the exclusion.
bool WebExportImageDlg::CanExclude() const
{
    const DrawObject* object = GetObject();
    return object && m_Form == Form::Object && object->SuitsFixedGraphic();
}

CString WebExportImageDlg::DefaultFileName() const
{
    // A path that already names a file is returned as it is. One that is empty or ends in a slash
    // is treated as a folder and gets a name added: "pics/" with the original name "cat.jpg" gives
    // "pics/cat.jpg".
    const QString current = m_Values.path.ToQString();
    if (!current.isEmpty() && !current.endsWith(u'/'))
        return m_Values.path;
    CString name = m_strOriginalName;
    if (name.IsEmpty() && GetObject()) {
        // An object without an export name is shown the one the export
        // would give it; the document keeps none.
        CString id = GetObject()->GetObjectID();
        if (id.IsEmpty() && GetDocument() && GetDocument()->GetHtmlIds()) {
            HtmlIdCounter counter = GetDocument()->GetHtmlIds()->GetCounter(GetObject(), false);
            id = counter.NextId();
        }
        name = id + CString(u".") + SiteDefaultExtension();
    }
    return CString(current) + name;
}

// With a path chosen by the user, the extension decides and the format buttons do not count. In
// the other modes the format value decides, and the site default sets neither flag, even when the
// site itself writes JPEG or PNG.
void WebExportImageDlg::GetFormatFlags(bool& isJpeg, bool& isPng) const
{
    if (m_Values.namingMode == WebExportInfo::PictureUserName) {
        CString name = GetUrlFileName(m_Values.path);
        // A path that is only a folder will be written under the original name, so that name's
        // extension counts: "pics/" with a usable "cat.jpg" is JPEG.
        if (name.IsEmpty() && m_bOriginalUsable)
            name = m_strOriginalName;
        const int format = FormatOfName(name);
        isJpeg = format == WebExportInfo::PicJpg;
        isPng = format == WebExportInfo::PicPng;
        return;
    }
    isJpeg = m_Values.format == WebExportInfo::PicJpg;
    isPng = m_Values.format == WebExportInfo::PicPng;
}

// Unlike GetFormatFlags, this resolves the site default to the site's actual format. In the user's
// path mode the result can still be 0, when the extension is not a known one.
int WebExportImageDlg::WrittenFormat() const
{
    switch (m_Values.namingMode) {
    case WebExportInfo::PictureUserFormat:
        return m_Values.format == WebExportInfo::PicAuto ? SiteFormat() : m_Values.format;
    case WebExportInfo::PictureUserName:
        return FormatOfName(GetUrlFileName(m_Values.path).IsEmpty() && m_bOriginalUsable
                                ? m_strOriginalName
                                : GetUrlFileName(m_Values.path));
    default: {
        const WebPictureOptions* site = GetDocument() ? GetDocument()->GetWebPictureOptions() : nullptr;
        // When the site keeps original names, a known extension beats the site format: "cat.jpg"
        // gives JPEG on a PNG site, while "cat.bmp" gives 0 and falls through to the site format.
        if (site && site->GetUseOriginalNames() && FormatOfName(m_strOriginalName) != 0)
            return FormatOfName(m_strOriginalName);
        return SiteFormat();
    }
    }
}

void WebExportImageDlg::AddTopControls(QVBoxLayout* /*layout*/) {}
void WebExportImageDlg::AddBottomControls(QVBoxLayout* /*layout*/) {}

// Builds all the controls before any value is shown. The subclass's top and bottom controls are
// added before UpdateControls runs, because that call ends in OptionsChanged, where a subclass may
// touch them. The page and its group box own the widgets through Qt parenting.
BOOL WebExportImageDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pExplanation = new QLabel(this);
    m_pExplanation->setObjectName(QString::number(IDC_TEXT));
    m_pExplanation->setWordWrap(true);
    m_pExplanation->setText(m_strExplanation.ToQString());
    m_pExplanation->setVisible(!m_strExplanation.IsEmpty());
    layout->addWidget(m_pExplanation);
    AddTopControls(layout);

    auto* box = new QGroupBox(QStringLiteral("Save Picture As"), this);
    auto* grid = new QGridLayout(box);
    const auto radio = [this](const char* text, UINT id) {
        auto* button = new QRadioButton(QString::fromUtf8(text), this);
        button->setObjectName(QString::number(id));
        // clicked is not emitted by setChecked, so ShowValues can set the buttons one after
        // another without ReadControls picking up a half-filled page.
        connect(button, &QRadioButton::clicked, this, [this] {
            ReadControls();
            UpdateControls();
        });
        return button;
    };
    int row = 0;
    const UINT id = GetTemplateId();
    // Only these two templates offer the program's own choice. On the others m_pModeProgram stays
    // null, which the code that uses it has to allow for.
    if (id == IDD_BACKGROUND || id == IDD_PICTURE) {
        m_pModeProgram = radio("Save to a format and name chosen by Tessary", IDC_MODE_PROGRAM);
        grid->addWidget(m_pModeProgram, row++, 0, 1, 4);
    }
    m_pModeFormat = radio("Save in this format with a name chosen by Tessary:", IDC_MODE_FORMAT);
    grid->addWidget(m_pModeFormat, row++, 0, 1, 4);
    // Site default, PNG, GIF, JPEG as the template lays them out; indexed by
    // format number.
    m_pFormats[0] = radio("&Use site default settings", IDC_SITE_DEFAULT);
    m_pFormats[3] = radio("&PNG", IDC_PNG);
    m_pFormats[1] = radio("&GIF", IDC_GIF);
    m_pFormats[2] = radio("&JPEG", IDC_JPEG);
    auto* formats = new QHBoxLayout;
    // The format and mode buttons end up in the same group box, where Qt would make them all
    // exclude one another. Separate button groups let one mode and one format be checked at the
    // same time.
    auto* formatGroup = new QButtonGroup(this);
    for (int format : {0, 3, 1, 2}) {
        formats->addWidget(m_pFormats[format]);
        formatGroup->addButton(m_pFormats[format]);
    }
    grid->addLayout(formats, row++, 1, 1, 3);
    m_pModePath = radio("Save to my chosen path and name:", IDC_MODE_PATH);
    grid->addWidget(m_pModePath, row++, 0, 1, 4);
    auto* modeGroup = new QButtonGroup(this);
    for (QRadioButton* button : {m_pModeProgram, m_pModeFormat, m_pModePath})
        if (button)
            modeGroup->addButton(button);
    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QString::number(IDC_PATH));
    // textEdited fires for typing but not for setText, so code that sets the path itself has to
    // update m_Values.path and the controls too.
    connect(m_pPath, &QLineEdit::textEdited, this, [this] {
        ReadControls();
        UpdateControls();
    });
    m_pChooseFile = new QPushButton(QStringLiteral("Choose &File..."), this);
    m_pChooseFile->setObjectName(QString::number(IDC_CHOOSE_FILE));
    connect(m_pChooseFile, &QPushButton::clicked, this, [this] { OnChooseFile(); });
    grid->addWidget(m_pPath, row, 1, 1, 2);
    grid->addWidget(m_pChooseFile, row++, 3);

    m_pCompressionLabel = new QLabel(QStringLiteral("JPEG &Compression:"), this);
    m_pCompression = new QComboBox(this);
    m_pCompression->setObjectName(QString::number(IDC_COMPRESSION));
    // Editable, so values between the listed steps can be typed. No signal is connected: the text
    // is read when the page is left.
    m_pCompression->setEditable(true);
    m_pCompression->addItem(LoadResString(IDS_SITE_DEFAULT).ToQString());
    m_pCompression->addItem(LoadResString(IDS_HIGHEST_QUALITY).ToQString());
    for (int step : kCompressionSteps)
        m_pCompression->addItem(QString::number(step));
    m_pCompression->addItem(LoadResString(IDS_HIGHEST_COMPRESSION).ToQString());
    m_pCompressionLabel->setBuddy(m_pCompression);
    grid->addWidget(m_pCompressionLabel, row, 0, 1, 2);
    grid->addWidget(m_pCompression, row++, 2, 1, 2);
    // The order of the entries has to match TriIndex and TriValue: site default, yes, no.
    const auto triList = [this](UINT controlId) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::number(controlId));
        combo->addItems({LoadResString(IDS_SITE_DEFAULT).ToQString(), LoadResString(IDS_YES).ToQString(),
                         LoadResString(IDS_NO).ToQString()});
        return combo;
    };
    m_pPngTransparencyLabel = new QLabel(QStringLiteral("Use PNG &transparency:"), this);
    m_pPngTransparency = triList(IDC_PNG_TRANSPARENCY);
    grid->addWidget(m_pPngTransparencyLabel, row, 0, 1, 2);
    grid->addWidget(m_pPngTransparency, row++, 2, 1, 2);
    m_pPngHackLabel = new QLabel(QStringLiteral("Use compatibility hack for transparent PNGs:"), this);
    m_pPngHack = triList(IDC_PNG_HACK);
    grid->addWidget(m_pPngHackLabel, row, 0, 1, 2);
    grid->addWidget(m_pPngHack, row++, 2, 1, 2);
    m_pExclude =
        new QCheckBox(QStringLiteral("Exclude this picture from optimization (Do not merge with other pictures)"), this);
    m_pExclude->setObjectName(QString::number(IDC_EXCLUDE));
    m_pExclude->setVisible(CanExclude());
    grid->addWidget(m_pExclude, row++, 0, 1, 4);
    layout->addWidget(box);
    AddBottomControls(layout);
    layout->addStretch(1);

    // Filled in whatever the naming mode, so that a proposal is already there when the user
    // switches to a chosen path.
    if (m_Values.path.IsEmpty())
        m_Values.path = DefaultFileName();
    ShowValues();
    UpdateControls();
    // What the controls show is the baseline: leaving the page untouched
    // changes nothing, whatever defaults filled them.
    ReadControls();
    // Has to come before the baseline is taken. If the record asks for PNG transparency but the
    // format is JPEG, Validate will later reset that option; resetting it here first keeps it from
    // looking like a change by the user.
    Normalise();
    m_Read = m_Values;
    return TRUE;
}

// Both ends are shown as words and the rest as plain numbers: 0 gives the highest quality text, 37
// gives "37" and 100 gives the highest compression text. Validate turns the same texts back into 0
// and 100.
CString WebExportImageDlg::CompressionText(int compression)
{
    if (compression <= 0)
        return LoadResString(IDS_HIGHEST_QUALITY);
    if (compression >= 100)
        return LoadResString(IDS_HIGHEST_COMPRESSION);
    return CString(QString::number(compression));
}

void WebExportImageDlg::ShowValues()
{
    const bool naming = HasNamingOptions();
    if (m_pModeProgram)
        m_pModeProgram->setChecked(m_Values.namingMode == WebExportInfo::PictureDefault);
    // Without the program's own choice, the given format stands unless the
    // user's path is set.
    m_pModeFormat->setChecked(m_Values.namingMode == WebExportInfo::PictureUserFormat ||
                              (!m_pModeProgram && m_Values.namingMode != WebExportInfo::PictureUserName) ||
                              (!naming && m_Values.namingMode == WebExportInfo::PictureUserName));
    // Without naming options the path button is never checked; the expression above selects the
    // format button instead, so the mode group still has a selection.
    m_pModePath->setChecked(naming && m_Values.namingMode == WebExportInfo::PictureUserName);
    m_pFormats[std::clamp(m_Values.format, 0, 3)]->setChecked(true);
    m_pPath->setText(m_Values.path.ToQString());
    // Set as text rather than by index, since a stored value such as 37 has no entry in the list.
    m_pCompression->setEditText(m_Values.compressionSet ? CompressionText(m_Values.compression).ToQString()
                                                        : LoadResString(IDS_SITE_DEFAULT).ToQString());
    m_pPngTransparency->setCurrentIndex(TriIndex(m_Values.pngTransparency));
    m_pPngHack->setCurrentIndex(TriIndex(m_Values.pngHack));
    m_pExclude->setChecked(m_Values.exclude);
}

// Leaves out the compression and PNG lists. Those can hold text that is not valid yet, or options
// that do not apply, and are taken over in Validate.
void WebExportImageDlg::ReadControls()
{
    // The controls do not exist before OnInitDialog; the values read from the record then stand.
    if (!m_pModeFormat)
        return;
    if (m_pModePath->isChecked())
        m_Values.namingMode = WebExportInfo::PictureUserName;
    else if (m_pModeFormat->isChecked() || !m_pModeProgram)
        m_Values.namingMode = WebExportInfo::PictureUserFormat;
    else
        m_Values.namingMode = WebExportInfo::PictureDefault;
    m_Values.format = m_pFormats[1]->isChecked()   ? WebExportInfo::PicGif
                      : m_pFormats[2]->isChecked() ? WebExportInfo::PicJpg
                      : m_pFormats[3]->isChecked() ? WebExportInfo::PicPng
                                                   : WebExportInfo::PicAuto;
    m_Values.path = CString(m_pPath->text());
    m_Values.exclude = m_pExclude->isChecked();
}

// Enables what the current choice can use. The buttons are asked directly, but GetFormatFlags goes
// by m_Values, so the handlers for clicks and typing call ReadControls first.
void WebExportImageDlg::UpdateControls()
{
    if (!m_pModeFormat)
        return;
    const bool naming = HasNamingOptions();
    const bool modeFormat = naming && m_pModeFormat->isChecked();
    const bool modePath = naming && m_pModePath->isChecked();
    for (QRadioButton* button : {m_pModeProgram, m_pModeFormat, m_pModePath})
        if (button)
            button->setEnabled(naming);
    // The format of an animated GIF is fixed, so its format buttons stay disabled even in format
    // mode.
    for (QRadioButton* button : m_pFormats)
        button->setEnabled(modeFormat && !m_bAnimatedGif);
    m_pPath->setEnabled(modePath);
    m_pChooseFile->setEnabled(modePath);
    m_pExclude->setEnabled(modeFormat && !m_bAnimatedGif && CanExclude());
    bool isJpeg = false;
    bool isPng = false;
    GetFormatFlags(isJpeg, isPng);
    m_pCompressionLabel->setEnabled(isJpeg);
    m_pCompression->setEnabled(isJpeg);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pPngTransparencyLabel, m_pPngTransparency,
                                                            m_pPngHackLabel, m_pPngHack})
        control->setEnabled(isPng);
    // Comes last, so that a subclass sees the base controls in their final state.
    OptionsChanged();
}

QRadioButton* WebExportImageDlg::GetModeRadio(int mode) const
{
    // Mode 0 can give null, as not every template has that button; any mode other than 0 and 1
    // gives the path button.
    return mode == 0 ? m_pModeProgram : mode == 1 ? m_pModeFormat : m_pModePath;
}

QRadioButton* WebExportImageDlg::GetFormatRadio(int format) const
{
    return format >= 0 && format < 4 ? m_pFormats[format] : nullptr;
}

void WebExportImageDlg::OnChooseFile()
{
    // Picks up the path as it stands in the edit field, so that the dialog opens on it.
    ReadControls();
    DornelDoc* document = GetDocument();
    WebSiteDirectory* root = document ? document->GetWebRootDir() : nullptr;
    if (!root)
        return;
    const CString current = m_Values.path.IsEmpty() ? DefaultFileName() : m_Values.path;
    WebSiteDirectory* folder = root->FindByPath(GetUrlFolder(current));
    // A typed folder that the site does not have yet cannot be opened, so browsing starts at the
    // root.
    if (!folder)
        folder = root;
    const CString title = GetCaption();
    CString chosen;
    if (m_Form == Form::FolderOnly) {
        WebDirBrowserDlg dialog(document, title, LoadResString(IDS_CHOOSE_FOLDER), folder, this);
        if (dialog.DoModal() != IDOK || !dialog.GetFolder())
            return;
        chosen = dialog.GetFolder()->GetWebPath() + LoadResString(IDS_FILE_NAME_PLACEHOLDER);
    } else {
        // A local copy that outlives the dialog, which receives its address when the original name
        // may be used.
        const CString original = m_strOriginalName;
        WebDirBrowserDlg dialog(document, title, LoadResString(IDS_CHOOSE_PATH), GetUrlFileName(current), true,
                                m_strAllowed, SiteDefaultExtension(), m_bOriginalUsable ? &original : nullptr,
                                folder, this);
        if (dialog.DoModal() != IDOK || !dialog.GetFolder())
            return;
        // An empty name from the dialog means the original one, which is spelled out here so that
        // the field shows a complete path.
        chosen = dialog.GetFolder()->GetWebPath() + (dialog.GetName().IsEmpty() ? original : dialog.GetName());
    }
    m_Values.path = chosen;
    m_pPath->setText(chosen.ToQString());
    // Confirming the dialog counts as a change even when it gives back the path that was already
    // there.
    m_bChosenChange = true;
    // The new name may have another extension, which changes whether the JPEG or PNG options
    // apply.
    UpdateControls();
}

// A page that was never shown has nothing to check and does not hold the user back. Otherwise the
// subclass's checks run only after those of this class have passed.
BOOL WebExportImageDlg::OnKillActive()
{
    if (!IsInitialised())
        return TRUE;
    ReadControls();
    return Validate() && ValidateMore() ? TRUE : FALSE;
}

// Applies the same resets as Validate for PNG options and naming mode. The two have to stay in
// step, or an untouched page would count as changed.
void WebExportImageDlg::Normalise()
{
    bool isJpeg = false;
    bool isPng = false;
    GetFormatFlags(isJpeg, isPng);
    if (!isPng) {
        m_Values.pngTransparency = WebExportInfo::TriSiteDefault;
        m_Values.pngHack = WebExportInfo::TriSiteDefault;
    }
    if (!HasNamingOptions())
        m_Values.namingMode = WebExportInfo::PictureUserFormat;
}

bool WebExportImageDlg::Validate()
{
    bool isJpeg = false;
    bool isPng = false;
    GetFormatFlags(isJpeg, isPng);
    // The compression text is looked at only for JPEG. For other formats the earlier values stay,
    // so unusable text in the disabled list does not block leaving.
    if (isJpeg) {
        // Compared as text because the list is editable and its current index need not match what
        // was typed.
        const QString text = m_pCompression->currentText().trimmed();
        if (text == LoadResString(IDS_SITE_DEFAULT).ToQString()) {
            m_Values.compressionSet = false;
        } else if (text == LoadResString(IDS_HIGHEST_QUALITY).ToQString()) {
            m_Values.compressionSet = true;
            m_Values.compression = 0;
        } else if (text == LoadResString(IDS_HIGHEST_COMPRESSION).ToQString()) {
            m_Values.compressionSet = true;
            m_Values.compression = 100;
        } else {
            bool number = false;
            const int value = text.toInt(&number);
            // A typed 0 is refused although 0 is stored internally: it can be reached only through
            // the highest quality entry. A typed 1 is stored as 1, and a typed 100 equals the
            // highest compression entry.
            if (!number || value < 1 || value > 100) {
                MessageBoxService::Show(IDS_COMPRESSION_RANGE, MB_OK | MB_ICONWARNING, this);
                m_pCompression->setFocus();
                return false;
            }
            m_Values.compressionSet = true;
            m_Values.compression = value;
        }
    }
    if (isPng) {
        m_Values.pngTransparency = TriValue(m_pPngTransparency->currentIndex());
        m_Values.pngHack = TriValue(m_pPngHack->currentIndex());
    } else {
        m_Values.pngTransparency = WebExportInfo::TriSiteDefault;
        m_Values.pngHack = WebExportInfo::TriSiteDefault;
    }
    if (!HasNamingOptions())
        m_Values.namingMode = WebExportInfo::PictureUserFormat;
    if (m_Values.namingMode == WebExportInfo::PictureUserName && HasNamingOptions())
        return ValidatePath();
    return true;
}

// Works on a local copy and stores the path only when every check has passed; a refusal leaves
// m_Values.path as ReadControls read it. For example "pics\new\cat.jpg" becomes "pics/new/cat.jpg"
// and is split into the folder "pics/new/" and the name "cat.jpg".
bool WebExportImageDlg::ValidatePath()
{
    QString path = m_Values.path.ToQString().trimmed();
    path.replace(u'\\', u'/');
    // Each folder must be one published name: ".." or a drive would lead
    // the picture out of the site.
    const QString invalid = GetInvalidWebPathCharacters().ToQString();
    const QStringList parts = path.split(u'/');
    bool refused = std::any_of(path.begin(), path.end(), [&](QChar c) { return invalid.contains(c); });
    // Stops before the last part, which is the file name and is checked separately below. Empty
    // parts are let through here, so a leading slash needs its own test.
    for (int i = 0; i + 1 < parts.size() && !refused; ++i)
        refused = !parts[i].isEmpty() && !IsWebNameComponent(CString(parts[i]));
    if (refused || path.startsWith(u'/')) {
        MessageBoxService::Show(IDS_INVALID_CHARACTERS, MB_OK | MB_ICONWARNING, this);
        m_pPath->setFocus();
        return false;
    }
    CString folder = GetUrlFolder(CString(path));
    CString name = GetUrlFileName(CString(path));
    // Whatever was typed after the last slash is dropped; this form decides only the folder.
    if (m_Form == Form::FolderOnly)
        name = LoadResString(IDS_FILE_NAME_PLACEHOLDER);
    m_pPath->setText((folder + name).ToQString());
    // A folder alone is enough when the original name can serve as the output name.
    if (name.IsEmpty() && !m_bOriginalUsable) {
        VUIDlgUtils::InvalidInput(m_pPath, IDS_CHOOSE_A_NAME);
        return false;
    }
    if (!name.IsEmpty() && m_Form != Form::FolderOnly) {
        if (!IsWebNameComponent(name)) {
            MessageBoxService::Show(IDS_INVALID_CHARACTERS, MB_OK | MB_ICONWARNING, this);
            m_pPath->setFocus();
            return false;
        }
        // The check may alter the name, for instance its extension, which is why the field is
        // written again afterwards.
        if (!FileExtensionChecker(m_strOriginalName, true, m_strAllowed, SiteDefaultExtension())
                 .Check(this, false, name))
            return false;
    }
    m_pPath->setText((folder + name).ToQString());
    const WebSiteDirectory* root = GetDocument() ? GetDocument()->GetWebRootDir() : nullptr;
    // A missing folder is only asked about here, not created; that is left to Prepare. Without a
    // site root the question is skipped.
    if (!folder.IsEmpty() && root && !root->FindByPath(folder)) {
        CString shown = folder;
        RemoveTrailingSlash(shown);
        shown = ToFilePath(shown);
        WebObjectPropSheet* sheet = GetObjectSheet();
        // The sheet remembers confirmed folders, so the same folder is not asked about each time
        // the page is left. Without a sheet nothing is remembered.
        if (!sheet || !sheet->IsFolderConfirmed(shown)) {
            QString text = LoadResString(IDS_FOLDER_MISSING).ToQString();
            text.replace(QStringLiteral("%s"), shown.ToQString());
            if (MessageBoxService::ShowText(IDS_FOLDER_MISSING, CString(text), MB_OKCANCEL | MB_ICONQUESTION, this) !=
                IDOK)
                return false;
            if (sheet)
                sheet->ConfirmFolder(shown);
        }
    }
    m_strFolder = folder;
    m_strName = name;
    m_Values.path = folder + name;
    return true;
}

bool WebExportImageDlg::IsPageChanged() const
{
    // m_bChosenChange is needed besides the comparison, because a dialog confirmed with the same
    // path leaves the values equal.
    return m_bChosenChange || !(m_Values == m_Read);
}

// Has to run before Apply, since WriteValues looks the folder up by path and would find none for a
// folder that is still missing. There is nothing to do unless the user chose the path.
bool WebExportImageDlg::Prepare(CmdTransaction& transaction)
{
    if (!IsInitialised() || !HasNamingOptions() || m_Values.namingMode != WebExportInfo::PictureUserName)
        return true;
    return EnsureSiteFolders(transaction, GetUrlFolder(m_Values.path));
}

void WebExportImageDlg::WriteValues(WebExportInfo& settings) const
{
    settings.SetWebPicType(m_bAnimatedGif ? WebExportInfo::PicGif : m_Values.format);
    settings.SetOverrideJpegCompression(m_Values.compressionSet);
    // Without an override the record's own compression value is left as it was.
    if (m_Values.compressionSet)
        settings.SetOwnJpegCompression(m_Values.compression);
    settings.SetExportTransparentPNG(m_Values.pngTransparency);
    settings.SetUseTransparentPNGHack(m_Values.pngHack);
    settings.SetOverrideResampler(m_Values.resampleSet, m_Values.resampleQuality);
    settings.SetWebPictureOption(m_Values.namingMode);
    WebOutputFile& file = settings.GetUserOutputFile();
    if (m_Values.namingMode == WebExportInfo::PictureUserName) {
        const WebSiteDirectory* root = GetDocument() ? GetDocument()->GetWebRootDir() : nullptr;
        const CString folder = GetUrlFolder(m_Values.path);
        CString name = GetUrlFileName(m_Values.path);
        // The original name is stored as an empty name, and so is the placeholder of the folder
        // form. With the original "cat.jpg", the path "pics/cat.jpg" is saved as the folder plus
        // an empty name, and ReadSettings puts the same path together again.
        if (m_Form == Form::FolderOnly || (m_bOriginalUsable && name == m_strOriginalName))
            name.Empty();
        file.SetDirectory(root ? root->FindByPath(folder) : nullptr);
        file.SetExplicitName(name);
    } else {
        // Drops any path stored earlier. The exclusion is written only in this branch, so a path
        // chosen by the user leaves the record's exclusion flag untouched.
        file.Clear();
        settings.SetExcludeFromOptimisation(m_Values.exclude);
    }
}

// changed is only ever set to true, never cleared, so a change reported earlier by the caller
// survives an untouched page.
void WebExportImageDlg::Apply(WebExportInfo& settings, bool& changed)
{
    if (!IsInitialised() || !IsPageChanged())
        return;
    WriteValues(settings);
    changed = true;
}
