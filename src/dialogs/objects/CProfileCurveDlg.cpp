/*
 * Lets the user shape a bevel or lathe profile in a curve editor and applies it to the selection
 * as a 3-D command. The opener sets curve and labels first, since OnInitDialog is what passes them
 * to the editor and the controls. From then on m_curve is the last accepted curve, and its
 * difference from the editor's curve decides whether Apply is enabled and whether OK has anything
 * to do. Accepting runs in a fixed order: take the editor's curve, then send it with the
 * parameters.
 */
#include "dialogs/objects/CProfileCurveDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"
#include "platform/ui/services/DialogButtons.h"
#include "ui/controls/CPressureProfileWnd.h"

namespace {

constexpr int kEditorSide = 160; // pixels

QLabel* Label(UINT id, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    return label;
}

// Accepts releases as well as presses, so the editor gets both halves of a key stroke.
bool IsEditorKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete: return true;
    default: return false;
    }
}

} // namespace

CProfileCurveDlg::CProfileCurveDlg(const V3dApplet::Parameters& parameters, int profileKind, DornelDoc* document,
                                   Selection* selection, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_parameters(parameters), m_nProfileKind(profileKind),
      m_pDocument(document), m_pSelection(selection)
{
    setWindowTitle(QStringLiteral("Bevel Profile"));
    // A straight line until the opener gives its curve.
    m_curve.SetSmartCurveType(2);
    m_curve.StartCurve(V2DDblPoint{0, 0});
    // Each control point lies on an end point, which makes the cubic a straight line.
    m_curve.AddCubic(V2DDblPoint{0, 0}, V2DDblPoint{1, 1}, V2DDblPoint{1, 1}, V2DCurve::Sharp, V2DCurve::Sharp);
    m_curve.EndCurve();

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_pTop = Label(IDC_TOP, this);
    m_pBottom = Label(IDC_BOTTOM, this);
    m_pLeft = Label(IDC_LEFT, this);
    m_pRight = Label(IDC_RIGHT, this);
    m_pEditor = new CPressureProfileWnd(this);
    m_pEditor->setObjectName(QString::number(IDC_EDITOR));
    m_pEditor->setMinimumSize(kEditorSide, kEditorSide);
    // The vertical axis' ends beside the curve's top and bottom, the
    // horizontal axis' under its two ends.
    grid->addWidget(m_pTop, 0, 0, Qt::AlignRight | Qt::AlignTop);
    // Shares the grid cell of the top label; only the alignment keeps the two apart.
    grid->addWidget(m_pBottom, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(m_pEditor, 0, 1, 1, 2);
    grid->addWidget(m_pLeft, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_pRight, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);
    layout->addLayout(grid, 1);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    m_pApply = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
    m_pApply->setObjectName(QString::number(IDC_APPLY));
    // Keeps Apply from becoming the default button when it has the focus, so Enter does not
    // trigger it that way.
    m_pApply->setAutoDefault(false);
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    layout->addWidget(buttons);
    m_pEditor->SetChangeHandler([this] { RefreshApply(); });
}

CProfileCurveDlg::~CProfileCurveDlg() = default;

void CProfileCurveDlg::SetCurve(const CString& title, const V2DDblCurve& curve)
{
    m_strTitle = title;
    // An empty curve is passed over, so the editor has at least the constructor's line to work on.
    if (!curve.IsEmpty())
        m_curve = curve;
}

void CProfileCurveDlg::SetLabels(const CString& top, const CString& bottom, const CString& left,
                                 const CString& right)
{
    m_strTop = top;
    m_strBottom = bottom;
    m_strLeft = left;
    m_strRight = right;
}

// Fills title, curve and labels from the parameters for the profile kind. The two kinds use the
// same four words on swapped axes: a lathe has outer and inner at top and bottom with front and
// back at left and right, a bevel the reverse. A kind other than Lathe is treated as a bevel here.
void CProfileCurveDlg::SetStandardTexts()
{
    const V2DDblCurve& curve =
        m_nProfileKind == Lathe ? m_parameters.GetLatheCurve() : m_parameters.GetBevelCurve();
    const CString front = LoadResString(IDS_FRONT), back = LoadResString(IDS_BACK);
    const CString outer = LoadResString(IDS_OUTER), inner = LoadResString(IDS_INNER);
    if (m_nProfileKind == Lathe) {
        SetCurve(LoadResString(IDS_CUSTOM_LATHE), curve);
        SetLabels(outer, inner, front, back);
    } else {
        SetCurve(LoadResString(IDS_CUSTOM_BEVEL), curve);
        SetLabels(front, back, outer, inner);
    }
}

QLabel* CProfileCurveDlg::GetLabel(UINT id) const
{
    switch (id) {
    case IDC_TOP: return m_pTop;
    case IDC_BOTTOM: return m_pBottom;
    case IDC_LEFT: return m_pLeft;
    case IDC_RIGHT: return m_pRight;
    default: return nullptr;
    }
}

BOOL CProfileCurveDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    m_pEditor->SetCurve(&m_curve);
    if (!m_strTitle.IsEmpty())
        setWindowTitle(m_strTitle.ToQString());
    m_pTop->setText(m_strTop.ToQString());
    m_pBottom->setText(m_strBottom.ToQString());
    m_pLeft->setText(m_strLeft.ToQString());
    m_pRight->setText(m_strRight.ToQString());
    m_pApply->setEnabled(false);
    // The arrows and Delete move and delete the curve's nodes wherever the
    // focus is.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_pEditor)
            child->installEventFilter(this);
    return TRUE;
}

bool CProfileCurveDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A key the editor leaves goes on to the dialog, not back to it.
    if (watched != m_pEditor && watched != this && IsEditorKey(event)) {
        QCoreApplication::sendEvent(m_pEditor, event);
        // The child does not see the key as well, so an arrow pressed on a button does not also
        // move the focus.
        return true;
    }
    return VCResourceDialog::eventFilter(watched, event);
}

// An editor without a curve counts as unchanged, so there is nothing to apply.
bool CProfileCurveDlg::EditorCurveDiffers() const
{
    const V2DDblCurve* edited = m_pEditor->GetCurve();
    return edited && !(*edited == m_curve);
}

void CProfileCurveDlg::TakeEditorCurve()
{
    if (const V2DDblCurve* edited = m_pEditor->GetCurve())
        m_curve = *edited;
}

void CProfileCurveDlg::RefreshApply()
{
    m_pApply->setEnabled(EditorCurveDiffers());
}

void CProfileCurveDlg::OnApply()
{
    // The method is public and can be called without the button, so the enabled state is checked
    // here too.
    if (!m_pApply->isEnabled())
        return;
    TakeEditorCurve();
    ApplyCurve();
    // The accepted curve now equals the editor's, so this disables Apply until the next edit.
    RefreshApply();
}

void CProfileCurveDlg::OnOK()
{
    // After an Apply with no further edits the curves are equal, and OK closes without sending a
    // second command.
    if (EditorCurveDiffers()) {
        TakeEditorCurve();
        ApplyCurve();
    }
    VCResourceDialog::OnOK();
}

// Stores the curve in the parameters first and only then looks for a document and selection, so
// GetParameters is up to date even when there is nothing to run the command on. An unknown profile
// kind changes nothing and sends nothing.
void CProfileCurveDlg::ApplyCurve()
{
    switch (m_nProfileKind) {
    case Bevel:
        m_parameters.SetBevelCurve(m_curve);
        // A bevel also needs its kind set to custom along with the curve; the lathe case sets only
        // a curve.
        m_parameters.SetBevelKind(V3dApplet::Parameters::BevelCustom);
        break;
    case Lathe: m_parameters.SetLatheCurve(m_curve); break;
    default: return;
    }
    if (!m_pDocument || !m_pSelection)
        return;
    // Each call opens its own transaction, so two Applies make two separate changes.
    CmdTransaction transaction(m_pDocument, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(m_parameters)), m_pSelection);
}
