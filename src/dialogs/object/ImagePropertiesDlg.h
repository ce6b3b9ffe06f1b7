#pragma once

#include <QtGlobal>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class PictureObject;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace VorelUiGdi {
class BitmapPreviewWnd;
}

// "Picture Properties": read-only facts about the picture behind a picture
// object: a preview, its file's name, a one-line summary and a tree of the
// file's details, its format and its native and placed sizes. Its one
// button is Close.
class ImagePropertiesDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20205,
        IDC_TREE = 25228,
        IDC_FILE_INFO = 25229,
        IDC_FILE_NAME = 25230,
        IDC_PREVIEW_FRAME = 25231,
        IDC_PREVIEW = 25232,
    };

    explicit ImagePropertiesDlg(PictureObject* picture, QWidget* parent = nullptr);
    ~ImagePropertiesDlg() override;

    // "1023 Bytes", "1 KB", "1.00 MB".
    static CString FormatSize(qint64 bytes);
    // The picture kinds the dialog can show: a bitmap, a metafile or a
    // program metafile resource.
    static bool CanShow(const PictureObject* picture);

    QTreeWidget* GetTree() const { return m_pTree; }
    QLabel* GetFileNameLabel() const { return m_pFileName; }
    QLabel* GetFileInfoLabel() const { return m_pFileInfo; }
    VorelUiGdi::BitmapPreviewWnd* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;

private:
    void ShowFacts();

    PictureObject* m_pPicture;
    VorelUiGdi::BitmapPreviewWnd* m_pPreview = nullptr;
    QLabel* m_pFileName = nullptr;
    QLabel* m_pFileInfo = nullptr;
    QTreeWidget* m_pTree = nullptr;
};
