/*
 * Shows an object's crop feather in points in a toolbar edit and turns a typed value into a crop
 * command in document units. Create makes the edit and hooks up the callback, SetUp then gives it
 * its range and value, and Refresh reloads the value later. Apply is static and needs no edit.
 */
#include "tools/shape/CropFeatherControl.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CropCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/ContextControlCreate.h"

namespace {
constexpr UINT kAdjustCropFeather = 1590;
constexpr int kFeatherUnit = 5;
constexpr int kFeatherWidth = 70;
// The edit shows points; the crop keeps document units.
constexpr double kUnitsPerPoint = 1000;
constexpr int kMaxFeatherPoints = 1000;
} // namespace

CropFeatherControl::CropFeatherControl() = default;

CropFeatherControl::~CropFeatherControl() = default;

void CropFeatherControl::Create(ContextControlCreate& record, std::function<void(double)> typed)
{
    // The old action goes first: a QWidgetAction deletes its default widget, and that widget came
    // from the edit replaced on the next line.
    m_pAction.reset();
    m_pEdit = std::make_unique<CXTPUnitEdit>(kId);
    CXTPControl::Parameters parameters{};
    m_pEdit->Initialise(CRect(0, 0, kFeatherWidth, 0), parameters);
    QWidget* window = m_pEdit->CreateWidget(record.bar);
    m_pAction = std::make_unique<QWidgetAction>(nullptr);
    m_pAction->setDefaultWidget(window);
    if (auto* edit = qobject_cast<QLineEdit*>(window))
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, typed = std::move(typed)] {
            bool ok = false;
            // The default locale decides the decimal sign. Empty or unreadable text leaves ok
            // false and never reaches the callback.
            const double points = QLocale().toDouble(edit->text().trimmed(), &ok);
            if (ok && std::isfinite(points) && typed)
                typed(points);
        });
    record.control = m_pAction.get();
}

void CropFeatherControl::SetUp(const DrawObject* object)
{
    if (!m_pEdit)
        return;
    m_pEdit->SetRange(0, kMaxFeatherPoints, kFeatherUnit);
    Refresh(object);
}

void CropFeatherControl::Refresh(const DrawObject* object)
{
    if (m_pEdit && object)
        m_pEdit->SetValue(object->GetClipFeather() / kUnitsPerPoint);
}

void CropFeatherControl::Apply(DornelView& view, Selection& selection, double points)
{
    DrawObject* single = selection.GetSingleObject();
    if (!single || !view.GetDornelDoc() || points < 0)
        return;
    // The cap comes before the scaling, so the result fits an int: 2.5 points give 2500, and 4000
    // points give 1000000.
    const int feather = int(std::lround(std::min<double>(points, kMaxFeatherPoints) * kUnitsPerPoint));
    // editingFinished can fire when the edit only loses focus, so an equal value must not open a
    // transaction.
    if (feather == single->GetClipFeather())
        return;
    CmdTransaction transaction(view.GetDornelDoc(), LoadResString(kAdjustCropFeather));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::SetFeather, feather)), &selection);
}
