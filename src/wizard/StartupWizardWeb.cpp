/*
 * Runs the start page, a frameless dialog that paints a background picture, lays picture buttons
 * over it and passes the user's choice on to the host. OnInitDialog builds the controls and wires
 * each enabled button to its handler. The handlers that open a further dialog hold the busy flag
 * meanwhile, and a click that finds it set is dropped. While such a page is up the wizard is
 * hidden through PostShow but its modal run goes on, so a cancelled page can bring it back. A
 * completed choice ends the run with IDOK.
 */
#include "wizard/StartupWizardWeb.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "wizard/CAdvert.h"
#include "wizard/IStartupWizardHost.h"
#include "wizard/NoDesignCD.h"
#include "wizard/StartupWizardBitmapButton.h"
#include "wizard/StartupWizardOpen.h"
#include "wizard/WebNewSiteDlg.h"

namespace {

// Arguments for GetRegistry: profiles are read from the first store, the check for installed
// templates from the second.
constexpr int kUserRegistry = 0;
constexpr int kInstallationRegistry = 2;
constexpr UINT kBackground = 15505;
constexpr UINT kDesignTemplatePicture = 15506;
constexpr UINT kNewEmptyPicture = 15507;
constexpr UINT kOpenSavedPicture = 15508;
constexpr UINT kHostingPicture = 15509;
constexpr UINT kDontShowSetPicture = 15510;
constexpr UINT kDontShowClearPicture = 15511;
constexpr UINT kClosePicture = 15512;
// From here on the numbers are string resources, read through LoadResString; the ones above name
// pictures.
constexpr UINT kPictureType = 2367;
constexpr UINT kDirectoriesSection = 4865;
constexpr UINT kStartupPageWizard = 4911;
constexpr UINT kCurrentProfile = 6885;
constexpr UINT kDefaultProfile = 6886;

// The answer serves both as the file suffix of the background and as the type handed to
// LoadImageStrip.
QString PictureType()
{
    return LoadResString(kPictureType).ToQString();
}

} // namespace

// The toggle holds the inverse of the host's setting: a stored 0 starts it as set.
StartupWizardWeb::StartupWizardWeb(IStartupWizardHost& host, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_host(host), m_bDontShowAgain(host.GetUseStartupWizard() == 0)
{
    setObjectName(QStringLiteral("StartupWizardWeb"));
    // A pop-up without a caption, with a thin border.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Keeps what follows the first line break, so "A\nB" gives "B"; a string without a break gives
    // an empty title.
    setWindowTitle(LoadResStringWithPlaceholders(34379).ToQString().section(QLatin1Char('\n'), 1));
}

StartupWizardWeb::~StartupWizardWeb() = default;

// Finds a button by its object name, which must be the id in decimal. Pointers still null are
// skipped, and an id that matches none gives null.
StartupWizardBitmapButton* StartupWizardWeb::GetButton(UINT id) const
{
    for (StartupWizardBitmapButton* button :
         {m_pNewEmpty, m_pDesignTemplate, m_pOpenSaved, m_pHosting, m_pDontShow, m_pClose})
        if (button && button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

BOOL StartupWizardWeb::OnInitDialog()
{
    m_background = QImage(QStringLiteral(":/pictures/%1.%2").arg(kBackground).arg(PictureType()));
    struct Row
    {
        // A reference to the member pointer, so that the loop below stores each new button in the
        // dialog itself.
        StartupWizardBitmapButton*& button;
        UINT id;
        UINT picture;
        int x, y;
    };
    const Row rows[] = {
        {m_pNewEmpty, IDC_NEW_EMPTY, kNewEmptyPicture, 0, 205},
        {m_pDesignTemplate, IDC_DESIGN_TEMPLATE, kDesignTemplatePicture, 0, 232},
        {m_pOpenSaved, IDC_OPEN_SAVED, kOpenSavedPicture, 0, 325},
        {m_pHosting, IDC_HOSTING, kHostingPicture, 0, 409},
        {m_pDontShow, IDC_DONT_SHOW, m_bDontShowAgain ? kDontShowSetPicture : kDontShowClearPicture, 0, 464},
        {m_pClose, IDCANCEL, kClosePicture, 633, 0},
    };
    for (const Row& row : rows) {
        row.button = new StartupWizardBitmapButton(this);
        row.button->LoadImageStrip(row.picture, PictureType());
        row.button->CreateAt(row.x, row.y, this, row.id);
    }
    connect(m_pNewEmpty, &QAbstractButton::clicked, this, [this] { OnNewEmptySite(); });
    connect(m_pDesignTemplate, &QAbstractButton::clicked, this, [this] { OnDesignTemplate(); });
    connect(m_pOpenSaved, &QAbstractButton::clicked, this, [this] { OnOpenSavedSite(); });
    connect(m_pDontShow, &QAbstractButton::clicked, this, [this] { OnToggleDontShow(); });
    connect(m_pClose, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    // Signing up for hosting needs the web-service dialog, which the program
    // does not have yet.
    m_pHosting->setEnabled(false);

    // The learning-centre panel, behind the toggle.
    m_pAdvert = new CAdvert(this);
    m_pAdvert->setObjectName(QString::number(IDC_LEARNING_CENTRE));
    m_pAdvert->setGeometry(274, 160, 406, 302);
    // Stacking works only among children of one parent, so the toggle must have been created by
    // now.
    m_pAdvert->stackUnder(m_pDontShow);
    m_pAdvert->ShowPage(false);

    m_pProfiles = new QComboBox(this);
    m_pProfiles->setObjectName(QString::number(IDC_PROFILES));
    m_pProfiles->move(518, 468);
    m_pProfiles->resize(140, m_pProfiles->sizeHint().height());
    FillProfileList();
    connect(m_pProfiles, &QComboBox::activated, this, [this] { OnProfileChanged(); });

    setFixedSize(kWidth, kHeight);
    // Centring uses the dialog's own rectangle, so the fixed size has to be set first. The
    // parent's screen is preferred, which keeps the wizard on the monitor the user is working on.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
    return TRUE;
}

void StartupWizardWeb::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawImage(QRect(0, 0, kWidth, kHeight), m_background);
    // The thin border of the pop-up.
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom edges; shrunk by one,
    // the border stays inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Lists the current profile, the default one, then the profile files by title. Files b.ttb and
// A.ttb give: current, default, A, b. Without a user registry only the default entry is there.
void StartupWizardWeb::FillProfileList()
{
    m_pProfiles->clear();
    const VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    QStringList titles;
    std::vector<std::pair<QString, QString>> profiles;
    if (user) {
        const CString folder = VCAppUserFile::GetUserRegFolder(LoadResString(kDirectoriesSection),
                                                               CString(u"WorkspaceProfilesDir"),
                                                               CString(u"WorkspaceProfiles"));
        // An empty path would make QDir mean the working directory, which exists, hence the
        // separate test for an empty folder.
        const QDir dir(folder.ToQString());
        if (!folder.IsEmpty() && dir.exists())
            for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.ttb")}, QDir::Files))
                profiles.emplace_back(file.completeBaseName(), file.absoluteFilePath());
    }
    std::sort(profiles.begin(), profiles.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [title, path] : profiles)
        m_pProfiles->addItem(title, path);
    // Both fixed entries go in at index 0 after the sorted ones, so the one inserted last comes
    // out on top.
    m_pProfiles->insertItem(0, LoadResString(kDefaultProfile).ToQString());
    if (user)
        m_pProfiles->insertItem(0, LoadResString(kCurrentProfile).ToQString(),
                                user->GetString(CString(u"Settings"), CString(u"DockState")).ToQString());
    const QSignalBlocker quiet(m_pProfiles);
    // Inserting above the selected entry moves the selection down with it, so the first entry has
    // to be selected again.
    m_pProfiles->setCurrentIndex(0);
}

// The item's data decides what the host gets: a file path, the stored dock state, or an empty
// string for the default entry, which carries no data.
void StartupWizardWeb::OnProfileChanged()
{
    const QVariant data = m_pProfiles->currentData();
    m_host.ApplyProfile(CString(data.isValid() ? data.toString() : QString()));
}

void StartupWizardWeb::RefreshToggle()
{
    if (!m_pDontShow)
        return;
    m_pDontShow->LoadImageStrip(m_bDontShowAgain ? kDontShowSetPicture : kDontShowClearPicture, PictureType());
    m_pDontShow->repaint();
}

void StartupWizardWeb::OnToggleDontShow()
{
    m_bDontShowAgain = !m_bDontShowAgain;
    RefreshToggle();
    m_host.SetUseStartupWizard(m_bDontShowAgain ? 0 : 1);
}

void StartupWizardWeb::OnNewEmptySite()
{
    if (IsBusy())
        return;
    m_host.NewEmptySite();
    EndDialog(IDOK);
}

// Installed means that the section has at least one key; a registry that can't be had counts as
// not installed.
bool StartupWizardWeb::AreDesignTemplatesInstalled()
{
    const VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
    return install && !install->GetKeyList(LoadResString(kStartupPageWizard)).empty();
}

// The zero timer defers the change until an event loop runs, which may be that of the page opened
// next. Since the timer is bound to this object, a pending change is dropped if the wizard is
// destroyed first.
void StartupWizardWeb::PostShow(bool show)
{
    // Hidden as a window only: a dialog's own hiding would end its modal
    // run, and the wizard must wait for the page it made way for.
    QTimer::singleShot(0, this, [this, show] {
        if (show)
            setVisible(true);
        else
            QWidget::setVisible(false);
    });
}

void StartupWizardWeb::EndChoice()
{
    // Hidden as a window only, the dialog's own hide would not end its run:
    // it is made visible again, off screen, so that ending hides it.
    if (!isVisible()) {
        // Must be set before the window is made visible, or the wizard would flash up on screen as
        // it closes.
        setAttribute(Qt::WA_DontShowOnScreen, true);
        QWidget::setVisible(true);
    }
    EndDialog(IDOK);
}

// Without installed templates only a hint is shown and the wizard stays visible, as the hide is
// posted after that check. Each way out clears the busy flag, otherwise the buttons would stay
// dead.
void StartupWizardWeb::OnDesignTemplate()
{
    if (IsBusy())
        return;
    SetBusy(true);
    if (!AreDesignTemplatesInstalled()) {
        NoDesignCD hint(this);
        hint.DoModal();
        SetBusy(false);
        return;
    }
    PostShow(false);
    // This name stands when there are no settings to ask.
    CString folder(u"StartupPageWizard");
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"StartupPageWizardFolder"), folder);
    WebNewSiteDlg dialog(folder, WebNewSiteDlg::NewSite, m_host, nullptr);
    if (dialog.DoModal() == IDOK) {
        SetBusy(false);
        EndChoice();
        return;
    }
    PostShow(true);
    SetBusy(false);
}

void StartupWizardWeb::OnOpenSavedSite()
{
    if (IsBusy())
        return;
    SetBusy(true);
    PostShow(false);
    StartupWizardOpen page(this);
    // An accepted page with an empty path is treated like a cancelled one: the wizard comes back
    // and nothing is opened.
    if (page.DoModal() != IDOK || page.GetPath().IsEmpty()) {
        PostShow(true);
        SetBusy(false);
        return;
    }
    // The wizard closes whether the site opened or not: opening says why not.
    m_host.OpenSite(page.GetPath(), page.GetOpenAsUntitled());
    SetBusy(false);
    EndChoice();
}
