/*
 * Builds labelled rows for the print pages and converts lengths between points on screen and page
 * units in the settings. The page owns the controls, and the callbacks end with it.
 */
#include "dialogs/print/PrintPageControls.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <cmath>

#include "document/print/DNDocPrintInfo.h"

namespace PrintPageControls {

QDoubleSpinBox* AddLength(QWidget& page, QFormLayout& form, const char* name, const QString& label,
                          std::function<void()> changed)
{
    auto* box = new QDoubleSpinBox(&page);
    box->setObjectName(QLatin1String(name));
    // The limit is stored in page units, so it is divided down to points like the values shown.
    box->setRange(0, DNDocPrintInfo::kMaxLength / kUnitsPerPoint);
    box->setSuffix(QStringLiteral(" pt"));
    form.addRow(label, box);
    QObject::connect(box, &QDoubleSpinBox::valueChanged, &page, [changed = std::move(changed)] { changed(); });
    return box;
}

QCheckBox* AddCheck(QWidget& page, QFormLayout& form, const char* name, const QString& text,
                    std::function<void()> changed)
{
    auto* box = new QCheckBox(text, &page);
    box->setObjectName(QLatin1String(name));
    form.addRow(QString(), box);
    QObject::connect(box, &QCheckBox::toggled, &page, [changed = std::move(changed)] { changed(); });
    return box;
}

int Units(const QDoubleSpinBox& box)
{
    // Rounds instead of truncating: 2.01 pt stands for 2010 units, and a product a hair below that
    // would be cut to 2009 by a plain cast.
    return int(std::lround(box.value() * kUnitsPerPoint));
}

} // namespace PrintPageControls
