/*
 * Repeats the selection in a grid or along a line, with optional rotation growing from copy to
 * copy. The controls are read into m_Values, which feeds the preview on each change and MakeCopies
 * on OK. GetLayout, GetSpacing and GetPlacements turn these values into offsets by plain
 * arithmetic, without touching the document. Counts include the original selection, so a 2 by 2
 * grid makes three copies. The values are loaded from the application settings when the dialog
 * opens and stored again on OK; a spacing is in document units or in percent of the selection's
 * size, depending on its Absolute switch.
 */
#include "app/dialogs/ReplicateDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "app/dialogs/ReplicatePreviewWnd.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr int kMaxCount = 32767;
// The help button, and the help request for a context.
constexpr UINT ID_HELP = 57670;
constexpr UINT kHelpCommandContext = 1;
// Hints around a change of many objects.
constexpr LONG kHintSelectionChanging = 6;
constexpr LONG kHintSelectionChanged = 7;

// The fallback is put in first and stands unless Get writes a stored value over it; Get's own
// answer is not looked at.
int ReadInt(const char16_t* key, int fallback)
{
    int value = fallback;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

bool ReadBool(const char16_t* key, bool fallback)
{
    bool value = fallback;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

double ReadDouble(const char16_t* key, double fallback)
{
    double value = fallback;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

// Whether the edit still shows the value as it was put there: its text is
// rounded to the display unit, so reading it back would lose the rest.
bool ShowsValue(const VUIUnitEdit& edit, double value)
{
    return edit.text() == VUIUnitEdit::FormatValue(value, edit.GetDisplayUnit());
}

// Returns the current value when the text is unchanged or cannot be read, so a half-typed entry
// does not disturb the last good spacing.
int ReadSpacing(const VUIUnitEdit& edit, int current)
{
    double value = 0;
    if (ShowsValue(edit, current) || !edit.GetValue(value))
        return current;
    // Clamped while still a double, since converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// The count starts at 1, which stands for the selection alone and makes no copies.
QSpinBox* MakeCount(QWidget* parent, UINT id)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::number(id));
    box->setRange(1, kMaxCount);
    box->setSingleStep(1);
    return box;
}

// The index becomes the button's id in its group and is the very number kept in Values, so it must
// agree with the tests there: createLine 1 is a line, gridSize 1 a grid by rows and columns, gap 1
// a gap.
QRadioButton* MakeRadio(QWidget* parent, QButtonGroup* group, int index, UINT id, const char* text)
{
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    group->addButton(button, index);
    return button;
}

} // namespace

ReplicateDlg::ReplicateDlg(DornelDoc* document, DornelView* view, Selection* selection, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pDocument(document),
      m_pView(view),
      m_pSelection(selection),
      m_Display(1, document ? document->GetDefaultUnits() : VCUnit::DocumentUnits),
      m_pMethod(new QButtonGroup(this)),
      m_pCount(new QButtonGroup(this)),
      m_pGap(new QButtonGroup(this)),
      m_pLineLength(MakeCount(this, IDC_LINE_LENGTH)),
      m_pAcross(MakeCount(this, IDC_GRID_ACROSS)),
      m_pDown(MakeCount(this, IDC_GRID_DOWN)),
      m_pHorizontal(new VUIUnitEdit(this)),
      m_pHorizontalSpin(new VUIUnitSpin(this)),
      m_pVertical(new VUIUnitEdit(this)),
      m_pVerticalSpin(new VUIUnitSpin(this)),
      m_pHorizontalAbsolute(new QCheckBox(QStringLiteral("&Absolute"), this)),
      m_pVerticalAbsolute(new QCheckBox(QStringLiteral("A&bsolute"), this)),
      m_pRotation(new VUIUnitEdit(this)),
      m_pRotationSpin(new VUIUnitSpin(this)),
      m_pPreview(new ReplicatePreviewWnd(this))
{
    setWindowTitle(QStringLiteral("Replicate"));
    // A selection that cannot rotate keeps this zero: OnInitDialog then puts it back over the
    // stored rotation.
    m_Values.rotation = 0;
}

ReplicateDlg::~ReplicateDlg() = default;

// The total counts the original as well. A line of 4 gives 4 rows, 1 column and a total of 4; a
// grid 3 across and 2 down gives 2 rows, 3 columns and 6.
void ReplicateDlg::GetLayout(const Values& values, int& rows, int& columns, int& total)
{
    if (values.createLine == 1) {
        rows = std::max(values.lineLength, 1);
        columns = 1;
        total = rows;
    } else if (values.gridSize == 1) {
        rows = std::max(values.gridDown, 1);
        columns = std::max(values.gridAcross, 1);
        // Fits an int for counts within the controls' limit: 32767 * 32767 is 1073676289.
        total = rows * columns;
    } else {
        const int count = std::max(values.lineLength, 1);
        // A grid given only by a count is made as square as possible and its last row may be
        // short. For 7 the root 2.65 rounds up to 3 columns, and 7 / 3 = 2 rows with a remainder
        // add one more: 3 rows.
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        rows = count / columns + (count % columns != 0 ? 1 : 0);
        total = count;
    }
}

// Gives the step between neighbouring copies. With an offset the spacing is the whole step; with a
// gap the selection's own extent is added. A width of 200 at 50 percent gives 100 as an offset and
// 300 as a gap.
void ReplicateDlg::GetSpacing(const Values& values, const CRect& bounds, int& dx, int& dy)
{
    // The products are formed in 64 bits, because an extent times a spacing can exceed an int;
    // only the finished step is clamped.
    const long long width = bounds.Width();
    const long long height = bounds.Height();
    long long x = values.horizontalAbsolute ? values.horizontal : width * values.horizontal / 100;
    long long y = values.verticalAbsolute ? values.vertical : height * values.vertical / 100;
    x += width * values.gap;
    y += height * values.gap;
    dx = static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX));
    dy = static_cast<int>(std::clamp<long long>(y, INT_MIN, INT_MAX));
}

// Lists the copies row by row, each with its distance from the original, not from the copy before
// it. A count of 5 with steps 100 and 50 has 3 columns and 2 rows and gives (100, 0), (200, 0),
// (0, 50) and (100, 50).
std::vector<ReplicateDlg::Placement> ReplicateDlg::GetPlacements(const Values& values, const CRect& bounds)
{
    int rows = 0, columns = 0, total = 0;
    GetLayout(values, rows, columns, total);
    int dx = 0, dy = 0;
    GetSpacing(values, bounds, dx, dy);
    const bool line = values.createLine == 1;
    auto at = [](long long steps, int step) {
        return static_cast<int>(std::clamp<long long>(steps * step, INT_MIN, INT_MAX));
    };
    std::vector<Placement> placements;
    // Both loops stop at total - 1 placements, which is what cuts the last row short when the
    // count does not fill the grid.
    for (int i = 0; i < rows && static_cast<int>(placements.size()) < total - 1; ++i) {
        // A line has one copy per row, so the inner loop runs once with j equal to i; row 0 is
        // then the original and is skipped below like a grid's first cell.
        const int first = line ? i : 0;
        const int last = line ? i : columns - 1;
        for (int j = first; j <= last && static_cast<int>(placements.size()) < total - 1; ++j) {
            if (i == 0 && j == 0)
                continue; // the selection itself
            if (line)
                placements.push_back({at(i, dx), at(i, dy), i});
            else
                placements.push_back({at(j, dx), at(i, dy), i + j});
        }
    }
    return placements;
}

// Counts are brought into the range of the spin boxes, so a stored 0 becomes 1. The choice numbers
// are taken as stored; a value without a button leaves its group unchecked, which ReadControls
// reads as 0.
ReplicateDlg::Values ReplicateDlg::LoadValues()
{
    Values values;
    values.createLine = ReadInt(u"Replicate Create Line", 0);
    values.lineLength = std::clamp(ReadInt(u"Replicate Line Length", 4), 1, kMaxCount);
    values.gridSize = ReadInt(u"Replicate Grid Size", 1);
    values.gridAcross = std::clamp(ReadInt(u"Replicate Grid Across", 2), 1, kMaxCount);
    values.gridDown = std::clamp(ReadInt(u"Replicate Grid Down", 2), 1, kMaxCount);
    // Reduced to 0 or 1 because GetSpacing multiplies the extent by it; a stored 3 would otherwise
    // add the width three times.
    values.gap = ReadInt(u"Replicate Gap", 1) != 0 ? 1 : 0;
    values.horizontal = ReadInt(u"Replicate Horizontal", 7200);
    values.vertical = ReadInt(u"Replicate Vertical", 7200);
    values.horizontalAbsolute = ReadBool(u"Replicate Horizontal Abs", true);
    values.verticalAbsolute = ReadBool(u"Replicate Vertical Abs", true);
    values.rotation = ReadDouble(u"Replicate Rotation", 0);
    return values;
}

// Without rotation support the rotation held here is not the user's choice, so the stored one is
// left for the next selection that can rotate.
void ReplicateDlg::StoreValues(const Values& values, bool withRotation)
{
    VCAttributesMgr* settings = GetAppAttributes();
    settings->Set(CString(u"Replicate Create Line"), values.createLine);
    settings->Set(CString(u"Replicate Line Length"), values.lineLength);
    settings->Set(CString(u"Replicate Grid Size"), values.gridSize);
    settings->Set(CString(u"Replicate Grid Across"), values.gridAcross);
    settings->Set(CString(u"Replicate Grid Down"), values.gridDown);
    settings->Set(CString(u"Replicate Gap"), values.gap);
    settings->Set(CString(u"Replicate Horizontal"), values.horizontal);
    settings->Set(CString(u"Replicate Vertical"), values.vertical);
    settings->Set(CString(u"Replicate Horizontal Abs"), values.horizontalAbsolute);
    settings->Set(CString(u"Replicate Vertical Abs"), values.verticalAbsolute);
    if (withRotation)
        settings->Set(CString(u"Replicate Rotation"), values.rotation);
}

// Covers the objects on the selection's first spread; the result is empty without a selection or a
// spread, and percentage spacings then come to 0.
CRect ReplicateDlg::GetSelectionBounds() const
{
    if (!m_pSelection)
        return CRect();
    Spread* spread = m_pSelection->GetFirstSpread();
    return spread ? m_pSelection->GetBoundsOnSpread(spread, V2DLtGeneral()) : CRect();
}

bool ReplicateDlg::CanRotate() const
{
    return m_pSelection && m_pSelection->CanTransformAll();
}

// Prepares an edit and its spin for one unit and can be called again to switch units. The value is
// set last, so it is shown in the unit just given: percent for a relative spacing, the document's
// display unit for an absolute one.
void ReplicateDlg::SetUpSpacing(VUIUnitEdit* edit, VUIUnitSpin* spin, bool absolute, int value)
{
    const VCUnit minimum(INT_MIN, VCUnit::DocumentUnits);
    const VCUnit maximum(INT_MAX, VCUnit::DocumentUnits);
    const VCUnit step(0, VCUnit::DocumentUnits);
    const VCUnit display = absolute ? m_Display : VCUnit(1, VUIUnitEdit::Percent);
    edit->Initialise(minimum, maximum, step, display);
    edit->EnableUnits();
    spin->SetBuddy(edit);
    spin->Initialise(minimum, maximum, step, display);
    spin->EnableUnits();
    edit->SetValue(value);
}

BOOL ReplicateDlg::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    auto* method = new QGroupBox(QStringLiteral("Method"), this);
    auto* methodGrid = new QGridLayout(method);
    methodGrid->addWidget(MakeRadio(method, m_pMethod, 0, IDC_CREATE_GRID, "Create &grid"), 0, 0);
    methodGrid->addWidget(MakeRadio(method, m_pMethod, 1, IDC_CREATE_LINE, "Create &line"), 0, 1);
    methodGrid->addWidget(MakeRadio(method, m_pCount, 0, IDC_LINE_LENGTH_CHOICE, "L&ine length:"), 1, 0);
    methodGrid->addWidget(m_pLineLength, 1, 1, 1, 3);
    m_pGridSizeChoice = MakeRadio(method, m_pCount, 1, IDC_GRID_SIZE_CHOICE, "Grid &size: ");
    methodGrid->addWidget(m_pGridSizeChoice, 2, 0);
    methodGrid->addWidget(m_pAcross, 2, 1);
    m_pBy = new QLabel(QStringLiteral("x"), method);
    m_pBy->setObjectName(QString::number(IDC_BY));
    methodGrid->addWidget(m_pBy, 2, 2);
    methodGrid->addWidget(m_pDown, 2, 3);
    left->addWidget(method);

    auto* spacing = new QGroupBox(QStringLiteral("Spacing"), this);
    auto* spacingGrid = new QGridLayout(spacing);
    spacingGrid->addWidget(MakeRadio(spacing, m_pGap, 0, IDC_OFFSET, "&Offset"), 0, 0);
    spacingGrid->addWidget(MakeRadio(spacing, m_pGap, 1, IDC_GAP, "Ga&p"), 0, 1);
    // The horizontal and vertical lines differ only in label, controls and ids, so one loop lays
    // out both; row ends up at the line after them, where the rotation goes.
    const struct
    {
        const char* label;
        VUIUnitEdit* edit;
        UINT editId;
        VUIUnitSpin* spin;
        UINT spinId;
        QCheckBox* absolute;
        UINT absoluteId;
    } rows[] = {
        {"Horizontal:", m_pHorizontal, IDC_HORIZONTAL, m_pHorizontalSpin, IDC_HORIZONTAL_SPIN, m_pHorizontalAbsolute,
         IDC_HORIZONTAL_ABSOLUTE},
        {"Vertical:", m_pVertical, IDC_VERTICAL, m_pVerticalSpin, IDC_VERTICAL_SPIN, m_pVerticalAbsolute,
         IDC_VERTICAL_ABSOLUTE},
    };
    int row = 1;
    for (const auto& line : rows) {
        line.edit->setObjectName(QString::number(line.editId));
        line.spin->setObjectName(QString::number(line.spinId));
        line.absolute->setObjectName(QString::number(line.absoluteId));
        spacingGrid->addWidget(new QLabel(QString::fromLatin1(line.label), spacing), row, 0);
        spacingGrid->addWidget(line.edit, row, 1);
        spacingGrid->addWidget(line.spin, row, 2);
        spacingGrid->addWidget(line.absolute, row++, 3);
    }
    m_pRotationLabel = new QLabel(QStringLiteral("&Rotation:"), spacing);
    m_pRotationLabel->setObjectName(QString::number(IDC_ROTATION_LABEL));
    m_pRotationLabel->setBuddy(m_pRotation);
    m_pRotation->setObjectName(QString::number(IDC_ROTATION));
    m_pRotationSpin->setObjectName(QString::number(IDC_ROTATION_SPIN));
    spacingGrid->addWidget(m_pRotationLabel, row, 0);
    spacingGrid->addWidget(m_pRotation, row, 1);
    spacingGrid->addWidget(m_pRotationSpin, row, 2);
    left->addWidget(spacing);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QString::number(ID_HELP));
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpContext, kHelpCommandContext);
    });
    left->addWidget(buttons);
    layout->addLayout(left);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(180, 180);
    layout->addWidget(m_pPreview, 1);

    // The settings into the values, the values into the controls.
    const double rotation = m_Values.rotation;
    m_Values = LoadValues();
    if (!CanRotate())
        m_Values.rotation = rotation;
    m_pLineLength->setValue(m_Values.lineLength);
    m_pAcross->setValue(m_Values.gridAcross);
    m_pDown->setValue(m_Values.gridDown);
    m_pHorizontalAbsolute->setChecked(m_Values.horizontalAbsolute);
    m_pVerticalAbsolute->setChecked(m_Values.verticalAbsolute);
    SetUpSpacing(m_pHorizontal, m_pHorizontalSpin, m_Values.horizontalAbsolute, m_Values.horizontal);
    SetUpSpacing(m_pVertical, m_pVerticalSpin, m_Values.verticalAbsolute, m_Values.vertical);
    const VCUnit degrees(1, VCUnit::Angle);
    m_pRotation->Initialise(VCUnit(INT_MIN, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                            VCUnit(0, VCUnit::DocumentUnits), degrees);
    m_pRotation->EnableUnits();
    m_pRotationSpin->SetBuddy(m_pRotation);
    m_pRotationSpin->Initialise(VCUnit(INT_MIN, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                                VCUnit(0, VCUnit::DocumentUnits), degrees);
    m_pRotationSpin->EnableUnits();
    // The rotation is held as an angle, but the edit takes its value in document units, so it is
    // converted here and back again in ReadControls.
    m_pRotation->SetValue(VCUnit(m_Values.rotation, VCUnit::Angle).GetValue(VCUnit::DocumentUnits));
    const bool rotates = CanRotate();
    m_pRotationLabel->setEnabled(rotates);
    m_pRotation->setEnabled(rotates);
    m_pRotationSpin->setEnabled(rotates);
    m_pPreview->SetSelectionBounds(GetSelectionBounds(), rotates);
    WriteControls();

    // The signals are connected only after all controls are filled. A handler running earlier
    // would read half-filled controls back into m_Values and lose the loaded settings.
    connect(m_pMethod, &QButtonGroup::idClicked, this, [this] { OnMethodChanged(); });
    connect(m_pCount, &QButtonGroup::idClicked, this, [this] { OnMethodChanged(); });
    connect(m_pGap, &QButtonGroup::idClicked, this, [this] { OnValueChanged(); });
    connect(m_pHorizontalAbsolute, &QCheckBox::clicked, this, [this] { OnAbsoluteChanged(true); });
    connect(m_pVerticalAbsolute, &QCheckBox::clicked, this, [this] { OnAbsoluteChanged(false); });
    for (QSpinBox* count : {m_pLineLength, m_pAcross, m_pDown})
        connect(count, &QSpinBox::editingFinished, this, [this] { OnValueChanged(); });
    // Typing in these edits takes effect when the entry is finished, so the preview does not
    // follow unfinished text; steps of the spin buttons are reported separately below.
    for (VUIUnitEdit* edit : {m_pHorizontal, m_pVertical, m_pRotation})
        connect(edit, &QLineEdit::editingFinished, this, [this] { OnValueChanged(); });
    for (QSpinBox* count : {m_pLineLength, m_pAcross, m_pDown})
        connect(count, &QSpinBox::valueChanged, this, [this] { OnValueChanged(); });
    for (VUIUnitSpin* spin : {m_pHorizontalSpin, m_pVerticalSpin, m_pRotationSpin})
        connect(spin, &VUIUnitSpin::stepped, this, [this] { OnValueChanged(); });
    // Run once by hand to enable the right controls and draw the first preview, as setting the
    // controls from code has triggered neither.
    OnMethodChanged();
    return TRUE;
}

// Covers the three radio groups alone. Checking a button from code does not send idClicked, so
// OnMethodChanged can call this without calling itself again.
void ReplicateDlg::WriteControls()
{
    if (QAbstractButton* button = m_pMethod->button(m_Values.createLine))
        button->setChecked(true);
    if (QAbstractButton* button = m_pCount->button(m_Values.gridSize))
        button->setChecked(true);
    if (QAbstractButton* button = m_pGap->button(m_Values.gap))
        button->setChecked(true);
}

void ReplicateDlg::ReadControls()
{
    // checkedId is -1 while no button is checked; that counts as choice 0.
    m_Values.createLine = std::max(m_pMethod->checkedId(), 0);
    m_Values.gridSize = std::max(m_pCount->checkedId(), 0);
    m_Values.gap = std::max(m_pGap->checkedId(), 0);
    m_Values.lineLength = m_pLineLength->value();
    m_Values.gridAcross = m_pAcross->value();
    m_Values.gridDown = m_pDown->value();
    m_Values.horizontalAbsolute = m_pHorizontalAbsolute->isChecked();
    m_Values.verticalAbsolute = m_pVerticalAbsolute->isChecked();
    // The old value is passed in so that an untouched edit keeps it exactly, without the rounding
    // of the displayed text.
    m_Values.horizontal = ReadSpacing(*m_pHorizontal, m_Values.horizontal);
    m_Values.vertical = ReadSpacing(*m_pVertical, m_Values.vertical);
    const double rotation = VCUnit(m_Values.rotation, VCUnit::Angle).GetValue(VCUnit::DocumentUnits);
    double value = 0;
    // The rotation changes only when it can be applied, the text differs from the present value
    // and the text can be read; in other cases the exact angle is kept.
    if (CanRotate() && !ShowsValue(*m_pRotation, rotation) && m_pRotation->GetValue(value))
        m_Values.rotation = VCUnit(value, VCUnit::DocumentUnits).GetValue(VCUnit::Angle);
}

void ReplicateDlg::OnMethodChanged()
{
    ReadControls();
    const bool line = m_Values.createLine == 1;
    // A line has no rows and columns to choose, so its length is forced to be the count and the
    // radio button is moved along with it. Going back to a grid leaves that choice in place.
    if (line) {
        m_Values.gridSize = 0;
        WriteControls();
    }
    m_pLineLength->setEnabled(m_Values.gridSize == 0);
    m_pGridSizeChoice->setEnabled(!line);
    const bool across = !line && m_Values.gridSize == 1;
    m_pAcross->setEnabled(across);
    m_pDown->setEnabled(across);
    m_pBy->setEnabled(across);
    m_pPreview->Refresh(m_Values);
}

// Converts the spacing between percent and document units so that the copies stay about where they
// were. For a width of 20000, 7200 becomes 36 percent and 36 percent becomes 7200 again; 7250 also
// rounds to 36 percent, so a round trip can lose a little.
void ReplicateDlg::OnAbsoluteChanged(bool horizontal)
{
    // At this point the switch already has its new state while the edit still shows the old unit,
    // so the value read is the old one and has to be converted below.
    ReadControls();
    const CRect bounds = GetSelectionBounds();
    const long long extent = horizontal ? bounds.Width() : bounds.Height();
    const bool absolute = horizontal ? m_Values.horizontalAbsolute : m_Values.verticalAbsolute;
    int& value = horizontal ? m_Values.horizontal : m_Values.vertical;
    if (absolute)
        value = static_cast<int>(std::clamp<long long>(extent * value / 100, INT_MIN, INT_MAX));
    else if (extent != 0)
        value = static_cast<int>(static_cast<double>(value) / static_cast<double>(extent) * 100 + 0.5);
    // The edit and spin have to be set up again, as their unit changes along with the value.
    if (horizontal)
        SetUpSpacing(m_pHorizontal, m_pHorizontalSpin, absolute, value);
    else
        SetUpSpacing(m_pVertical, m_pVerticalSpin, absolute, value);
    m_pPreview->Refresh(m_Values);
}

void ReplicateDlg::OnValueChanged()
{
    ReadControls();
    m_pPreview->Refresh(m_Values);
}

// The controls are read first, since storing and copying both work from m_Values. The settings are
// stored even when MakeCopies then finds nothing to copy.
void ReplicateDlg::OnOK()
{
    ReadControls();
    EndDialog(IDOK);
    StoreValues(m_Values, CanRotate());
    MakeCopies();
}

// Each placement is made in the same steps: duplicate the sources, insert the duplicates on a
// layer, move them, then turn them. All of these commands go through one transaction, and the
// originals and the new copies are selected at the end.
void ReplicateDlg::MakeCopies()
{
    if (!m_pDocument || !m_pSelection || m_pSelection->IsEmpty())
        return;
    Spread* spread = m_pSelection->GetFirstSpread();
    if (!spread)
        return;
    // Worked out before anything is inserted, so the offsets depend on the original selection's
    // bounds alone.
    const std::vector<Placement> placements = GetPlacements(m_Values, GetSelectionBounds());
    Selection final(*m_pSelection);
    CmdTransaction transaction(m_pDocument, LoadResString(IDS_REPLICATE));
    m_pDocument->UpdateAllViews(nullptr, kHintSelectionChanging, &final);
    const bool toSourceLayer = ReadInt(u"Paste To Source Layer", 0) != 0;
    // Validation is applied to a separate copy, leaving the dialog's selection as it was given.
    Selection sources(*m_pSelection);
    sources.Validate();
    const bool rotates = CanRotate() && m_Values.rotation != 0;
    HtmlIdAllocator* ids = m_pDocument->GetHtmlIds();
    // Each copy's insert and move would walk the whole spread again to
    // rewrap its text: the spread rewraps once, after the last copy.
    std::optional<Spread::TextWrapHold> wrapOnce(std::in_place, spread);
    Selection allPlaced(m_pDocument);
    for (const Placement& placement : placements) {
        // Duplicates are made from the sources in each round, not from the copies before, which is
        // why a placement holds the full distance from the original.
        Selection copies(m_pDocument);
        if (!sources.DuplicateInto(copies))
            continue;
        Selection placed(m_pDocument);
        for (int i = 0; i < copies.GetCount(); ++i) {
            DrawObject* copy = copies.GetAt(i);
            Layer* layer = nullptr;
            // Copies and sources are matched by position. The source's layer is looked up by name
            // on the target spread; with the setting off, or without such a layer, the view's
            // primary layer is used instead.
            if (toSourceLayer && i < sources.GetCount())
                if (auto* sourceLayer = dynamic_cast<Layer*>(sources.GetAt(i)->GetLayer()))
                    layer = spread->FindLayerByName(sourceLayer->GetInfo()->GetName());
            if (!layer && m_pView)
                layer = m_pView->GetPrimaryLayer(spread);
            if (!layer) {
                // Without a layer the copy will not be inserted, so no document object will own it
                // and it has to be freed here.
                delete copy;
                continue;
            }
            // A copy is a new object: it takes an id of its own.
            copy->SetObjectID(CString());
            if (ids) {
                ids->ReassignId(copy);
                ids->RecordExportName(copy);
            }
            // Inserting relinks the copy and its children.
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy, layer, false)));
            // Only inserted copies are collected, so the move and the rotation below do not reach
            // one that was dropped.
            placed.AddObject(copy, true);
        }
        if (placed.IsEmpty())
            continue;
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                TransformSelectionCmd::Move, V2DLtGeneral(V2DLtTranslate(placement.dx, placement.dy)), true)),
            &placed);
        if (rotates) {
            // V2DLtRotate gets the angle in hundredths as a whole number: a rotation of 15 at
            // three steps gives 4500. Digits beyond the hundredths are cut off.
            const int angle = static_cast<int>(m_Values.rotation * placement.rotationSteps * 100);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                                           TransformSelectionCmd::TransformAboutCentre,
                                           V2DLtGeneral(V2DLtRotate(angle)), true)),
                                       &placed);
        }
        for (int i = 0; i < placed.GetCount(); ++i)
            allPlaced.AddObject(placed.GetAt(i), true);
    }
    // Added once, not sorted again after every copy.
    final.AddObjectsOnSpread(allPlaced, spread);
    // Ends the hold here instead of at the end of the method, so that the text is wrapped again
    // before the views are updated and the objects selected.
    wrapOnce.reset();
    m_pDocument->UpdateAllViews(nullptr, kHintSelectionChanged, &final);
    if (m_pView)
        m_pView->SelectObjects(final, true, false);
}
