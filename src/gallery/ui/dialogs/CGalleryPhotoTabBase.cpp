/*
 * Gives the settings pages their common wiring between controls, style and preview. Each Add
 * function creates a control, hooks the page's callback to a signal that only the user raises, and
 * puts it in the form. The callbacks store into the style and report through NotifyChanged, while
 * the Show functions carry values back into the controls. Except for colour buttons, callbacks are
 * held off until OnInitDialog has loaded the page and set m_bReady.
 */
#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "gallery/ui/dialogs/CGalleryPhotoTabCtrl.h"
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"
#include "gallery/ui/dialogs/GalleryColourText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// The spin steps freely; the page's own ranges decide.
constexpr double kSpinLimit = 1000000;

} // namespace

CGalleryPhotoTabBase::CGalleryPhotoTabBase(UINT templateId, DornelDoc* document, PhotoGalleryObject* gallery,
                                           CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                           PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_pDocument(document), m_pGallery(gallery), m_pPreview(preview),
      m_pStandard(standard), m_pGrid(grid), m_pForm(new QFormLayout(this))
{
    // A dialog is a window of its own by default; this flag makes it a plain child that can sit
    // inside the tab control.
    setWindowFlags(Qt::Widget);
    m_pForm->setContentsMargins(6, 6, 6, 6);
}

CGalleryPhotoTabBase::~CGalleryPhotoTabBase() = default;

// Loading waits until here because the page's own constructor creates the controls that
// LoadControls fills. The ready flag comes last, so nothing raised while loading reaches the
// style.
BOOL CGalleryPhotoTabBase::OnInitDialog()
{
    LoadControls();
    UpdateEnabling();
    m_bReady = true;
    return TRUE;
}

void CGalleryPhotoTabBase::keyPressEvent(QKeyEvent* event)
{
    // A page never closes: Enter and Escape stop here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

void CGalleryPhotoTabBase::NotifyChanged()
{
    // The preview may be null; the change then stands in the style without being drawn.
    if (m_pPreview)
        m_pPreview->BuildPreview(true);
}

bool CGalleryPhotoTabBase::ReadNumber(VUIUnitSpinningEdit* edit, int minimum, int maximum, int present,
                                      OutOfRange rule, int& value)
{
    bool ok = false;
    // Parsed as 64 bits so that 5000000000 is compared with the bounds as typed and does not wrap
    // into the range of an int. Text too large even for that fails to parse and counts as 0.
    const qlonglong typed = edit->text().trimmed().toLongLong(&ok);
    const qlonglong number = ok ? typed : 0;
    // Tested before the range, so a stored value that is itself out of range is left alone: with a
    // maximum of 100 and 150 present, the text 150 is no change and is not reset.
    if (number == present)
        return false;
    if (number < minimum || number > maximum) {
        if (rule == OutOfRange::Reset)
            ShowNumber(edit, number < minimum ? minimum : maximum);
        return false;
    }
    // The bounds are ints, so the cast loses nothing here. On the false returns value is left
    // untouched.
    value = int(number);
    return true;
}

void CGalleryPhotoTabBase::ShowNumber(VUIUnitSpinningEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

VUIUnitSpinningEdit* CGalleryPhotoTabBase::AddNumber(const QString& label, const char* name,
                                                     std::function<void()> changed)
{
    auto* edit = new VUIUnitSpinningEdit(this);
    edit->setObjectName(QLatin1String(name));
    // Negative numbers and ones far beyond a page's range get through to ReadNumber, which applies
    // the real limits.
    edit->SetUnitRange(-kSpinLimit, kSpinLimit, VUIUnitEdit::WholeNumber);
    // Only the user's typing and the spin's steps are acted on, never a
    // value the page shows.
    connect(edit, &QLineEdit::textEdited, this, [this, changed] {
        if (m_bReady)
            changed();
    });
    // Stepping is connected apart from typing, and both run the same callback, which reads the
    // edit's text itself. Each connection keeps its own copy of the callback, as the parameter is
    // gone once this function returns.
    connect(edit, &VUIUnitEdit::stepped, this, [this, changed] {
        if (m_bReady)
            changed();
    });
    m_pForm->addRow(label, edit);
    return edit;
}

QCheckBox* CGalleryPhotoTabBase::AddCheck(const QString& text, const char* name, std::function<void(bool)> changed)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(name));
    // clicked is raised by the user and not by setChecked, whereas toggled would also fire while
    // LoadControls runs.
    connect(box, &QCheckBox::clicked, this, [this, changed](bool on) {
        if (m_bReady)
            changed(on);
    });
    m_pForm->addRow(box);
    return box;
}

QComboBox* CGalleryPhotoTabBase::AddCombo(const QString& label, const char* name, const QStringList& items,
                                          std::function<void(int)> changed)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    // activated leaves out setCurrentIndex, but it also comes when the user picks the same item
    // again, so a callback may get the present index.
    connect(combo, &QComboBox::activated, this, [this, changed](int index) {
        if (m_bReady && index >= 0)
            changed(index);
    });
    m_pForm->addRow(label, combo);
    return combo;
}

VUIColourButton* CGalleryPhotoTabBase::AddColour(const QString& label, const char* name,
                                                 std::function<void(const CString&)> write)
{
    auto* button = new VUIColourButton(this);
    button->setObjectName(QLatin1String(name));
    // There is no ready test here: the callback runs only after a colour has been picked in the
    // flyout.
    connect(button, &QAbstractButton::clicked, this, [this, button, write] { PickColour(button, write); });
    m_pForm->addRow(label, button);
    return button;
}

void CGalleryPhotoTabBase::ShowColour(VUIColourButton* button, const CString& text)
{
    button->SetColour(GalleryColourText::HexTextToColour(text));
}

void CGalleryPhotoTabBase::PickColour(VUIColourButton* button, const std::function<void(const CString&)>& write)
{
    COLORREF colour = button->GetColour();
    // The flyout opens below the button, 34 pixels in from its right edge: x is 66 on a button 100
    // wide.
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    // A false return leaves the button, the style and the preview as they were.
    if (!FillSwatchFlyout::PickColour(m_pDocument, 0, colour, corner, this))
        return;
    button->SetColour(colour);
    write(GalleryColourText::ColourToHexText(colour));
    NotifyChanged();
}

QPushButton* CGalleryPhotoTabBase::AddButton(const QString& text, const char* name, std::function<void()> pressed)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Keeps Enter from pressing the button on a page where that key is meant to do nothing.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, pressed] {
        if (m_bReady)
            pressed();
    });
    m_pForm->addRow(button);
    return button;
}

void CGalleryPhotoTabBase::ReloadSizePages()
{
    // Null until SetTabCtrl is called, so a page used without tabs skips this.
    if (m_pTabs)
        m_pTabs->ReloadSizePages();
}

void CGalleryPhotoTabBase::RelayoutPreview()
{
    if (m_pPreview)
        m_pPreview->Relayout(false);
}
