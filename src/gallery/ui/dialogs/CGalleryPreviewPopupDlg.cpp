/*
 * Shows one picture and one explanatory text for a grid gallery type, with an OK button. The
 * constructor looks both up in a table, OnInitDialog builds the controls, and paintEvent draws the
 * picture on the dialog itself, at the place the layout gave to an empty frame widget.
 */
#include "gallery/ui/dialogs/CGalleryPreviewPopupDlg.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogText.h"

namespace {

struct PopupKind
{
    int type;
    UINT picture;
    UINT text;
};

constexpr PopupKind kKinds[] = {
    {7, 15490, 27809},
    {8, 15493, 27810},
    {9, 15492, 27811},
    {10, 15491, 27812},
};

} // namespace

CGalleryPreviewPopupDlg::CGalleryPreviewPopupDlg(int galleryType, QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("CGalleryPreviewPopupDlg"));
    setWindowTitle(DialogText(IDD));
    // Type 8, for example, gives picture 15493 and text 27810. A type that is not in the table
    // leaves both ids at 0, and the dialog then opens with a null picture and an empty label.
    for (const PopupKind& kind : kKinds)
        if (kind.type == galleryType) {
            m_nPictureId = kind.picture;
            m_nTextId = kind.text;
        }
    if (m_nPictureId)
        m_picture = QPixmap(QStringLiteral(":/pictures/%1.png").arg(m_nPictureId));
}

BOOL CGalleryPreviewPopupDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // This widget only reserves room for the picture and paints nothing, so the dialog's drawing
    // shows through it. Its object name is how paintEvent finds it again.
    auto* frame = new QWidget(this);
    frame->setObjectName(QString::number(IDC_PICTURE));
    frame->setMinimumSize(m_picture.isNull() ? QSize(200, 150) : m_picture.size());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(frame);
    auto* text = new QLabel(m_nTextId ? DialogText(m_nTextId) : QString(), this);
    text->setObjectName(QString::number(IDC_TEXT));
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* ok = new QPushButton(DialogText(IDS_BUTTON_OK), this);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    layout->addWidget(ok, 0, Qt::AlignRight);
    return TRUE;
}

void CGalleryPreviewPopupDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull()) {
        const QWidget* frame = findChild<QWidget*>(QString::number(IDC_PICTURE));
        const QRect area = frame ? frame->geometry() : rect();
        // Half the picture's size is taken from the centre to get the top left corner.
        painter.drawPixmap(area.center() - QPoint(m_picture.width() / 2, m_picture.height() / 2), m_picture);
    }
}
