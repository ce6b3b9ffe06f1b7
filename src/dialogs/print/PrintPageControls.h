#pragma once

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QString;
class QWidget;

// The rows the print dialog's pages are made of, each calling back when the
// user changes it. Lengths are shown in points: a thousand page units each.
namespace PrintPageControls {

constexpr double kUnitsPerPoint = 1000.0;

QDoubleSpinBox* AddLength(QWidget& page, QFormLayout& form, const char* name, const QString& label,
                          std::function<void()> changed);
QCheckBox* AddCheck(QWidget& page, QFormLayout& form, const char* name, const QString& text,
                    std::function<void()> changed);
// The box's value in page units.
int Units(const QDoubleSpinBox& box);

} // namespace PrintPageControls
