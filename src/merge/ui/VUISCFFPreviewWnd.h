#pragma once

#include <QLabel>

#include "platform/mfc/CString.h"

// The picture of a file named in a field, fitted into the window; empty
// for a file that is no picture.
class VUISCFFPreviewWnd : public QLabel
{
    Q_OBJECT

public:
    explicit VUISCFFPreviewWnd(QWidget* parent = nullptr);

    // False (and nothing shown) when the file gives no picture.
    bool ShowFile(const CString& path);
    void Clear();
    bool HasPicture() const { return m_bPicture; }

private:
    bool m_bPicture = false;
};
