/*
 * Runs a dialog that lists editors for a logo's parameters beside a zoomable preview of that logo.
 * The editors get the dialog as their owner, and its ParamsChanged hands the logo to the preview
 * again. Zoom requests from the buttons, the zoom box and the preview all go through SetZoom,
 * which clamps them, and then UpdateZoomText, which shows the zoom really in force. The controls
 * exist only once OnInitDialog has run, so the methods that use the preview or the zoom box test
 * for null first.
 */
#include "wizard/CLogoParamsDlg.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

#include "model/logo/ComposeTextVisitor.h"
#include "model/logo/LogoObject.h"
#include "model/logo/LogoVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "wizard/CLogoParamsChildDlg.h"
#include "wizard/PanZoomDoPreviewWnd.h"

namespace {

constexpr UINT kZoomInTip = 6901;
constexpr UINT kZoomOutTip = 6902;
constexpr UINT kZoomPictures = 15364;
const char* const kZooms[] = {"25%", "50%", "75%", "100%", "150%", "200%", "400%", "800%"};

} // namespace

CLogoParamsDlg::CLogoParamsDlg(LogoObject* logo, DornelDoc* document, QWidget* parent)
    : VUIResizeDlg(IDD, parent), m_pDocument(document), m_pLogo(logo)
{
    setObjectName(QStringLiteral("CLogoParamsDlg"));
    setWindowTitle(tr("Logo Parameters"));
    // The texts are composed here, before OnInitDialog collects the parameters from the same logo.
    // A null logo gives a dialog with no editors.
    if (m_pLogo) {
        ComposeTextVisitor compose;
        compose.WalkGroup(m_pLogo);
    }
}

CLogoParamsDlg::~CLogoParamsDlg() = default;

QIcon CLogoParamsDlg::ZoomImage(int index)
{
    const QImage strip(QStringLiteral(":/pictures/%1.png").arg(kZoomPictures));
    if (strip.isNull())
        return QIcon();
    // The strip holds images 16 pixels wide side by side: index 1 copies the columns 16 to 31 at
    // full height.
    return QIcon(QPixmap::fromImage(strip.copy(index * 16, 0, 16, strip.height())));
}

BOOL CLogoParamsDlg::OnInitDialog()
{
    resize(560, 360);
    m_pElements = new CLogoParamsChildDlg(this, m_pDocument, this);
    m_pElements->setGeometry(10, 10, 220, 290);
    // The preview does not exist yet while the editors are added, so a ParamsChanged arriving now
    // does nothing. The call near the end of this method gives the preview its logo.
    if (m_pLogo) {
        LogoVisitor params(false);
        params.Visit(m_pLogo);
        for (const LogoParam& param : params.GetParams())
            m_pElements->AddElement(param);
    }
    m_pPreview = new PanZoomDoPreviewWnd(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setGeometry(240, 10, 310, 250);
    m_pPreview->Init();
    // The preview only asks for a zoom; taking it through SetZoom keeps it within the same limits
    // as the buttons.
    connect(m_pPreview, &PanZoomDoPreviewWnd::ZoomRequested, this, [this](double zoom) {
        SetZoom(zoom);
        UpdateZoomText();
    });

    auto* zoomOut = new QToolButton(this);
    zoomOut->setObjectName(QString::number(IDC_ZOOM_OUT));
    zoomOut->setToolTip(LoadResString(kZoomOutTip).ToQString());
    zoomOut->setIcon(ZoomImage(1));
    zoomOut->setGeometry(240, 268, 28, 26);
    m_pZoomBox = new QComboBox(this);
    m_pZoomBox->setObjectName(QString::number(IDC_ZOOM));
    m_pZoomBox->setEditable(true);
    // Typed zooms are applied but do not join the list of presets.
    m_pZoomBox->setInsertPolicy(QComboBox::NoInsert);
    for (const char* zoom : kZooms)
        m_pZoomBox->addItem(QString::fromLatin1(zoom));
    m_pZoomBox->setGeometry(272, 268, 90, 26);
    // The filter lets eventFilter see Enter before the line edit does.
    m_pZoomBox->lineEdit()->installEventFilter(this);
    auto* zoomIn = new QToolButton(this);
    zoomIn->setObjectName(QString::number(IDC_ZOOM_IN));
    zoomIn->setToolTip(LoadResString(kZoomInTip).ToQString());
    zoomIn->setIcon(ZoomImage(0));
    zoomIn->setGeometry(366, 268, 28, 26);
    auto* line = new QFrame(this);
    line->setObjectName(QString::number(IDC_LINE));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(10, 308, 540, 2);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    ok->setGeometry(390, 320, 75, 28);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QString::number(IDCANCEL));
    cancel->setGeometry(475, 320, 75, 28);

    // Doubling at the upper limit asks for 16 and is clamped back to 8, so further clicks change
    // nothing.
    connect(zoomIn, &QToolButton::clicked, this, [this] {
        SetZoom(GetZoom() * 2);
        UpdateZoomText();
    });
    connect(zoomOut, &QToolButton::clicked, this, [this] {
        SetZoom(GetZoom() * 0.5);
        UpdateZoomText();
    });
    // Qt sends activated only for a choice made by the user, so the setEditText call in
    // UpdateZoomText does not come back here.
    connect(m_pZoomBox, &QComboBox::activated, this,
            [this](int index) { ZoomFromText(m_pZoomBox->itemText(index)); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    UpdateZoomText();
    ParamsChanged();
    RzAddControl(m_pElements, RzSizeY);
    RzAddControl(m_pPreview, RzSize);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pZoomBox, zoomIn, zoomOut})
        RzAddControl(control, RzMoveY);
    RzAddControl(line, RzMoveY | RzSizeX);
    for (QWidget* control : std::initializer_list<QWidget*>{ok, cancel})
        RzAddControl(control, RzMove);
    return TRUE;
}

bool CLogoParamsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the zoom box zooms to what was typed.
    if (m_pZoomBox && watched == m_pZoomBox->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ZoomFromText(m_pZoomBox->currentText());
            // The key is used up here; passed on, it could reach the dialog and press OK, its
            // default button.
            return true;
        }
    }
    return VUIResizeDlg::eventFilter(watched, event);
}

void CLogoParamsDlg::ParamsChanged()
{
    if (m_pPreview)
        m_pPreview->SetObject(m_pLogo);
}

double CLogoParamsDlg::GetZoom() const
{
    return m_pPreview ? m_pPreview->GetZoom() : 1.0;
}

void CLogoParamsDlg::SetZoom(double zoom)
{
    if (!m_pPreview)
        return;
    // Halving the smallest zoom, 0.125, asks for 0.0625 and gets 0.125 again.
    m_pPreview->SetZoom(std::clamp(zoom, kMinZoom, kMaxZoom));
    m_pPreview->UpdateView();
}

double CLogoParamsDlg::LeadingNumber(const QString& text)
{
    // "12.5%" gives 12.5, ".5" gives 0.5 and "50." gives 50. A sign in front prevents a match, so
    // "-50" reads as 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]*\\.?[0-9]+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

void CLogoParamsDlg::ZoomFromText(const QString& text)
{
    // "150%" becomes 1.5. Text without a number becomes 0, which SetZoom raises to the smallest
    // zoom; the box is then rewritten to show it.
    SetZoom(LeadingNumber(text) / 100.0);
    UpdateZoomText();
}

void CLogoParamsDlg::UpdateZoomText()
{
    if (!m_pZoomBox)
        return;
    // The cast drops the fraction, so the smallest zoom, 0.125, is shown as "12%".
    const int percent = static_cast<int>(GetZoom() * 100);
    m_pZoomBox->setEditText(QStringLiteral("%1%").arg(percent));
    m_pZoomBox->lineEdit()->selectAll();
}
