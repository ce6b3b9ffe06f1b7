/*
 * Builds a dialog that edits a rollover's parts through a preview, four editable number fields and
 * a part selector. Data runs both ways: typing goes through OnFieldEdited into the preview's
 * setters, while the preview answers through ShowPartValues and EnablePartFields. m_bShowingValues
 * and m_nEditingField keep these two directions from feeding each other. Arrow keys pressed in the
 * dialog or its child widgets are forwarded to the preview. OK writes the part values to the
 * registry; OK and Cancel both keep the window geometry in a variable that lasts for the program
 * run.
 */
#include "web/objects/ui/PopupRolloverPositionDlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/ui/CPositionEdit.h"
#include "web/objects/ui/PopupRolloverPreviewWnd.h"
#include "web/objects/ui/SelectionComboBox.h"

namespace {
// Written by the check box's toggled handler and read back when the next dialog opens, so the
// choice outlives the dialog but not the program.
bool g_bMaintainAspectRatio = true;
// Where the dialog last stood, for the program run.
QRect g_SavedGeometry;

// String resource id of the registry section that holds the position histories.
constexpr UINT kHistorySection = 4880;
// The width history's name is spelt as it always was: the stored entries
// live under it.
const char16_t* const kHistoryNames[PopupRolloverPositionDlg::FieldCount] = {
    u"PopupRolloverPosTop%d", u"PopupRolloverPosLeft%d", u"PopupRolloverPosWdith%d", u"PopupRolloverPosHeight%d"};

// The field indexes kHistoryNames, so it must lie from 0 to FieldCount - 1. For example, Top with
// number 2 gives "PopupRolloverPosTop2".
CString EntryName(int field, int number)
{
    CString name;
    name.Format(CString(kHistoryNames[field]), number);
    return name;
}
} // namespace

PopupRolloverPositionDlg::PopupRolloverPositionDlg(DornelDoc* document, IDornelView* view, Spread* spread,
                                                   PopupRolloverObject* rollover, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pView(view), m_pSpread(spread), m_pRollover(rollover)
{
    setObjectName(QStringLiteral("PopupRolloverPositionDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
    setSizeGripEnabled(true);
}

PopupRolloverPositionDlg::~PopupRolloverPositionDlg() = default;

void PopupRolloverPositionDlg::SaveGeometry()
{
    // A dialog that is not on screen has no placement worth keeping. OnOK and OnCancel therefore
    // call this before handing over to the base class.
    if (isVisible())
        g_SavedGeometry = geometry();
}

// A missing entry, text that is not a number and a stored 0 all come back as 0, so callers cannot
// tell them apart.
int PopupRolloverPositionDlg::GetHistoryEntry(int field, int number)
{
    VCRegistry* registry = VCAppRegistry::User();
    return registry ? registry->GetString(LoadResString(kHistorySection), EntryName(field, number)).ToQString().toInt()
                    : 0;
}

bool PopupRolloverPositionDlg::GetMaintainAspectRatio()
{
    return g_bMaintainAspectRatio;
}

// Works before and after OnInitDialog. While there is no preview the pointer is only kept, and
// OnInitDialog passes it on later.
void PopupRolloverPositionDlg::SetOriginal(PopupRolloverObject* original)
{
    m_pOriginal = original;
    if (m_pPreview)
        m_pPreview->SetOriginal(original);
}

// The order matters here: the fields are filled before their signals are connected, and the
// preview is laid out and given its selection only once the controls it reports to exist.
BOOL PopupRolloverPositionDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("To position your rollover images, first select an image and then move and "
                                            "resize the image by dragging with the mouse or by using the controls on "
                                            "the bottom. You cannot resize a caption image."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_pPreview = new PopupRolloverPreviewWnd(m_pDocument, m_pView, m_pSpread, m_pRollover, this);
    m_pPreview->SetOriginal(m_pOriginal);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(480, 300);
    layout->addWidget(m_pPreview, 1);

    auto* controls = new QHBoxLayout;
    m_pZoomIn = new QPushButton(QStringLiteral("In"), this);
    m_pZoomIn->setToolTip(LoadResString(IDS_ZOOM_IN).ToQString());
    m_pZoomOut = new QPushButton(QStringLiteral("Out"), this);
    m_pZoomOut->setToolTip(LoadResString(IDS_ZOOM_OUT).ToQString());
    m_pHighlight = new QPushButton(QStringLiteral("Highlight"), this);
    m_pHighlight->setCheckable(true);
    // Set before the toggled signal is connected further down, so taking over the stored state
    // does not call SetHighlight.
    m_pHighlight->setChecked(PopupPreviewWnd::GetHighlight());
    m_pHighlight->setToolTip(LoadResString(IDS_HIGHLIGHT).ToQString());
    controls->addWidget(m_pZoomIn);
    controls->addWidget(m_pZoomOut);
    controls->addWidget(m_pHighlight);

    auto* grid = new QGridLayout;
    const char* labels[FieldCount] = {"Top:", "Left:", "Width:", "Height:"};
    // Grid places in Field order, with the combo one column right of its label. Left and Top share
    // the first row, Width and Height the second; Top, for instance, has its label in column 2 and
    // its combo in column 3.
    const int columns[FieldCount] = {2, 0, 0, 2};
    const int rows[FieldCount] = {0, 0, 1, 1};
    VCRegistry* registry = VCAppRegistry::User();
    const CString section = LoadResString(kHistorySection);
    for (int field = 0; field < FieldCount; ++field) {
        const std::size_t i = static_cast<std::size_t>(field);
        m_Combos[i] = new QComboBox(this);
        m_Combos[i]->setEditable(true);
        m_Edits[i] = new CPositionEdit(m_Combos[i]);
        m_Combos[i]->setLineEdit(m_Edits[i]);
        // Without this, pressing Enter in a field would add the typed text to the drop-down list.
        m_Combos[i]->setInsertPolicy(QComboBox::NoInsert);
        // Entry numbers are the part numbers SaveHistories writes: 1 Normal, 2 Over, 3 caption.
        // Empty entries are skipped, so a list index need not match its entry number.
        for (int number = 1; number <= kHistoryEntries; ++number) {
            const CString value = registry ? registry->GetString(section, EntryName(field, number)) : CString();
            if (!value.IsEmpty())
                m_Combos[i]->addItem(value.ToQString());
        }
        // Adding the first item to an empty combo makes it current; this leaves the field blank
        // until a part is selected.
        m_Combos[i]->setCurrentIndex(-1);
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), rows[i], columns[i]);
        grid->addWidget(m_Combos[i], rows[i], columns[i] + 1);
        // Connected only after the list is filled. An earlier change of text would reach
        // OnFieldEdited while m_pPreview is set but m_pAspect is still null.
        connect(m_Combos[i], &QComboBox::editTextChanged, this, [this, field] { OnFieldEdited(field); });
    }
    m_pPartSelector = new SelectionComboBox(this);
    const QString selection = LoadResString(IDS_SELECTION).ToQString();
    const auto entry = [&selection](UINT word) { return LoadResString(word).ToQString() + u' ' + selection; };
    // The entries must stay in the order of PopupRolloverPreviewWnd::Part, because the index is
    // used directly as a part number, both in SelectPart and in ShowPartValues. The colours repeat
    // those of GetPartColour.
    m_pPartSelector->AddEntry(entry(IDS_NO), qRgb(255, 255, 255));
    m_pPartSelector->AddEntry(entry(IDS_NORMAL), qRgb(0, 255, 0));
    m_pPartSelector->AddEntry(entry(IDS_OVER), qRgb(0, 0, 255));
    if (m_pRollover && m_pRollover->GetPopupTextObject().GetIncludeText())
        m_pPartSelector->AddEntry(entry(IDS_CAPTION), qRgb(255, 0, 0));
    grid->addWidget(m_pPartSelector, 0, 4);
    m_pRelative = new QCheckBox(QStringLiteral("Position relative to Normal image"), this);
    m_pAspect = new QCheckBox(QStringLiteral("Maintain aspect ratio"), this);
    grid->addWidget(m_pRelative, 1, 4);
    grid->addWidget(m_pAspect, 2, 4);
    controls->addLayout(grid, 1);
    layout->addLayout(controls);
    layout->addWidget(MakeOkCancelButtons(*this));

    connect(m_pZoomIn, &QPushButton::clicked, this, [this] { m_pPreview->ZoomBy(true); });
    connect(m_pZoomOut, &QPushButton::clicked, this, [this] { m_pPreview->ZoomBy(false); });
    connect(m_pHighlight, &QPushButton::toggled, this, [this](bool on) { m_pPreview->SetHighlight(on); });
    // The activated signal comes from user choices only, so setCurrentIndex in ShowPartValues does
    // not select the part a second time.
    connect(m_pPartSelector, &QComboBox::activated, this, [this](int index) { m_pPreview->SelectPart(index); });
    connect(m_pAspect, &QCheckBox::toggled, this, [](bool on) { g_bMaintainAspectRatio = on; });
    connect(m_pRelative, &QCheckBox::toggled, this, [this](bool on) {
        if (m_pRollover)
            m_pRollover->SetIsPositionRelative(on);
    });

    // The handlers are already connected, but they only write back the value just read. A box that
    // stays unchecked sends no signal at all.
    m_pAspect->setChecked(g_bMaintainAspectRatio);
    m_pRelative->setChecked(m_pRollover && m_pRollover->GetIsPositionRelative());
    // Arrow keys anywhere go to the preview.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_pPreview)
            child->installEventFilter(this);
    if (g_SavedGeometry.isValid())
        setGeometry(g_SavedGeometry);
    else
        resize(640, 520);
    // The dialog has not been shown yet, so the preview is given its minimum of 480 by 300 as a
    // definite size for UpdateLayout to work with.
    m_pPreview->resize(m_pPreview->minimumSize());
    m_pPreview->UpdateLayout();
    m_pPreview->SelectPart(PopupRolloverPreviewWnd::NoPart);
    m_pPreview->setFocus();
    return TRUE;
}

// Each setEditText emits editTextChanged; the raised flag makes OnFieldEdited return at once, so
// displayed values are not sent back as edits.
void PopupRolloverPositionDlg::ShowPartValues(int top, int left, int width, int height, int part)
{
    // The old value is restored rather than cleared, since this can run while OnFieldEdited holds
    // the flag. Clearing it there would let that method's later setEditText count as typing.
    const bool showing = m_bShowingValues;
    m_bShowingValues = true;
    const int values[FieldCount] = {top, left, width, height};
    // The field being typed in keeps what the user typed.
    for (int i = 0; i < FieldCount; ++i)
        if (i != m_nEditingField)
            m_Combos[static_cast<std::size_t>(i)]->setEditText(QString::number(values[i]));
    if (m_pPartSelector && part < m_pPartSelector->count())
        m_pPartSelector->setCurrentIndex(part);
    m_bShowingValues = showing;
}

// A selected caption can be moved but not sized: Top and Left are enabled, while Width, Height and
// the aspect box are not. With nothing selected all five are disabled.
void PopupRolloverPositionDlg::EnablePartFields(bool selected, bool caption)
{
    m_Combos[Top]->setEnabled(selected);
    m_Combos[Left]->setEnabled(selected);
    // UpdateOwner does not call ShowPartValues when no part is selected, so the selector is put
    // back to its first entry here.
    if (!selected && m_pPartSelector)
        m_pPartSelector->setCurrentIndex(0);
    const bool sized = selected && !caption;
    m_Combos[Width]->setEnabled(sized);
    m_Combos[Height]->setEnabled(sized);
    m_pAspect->setEnabled(sized);
}

// Runs on each change of text, not just when editing ends, so the preview follows the typing.
void PopupRolloverPositionDlg::OnFieldEdited(int field)
{
    if (m_bShowingValues || !m_pPreview)
        return;
    // Empty or non-numeric text gives 0. Top and Left accept that as a position, whereas Width and
    // Height skip it below.
    const int value = m_Combos[static_cast<std::size_t>(field)]->currentText().toInt();
    const bool keep = m_pAspect->isChecked();
    m_bShowingValues = true;
    // Tells ShowPartValues to leave this field alone; otherwise rewriting the text would disturb
    // the user halfway through a number.
    m_nEditingField = field;
    switch (field) {
    case Top: m_pPreview->SetPartTop(value); break;
    case Left: m_pPreview->SetPartLeft(value); break;
    case Width:
        // Clearing "120" to type "80" passes through an empty field, read as 0. The part keeps its
        // size until a positive number is there.
        if (value > 0) {
            const int other = m_pPreview->SetPartWidth(value, keep);
            // With the aspect ratio kept, the result is the matching height for the other field; a
            // negative result leaves that field unchanged.
            if (keep && other >= 0)
                m_Combos[Height]->setEditText(QString::number(other));
        }
        break;
    default:
        if (value > 0) {
            const int other = m_pPreview->SetPartHeight(value, keep);
            if (keep && other >= 0)
                m_Combos[Width]->setEditText(QString::number(other));
        }
        break;
    }
    m_nEditingField = -1;
    m_bShowingValues = false;
}

// These are fixed slots, not a list of recent values: the part number is the entry number, and
// each OK overwrites it. An Over picture with its top at 40 pixels is stored as "40" under
// PopupRolloverPosTop2.
void PopupRolloverPositionDlg::SaveHistories()
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry || !m_pPreview)
        return;
    const CString section = LoadResString(kHistorySection);
    const bool caption = m_pRollover && m_pRollover->GetPopupTextObject().GetIncludeText();
    for (int part = PopupRolloverPreviewWnd::NormalPart; part <= PopupRolloverPreviewWnd::CaptionPart; ++part) {
        // The caption's entries from an earlier OK stay as they were when this rollover shows
        // none.
        if (part == PopupRolloverPreviewWnd::CaptionPart && !caption)
            continue;
        int values[FieldCount] = {};
        m_pPreview->GetPartValues(part, values[Top], values[Left], values[Width], values[Height]);
        for (int field = 0; field < FieldCount; ++field) {
            // The sizes are kept for the two pictures only.
            if ((field == Width || field == Height) && part == PopupRolloverPreviewWnd::CaptionPart)
                continue;
            CString text;
            text.Format(u"%d", values[field]);
            registry->Set(section, EntryName(field, part), text);
        }
    }
}

void PopupRolloverPositionDlg::OnOK()
{
    SaveHistories();
    SaveGeometry();
    VCResourceDialog::OnOK();
}

// Keeps the window placement but leaves the stored histories alone.
void PopupRolloverPositionDlg::OnCancel()
{
    SaveGeometry();
    VCResourceDialog::OnCancel();
}

// Handles arrows that reach the dialog itself, which does not carry the event filter installed on
// its children.
void PopupRolloverPositionDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_pPreview->setFocus();
        QCoreApplication::sendEvent(m_pPreview, event);
        return;
    default: VCResourceDialog::keyPressEvent(event);
    }
}

bool PopupRolloverPositionDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_pPreview) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ||
                           key->key() == Qt::Key_Down;
        // A list that is open keeps its own arrows.
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Arrows in a field also go to the preview, so Left and Right do not move the text cursor
        // there.
        if (arrow && !(combo && combo->view() && combo->view()->isVisible())) {
            m_pPreview->setFocus();
            QCoreApplication::sendEvent(m_pPreview, event);
            // Stops the key here, so the widget that had the focus does not act on it as well.
            return true;
        }
    }
    return VCResourceDialog::eventFilter(watched, event);
}
