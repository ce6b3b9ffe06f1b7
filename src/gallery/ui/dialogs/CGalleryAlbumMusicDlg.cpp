/*
 * Adds a caption row to the music dialog and ties it to the music: the caption can be edited, and
 * is kept, only with a file. The caller reads both through GetResult after OK.
 */
#include "gallery/ui/dialogs/CGalleryAlbumMusicDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/services/DialogText.h"

CGalleryAlbumMusicDlg::CGalleryAlbumMusicDlg(const CString& file, const CString& caption, QWidget* parent)
    : CFlashPhotoGalleryMusicDlg(file, parent, IDD), m_strCaption(caption),
      m_pCaptionLabel(new QLabel(DialogText(IDC_CAPTION_LABEL), this)), m_pCaption(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CGalleryAlbumMusicDlg"));
    m_pCaption->setObjectName(QString::number(IDC_CAPTION));
    auto* row = new QHBoxLayout;
    row->addWidget(m_pCaptionLabel);
    row->addWidget(m_pCaption, 1);
    AddRow(row);
}

BOOL CGalleryAlbumMusicDlg::OnInitDialog()
{
    m_pCaption->setText(m_strCaption.ToQString());
    // The base class fills the tick box and file and then calls UpdateControls, which arrives at
    // the override below.
    return CFlashPhotoGalleryMusicDlg::OnInitDialog();
}

void CGalleryAlbumMusicDlg::UpdateControls()
{
    CFlashPhotoGalleryMusicDlg::UpdateControls();
    const bool on = GetAddMusicBox()->isChecked() && !GetFileEdit()->text().isEmpty();
    m_pCaptionLabel->setEnabled(on);
    m_pCaption->setEnabled(on);
}

void CGalleryAlbumMusicDlg::OnOK()
{
    if (!AcceptMusicFile())
        return;
    // Music switched off or dropped takes its caption with it.
    m_strCaption = GetMusicFile().IsEmpty() ? CString() : CString(m_pCaption->text());
    // Skips the direct base's OnOK, which would run AcceptMusicFile, and possibly its question, a
    // second time.
    VCResourceDialog::OnOK();
}

void CGalleryAlbumMusicDlg::GetResult(CString& file, CString& caption) const
{
    file = GetMusicFile();
    caption = m_strCaption;
}
