#include "app/story/DNXTPStoryZoomCombo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/ui/CXTPComboBoxWindow.h"

namespace {

constexpr int kPercents[] = {500, 200, 150, 100, 75, 50, 25, 10};

} // namespace

DNXTPStoryZoomCombo::DNXTPStoryZoomCombo(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    SetEditable(true);
    for (const int percent : kPercents)
        AddString(FormatPercent(percent));
}

QString DNXTPStoryZoomCombo::FormatPercent(double percent)
{
    return QString::number(percent, 'g', 6) + QLatin1Char('%');
}

QWidget* DNXTPStoryZoomCombo::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    // The list opening and closing go to the target as they are.
    SetNotifyHandler([this](CXTPControlComboBox&, int code) {
        if (code == CXTPComboBoxWindow::kNotifyDropDown || code == CXTPComboBoxWindow::kNotifyCloseUp)
            Notify(code);
    });
    QWidget* widget = CXTPControlComboBox::CreateWidget(parent);
    if (QComboBox* box = GetComboBox()) {
        box->setFixedWidth(kWidth);
        // What is typed is never added to the list; Enter takes it as typed.
        box->setInsertPolicy(QComboBox::NoInsert);
        if (QLineEdit* edit = box->lineEdit())
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { Notify(kNotifyExecute); });
    }
    return widget;
}

void DNXTPStoryZoomCombo::SetValue(double percent)
{
    const QString text = FormatPercent(percent);
    if (GetEditText() != text)
        SetEditText(text);
}

double DNXTPStoryZoomCombo::GetValue() const
{
    // As far as the text is a number: "137%" is 137, "zoom" is 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(GetEditText());
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

void DNXTPStoryZoomCombo::OnChosen()
{
    Notify(kNotifySelectionChanged);
}
