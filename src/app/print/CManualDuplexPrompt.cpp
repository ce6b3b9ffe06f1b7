/*
 * Builds the dialog shown between the two passes and paints its picture of the printer. Configure
 * picks the instruction and turns the first page into a thumbnail, both kept in members;
 * OnInitDialog later draws the picture from them and fills the two labels. Configure therefore has
 * to run before the dialog opens, as it does not refresh the labels itself. Lighten and
 * PrepareThumbnail depend on their arguments alone and leave the caller's image unchanged.
 */
#include "app/print/CManualDuplexPrompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/common/ResourceStrings.h"

namespace {

constexpr int kPictureWidth = 260;
constexpr int kPictureHeight = 220;

// Adds 128 to each colour component and stops at 255, so 0 becomes 128, 100 becomes 228 and 127 or
// more becomes 255. Alpha is kept.
QRgb LightenPixel(QRgb pixel)
{
    auto up = [](int value) { return std::min(255, value + 128); };
    return qRgba(up(qRed(pixel)), up(qGreen(pixel)), up(qBlue(pixel)), qAlpha(pixel));
}

} // namespace

// Both texts load here because Configure chooses between them before the dialog is initialised.
// The picture and instruction labels stay empty until OnInitDialog.
CManualDuplexPrompt::CManualDuplexPrompt(QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pPicture(new QLabel(this)), m_pInstruction(new QLabel(this)),
      m_strFaceUp(LoadResString(IDS_FACE_UP)), m_strFaceDown(LoadResString(IDS_FACE_DOWN))
{
    setWindowTitle(QStringLiteral("Manual Duplex Printing"));
    setObjectName(QStringLiteral("CManualDuplexPrompt"));
    m_pPicture->setObjectName(QString::number(IDC_PICTURE));
    m_pPicture->setFixedSize(kPictureWidth, kPictureHeight);
    m_pInstruction->setObjectName(QString::number(IDC_INSTRUCTION));
    m_pInstruction->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    auto* sent = new QLabel(
        QStringLiteral("The first side of your print job has now been sent to the printer. "), this);
    sent->setWordWrap(true);
    layout->addWidget(sent);
    layout->addWidget(m_pInstruction);
    layout->addWidget(m_pPicture, 0, Qt::AlignHCenter);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(QStringLiteral("Continue"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    next->setObjectName(QString::number(IDOK));
    next->setDefault(true);
    cancel->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}

QImage CManualDuplexPrompt::Lighten(const QImage& image)
{
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB) {
        // The palette lightens; the pixels keep their entries.
        QImage out = image;
        // colorTable returns a copy, so the changed list has to be set back.
        QList<QRgb> table = out.colorTable();
        for (QRgb& entry : table)
            entry = LightenPixel(entry);
        out.setColorTable(table);
        return out;
    }
    if (image.format() == QImage::Format_RGB16) {
        // 5-6-5: each component over its own range.
        QImage out = image;
        // Rows can carry padding at their end, so each one is fetched by its own scanLine call;
        // that call also detaches out from the caller's image. A black pixel 0x0000 becomes 16,
        // 32, 16, which packs to 0x8410.
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<quint16*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                const int r = std::min(31, ((line[x] >> 11) & 31) + 16);
                const int g = std::min(63, ((line[x] >> 5) & 63) + 32);
                const int b = std::min(31, (line[x] & 31) + 16);
                line[x] = quint16(r << 11 | g << 5 | b);
            }
        }
        return out;
    }
    // Premultiplied pixels become plain ARGB32 first: adding 128 to a component already scaled by
    // alpha could push it above its alpha.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage out = image.convertToFormat(format);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = LightenPixel(line[x]);
    }
    // Only the two 24-bit formats are converted back. The rest of this path returns 32-bit images,
    // so an 8-bit greyscale page comes back as RGB32.
    return image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_BGR888
               ? out.convertToFormat(image.format())
               : out;
}

QImage CManualDuplexPrompt::PrepareThumbnail(const QImage& page, bool feedFromBottom, bool faceUp,
                                             bool longEdge)
{
    QImage image = page;
    // Mirroring has to come before turning: in the other order a quarter-turned page would end up
    // 180 degrees off.
    if (faceUp)
        image = Lighten(image.mirrored(true, false));
    // Positive angles turn clockwise: bottom feed gives 90 for the long edge and 180 for the short
    // one, top feed -90 and 0. A quarter turn swaps the sides, so a 100 by 140 page becomes 140 by
    // 100. A null page stays null.
    int degrees = 0;
    if (feedFromBottom)
        degrees = longEdge ? 90 : 180;
    else if (longEdge)
        degrees = -90;
    return degrees == 0 ? image : image.transformed(QTransform().rotate(degrees));
}

void CManualDuplexPrompt::Configure(bool feedFromBottom, bool faceUp, bool longEdge, const QImage& thumbnail)
{
    m_bLongEdge = longEdge;
    m_bFaceUp = faceUp;
    // Sheets that came out face up go back face down, and the other way.
    m_strInstruction = faceUp ? m_strFaceDown : m_strFaceUp;
    m_Thumbnail = PrepareThumbnail(thumbnail, feedFromBottom, faceUp, longEdge);
}

QImage CManualDuplexPrompt::DrawPicture() const
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The printer from above: its body, the slot the paper goes into at the
    // top and the paper tray in front. Long-edge feeding takes the sheet in
    // sideways, so the body is wider.
    const QRectF body = m_bLongEdge ? QRectF(10, 40, 240, 150) : QRectF(40, 40, 180, 150);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.setBrush(QColor(200, 200, 205));
    painter.drawRoundedRect(body, 10, 10);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(body.left() + 15, body.top() + 10, body.width() - 30, 8));
    // The page area in the tray, where the first printed page lies.
    const QRectF tray = body.adjusted(25, 30, -25, -15);
    painter.setBrush(Qt::white);
    painter.drawRect(tray);
    if (!m_Thumbnail.isNull()) {
        QSizeF size = m_Thumbnail.size();
        // Leaves 4 units free on each side. In the wide body the box is 182 by 97, so a 297 by 210
        // thumbnail is limited by its height and becomes about 137 by 97.
        size.scale(tray.size() - QSizeF(8, 8), Qt::KeepAspectRatio);
        const QRectF place(tray.center().x() - size.width() / 2, tray.center().y() - size.height() / 2,
                           size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place, m_Thumbnail);
        painter.setPen(QPen(QColor(120, 120, 120), 1));
        // The brush is still white from the tray; without this the frame would paint over the
        // thumbnail.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(place);
    }
    // The arrow: into the printer.
    painter.setPen(QPen(QColor(0, 90, 200), 3));
    // Both bodies centre on x = 130 and end at y = 190. As y grows downwards, the shaft runs up
    // from 215 to its tip at 195, inside the 220 high picture.
    const qreal x = body.center().x();
    painter.drawLine(QPointF(x, body.bottom() + 25), QPointF(x, body.bottom() + 5));
    painter.drawLine(QPointF(x, body.bottom() + 5), QPointF(x - 7, body.bottom() + 13));
    painter.drawLine(QPointF(x, body.bottom() + 5), QPointF(x + 7, body.bottom() + 13));
    return picture;
}

BOOL CManualDuplexPrompt::OnInitDialog()
{
    // Kept as a member for GetPicture, which returns a null image before this point.
    m_Picture = DrawPicture();
    m_pPicture->setPixmap(QPixmap::fromImage(m_Picture));
    m_pInstruction->setText(m_strInstruction.ToQString());
    return TRUE;
}
