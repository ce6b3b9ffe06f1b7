/*
 * Lets the user switch background music on and name its file. The constructor builds the controls,
 * OnInitDialog fills them from m_strMusicFile, and OK reads them back through AcceptMusicFile, so
 * the stored path stays as it was until then. A derived dialog can add rows with AddRow and widen
 * UpdateControls, which is virtual.
 */
#include "gallery/ui/dialogs/CFlashPhotoGalleryMusicDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gallery/objects/GallerySupportFolders.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDS_MUSIC_MISSING = 1111,
    IDS_MP3_FILTER = 2781,
    IDS_MP3_EXTENSION = 3836,
    IDS_MUSIC_DIR_KEY = 4876,
    IDS_IMPORT_EXPORT_SECTION = 4886,
};

// Null when there is no registry instance; OnBrowse then works without a remembered folder.
VCRegistry* UserSettings()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

} // namespace

CFlashPhotoGalleryMusicDlg::CFlashPhotoGalleryMusicDlg(const CString& musicFile, QWidget* parent,
                                                       UINT templateId)
    : VCResourceDialog(templateId, parent), m_strMusicFile(musicFile)
{
    setObjectName(QStringLiteral("CFlashPhotoGalleryMusicDlg"));
    setWindowTitle(DialogText(templateId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(DialogText(IDC_EXPLANATION), this));
    m_pAddMusic = new QCheckBox(DialogText(IDC_ADD_MUSIC), this);
    m_pAddMusic->setObjectName(QString::number(IDC_ADD_MUSIC));
    layout->addWidget(m_pAddMusic);
    auto* row = new QHBoxLayout;
    m_pBrowse = new QPushButton(DialogText(IDC_MUSIC_FILE), this);
    m_pBrowse->setObjectName(QString::number(IDC_MUSIC_FILE));
    // Without this Qt could make Browse the button that Enter presses.
    m_pBrowse->setAutoDefault(false);
    m_pFile = new QLineEdit(this);
    m_pFile->setObjectName(QString::number(IDC_FILE));
    row->addWidget(m_pBrowse);
    row->addWidget(m_pFile, 1);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this));
    // UpdateControls is virtual, so these connections reach a derived class's override too.
    connect(m_pAddMusic, &QCheckBox::clicked, this, &CFlashPhotoGalleryMusicDlg::UpdateControls);
    connect(m_pFile, &QLineEdit::textChanged, this, &CFlashPhotoGalleryMusicDlg::UpdateControls);
    connect(m_pBrowse, &QPushButton::clicked, this, &CFlashPhotoGalleryMusicDlg::OnBrowse);
}

BOOL CFlashPhotoGalleryMusicDlg::OnInitDialog()
{
    m_pAddMusic->setChecked(!m_strMusicFile.IsEmpty());
    m_pFile->setText(m_strMusicFile.ToQString());
    // setChecked does not emit clicked, and setText emits nothing when the text stays empty, so
    // the enabled state has to be set by hand.
    UpdateControls();
    return TRUE;
}

void CFlashPhotoGalleryMusicDlg::UpdateControls()
{
    const bool on = m_pAddMusic->isChecked();
    m_pBrowse->setEnabled(on);
    m_pFile->setEnabled(on);
}

void CFlashPhotoGalleryMusicDlg::OnBrowse()
{
    const QString current = m_pFile->text();
    VCFileDialog dialog(true, CString(), CString(current), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    dialog.AddFilter(LoadResString(IDS_MP3_FILTER),
                     CString(QStringLiteral("*.") + LoadResString(IDS_MP3_EXTENSION).ToQString()));
    VCRegistry* settings = UserSettings();
    const CString section = LoadResString(IDS_IMPORT_EXPORT_SECTION);
    const CString key = LoadResString(IDS_MUSIC_DIR_KEY);
    // The start folder is the current file's own, else the one remembered from the last choice,
    // else the common gallery folder.
    CString folder = current.isEmpty() ? CString() : CString(QFileInfo(current).absolutePath());
    if (folder.IsEmpty() && settings)
        folder = settings->GetString(section, key);
    if (folder.IsEmpty())
        folder = GetGalleryCommonDir();
    dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK || dialog.GetResults().empty())
        return;
    const QString chosen = dialog.GetResults().front().ToQString();
    m_pFile->setText(chosen);
    // Stored only after a file was picked, so a cancelled dialog leaves the remembered folder
    // alone.
    if (settings)
        settings->Set(section, key, CString(QFileInfo(chosen).absolutePath()));
    UpdateControls();
}

bool CFlashPhotoGalleryMusicDlg::AcceptMusicFile()
{
    // An empty path is how "no music" is stored; OnInitDialog shows it as an unticked box.
    m_strMusicFile = m_pAddMusic->isChecked() ? CString(m_pFile->text()) : CString();
    if (!m_strMusicFile.IsEmpty() && !QFileInfo(m_strMusicFile.ToQString()).isFile()) {
        CString text;
        text.Format(LoadResString(IDS_MUSIC_MISSING), m_strMusicFile);
        if (MessageBoxService::ShowText(IDS_MUSIC_MISSING, text, MB_OKCANCEL | MB_ICONWARNING, this) != IDOK)
            return false;
        // The user chose to go on without the missing file, so the gallery ends up with no music.
        m_strMusicFile.Empty();
    }
    return true;
}

void CFlashPhotoGalleryMusicDlg::AddRow(QLayout* row)
{
    auto* body = static_cast<QVBoxLayout*>(layout());
    // The buttons are the last item of the body. With label, tick box, file row and buttons the
    // count is 4, so the first added row goes in at index 3.
    body->insertLayout(body->count() - 1, row);
}

void CFlashPhotoGalleryMusicDlg::OnOK()
{
    // A refused file leaves the dialog open, with the typed path still in the box.
    if (AcceptMusicFile())
        VCResourceDialog::OnOK();
}
