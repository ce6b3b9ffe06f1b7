#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

class ArtTextObject;
class DocumentFixture;
class Frame;
class PathTextObject;
namespace Story {
class CCmd;
class CSelection;
class FontProvider;
}

// The fixtures and commands of the text, resource, feed, scheme, object
// style and path text rows of the exact-undo table; the edge-case tests use
// them too.

// A text command with the text selection it runs on (may be null).
struct TextStep
{
    Kernel::CPtr<Story::CCmd> command;
    std::shared_ptr<Story::CSelection> selection;
};

// Fixed metrics, so that text lays out the same everywhere.
Story::FontProvider& RowFonts();

// A frame "T" after A whose story reads the text.
Frame* AddTextFrame(DocumentFixture& fixture, const char16_t* text);
// "the art of war".
void WithTextFrame(DocumentFixture& fixture);
// Two lines at a text scale of 1.5, aligned to the bottom, with a shadow.
void WithScaledTextFrame(DocumentFixture& fixture);
// "ab cd" with "cd" in a none colour.
void WithColouredText(DocumentFixture& fixture);
// Paragraphs "10", "9", "apple".
void WithNumberLines(DocumentFixture& fixture);
// Paragraphs "Dec", "zebra", "Mar".
void WithMonthLines(DocumentFixture& fixture);
// The frame and table text defaults name the style "Body", the shaped
// frame defaults "Other"; the artistic text defaults are not set.
void WithTextDefaults(DocumentFixture& fixture);
// The command on T's story from offset from to to (-1: its last end).
TextStep OnTextOf(DocumentFixture& fixture, Story::CCmd* command, int from, int to);
// A red text colour over all of T's text, for visible text only.
TextStep ColourVisibleText(DocumentFixture& fixture);

// A box "anchored" placed after A and anchored at offset 2 of T's story.
void WithAnchoredBox(DocumentFixture& fixture);
Kernel::CPtr<DocumentCmd> ReplaceAnchoredBox(DocumentFixture& fixture, UINT description);

// A bitmap picture "Q" holding a resource named "one.png".
void WithBitmap(DocumentFixture& fixture);
// A resource "two.png" for the labelled object.
Kernel::CPtr<DocumentCmd> ModifyResourceOf(DocumentFixture& fixture, const char16_t* label);

// One feed "news" of one channel "Daily" with one item.
void WithFeeds(DocumentFixture& fixture);
Kernel::CPtr<DocumentCmd> EditChannel(DocumentFixture& fixture, int mode);
Kernel::CPtr<DocumentCmd> EditItem(DocumentFixture& fixture, int mode);
// A collection of one feed "other".
Kernel::CPtr<DocumentCmd> ReplaceFeeds(DocumentFixture& fixture);

// A current scheme "Harbour" with a blue main colour.
void WithScheme(DocumentFixture& fixture);
// "Sunset", red main and green hyperlink colours, with the parts.
Kernel::CPtr<DocumentCmd> SetScheme(DocumentFixture& fixture, UINT parts);

// A data source of one field.
class FieldTable : public Story::CMailMergeProvider
{
public:
    bool IsOpen() const override { return true; }
    CString GetFieldValue(const CString& name) override { return name; }
};

// A style "Glow" whose attribute gives objects a drop shadow.
Kernel::CPtr<SelectionCmd> MakeStyleApply(DocumentFixture& fixture);

// Artistic text "AT" after A reading the text, laid out.
ArtTextObject* AddArtText(DocumentFixture& fixture, const char16_t* text);
// Two lines of it, and a quick shape "S" to fit them to.
void WithArtText(DocumentFixture& fixture);
// A text-fitting command (kinds 10 to 13).
Kernel::CPtr<SelectionCmd> FitText(int kind, bool removeSource, int presetIndex, bool fitPathToText);

// Path text "PT" after A: text on both sub-curves of a path of two lines.
void WithPathText(DocumentFixture& fixture);
PathTextObject* FindPathText(DocumentFixture& fixture);
// Breaking the first sub-curve in two.
Kernel::CPtr<SelectionCmd> BreakPathText(DocumentFixture& fixture);
// Closing the second sub-curve, as the tool does before the command.
Kernel::CPtr<SelectionCmd> ClosePathText(DocumentFixture& fixture);
