/*
 * Opens the text options dialog on one style's glyph or paragraph attributes. The flat set goes in
 * as a delta against the engine's defaults, and on OK the delta the dialog hands back is applied
 * to that same set.
 */
#include "ui/panels/ObjectStyleTextEditor.h"

#include <QApplication>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"

namespace {

// What the set holds beyond the engine's defaults, for the dialog to start
// from.
template <class Delta, class Flat> Delta StartingDelta(const Flat& flat)
{
    Delta delta;
    // A default-constructed Flat supplies the values to compare against, so an attribute that
    // equals its default is not part of the difference.
    delta.SetToDifference(flat.GetValues(), Flat().GetValues());
    return delta;
}

} // namespace

bool EditStyleCharacters(DornelDoc& document, UINT page, Story::CGlyphAttsFlat& flat)
{
    TextStyleOptionsManager dialog(&document, int(page), TextStyleOptionsManager::ObjectStyleCharacters,
                                   false, QApplication::activeWindow());
    dialog.SetGlyphAtts(StartingDelta<Story::CGlyphAttsDelta>(flat));
    // Cancel leaves the set as it was, and so does an OK for which the dialog has no edit delta.
    if (dialog.DoModal() == IDOK)
        if (const auto edited = dialog.GetGlyphEditDelta())
            flat.Apply(*edited);
    return true;
}

bool EditStyleParagraphs(DornelDoc& document, UINT page, Story::CParaAttsFlat& flat)
{
    TextStyleOptionsManager dialog(&document, int(page), TextStyleOptionsManager::ObjectStyleParagraphs, true,
                                   QApplication::activeWindow());
    dialog.SetParaAtts(StartingDelta<Story::CParaAttsDelta>(flat));
    if (dialog.DoModal() == IDOK)
        if (const auto edited = dialog.GetParaEditDelta())
            flat.Apply(*edited);
    return true;
}
