/*
 * Builds and runs the page that decides how a form is submitted. LoadFromForm copies the form's
 * settings into fields, OnInitDialog creates the controls from those fields, Validate reads the
 * controls back, and ApplyToForm passes the fields to a command or to the form. The submission
 * type steers all of this: ChooseType changes it and UpdateControls shows the matching controls.
 * The controls are null until OnInitDialog has run, so methods that may be called earlier test for
 * that.
 */
#include "web/forms/ui/WebFormActionDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/HyperlinkTargetControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/HtmlEntityMap.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/objects/ui/CWebServiceDlg.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace {

const char16_t kHistorySection[] = u"Web";
enum : UINT
{
    IdsEmailHistory = 4867,
    IdsScriptHistory = 5003,
    IdsUrlHistory = 5004,
};
// The encoding list is filled in this order, so the two indexes below are positions both here and
// in the combo box.
const char* const kEncodings[] = {"application/x-www-form-urlencoded", "multipart/form-data", "text/plain"};
constexpr int kMultipartEncoding = 1;
constexpr int kTextPlainEncoding = 2;
// The hyperlink dialog's page-link mode.
constexpr int kRedirectLinkMode = 6;
// The wizard's contents page.
constexpr LRESULT kContentsPage = 20739;

// An at sign; before the first one none of the characters addresses may
// not hold there; a full stop somewhere after it.
bool IsPlausibleEmailAddress(const CString& text)
{
    const QString& s = text.ToQString();
    const int at = s.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    // Only the part before the at sign is tested against these characters; what follows it merely
    // needs a full stop.
    static const QString refused = QStringLiteral("()<>@,;:\\\"[]");
    for (const QChar ch : s.left(at))
        if (refused.contains(ch))
            return false;
    return s.indexOf(QLatin1Char('.'), at + 1) > at;
}

// The object name is the control's number as text, such as "27466" for the email box, so that the
// widget can be found by its identifier. The list starts empty and OnInitDialog fills it.
QComboBox* HistoryCombo(QWidget* parent, UINT id)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setObjectName(QString::number(id));
    return combo;
}

} // namespace

// Creates no controls. The fields get their defaults here, so the page can be loaded from a form,
// or left as it is for a new one, before it is shown.
WebFormActionDlg::WebFormActionDlg(DornelDoc* document, Spread* spread, CPropertySheet* wizard)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(spread), m_pWizard(wizard)
{
    setObjectName(QStringLiteral("WebFormActionDlg"));
    ResetFields();
}

// Defined here, where the included headers complete the types that the header only forward
// declares and holds in unique pointers.
WebFormActionDlg::~WebFormActionDlg() = default;

// The choice depends on a non-empty value in the application's registry 2. A missing application
// registry, a missing registry 2 or an empty value all mean no. Nothing is cached, so each call
// reads the value again.
bool WebFormActionDlg::IsServiceAllowed()
{
    if (VCAppRegistry* app = VCAppRegistry::Instance())
        if (VCRegistry* install = app->GetRegistry(2))
            return !install->GetString(CString(u"Misc"), CString(u"VwrUri"), CString()).IsEmpty();
    return false;
}

// Covers the settings that come from a form. Whether the form has a file field is not among them:
// that flag has its own setter and survives a reload.
void WebFormActionDlg::ResetFields()
{
    m_SubmitType = WebFormSubmitType::None;
    m_strEmail.Empty();
    m_strRemoteUrl = LoadResString(IDS_REMOTE_DEFAULT);
    m_strLocalScript.Empty();
    m_strServicePlain.Empty();
    m_strServiceCaptcha.Empty();
    m_bEmbed = true;
    m_bUseCaptchaGateway = false;
    m_nCharset = 65001;
    m_ScriptResource.Reset();
    m_strFormName.Empty();
    m_strEncoding.Empty();
    m_bPost = true;
    m_Target = HyperlinkTarget();
    m_pRedirectLink.reset();
}

void WebFormActionDlg::LoadFromForm(const WebFormObject* form)
{
    // The reset has to come first, since the switch below fills only the fields of the form's own
    // submission type. Without it, values from a form loaded earlier would remain in the others.
    ResetFields();
    if (!form)
        return;
    m_strFormName = form->GetFormName();
    m_SubmitType = form->GetSubmitType();
    switch (m_SubmitType) {
    case WebFormSubmitType::Email:
        m_strEmail = form->GetAction();
        break;
    case WebFormSubmitType::ScriptFile:
        // A script form may have no resource. The path then stays empty and embedding stays on, as
        // the reset left them.
        if (VorelGDI::DocResource* resource = form->GetScriptResource()) {
            m_strLocalScript = resource->GetFileName();
            m_bEmbed = resource->IsEmbedded();
        }
        m_ScriptResource = form->GetScriptResourcePair();
        m_nCharset = form->GetCharset();
        break;
    case WebFormSubmitType::RemoteScript:
        m_strRemoteUrl = form->GetAction();
        m_nCharset = form->GetCharset();
        break;
    case WebFormSubmitType::WebResources: {
        const CString& action = form->GetAction();
        // The action packs two values around the first bar: "5,name|key" gives "5,name" and "key".
        // Without a bar the whole text is the first value and the second is empty. ApplyToForm
        // joins them again.
        const int bar = action.Find(u'|');
        m_strServicePlain = bar < 0 ? action : action.Left(bar);
        m_strServiceCaptcha = bar < 0 ? CString() : action.Mid(bar + 1);
        // The page works on its own copy, so choosing another redirect and then cancelling leaves
        // the form's link as it was.
        if (const Hyperlink* link = form->GetRedirectLink())
            m_pRedirectLink.reset(link->Clone());
        m_bUseCaptchaGateway = form->GetUseCaptchaGateway();
        break;
    }
    default:
        break;
    }
    // These three are read for every submission type, unlike the character set, which is read only
    // for the two script types.
    m_strEncoding = form->GetEncoding();
    m_bPost = form->GetPost();
    m_Target = form->GetTarget();
}

BOOL WebFormActionDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* types = new QHBoxLayout;
    // The position of a row is its meaning: the selection handler casts the button's index to
    // WebFormSubmitType, and SetCurrentIndex is given the type cast back. The order must therefore
    // follow the values of that enum.
    const struct
    {
        UINT id;
        UINT bitmap;
        const char16_t* caption;
    } kTypes[] = {{IDC_NONE, 15118, u"No action"},
                  {IDC_EMAIL_TYPE, 15116, u"An &email address"},
                  {IDC_SCRIPT_TYPE, 15117, u"A script file from my hard drive"},
                  {IDC_REMOTE_TYPE, 15119, u"A remote script"},
                  {IDC_SERVICE_TYPE, 15120, u"Vorel Web Resources"}};
    for (const auto& type : kTypes) {
        QToolButton* button = m_Types.CreateButton(this, QRect(), type.id, type.bitmap, QString::fromUtf16(type.caption));
        types->addWidget(button);
        // The button is created even when the service is not offered and is merely hidden, so the
        // set of buttons and their indexes stay the same.
        if (type.id == IDC_SERVICE_TYPE && !IsServiceAllowed())
            button->hide();
    }
    layout->addLayout(types);
    m_Types.SetOnSelect([this](int index) { ChooseType(static_cast<WebFormSubmitType>(index)); });

    auto* grid = new QGridLayout;
    // The last widget added to each grid line advances the counter, so a new line of controls can
    // be inserted without renumbering the rest.
    int row = 0;
    m_pName = new QLineEdit(m_strFormName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_FORM_NAME));
    // Labels with a key take their field as buddy (else the "&" shows).
    auto* nameLabel = new QLabel(QStringLiteral("&Form name:"), this);
    nameLabel->setBuddy(m_pName);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(m_pName, row++, 1, 1, 2);
    m_pEmailLabel = new QLabel(QStringLiteral("Email address:"), this);
    // One box serves two types: it takes the address for email and displays the identifier picked
    // for the form service, with the Select button beside it.
    m_pEmail = HistoryCombo(this, IDC_EMAIL);
    m_pSelectService = new QPushButton(QStringLiteral("Select"), this);
    m_pSelectService->setObjectName(QString::number(IDC_SELECT_SERVICE));
    grid->addWidget(m_pEmailLabel, row, 0);
    grid->addWidget(m_pEmail, row, 1);
    grid->addWidget(m_pSelectService, row++, 2);
    m_pLocalLabel = new QLabel(QStringLiteral("Local script:"), this);
    m_pLocalScript = HistoryCombo(this, IDC_LOCAL_SCRIPT);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    grid->addWidget(m_pLocalLabel, row, 0);
    grid->addWidget(m_pLocalScript, row, 1);
    grid->addWidget(m_pBrowse, row++, 2);
    m_pLocalNotice = new QLabel(QStringLiteral("The server hosting your web pages must allow you to execute your own scripts"), this);
    grid->addWidget(m_pLocalNotice, row++, 1, 1, 2);
    m_pEmbed = new QCheckBox(QStringLiteral("Embed file"), this);
    m_pEmbed->setObjectName(QString::number(IDC_EMBED));
    m_pExportOptions = new QPushButton(QStringLiteral("E&xport Options..."), this);
    m_pExportOptions->setObjectName(QString::number(IDC_EXPORT_OPTIONS));
    grid->addWidget(m_pEmbed, row, 1);
    grid->addWidget(m_pExportOptions, row++, 2);
    m_pRemoteLabel = new QLabel(QStringLiteral("URL of remote script:"), this);
    m_pRemote = HistoryCombo(this, IDC_REMOTE);
    grid->addWidget(m_pRemoteLabel, row, 0);
    grid->addWidget(m_pRemote, row++, 1, 1, 2);
    m_pRedirectLabel = new QLabel(QStringLiteral("Redirect To:"), this);
    m_pRedirect = new QLineEdit(this);
    m_pRedirect->setReadOnly(true);
    m_pRedirect->setObjectName(QString::number(IDC_REDIRECT));
    m_pSelectRedirect = new QPushButton(QStringLiteral("Se&lect..."), this);
    m_pSelectRedirect->setObjectName(QString::number(IDC_SELECT_REDIRECT));
    grid->addWidget(m_pRedirectLabel, row, 0);
    grid->addWidget(m_pRedirect, row, 1);
    grid->addWidget(m_pSelectRedirect, row++, 2);
    m_pGateway = new QCheckBox(QStringLiteral("Use CAPTCHA Gateway"), this);
    m_pGateway->setObjectName(QString::number(IDC_GATEWAY));
    grid->addWidget(m_pGateway, row++, 1);
    m_pPost = new QRadioButton(QStringLiteral("&POST"), this);
    m_pPost->setObjectName(QString::number(IDC_POST));
    m_pGet = new QRadioButton(QStringLiteral("&GET"), this);
    m_pGet->setObjectName(QString::number(IDC_GET));
    grid->addWidget(m_pPost, row, 1);
    grid->addWidget(m_pGet, row++, 2);
    m_pEncoding = new QComboBox(this);
    m_pEncoding->setObjectName(QString::number(IDC_ENCODING));
    for (const char* encoding : kEncodings)
        m_pEncoding->addItem(QString::fromLatin1(encoding));
    auto* encodingLabel = new QLabel(QStringLiteral("&Encoding type:"), this);
    encodingLabel->setBuddy(m_pEncoding);
    grid->addWidget(encodingLabel, row, 0);
    grid->addWidget(m_pEncoding, row++, 1, 1, 2);
    m_pTargetType = new QComboBox(this);
    m_pTargetType->setObjectName(QString::number(IDC_TARGET_TYPE));
    m_pTargetName = new QComboBox(this);
    m_pTargetName->setObjectName(QString::number(IDC_TARGET_NAME));
    m_pTargetName->setEditable(true);
    grid->addWidget(new QLabel(QStringLiteral("Target Window or Frame:"), this), row, 0);
    grid->addWidget(m_pTargetType, row, 1);
    grid->addWidget(m_pTargetName, row++, 2);
    m_pCharsetLabel = new QLabel(QStringLiteral("Char-set:"), this);
    m_pCharset = new QComboBox(this);
    m_pCharset->setObjectName(QString::number(IDC_CHARSET));
    grid->addWidget(m_pCharsetLabel, row, 0);
    grid->addWidget(m_pCharset, row++, 1, 1, 2);
    layout->addLayout(grid);
    layout->addStretch(1);
    QObject::connect(m_pSelectService, &QPushButton::clicked, this, [this] { OnSelectService(); });
    QObject::connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    QObject::connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    QObject::connect(m_pSelectRedirect, &QPushButton::clicked, this, [this] { OnSelectRedirect(); });

    // Qt puts the first item added to an empty editable combo box into its edit field. The
    // histories are therefore filled before the form's own values are written into the boxes
    // below.
    FillHistory(m_pEmail, CString(kHistorySection), LoadResString(IdsEmailHistory));
    FillHistory(m_pLocalScript, CString(kHistorySection), LoadResString(IdsScriptHistory));
    FillHistory(m_pRemote, CString(kHistorySection), LoadResString(IdsUrlHistory));

    bool currentListed = false;
    for (const auto& [codePage, nameId] : GetHtmlEntityMap().GetCodePageNames()) {
        // Code pages that fail the validity check are left out, except the form's current one,
        // which must stay selectable so that opening the page does not change it.
        if (!VCCodePage::IsValidCodePage(codePage) && static_cast<int>(codePage) != m_nCharset)
            continue;
        m_pCharset->addItem(LoadResString(nameId).ToQString(), codePage);
        currentListed = currentListed || static_cast<int>(codePage) == m_nCharset;
    }
    // A current character set that the table does not name is added at the end under its own name.
    // Zero or less counts as none.
    if (!currentListed && m_nCharset > 0)
        m_pCharset->addItem(VCCodePage::GetCharsetName(static_cast<UINT>(m_nCharset)).ToQString(), m_nCharset);
    // The search gives -1 when nothing matches, and the maximum turns that into the first entry.
    m_pCharset->setCurrentIndex(std::max(0, m_pCharset->findData(m_nCharset)));

    (m_bPost ? m_pPost : m_pGet)->setChecked(true);
    // This is true only if the service is also offered on this installation. A form of that type
    // elsewhere takes the other branch and shows the plain email field.
    if (IsService()) {
        ShowServiceIdentifier();
        m_pGateway->setChecked(m_bUseCaptchaGateway);
    } else {
        m_pEmail->setEditText(m_strEmail.ToQString());
    }
    m_pLocalScript->setEditText(m_strLocalScript.ToQString());
    m_pEmbed->setChecked(m_bEmbed);
    m_pRemote->setEditText(m_strRemoteUrl.ToQString());
    // Email always shows plain text, whatever encoding was stored. For the other types an empty or
    // unlisted encoding selects the first entry.
    if (m_SubmitType == WebFormSubmitType::Email)
        m_pEncoding->setCurrentIndex(kTextPlainEncoding);
    else if (m_strEncoding.IsEmpty())
        m_pEncoding->setCurrentIndex(0);
    else
        m_pEncoding->setCurrentIndex(std::max(0, m_pEncoding->findText(m_strEncoding.ToQString())));

    // Must exist before UpdateControls runs at the end, which uses it without a test. The change
    // signal is connected only after the target is set, so setting it does not call the handler
    // through this connection.
    m_pTargetControls = std::make_unique<HyperlinkTargetControls>(m_pTargetType, m_pTargetName, false);
    m_pTargetControls->OnInitDialog();
    m_pTargetControls->SetTarget(m_Target);
    QObject::connect(m_pTargetType, &QComboBox::currentIndexChanged, this,
                     [this] { m_pTargetControls->OnTargetTypeChanged(); });
    if (m_pRedirectLink) {
        CString description;
        m_pRedirectLink->GetDescription(description, nullptr, false);
        m_pRedirect->setText(description.ToQString());
    }
    m_Types.SetCurrentIndex(static_cast<int>(m_SubmitType));
    UpdateControls();
    return TRUE;
}

void WebFormActionDlg::OnBrowse()
{
    // Without a registry the dialog still works; it just neither restores nor remembers the folder
    // and the filter.
    VCRegistry* settings = VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(0) : nullptr;
    const CString section = LoadResString(IDS_IMPORT_EXPORT_SECTION);
    const CString typeName = LoadResString(IDS_LAST_SCRIPT_TYPE);
    const CString folderName = LoadResString(IDS_SCRIPT_IMPORT_DIR);
    const QString typed = m_pLocalScript->currentText().trimmed();
    VCFileDialog dialog(true, CString(), CString(QFileInfo(typed).fileName()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    QString patterns;
    // Turns a comma-separated list into one filter: "php, pl" becomes "*.php;*.pl". Trimming
    // removes blanks after the commas.
    for (const QString& extension : LoadResString(IDS_SCRIPT_EXTENSIONS).ToQString().split(QLatin1Char(','))) {
        if (!patterns.isEmpty())
            patterns += QLatin1Char(';');
        patterns += QStringLiteral("*.") + extension.trimmed();
    }
    dialog.AddFilter(LoadResString(IDS_SCRIPT_FILES), CString(patterns));
    dialog.AddFilter(CString(u"All files"), CString(u"*.*"));
    const QString typedFolder = typed.isEmpty() ? QString() : QFileInfo(typed).absolutePath();
    // The folder of the path already typed wins if it exists; otherwise the folder remembered from
    // the last choice is used. A bare file name resolves against the current directory.
    if (!typedFolder.isEmpty() && QFileInfo(typedFolder).isDir())
        dialog.SetInitialDir(CString(typedFolder));
    else if (settings)
        dialog.SetInitialDir(settings->GetString(section, folderName));
    if (settings)
        dialog.SetSelectedFilter(settings->GetInt(section, typeName, 0));
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Only the box changes here. The field behind it is written when Validate accepts the path.
    m_pLocalScript->setEditText(path.ToQString());
    if (settings) {
        settings->Set(section, folderName, VCFileName::ToUNC(CString(QFileInfo(path.ToQString()).absolutePath())));
        settings->Set(section, typeName, dialog.GetSelectedFilterIndex());
    }
}

void WebFormActionDlg::OnExportOptions()
{
    // The document supplies both the rules for cleaning file names and the dialog's context, so
    // there is nothing to offer without one.
    if (!m_pDocument)
        return;
    // The script's own name, from the resource or else from the path typed.
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    const WebFileNameOptions options{values.m_bRemoveSymbolsFromResFileNames, values.m_bRemoveSpacesFromResFileNames,
                                     values.m_bMakeResFileNamesLowerCase};
    // A reference into the page's own pair, so whatever the dialog sets in it is kept there until
    // ApplyToForm passes it on.
    WebOutputFile& output = m_ScriptResource.GetOutputFile();
    CString proposed = output.GetResourceFileName(options, m_ScriptResource.GetResource().get());
    if (proposed.IsEmpty())
        proposed = CString(QFileInfo(m_pLocalScript->currentText().trimmed()).fileName());
    if (WebDirBrowserDlg::ChooseOutputFile(m_pDocument, output, proposed, LoadResString(IDS_EXPORT_TITLE), CString(),
                                           this))
        ShowExportPath();
}

void WebFormActionDlg::ShowExportPath()
{
    if (!m_pExportOptions || !m_pDocument)
        return;
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    const WebFileNameOptions options{values.m_bRemoveSymbolsFromResFileNames, values.m_bRemoveSpacesFromResFileNames,
                                     values.m_bMakeResFileNamesLowerCase};
    const WebOutputFile& output = m_ScriptResource.GetOutputFile();
    const CString proposed = output.GetResourceFileName(options, m_ScriptResource.GetResource().get());
    // With no name to publish under, the path is empty and any earlier tip is cleared.
    const CString path = proposed.IsEmpty() ? CString()
                                            : output.GetPathName(m_pDocument->GetWebRootDir(), options, proposed);
    m_pExportOptions->setToolTip(path.ToQString());
}

void WebFormActionDlg::OnSelectRedirect()
{
    WebHyperlinkSetup dialog(m_pDocument, m_pSpread, kRedirectLinkMode, this);
    dialog.OmitLinkProperties();
    // Null when no redirect has been chosen yet.
    dialog.SetHyperlink(m_pRedirectLink.get());
    if (dialog.DoModal() != IDOK)
        return;
    // The page takes ownership of the new link and frees the previous one. A null result means no
    // redirect, and the empty description then clears the box.
    m_pRedirectLink.reset(dialog.CreateHyperlink());
    CString description;
    if (m_pRedirectLink)
        m_pRedirectLink->GetDescription(description, nullptr, false);
    m_pRedirect->setText(description.ToQString());
}

void WebFormActionDlg::OnSelectService()
{
    // Whatever the service's page handed back when it closed, nothing when
    // it handed nothing.
    CString plain;
    QByteArray captcha;
    CWebServiceDlg browser(WebServiceKind::FormMailTarget, m_pDocument, nullptr, &plain, nullptr, &captcha, this);
    browser.DoModal();
    m_strServicePlain = plain;
    // The second value arrives as raw bytes and is read as UTF-8.
    m_strServiceCaptcha = CString(QString::fromUtf8(captcha));
    ShowServiceIdentifier();
}

void WebFormActionDlg::ShowServiceIdentifier()
{
    // Shows what follows the first comma: "5,name" appears as "name", and "5,a,b" as "a,b". A
    // value without a comma leaves the box empty.
    const int comma = m_strServicePlain.Find(u',');
    m_pEmail->setEditText(comma < 0 ? QString() : m_strServicePlain.Mid(comma + 1).ToQString());
}

void WebFormActionDlg::ChooseType(WebFormSubmitType type)
{
    // Saves the typed address before the type changes, because the form service uses the same box
    // and would overwrite it. Coming back to email restores it below. The test needs the old type,
    // so it has to precede the assignment.
    if (m_SubmitType == WebFormSubmitType::Email && m_pEmail)
        m_strEmail = CString(m_pEmail->currentText());
    m_SubmitType = type;
    // Both of these types send by POST, and UpdateControls disables the two method buttons, so the
    // choice has to be made for the user here.
    if (m_pPost && (type == WebFormSubmitType::Email || type == WebFormSubmitType::WebResources))
        m_pPost->setChecked(true);
    // The two fixed types also dictate the encoding: multipart for the service, plain text for
    // email. The other types leave the selection as it stands.
    if (m_pEmail) {
        if (type == WebFormSubmitType::WebResources) {
            m_pEncoding->setCurrentIndex(kMultipartEncoding);
            ShowServiceIdentifier();
        } else if (type == WebFormSubmitType::Email) {
            m_pEmail->setEditText(m_strEmail.ToQString());
            m_pEncoding->setCurrentIndex(kTextPlainEncoding);
        }
    }
    // Keeps the pictures in step when the type is set by a call rather than by a click.
    m_Types.SetCurrentIndex(static_cast<int>(type));
    UpdateControls();
}

void WebFormActionDlg::UpdateControls()
{
    // The name box stands for the whole set of controls: before OnInitDialog there is nothing to
    // update, and the new type is simply picked up when the controls are built.
    if (!m_pName)
        return;
    const bool email = m_SubmitType == WebFormSubmitType::Email;
    const bool ws = IsService();
    const bool script = m_SubmitType == WebFormSubmitType::ScriptFile;
    const bool remote = m_SubmitType == WebFormSubmitType::RemoteScript;
    m_pSelectService->setVisible(ws);
    m_pGateway->setVisible(ws);
    m_pEmailLabel->setVisible(email || ws);
    m_pEmail->setVisible(email || ws);
    // For the service the box is visible but cannot be edited, since its identifier comes only
    // from the Select button.
    m_pEmail->setEnabled(email);
    m_pRedirectLabel->setVisible(ws);
    m_pRedirect->setVisible(ws);
    m_pSelectRedirect->setVisible(ws);
    m_pSelectRedirect->setEnabled(ws);
    // Email and the service have a fixed method and encoding, so the user can change them only for
    // the remaining types.
    m_pPost->setEnabled(!email && !ws);
    m_pGet->setEnabled(!email && !ws);
    m_pTargetControls->EnableWindowControls(!email);
    m_pEncoding->setEnabled(!email && !ws);
    // The casts give the list a single element type; labels, buttons and combo boxes together
    // would not deduce one.
    for (QWidget* control : {static_cast<QWidget*>(m_pLocalLabel), static_cast<QWidget*>(m_pLocalNotice),
                             static_cast<QWidget*>(m_pLocalScript), static_cast<QWidget*>(m_pBrowse),
                             static_cast<QWidget*>(m_pEmbed), static_cast<QWidget*>(m_pExportOptions)}) {
        control->setVisible(script);
        control->setEnabled(script);
    }
    ShowExportPath();
    m_pRemoteLabel->setVisible(remote);
    m_pRemote->setVisible(remote);
    m_pRemote->setEnabled(remote);
    // The same two types for which LoadFromForm reads the character set and Validate stores it.
    m_pCharsetLabel->setVisible(script || remote);
    m_pCharset->setVisible(script || remote);
    m_pCharset->setEnabled(script || remote);
}

// Fields are written as each check passes, so a false result can leave some of them already
// changed. ApplyToForm belongs only after a true result.
bool WebFormActionDlg::Validate()
{
    CString name(m_pName->text());
    name.Trim();
    if (!IsValidHtmlName(name)) {
        InvalidInput(m_pName, IDS_INVALID_NAME);
        return false;
    }
    m_strFormName = name;
    switch (m_SubmitType) {
    case WebFormSubmitType::Email: {
        // Asked before the address is checked. Any answer but Yes keeps the page open, so the user
        // can pick another type of submission.
        if (m_bHasFileField && MessageBoxService::Show(IDS_EMAIL_FILE_FIELD, MB_YESNO | MB_ICONWARNING, this) != IDYES)
            return false;
        CString address(m_pEmail->currentText());
        address.Trim();
        if (address.IsEmpty()) {
            InvalidInput(m_pEmail, IDS_EMAIL_MISSING);
            return false;
        }
        // An empty address is refused outright, but an odd-looking one only raises a question,
        // which the user may answer with Yes to keep it.
        if (!IsPlausibleEmailAddress(address) &&
            MessageBoxService::Show(IDS_EMAIL_IMPLAUSIBLE, MB_YESNO | MB_ICONWARNING, this) != IDYES)
            return false;
        m_strEmail = address;
        // Entries reach the history only after their checks, so refused input is not offered again
        // later.
        SaveHistory(address, CString(kHistorySection), LoadResString(IdsEmailHistory), kMaxHistory, m_pEmail);
        break;
    }
    case WebFormSubmitType::ScriptFile: {
        CString path(m_pLocalScript->currentText());
        path.Trim();
        if (path.IsEmpty()) {
            InvalidInput(m_pLocalScript, IDS_SCRIPT_MISSING);
            return false;
        }
        // The file must exist now, because ApplyToForm may have to import it. A folder does not
        // count as a file.
        if (!QFileInfo(path.ToQString()).isFile()) {
            InvalidInput(m_pLocalScript, IDS_FILE_MISSING);
            return false;
        }
        m_strLocalScript = path;
        SaveHistory(path, CString(kHistorySection), LoadResString(IdsScriptHistory), kMaxHistory, m_pLocalScript);
        m_bEmbed = m_pEmbed->isChecked();
        break;
    }
    case WebFormSubmitType::RemoteScript: {
        CString url(m_pRemote->currentText());
        url.Trim();
        if (url.IsEmpty()) {
            InvalidInput(m_pRemote, IDS_REMOTE_MISSING);
            return false;
        }
        m_strRemoteUrl = url;
        SaveHistory(url, CString(kHistorySection), LoadResString(IdsUrlHistory), kMaxHistory, m_pRemote);
        break;
    }
    case WebFormSubmitType::WebResources:
        m_bUseCaptchaGateway = m_pGateway->isChecked();
        break;
    default:
        break;
    }
    m_bPost = m_pPost->isChecked();
    m_strEncoding = CString(m_pEncoding->currentText());
    // Browsers upload file contents only with POST and multipart encoding. Email is left out
    // because it has its own question above.
    if (m_bHasFileField && m_SubmitType != WebFormSubmitType::Email &&
        !(m_bPost && m_strEncoding == CString(u"multipart/form-data"))) {
        const int answer = MessageBoxService::Show(IDS_FILE_FIELD_METHOD, MB_YESNOCANCEL | MB_ICONWARNING, this);
        if (answer == IDCANCEL)
            return false;
        // Yes switches both settings to the pair that works, No keeps the user's choice, and
        // Cancel has already returned to the page.
        if (answer == IDYES) {
            m_strEncoding = CString(u"multipart/form-data");
            m_bPost = true;
        }
    }
    // For the other types the box is hidden, so the field keeps the value it had.
    if (m_SubmitType == WebFormSubmitType::ScriptFile || m_SubmitType == WebFormSubmitType::RemoteScript)
        m_nCharset = m_pCharset->currentData().toInt();
    m_pTargetControls->OnOK();
    m_Target = m_pTargetControls->GetTarget();
    return true;
}

void WebFormActionDlg::ApplyToForm(WebFormObject& form, EditWebFormCmd* command)
{
    // Both start empty and only the branch of the current type fills one of them. A change of type
    // thereby clears what the form held before, such as the script resource when email is chosen.
    CString action;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    switch (m_SubmitType) {
    case WebFormSubmitType::Email:
        action = m_strEmail;
        break;
    case WebFormSubmitType::RemoteScript:
        action = m_strRemoteUrl;
        break;
    case WebFormSubmitType::ScriptFile: {
        VorelGDI::DocResource* current = form.GetScriptResource();
        // An embedded script is kept as it is when neither its file name nor the embedding has
        // changed. A linked script, a new path or a change of embedding goes through the resource
        // manager.
        if (current && current->IsEmbedded() && m_bEmbed && current->GetFileName() == m_strLocalScript) {
            resource = current;
        } else if (m_pDocument) {
            resource = m_pDocument->GetResourceManager()->FindOrImportResource(m_strLocalScript, m_bEmbed, RUNTIME_CLASS(FileResource));
            // A failed import is reported, but the rest is still applied, with a null script
            // resource.
            if (!resource) {
                QString text = LoadResString(IDS_LOAD_FAILED).ToQString();
                text.replace(QStringLiteral("%s"), m_strLocalScript.ToQString());
                MessageBoxService::ShowText(IDS_LOAD_FAILED, CString(text), MB_OK | MB_ICONWARNING, this);
            }
        }
        break;
    }
    case WebFormSubmitType::WebResources:
        // The bar is written even when the second value is empty, giving "5,name|", which
        // LoadFromForm splits back into the same two values.
        action = m_strServicePlain + u'|' + m_strServiceCaptcha;
        break;
    default:
        break;
    }
    // With a command the form itself is not touched here; the settings travel in the command
    // instead.
    if (command) {
        // Releasing hands the redirect link over to the command. The page holds none afterwards,
        // so it must be loaded again before another apply.
        command->SetSettings(m_strFormName, m_SubmitType, action, resource, &m_ScriptResource.GetOutputFile(),
                             m_strEncoding, m_nCharset, m_bPost, m_bUseCaptchaGateway, m_Target,
                             m_pRedirectLink.release());
        return;
    }
    form.SetFormName(m_strFormName);
    form.SetAction(action);
    form.SetSubmitType(m_SubmitType);
    form.SetScriptResource(resource);
    form.GetScriptResourcePair().SetOutputFile(m_ScriptResource.GetOutputFile());
    form.SetEncoding(m_strEncoding);
    form.SetCharset(m_nCharset);
    form.SetPost(m_bPost);
    form.SetUseCaptchaGateway(m_bUseCaptchaGateway);
    form.SetTarget(m_Target);
    // The form takes the new link and gives back its old one, which has to be deleted here. A null
    // link removes the redirect.
    delete form.SwapRedirectLink(m_pRedirectLink.release());
}

BOOL WebFormActionDlg::OnSetActive()
{
    // Brings the controls up to date each time the page is shown, since the type may have been set
    // while it was hidden.
    UpdateControls();
    EnableTooltips(this);
    // Only the wizard has these buttons. Finish takes the place of Next because no page follows
    // this one.
    if (m_pWizard)
        m_pWizard->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL WebFormActionDlg::OnApply()
{
    if (!Validate()) {
        // Apply can run while another page of the sheet is in front, so this page is brought
        // forward to show the user the input that was refused.
        GetSheet()->SetActivePage(this);
        return FALSE;
    }
    return TRUE;
}

LRESULT WebFormActionDlg::OnWizardBack()
{
    // The result names the page to go to. Nothing is validated on the way back, so half-filled
    // input does not hold the user here.
    return kContentsPage;
}

BOOL WebFormActionDlg::OnWizardFinish()
{
    // Refused input keeps the wizard open. This only checks and collects the values; writing them
    // to the form is left to ApplyToForm.
    return Validate() ? TRUE : FALSE;
}
