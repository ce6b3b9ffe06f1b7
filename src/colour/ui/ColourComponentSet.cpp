/*
 * Common ground for the colour models that show and edit a colour through one shared set of
 * controls. A model's Activate prepares rows, ranges and visibility with SetRowLabels and
 * SetLayout, and ShowColour then fills the edits. BindControls must come first, because Controls()
 * dereferences its pointer unchecked; single controls in the record may be null and are skipped.
 */
#include "colour/ui/ColourComponentSet.h"

#include <QLabel>
#include <QLineEdit>

#include "colour/ui/ColourComponentSpin.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CRefColour.h"

ColourComponentSet::~ColourComponentSet() = default;

void ColourComponentSet::Activate(const VorelGDI::CColour& colour)
{
    // This base version touches no labels or ranges; it only shows the colour.
    ShowColour(colour);
}

const VorelGDI::CColour& ColourComponentSet::Resolve(const VorelGDI::CColour& colour)
{
    const VorelGDI::CColour* current = &colour;
    // A reference to a reference is followed a few steps at most.
    for (int depth = 0; depth < 8; ++depth) {
        const auto* ref = dynamic_cast<const VorelGDI::CRefColour*>(current);
        const VorelGDI::CColour* target = ref ? ref->GetRefColour() : nullptr;
        // Ends at a plain colour, or at a reference without a target, which then stands for
        // itself. The limit of 8 also ends a circle of references, and the result may then still
        // be a reference.
        if (!target)
            break;
        current = target;
    }
    return *current;
}

bool ColourComponentSet::IsCMYKPreferred(const VorelGDI::CColour& colour)
{
    return dynamic_cast<const VorelGDI::CCMYKColour*>(&Resolve(colour)) != nullptr;
}

void ColourComponentSet::SetRowLabels(const std::array<unsigned, 4>& strings)
{
    for (int row = 0; row < 4; ++row) {
        if (strings[row] && Controls().rowLabels[row])
            Controls().rowLabels[row]->setText(LoadResString(strings[row]).ToQString() + QStringLiteral(":"));
    }
}

void ColourComponentSet::SetLayout(bool fourthRow, bool hexPairs, const std::array<int, 4>& maxima)
{
    const ColourComponentControls& controls = Controls();
    for (int row = 0; row < 4; ++row) {
        const bool shown = row < 3 || fourthRow;
        if (controls.rowLabels[row])
            controls.rowLabels[row]->setVisible(shown);
        if (controls.values[row]) {
            controls.values[row]->setVisible(shown);
            // The models share these edits, so the enabled state is set afresh instead of carried
            // over from the last model.
            controls.values[row]->setEnabled(true);
        }
        if (controls.spins[row]) {
            controls.spins[row]->setVisible(shown);
            controls.spins[row]->SetBase(10);
            controls.spins[row]->SetRange(0, maxima[row]);
        }
        if (controls.rightLabels[row])
            controls.rightLabels[row]->setVisible(true);
    }
    for (int pair = 0; pair < 3; ++pair) {
        if (controls.hexPairs[pair])
            controls.hexPairs[pair]->setVisible(hexPairs);
        if (controls.hexSpins[pair]) {
            controls.hexSpins[pair]->setVisible(hexPairs);
            controls.hexSpins[pair]->SetBase(16);
            controls.hexSpins[pair]->SetRange(0, 255);
        }
    }
    // The read-only texts and the hex pairs are alternatives: one group shows exactly when the
    // other is hidden.
    for (QLabel* text : controls.hexTexts) {
        if (text)
            text->setVisible(!hexPairs);
    }
}

int ColourComponentSet::ValueOf(const QLineEdit* edit)
{
    bool ok = false;
    const int value = edit ? edit->text().trimmed().toInt(&ok) : 0;
    // Text such as "12.5" or "abc" fails to convert and gives 0, while "-5" comes back as -5: no
    // range is applied here.
    return ok ? value : 0;
}

void ColourComponentSet::WriteIfDifferent(QLineEdit* edit, const QString& text)
{
    // "ff" against "FF" counts as equal; skipping setText also spares the edit a textChanged
    // signal.
    if (edit && edit->text().compare(text, Qt::CaseInsensitive) != 0)
        edit->setText(text);
}
