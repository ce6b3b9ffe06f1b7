/*
 * Lays out a tick box and a value control for each level and carries the ticks and values to the
 * parameter sets. Derived pages supply the controls and keep the values; this class holds the
 * ticks and decides when a level is read, refreshed or stored.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsLevels.h"

#include <QCheckBox>
#include <QGridLayout>

#include "model/themegraphics/ThemeGraphicParams.h"

ThemeGraphicUserParamsLevels::ThemeGraphicUserParamsLevels(UINT templateId, ThemeGraphicUserParamsDlg* dialog,
                                                           const CString& name)
    : ThemeGraphicUserParamsPage(templateId, dialog, name)
{
}

ThemeGraphicUserParamsLevels::~ThemeGraphicUserParamsLevels() = default;

void ThemeGraphicUserParamsLevels::BuildRows(const std::array<Row, LevelCount>& rows)
{
    auto* layout = new QGridLayout(this);
    for (int level = 0; level < LevelCount; ++level) {
        auto* check = new QCheckBox(tr(rows[level].text), this);
        check->setObjectName(QString::number(rows[level].checkId));
        check->setChecked(m_bOwn[level]);
        m_pChecks[level] = check;
        // Each level takes two grid rows: level 1 has its tick box in row 2 and its control in row
        // 3. Row 6, below the last level, takes the spare height.
        layout->addWidget(check, level * 2, 0, 1, 2);
        QWidget* control = MakeControl(level);
        control->setObjectName(QString::number(rows[level].controlId));
        layout->addWidget(control, level * 2 + 1, 0);
        connect(check, &QCheckBox::clicked, this, [this, level] {
            // Read before the tick changes, so that a value being unticked is still read as the
            // level's own and is there again when the level is ticked later.
            ReadLevel(level);
            m_bOwn[level] = m_pChecks[level]->isChecked();
            RefreshLevel(level);
            SetModified();
        });
        RefreshLevel(level);
    }
    layout->setRowStretch(LevelCount * 2, 1);
}

void ThemeGraphicUserParamsLevels::ApplyToParams(ThemeGraphicParams& object, ThemeGraphicParams& definition,
                                                 ThemeGraphicParams& set)
{
    ThemeGraphicParams* levels[LevelCount] = {&object, &definition, &set};
    for (int level = 0; level < LevelCount; ++level) {
        // The tick boxes are null until BuildRows has run. A page that was never shown therefore
        // stores the ticks and values its constructor found.
        if (m_pChecks[level]) {
            m_bOwn[level] = m_pChecks[level]->isChecked();
            ReadLevel(level);
        }
        StoreLevel(level, *levels[level]);
    }
}
