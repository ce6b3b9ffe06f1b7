/*
 * Paints a picture in a fixed 600 by 338 window, with the version text along its bottom edge.
 * OnInitDialog loads the picture or draws a substitute, then sizes and places the window, so it
 * has to run before paintEvent has an image to show. A left click ends the dialog through OnOK.
 */
#include "app/AboutDlg.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "platform/common/ResourceStrings.h"

AboutDlg::AboutDlg(QWidget* parent) : VCResourceDialog(20000, parent) {}

AboutDlg::~AboutDlg() = default;

QString AboutDlg::VersionLine()
{
    return LoadResStringWithPlaceholders(1069).ToQString();
}

BOOL AboutDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    // The file extension comes from string 2367. The image is null when the resource is missing
    // and also when it can't be decoded, so both cases lead to the drawn band.
    m_picture = QImage(QStringLiteral(":/pictures/15521.") + LoadResString(2367).ToQString());
    if (m_picture.isNull()) {
        // No picture shipped: a plain band in the program's colours.
        m_picture = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&m_picture);
        QLinearGradient gradient(0, 0, 0, kHeight);
        gradient.setColorAt(0, QColor(0x3d, 0x6f, 0xb4));
        gradient.setColorAt(1, QColor(0xe8, 0xee, 0xf6));
        painter.fillRect(m_picture.rect(), gradient);
        QFont font = painter.font();
        font.setPointSize(36);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // The text is centred in the top 225 rows (338 * 2 / 3 in whole numbers). Only the part of
        // string 100 before its first space is drawn.
        painter.drawText(QRect(0, 0, kWidth, kHeight * 2 / 3), Qt::AlignCenter,
                         LoadResStringWithPlaceholders(100).ToQString().section(QLatin1Char(' '), 0, 0));
    }
    setFixedSize(kWidth, kHeight);
    CentreOnMonitor();
    raise();
    return TRUE;
}

void AboutDlg::CentreOnMonitor()
{
    const QScreen* screen = nullptr;
    DornelApp* app = DornelApp::Get();
    CMainFrame* main = app ? app->GetMainFrame() : nullptr;
    if (main && main->isVisible()) {
        screen = main->screen();
    } else if (main) {
        WINDOWPLACEMENT placement;
        if (main->ReadWindowPlacement(placement)) {
            // The centre of the saved rectangle picks the screen: left 100 and right 900 give x =
            // 500. A point outside every screen gives null, and the primary screen is used
            // instead.
            const RECT& r = placement.rcNormalPosition;
            screen = QGuiApplication::screenAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        }
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the window keeps the position it has.
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), QSize(kWidth, kHeight));
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void AboutDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, kWidth, kHeight), m_picture);
    painter.setPen(Qt::black);
    // 338 * 0.945 is cut to 319, which leaves a strip 19 pixels high for the text.
    const int top = static_cast<int>(height() * 0.945);
    painter.drawText(QRect(0, top, width(), height() - top), Qt::AlignHCenter | Qt::AlignTop, VersionLine());
}

void AboutDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnOK();
    else
        VCResourceDialog::mousePressEvent(event);
}
