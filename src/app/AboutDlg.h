#pragma once

#include <QImage>

#include "platform/ui/services/VCResourceDialog.h"

// The program's picture with its version line; a click closes it.
class AboutDlg : public VCResourceDialog
{
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 338;

    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

    const QImage& GetPicture() const { return m_picture; }
    // The line under the picture (string 1069, expanded).
    static QString VersionLine();

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Centred on the main window's screen, else that of the saved
    // placement, else the primary one.
    void CentreOnMonitor();

private:
    QImage m_picture;
};
