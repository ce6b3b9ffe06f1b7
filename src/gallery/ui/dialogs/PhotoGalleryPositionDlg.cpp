/*
 * Keeps a gallery's place and size in step between a page preview and four edit boxes. Typing goes
 * through OnBoxEdited to the preview, and the preview reports back as the dialog's owner through
 * ShowValues and EnableControls. m_bShowingValues marks text set by code, so that it is not taken
 * for typing. The preview exists from the constructor but the controls only from OnInitDialog, so
 * calls arriving in between must be ignored. OnOK reads the result from the gallery object, not
 * from the boxes.
 */
#include "gallery/ui/dialogs/PhotoGalleryPositionDlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>
#include <utility>

#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Base.h"
#include "gallery/ui/dialogs/PhotoGalleryPreviewWnd.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCRect.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/objects/ui/CPositionEdit.h"
#include "web/objects/ui/SelectionComboBox.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
    IDS_NO = 4609,
    IDS_NORMAL = 4614,
    IDS_SELECTION = 4624,
    IDS_ZOOM_IN = 1394,
    IDS_ZOOM_OUT = 1395,
    IDS_HIGHLIGHT = 4622,
    IDS_WIDTH_RANGE = 7051,
    IDS_HEIGHT_RANGE = 7052,
};

// In the order of Field, as is kBoxIds below, so that one index picks the box, its history name
// and its control id. A new field needs an entry in both.
constexpr std::array<const char16_t*, PhotoGalleryPositionDlg::FieldCount> kHistoryNames{
    u"PhotoGalleryPosTop%d", u"PhotoGalleryPosLeft%d", u"PhotoGalleryPosWidth%d", u"PhotoGalleryPosHeight%d"};
constexpr std::array<UINT, PhotoGalleryPositionDlg::FieldCount> kBoxIds{
    PhotoGalleryPositionDlg::IDC_TOP, PhotoGalleryPositionDlg::IDC_LEFT, PhotoGalleryPositionDlg::IDC_WIDTH,
    PhotoGalleryPositionDlg::IDC_HEIGHT};

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// Returned by reference so that the check box's handler can write the choice, which the next
// dialog then reads in OnInitDialog.
bool& PhotoGalleryPositionDlg::RunMaintainAspect()
{
    static bool keep = false;
    return keep;
}

PhotoGalleryPositionDlg::PhotoGalleryPositionDlg(DornelDoc* document, IDornelView* view, Spread* page,
                                                 PhotoGalleryObject* gallery, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pView(view), m_pPage(page), m_pGallery(gallery)
{
    setObjectName(QStringLiteral("PhotoGalleryPositionDlg"));
    setWindowTitle(DialogText(IDD));
    // The style holds the rectangle in pixels, the gallery object is measured in units of 750 to
    // the pixel: a left edge of 200 becomes 150000. This comes before the preview is made, so that
    // the preview starts with a gallery already in place.
    if (m_pGallery && m_pGallery->GetStyle()) {
        const CRect pixels = m_pGallery->GetStyle()->GetGalleryRect();
        m_pGallery->FitToRect(
            CRect(pixels.left * 750, pixels.top * 750, pixels.right * 750, pixels.bottom * 750), false);
    }
    m_pPreview = new PhotoGalleryPreviewWnd(document, view, page, gallery, this);
    m_pPreview->SetOwner(this);
    // The capture may end after the dialog has gone.
    if (m_pGallery)
        m_pGallery->RefreshCachedBitmap([preview = QPointer<PhotoGalleryPreviewWnd>(m_pPreview)] {
            if (preview)
                preview->update();
        });
}

PhotoGalleryPositionDlg::~PhotoGalleryPositionDlg() = default;

// Builds the controls, then connects them, then sets the starting state. The order matters:
// EnableControls near the end needs all the boxes, and the event filter reaches only those widgets
// that exist when it is installed.
BOOL PhotoGalleryPositionDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    // The third value chooses the action: 1 zooms in, -1 zooms out and 0 makes the button switch
    // the highlight.
    for (auto [id, tip, zoom, picture] :
         {std::tuple{IDC_ZOOM_IN, IDS_ZOOM_IN, 1, 19440}, std::tuple{IDC_ZOOM_OUT, IDS_ZOOM_OUT, -1, 19441},
          std::tuple{IDC_HIGHLIGHT, IDS_HIGHLIGHT, 0, 19061}}) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setIcon(QIcon(QPixmap(QStringLiteral(":/pictures/%1.png").arg(picture))));
        button->setObjectName(QString::number(id));
        button->setToolTip(LoadResString(tip).ToQString());
        // Keeps Qt from making one of these buttons the default, which Enter in an edit box would
        // then press.
        button->setAutoDefault(false);
        if (zoom)
            connect(button, &QPushButton::clicked, this, [this, in = zoom > 0] { m_pPreview->Zoom(in); });
        else
            connect(button, &QPushButton::clicked, this,
                    [this] { m_pPreview->SetHighlight(!PopupPreviewWnd::GetHighlight()); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    m_pPreview->setMinimumSize(480, 300);
    layout->addWidget(m_pPreview, 1);

    auto* grid = new QGridLayout;
    const CString section = LoadResString(IDS_WEB_SECTION);
    for (int field = 0; field < FieldCount; ++field) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::number(kBoxIds[std::size_t(field)]));
        box->setEditable(true);
        box->setLineEdit(new CPositionEdit(box));
        box->setInsertPolicy(QComboBox::NoInsert);
        VUIDlgUtils::FillHistory(box, section, CString(kHistoryNames[std::size_t(field)]), kHistory);
        // Leaves the box without a chosen entry after the history is filled in. The signal is
        // connected only further down, so neither step reaches OnBoxEdited and moves the gallery.
        box->setCurrentIndex(-1);
        grid->addWidget(new QLabel(DialogText(kBoxIds[std::size_t(field)]), this), field / 2,
                        (field % 2) * 2);
        grid->addWidget(box, field / 2, (field % 2) * 2 + 1);
        connect(box, &QComboBox::editTextChanged, this, [this, field] { OnBoxEdited(Field(field)); });
        m_boxes[std::size_t(field)] = box;
    }
    m_pSelection = new SelectionComboBox(this);
    m_pSelection->setObjectName(QString::number(IDC_SELECTION));
    const QString selection = LoadResString(IDS_SELECTION).ToQString();
    // The order of the two entries is fixed: index 0 is passed to the preview as "deselect" and
    // index 1 as "select", and EnableControls and ShowValues set the same indexes.
    m_pSelection->AddEntry(LoadResString(IDS_NO).ToQString() + u' ' + selection, qRgb(255, 255, 255));
    m_pSelection->AddEntry(LoadResString(IDS_NORMAL).ToQString() + u' ' + selection, qRgb(0, 255, 0));
    grid->addWidget(m_pSelection, 0, 4);
    m_pAspect = new QCheckBox(DialogText(IDC_ASPECT), this);
    m_pAspect->setObjectName(QString::number(IDC_ASPECT));
    grid->addWidget(m_pAspect, 1, 4);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancelButtons(*this));

    // activated is sent only for a choice by the user, so the setCurrentIndex calls in
    // EnableControls and ShowValues do not come back here as a new selection.
    connect(m_pSelection, &QComboBox::activated, this,
            [this](int index) { m_pPreview->SetSelection(index); });
    connect(m_pAspect, &QCheckBox::toggled, this, [](bool on) { RunMaintainAspect() = on; });
    // findChildren also descends into the children's own children, so the line edits inside the
    // combo boxes are covered. The preview must be left out: eventFilter sends arrow keys on to
    // it, and a filter there would catch them again without end.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_pPreview)
            child->installEventFilter(this);

    // The preview gets a size before SetView asks it for a new layout.
    m_pPreview->resize(m_pPreview->minimumSize());
    m_pPreview->SetView(m_pView);
    EnableControls(false, false);
    m_pAspect->setChecked(RunMaintainAspect());
    m_pPreview->setFocus();
    return TRUE;
}

void PhotoGalleryPositionDlg::EnableControls(bool selected, bool fixedSize)
{
    // The check box is the last of the controls to be made, so once it exists the boxes and the
    // selection list do too. Before that, a call from the preview has nothing to update.
    if (!m_pAspect)
        return;
    m_boxes[Top]->setEnabled(selected);
    m_boxes[Left]->setEnabled(selected);
    // The place can be changed whenever the gallery is selected, but the size and the aspect
    // choice only if it can be resized as well.
    const bool sized = selected && !fixedSize;
    m_boxes[Width]->setEnabled(sized);
    m_boxes[Height]->setEnabled(sized);
    m_pAspect->setEnabled(sized);
    if (!selected)
        m_pSelection->setCurrentIndex(0);
}

// Writes the preview's values into the boxes without setting off OnBoxEdited.
void PhotoGalleryPositionDlg::ShowValues(int top, int left, int width, int height, bool selected)
{
    if (!m_pAspect)
        return;
    // The old flag is put back rather than cleared, because this may run inside OnBoxEdited,
    // through the preview. Clearing it there would let the text that OnBoxEdited sets next count
    // as typing.
    const bool showing = m_bShowingValues;
    m_bShowingValues = true;
    const std::array<int, FieldCount> values{top, left, width, height};
    // The box being typed in is passed over; otherwise its text would be replaced under the user's
    // cursor at each key.
    for (int field = 0; field < FieldCount; ++field)
        if (!m_boxes[std::size_t(field)]->lineEdit()->hasFocus())
            m_boxes[std::size_t(field)]->setEditText(QString::number(values[std::size_t(field)]));
    if (selected)
        m_pSelection->setCurrentIndex(1);
    m_bShowingValues = showing;
}

// Applies a typed value at once. A top or left that is no number counts as 0, so an emptied box
// moves the gallery to the edge; a width or height that is no number or not above 0 is ignored and
// the size stays. The limits of 100 and 3000 are not applied here, since a user typing 250 passes
// through 2 and 25; OnOK checks them.
void PhotoGalleryPositionDlg::OnBoxEdited(Field field)
{
    if (m_bShowingValues || !m_pPreview)
        return;
    bool number = false;
    const int value = m_boxes[std::size_t(field)]->currentText().toInt(&number);
    const bool keep = m_pAspect->isChecked();
    m_bShowingValues = true;
    switch (field) {
    case Top:
        m_pPreview->SetGalleryTop(number ? value : 0);
        break;
    case Left:
        m_pPreview->SetGalleryLeft(number ? value : 0);
        break;
    case Width:
        if (number && value > 0) {
            // The preview returns the other side as it now is. With the aspect kept, that side's
            // box is written here, even if ShowValues has been called meanwhile.
            const int height = m_pPreview->SetGalleryWidth(value, keep);
            if (keep)
                m_boxes[Height]->setEditText(QString::number(height));
        }
        break;
    default:
        if (number && value > 0) {
            const int width = m_pPreview->SetGalleryHeight(value, keep);
            if (keep)
                m_boxes[Width]->setEditText(QString::number(width));
        }
        break;
    }
    m_bShowingValues = false;
}

// Turns gallery units into whole pixels: 75000 units give 100.
int PhotoGalleryPositionDlg::ToPixels(double units)
{
    // The pixel factor as the program always held it, in single precision.
    const float pixelsPerUnit = 1.0f / 750.0f;
    return int(std::nearbyint(units * double(pixelsPerUnit)));
}

void PhotoGalleryPositionDlg::OnOK()
{
    if (!m_pGallery)
        return;
    // The limits are tested on the object's own box, since an edit box may hold text that was
    // never applied. Width is tested before height, and the first side out of range shows its
    // message and leaves the dialog open; 100 and 3000 themselves pass.
    const VCRect box = m_pGallery->GetBBox(true);
    for (auto [extent, message] : {std::pair{ToPixels(box.Width()), UINT(IDS_WIDTH_RANGE)},
                                   std::pair{ToPixels(box.Height()), UINT(IDS_HEIGHT_RANGE)}})
        if (extent < kMinSize || extent > kMaxSize) {
            CString text;
            text.Format(LoadResString(message), kMinSize, kMaxSize);
            MessageBoxService::ShowText(message, text, MB_OK | MB_ICONWARNING, this);
            return;
        }
    const V2DLtGeneral local = m_pGallery->GetLocalTransform();
    // In the order of Field: the vertical shift is the top and the horizontal one the left.
    const std::array<int, FieldCount> values{ToPixels(local.GetDy()), ToPixels(local.GetDx()),
                                             ToPixels(box.Width()), ToPixels(box.Height())};
    const CString section = LoadResString(IDS_WEB_SECTION);
    for (int field = 0; field < FieldCount; ++field) {
        const QString text = QString::number(values[std::size_t(field)]);
        QComboBox* historyBox = m_boxes[std::size_t(field)];
        bool present = false;
        for (int entry = 0; entry < historyBox->count() && !present; ++entry)
            present = historyBox->itemText(entry).startsWith(text);
        if (!present)
            VUIDlgUtils::SaveHistory(CString(text), section, CString(kHistoryNames[std::size_t(field)]),
                                     kHistory);
    }
    VCResourceDialog::OnOK();
}

// Arrow keys pressed in the other controls go to the preview, which also takes the focus, so that
// the following ones reach it directly. A combo box with its list open keeps them for moving
// through the list. Returning true stops the first control from acting on the key too.
bool PhotoGalleryPositionDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_pPreview && IsArrow(static_cast<QKeyEvent*>(event)->key())) {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!(combo && combo->view() && combo->view()->isVisible())) {
            m_pPreview->setFocus();
            QCoreApplication::sendEvent(m_pPreview, event);
            return true;
        }
    }
    return VCResourceDialog::eventFilter(watched, event);
}
