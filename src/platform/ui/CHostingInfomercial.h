#pragma once

#include <QPixmap>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;

// The offer of web hosting shown before publishing when no publishing
// account is stored: a picture, "Setup Hosting" (OK), "No Thanks" and a
// box that stops the offer for good, stored as soon as it is clicked.
class CHostingInfomercial : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20766,
        IDC_DONT_SHOW = 27795,
        IDB_ADVERT = 15495,
        kPictureWidth = 413,
        kPictureHeight = 208,
    };
    static constexpr const char16_t* kSuppressValue = u"DontShowHostingAgain";

    explicit CHostingInfomercial(QWidget* parent = nullptr);

    // The stored choice: 1 means never offer again; missing counts as 0.
    static bool IsHostingOfferSuppressed();
    static CString SettingsKey();

    QCheckBox* GetDontShowBox() const { return m_pDontShow; }
    const QPixmap& GetPicture() const { return m_picture; }
    // The words drawn on the banner.
    static QString BannerHeading();
    static QString BannerText();

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnDontShowClicked();

    QPixmap m_picture;
    QCheckBox* m_pDontShow;
};

bool IsHostingOfferSuppressed();
