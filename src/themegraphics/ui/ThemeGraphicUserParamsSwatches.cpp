/*
 * Builds a preview and an edit button for each level and keeps the two in step with the level's
 * tick. MakeControl stores both widgets under the level's index and RefreshLevel fills and enables
 * them from there, so it needs MakeControl to have run for that level. A derived page supplies the
 * fill through GetLevelFill and, if it can edit, the dialog through EditLevel.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsSwatches.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

#include "platform/gdi/fills/CFillSolid.h"
#include "ui/controls/FillPreview.h"

namespace {
constexpr int kSampleSize = 1000;
} // namespace

ThemeGraphicUserParamsSwatches::ThemeGraphicUserParamsSwatches(UINT templateId, ThemeGraphicUserParamsDlg* dialog,
                                                               const CString& name,
                                                               const std::array<UINT, LevelCount>& editIds)
    : ThemeGraphicUserParamsLevels(templateId, dialog, name), m_editIds(editIds)
{
}

ThemeGraphicUserParamsSwatches::~ThemeGraphicUserParamsSwatches() = default;

QWidget* ThemeGraphicUserParamsSwatches::MakeControl(int level)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new FillPreview(row);
    preview->SetFillRect(CRect(0, 0, kSampleSize, kSampleSize));
    preview->setMinimumSize(48, 24);
    m_pPreviews[level] = preview;
    auto* edit = new QPushButton(tr("Edit..."), row);
    edit->setObjectName(QString::number(m_editIds[level]));
    // Off until RefreshLevel finds the level ticked and the page able to edit.
    edit->setEnabled(false);
    m_pEdits[level] = edit;
    // EditLevel returns false when nothing changed, and then neither the preview nor the modified
    // state is touched.
    connect(edit, &QPushButton::clicked, this, [this, level] {
        if (!EditLevel(level))
            return;
        RefreshLevel(level);
        SetModified();
    });
    layout->addWidget(preview, 1);
    layout->addWidget(edit);
    return row;
}

void ThemeGraphicUserParamsSwatches::RefreshLevel(int level)
{
    FillPreview* preview = m_pPreviews[level];
    if (IsOwn(level)) {
        preview->SetFill(GetLevelFill(level));
    } else {
        // An unticked level shows the button face.
        const QColor face = QApplication::palette().color(QPalette::Button);
        preview->SetFill(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(face.red(), face.green(), face.blue())));
    }
    preview->setEnabled(IsOwn(level));
    // CanEditLevels is false by default, so a page that does not override it shows its fills with
    // the buttons off.
    m_pEdits[level]->setEnabled(IsOwn(level) && CanEditLevels());
}
