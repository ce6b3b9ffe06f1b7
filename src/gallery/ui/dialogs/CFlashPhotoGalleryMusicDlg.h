#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLayout;
class QLineEdit;
class QPushButton;

// The music a gallery plays while it runs: on or off, and its MP3 file.
class CFlashPhotoGalleryMusicDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20768,
        IDC_ADD_MUSIC = 24378,
        IDC_MUSIC_FILE = 25645,
        IDC_FILE = 25646,
        IDC_EXPLANATION = 24868,
    };

    explicit CFlashPhotoGalleryMusicDlg(const CString& musicFile, QWidget* parent = nullptr,
                                        UINT templateId = IDD);

    const CString& GetMusicFile() const { return m_strMusicFile; }
    void OnBrowse();
    virtual void UpdateControls();

    QCheckBox* GetAddMusicBox() const { return m_pAddMusic; }
    QLineEdit* GetFileEdit() const { return m_pFile; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Takes the file from the box (none while unticked); a file that does
    // not exist is dropped on OK to the question, kept open on Cancel
    // (false).
    bool AcceptMusicFile();
    // Below the file box, above OK and Cancel.
    void AddRow(QLayout* row);

private:
    CString m_strMusicFile;
    QCheckBox* m_pAddMusic;
    QPushButton* m_pBrowse;
    QLineEdit* m_pFile;
};
