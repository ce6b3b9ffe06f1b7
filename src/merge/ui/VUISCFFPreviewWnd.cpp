/*
 * Shows a file's preview image in a framed label; ShowFile and Clear keep m_bPicture in step with
 * the pixmap.
 */
#include "merge/ui/VUISCFFPreviewWnd.h"

#include <algorithm>

#include <QPixmap>

#include "dialogs/PictureImportDlg.h"

namespace {
constexpr int kSide = 96;
}

VUISCFFPreviewWnd::VUISCFFPreviewWnd(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(kSide, kSide);
    setFrameShape(QFrame::StyledPanel);
}

bool VUISCFFPreviewWnd::ShowFile(const CString& path)
{
    // A 96 by 96 window asks for 92; the floor of 1 keeps a tiny window from asking for zero or
    // less.
    const QImage image = PictureImportDlg::MakePreview(path, std::max(1, std::min(width(), height()) - 4));
    if (image.isNull()) {
        Clear();
        return false;
    }
    setPixmap(QPixmap::fromImage(image));
    m_bPicture = true;
    return true;
}

void VUISCFFPreviewWnd::Clear()
{
    clear();
    m_bPicture = false;
}
