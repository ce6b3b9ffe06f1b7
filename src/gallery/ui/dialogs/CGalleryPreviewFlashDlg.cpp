/*
 * Edits a Flash gallery's style and the parameters its template declares, building one row for
 * each parameter at run time. m_labels, m_controls, m_buttons and m_kinds run in step with the
 * template's parameter list, so one index reaches a row in all of them. An edit goes through
 * StoreParameters, which reads every row back into the template and then writes the preview files.
 * Picking another style loads its template, writes the preview and rebuilds the rows. OnInitDialog
 * settles the template before it builds the first rows from it.
 */
#include "gallery/ui/dialogs/CGalleryPreviewFlashDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryXml.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/ui/dialogs/CFlashPhotoGalleryMusicDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "gallery/ui/dialogs/GalleryColourText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

const CString kPixel(u"PIXEL");
const CString kInt(u"INT");
const CString kFloat(u"FLOAT");
const CString kBool(u"BOOL");
const CString kString(u"STRING");
const CString kColour(u"COLOUR");
const CString kMusic(u"MUSIC");

// Template text that is no finite number counts as 0: "12" gives 12, while "12px", an empty text
// or "inf" gives 0.
double Number(const CString& text)
{
    bool ok = false;
    const double value = text.ToQString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int UnitOf(const CString& kind)
{
    if (kind == kPixel)
        return VCUnit::Pixels;
    if (kind == kInt)
        return VUIUnitEdit::WholeNumber;
    return VCUnit::DocumentUnits;
}

// Only pixel values are converted: the edit takes and answers document units, while the template
// holds pixels. FromField is the inverse, used by ReadControl.
double ToField(double value, int unit)
{
    return unit == VCUnit::Pixels ? VCUnit(value, unit).GetValue(VCUnit::DocumentUnits) : value;
}

double FromField(double value, int unit)
{
    return unit == VCUnit::Pixels ? VCUnit(value, VCUnit::DocumentUnits).GetValue(unit) : value;
}

} // namespace

CGalleryPreviewFlashDlg::CGalleryPreviewFlashDlg(DornelDoc* document, FlashPhotoGalleryObject* gallery,
                                                 QWidget* parent)
    : CGalleryPreviewDlg(IDD, gallery, parent), m_pDocument(document), m_pGallery(gallery),
      m_pStyleGrid(new VorelUiGdi::CGridCtrl(this)), m_pNoFlash(new QLabel(DialogText(IDC_NO_FLASH), this))
{
    setObjectName(QStringLiteral("CGalleryPreviewFlashDlg"));
    m_pNoFlash->setObjectName(QString::number(IDC_NO_FLASH));
    m_pNoFlash->setWordWrap(true);
    m_pNoFlash->setAlignment(Qt::AlignCenter);
    m_pNoFlash->hide();
    m_pStyleGrid->hide();
}

CGalleryPreviewFlashDlg::~CGalleryPreviewFlashDlg()
{
    DestroyParameterControls();
}

BOOL CGalleryPreviewFlashDlg::OnInitDialog()
{
    CGalleryPreviewDlg::OnInitDialog();
    // An empty answer means that the current template was found or that there are no styles to
    // offer; otherwise the first style takes its place and must be loaded here.
    const CString first = FillStyleStrip(*m_pStyleGrid, FlashPhotoGalleryObject::kTemplateFolder, m_pGallery->GetTemplateName());
    if (!first.IsEmpty())
        m_pGallery->LoadTemplate(first, m_pDocument, true);
    // The handler is set after the strip is filled, so the selection made while filling does not
    // reach OnStyleSelected.
    m_pStyleGrid->SetNotifyHandler([this](VorelUiGdi::CGridCtrl&, const VorelUiGdi::CGridCtrl::Notify& notify) {
        if (notify.code == VorelUiGdi::CGridCtrl::GN_SELCHANGE)
            OnStyleSelected();
        return 0L;
    });
    m_pStyleGrid->show();
    // This program hosts no Flash player.
    m_bNoFlash = true;
    BuildParameterControls();
    // From here on LayoutPage does its work; calls from earlier resize events returned at once,
    // because the strip and the rows were not ready.
    m_bReady = true;
    LayoutPage();
    return TRUE;
}

void CGalleryPreviewFlashDlg::BuildPreview(bool forPreview)
{
    m_pGallery->WriteFilesAndPlayer(forPreview);
}

void CGalleryPreviewFlashDlg::ClearPreview()
{
    // The movie is restarted only in a Flash window, which this program
    // never has.
}

void CGalleryPreviewFlashDlg::DestroyParameterControls()
{
    // A row has a null in m_controls, in m_buttons or in both, and deleting null does nothing. The
    // four lists are cleared together because they share one index.
    for (QLabel* label : m_labels)
        delete label;
    for (QWidget* control : m_controls)
        delete control;
    for (QPushButton* button : m_buttons)
        delete button;
    m_labels.clear();
    m_controls.clear();
    m_buttons.clear();
    m_kinds.clear();
}

CString CGalleryPreviewFlashDlg::MusicButtonText() const
{
    const CString music = m_pGallery->GetMusicFile();
    return music.IsEmpty() ? LoadResString(IDS_NO_MUSIC) : VCFileName::GetFileTitle(music);
}

QWidget* CGalleryPreviewFlashDlg::MakeControl(std::size_t index)
{
    const auto& param = m_pGallery->GetParamTemplate().GetParams()[index];
    // The parameter's name field holds the kind of value, such as PIXEL, and its key holds the
    // caption shown to the user.
    const CString& kind = param.name;
    QWidget* parent = GetSettingsFrame();
    if (kind == kPixel || kind == kInt || kind == kFloat) {
        VUIUnitSpinningEdit* edit =
            kind == kPixel ? new VUIUnitSlidingSpinningEdit(parent) : new VUIUnitSpinningEdit(parent);
        const int unit = UnitOf(kind);
        double minimum = Number(param.minimum);
        double maximum = Number(param.maximum);
        double value = Number(param.value);
        // Whole-number kinds drop any fraction toward zero: 7.9 becomes 7 and -7.9 becomes -7.
        if (kind != kFloat) {
            minimum = std::trunc(minimum);
            maximum = std::trunc(maximum);
            value = std::trunc(value);
        }
        // The range is given in the parameter's own unit but the value in document units, hence
        // ToField on the value alone.
        edit->SetUnitRange(minimum, maximum, unit);
        edit->SetValue(ToField(value, unit));
        edit->setObjectName(QString::number(IDC_PARAM_EDIT));
        connect(edit, &VUIUnitSpinningEdit::valueChanged, this, &CGalleryPreviewFlashDlg::StoreParameters);
        connect(edit, &VUIUnitEdit::stepped, this, &CGalleryPreviewFlashDlg::StoreParameters);
        connect(edit, &QLineEdit::editingFinished, this, &CGalleryPreviewFlashDlg::StoreParameters);
        return edit;
    }
    if (kind == kBool) {
        auto* box = new QCheckBox(param.key.ToQString(), parent);
        box->setObjectName(QString::number(IDC_PARAM_CHECK));
        box->setChecked(param.value == CString(u"true"));
        connect(box, &QCheckBox::clicked, this, &CGalleryPreviewFlashDlg::StoreParameters);
        return box;
    }
    if (kind == kString) {
        auto* edit = new QLineEdit(FlashGalleryXml::Unescape(param.value).ToQString(), parent);
        edit->setObjectName(QString::number(IDC_PARAM_EDIT));
        connect(edit, &QLineEdit::editingFinished, this, &CGalleryPreviewFlashDlg::StoreParameters);
        return edit;
    }
    if (kind == kColour) {
        auto* button = new VUIColourButton(parent);
        button->setObjectName(QString::number(IDC_PARAM_COLOUR));
        button->SetColour(GalleryColourText::HexTextToColour(param.value));
        connect(button, &QAbstractButton::clicked, this, [this, button] { OnColourButton(button); });
        return button;
    }
    // An unknown kind gets a label but no control. BuildParameterControls tests for the null, and
    // ReadControl then answers the stored value unchanged.
    return nullptr;
}

void CGalleryPreviewFlashDlg::BuildParameterControls()
{
    // While this is set, StoreParameters returns at once. The lists are only partly filled during
    // the rebuild, and a store would pair unfinished rows with the template.
    m_bBuilding = true;
    DestroyParameterControls();
    const auto& params = m_pGallery->GetParamTemplate().GetParams();
    for (std::size_t i = 0; i < params.size(); ++i) {
        auto* label = new QLabel(params[i].key.ToQString(), GetSettingsFrame());
        label->show();
        m_labels.push_back(label);
        m_kinds.push_back(params[i].name);
        QPushButton* music = nullptr;
        QWidget* control = nullptr;
        // Music has a button in m_buttons and a null control; its file comes from a dialog and is
        // kept by the gallery, not by the row.
        if (params[i].name == kMusic) {
            music = new QPushButton(MusicButtonText().ToQString(), GetSettingsFrame());
            music->setObjectName(QString::number(IDC_PARAM_MUSIC));
            connect(music, &QPushButton::clicked, this, &CGalleryPreviewFlashDlg::OnMusicButton);
            music->show();
        } else {
            control = MakeControl(i);
            if (control)
                control->show();
        }
        m_controls.push_back(control);
        m_buttons.push_back(music);
    }
    LayoutParameterControls();
    m_bBuilding = false;
}

void CGalleryPreviewFlashDlg::LayoutParameterControls()
{
    // Rows in the settings box's own coordinates.
    const QRect box = GetSettingsFrame()->rect();
    // Two cursors walk down the box, the 14-pixel label starting 4 pixels below the 20-pixel
    // control so that their middles nearly line up. Both must advance by the same total in a row:
    // 25 normally, and 49 for music, where the control moves 22 and then 27.
    QRect label(box.left() + 10, box.top() + 24, box.width() - 20, 14);
    QRect control(box.left() + 10, box.top() + 20, box.width() - 20, 20);
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        if (m_kinds[i] == kBool) {
            m_labels[i]->hide();
            if (m_controls[i])
                m_controls[i]->setGeometry(label);
            label.translate(0, 25);
            control.translate(0, 25);
        } else if (m_kinds[i] == kMusic) {
            m_labels[i]->setGeometry(label);
            control.translate(0, 22);
            m_buttons[i]->setGeometry(control);
            label.translate(0, 49);
            control.translate(0, 27);
        } else {
            // In a box 200 wide the label is 180 - 90 = 90 wide and covers x 10 to 99. The
            // control's right edge is 189, so it starts at 189 - 79 = 110, which leaves a gap of
            // 10 pixels.
            m_labels[i]->setGeometry(label.adjusted(0, 0, -90, 0));
            if (m_controls[i])
                m_controls[i]->setGeometry(QRect(control.right() - 79, control.top(), 80, 20));
            label.translate(0, 25);
            control.translate(0, 25);
        }
    }
}

CString CGalleryPreviewFlashDlg::ReadControl(std::size_t index) const
{
    const auto& param = m_pGallery->GetParamTemplate().GetParams()[index];
    const CString& kind = m_kinds[index];
    QWidget* control = m_controls[index];
    if (kind == kMusic)
        return m_pGallery->GetMusicFile().IsEmpty() ? CString() : VCFileName::GetFileTitle(m_pGallery->GetMusicFile());
    if (!control)
        return param.value;
    if (kind == kPixel || kind == kInt || kind == kFloat) {
        auto* edit = static_cast<VUIUnitSpinningEdit*>(control);
        double shown = 0;
        // An edit that yields no number leaves the stored value as it was.
        if (!edit->GetValue(shown))
            return param.value;
        const double value = FromField(shown, UnitOf(kind));
        if (kind == kFloat)
            return CString(QString::asprintf("%f", value));
        // Converting pixels to document units and back can end just short of a whole number. The
        // small nudge away from zero comes before the cut, so 11.9999999999 becomes 12 rather than
        // 11, and -2.9999999999 becomes -3.
        return CString(QString::number(qlonglong(std::trunc(value + (value >= 0 ? 1e-9 : -1e-9)))));
    }
    if (kind == kBool)
        return CString(static_cast<QCheckBox*>(control)->isChecked() ? u"true" : u"false");
    if (kind == kString) {
        const CString typed(static_cast<QLineEdit*>(control)->text().trimmed());
        // The template holds attribute text: what the user typed is
        // escaped, a value left as it was stays byte for byte.
        return typed == FlashGalleryXml::Unescape(param.value) ? param.value : FlashGalleryXml::Escape(typed);
    }
    if (kind == kColour)
        return GalleryColourText::ColourToHexText(static_cast<VUIColourButton*>(control)->GetColour());
    return param.value;
}

void CGalleryPreviewFlashDlg::StoreParameters()
{
    if (m_bBuilding)
        return;
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_pGallery->GetParamTemplate().SetParamValue(i, ReadControl(i));
    BuildPreview(true);
    ClearPreview();
}

void CGalleryPreviewFlashDlg::OnColourButton(QWidget* button)
{
    auto* colourButton = dynamic_cast<VUIColourButton*>(button);
    if (!colourButton || std::find(m_controls.begin(), m_controls.end(), button) == m_controls.end())
        return;
    COLORREF colour = colourButton->GetColour();
    // The flyout opens at the button's bottom, 34 pixels in from its right edge: x = 46 for a
    // button 80 wide.
    const QPoint corner = colourButton->mapToGlobal(QPoint(colourButton->width() - 34, colourButton->height()));
    if (FillSwatchFlyout::PickColour(m_pDocument, IDC_PARAM_COLOUR, colour, corner, this)) {
        colourButton->SetColour(colour);
        StoreParameters();
    }
}

void CGalleryPreviewFlashDlg::OnMusicButton()
{
    CString music = m_pGallery->GetMusicFile();
    CFlashPhotoGalleryMusicDlg dialog(music, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The exported copy of the old track is removed while music still holds the old path, which is
    // overwritten below. Without an export path there is no copy to look for.
    if (!music.IsEmpty()) {
        const CGalleryObject* set = m_pGallery->GetGalleryObject();
        if (!set->GetExportPath().IsEmpty())
            QFile::remove((set->GetExportFolder() + VCFileName::GetFileTitle(music)).ToQString());
    }
    music = dialog.GetMusicFile();
    // A chosen file that does not exist counts as no music.
    if (!music.IsEmpty() && !QFile::exists(music.ToQString()))
        music.Empty();
    // The gallery has to hold the new file first: MusicButtonText and the music branch of
    // ReadControl both read it from there.
    m_pGallery->SetMusicFile(music);
    for (QPushButton* button : m_buttons)
        if (button)
            button->setText(MusicButtonText().ToQString());
    StoreParameters();
}

void CGalleryPreviewFlashDlg::OnStyleSelected()
{
    auto* cell = dynamic_cast<CGalleryPreviewGridCell*>(m_pStyleGrid->CellFromIndex(m_pStyleGrid->GetCurrentItem()));
    // Selecting the current style again ends here, without reloading the template or writing
    // files.
    if (!cell || cell->GetName() == m_pGallery->GetTemplateName())
        return;
    m_pGallery->LoadTemplate(cell->GetName(), m_pDocument, true);
    // This calls BuildPreview and not StoreParameters, because the old style's rows are still in
    // place and their values would be stored into the new template.
    BuildPreview(true);
    ClearPreview();
    BuildParameterControls();
}

void CGalleryPreviewFlashDlg::LayoutPage()
{
    if (!m_bReady)
        return;
    const QRect styles = GetStyleFrame()->rect();
    // The strip is a child of its frame and so takes the frame's own coordinates; the no-Flash
    // label below is a child of the page and needs the frame's geometry() instead.
    m_pStyleGrid->setGeometry(styles.adjusted(5, 15, -5, -5));
    m_pStyleGrid->SetRowsCols(1, m_pStyleGrid->GetItemCount());
    LayoutParameterControls();
    if (m_bNoFlash) {
        const QRect preview = GetPreviewFrame()->geometry().adjusted(8, 15, -8, -8);
        // The label is at most 340 by 60 and shrinks with a smaller preview frame, staying centred
        // in it.
        const QSize size(std::min(preview.width(), 340), std::min(preview.height(), 60));
        m_pNoFlash->setGeometry(QRect(preview.center() - QPoint(size.width() / 2, size.height() / 2), size));
        m_pNoFlash->raise();
        m_pNoFlash->show();
    }
}

void CGalleryPreviewFlashDlg::resizeEvent(QResizeEvent* event)
{
    CGalleryPreviewDlg::resizeEvent(event);
    LayoutPage();
}
