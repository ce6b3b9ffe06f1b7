/*
 * Builds the table of undo and redo cases for commands on pictures, text, feeds, colour schemes
 * and path text. No command runs here: a row holds makers that build the command later from the
 * fixture they are handed, and a maker that looks up an object needs the row's setup to have run
 * first. Some rows make a command for a labelled selection; others leave both empty and fill one
 * of two later makers instead, for a step on the document or on its text. Rows marked false expect
 * the document to stay as it was, so refused edits are covered beside those that take effect.
 */
#include "CommandUndoRedoRows.h"

namespace CommandUndoRedo {

// Pictures, text, resources, feeds and schemes.
std::vector<CommandRow> PictureAndTextCommandRows()
{
    // A row reads: name, command maker, labels to select, whether the document should change,
    // setup, maker of a document step, maker of a text step. Trailing fields may be left out, and
    // {} passes over one in the middle. The lambdas capture nothing, so the rows stay usable after
    // this function has returned.
    return {
        // ---- pictures: crops, frames, resources, adjustments and colours
        {"a node edit of a picture's crop outline",
         [](DocumentFixture&) {
             // The edit is handed the finished outline, a square of 15,000, and not the node's
             // movement. This is edit kind 0, written out in full; the CropEditRow lines below go
             // through kinds 1 to 8.
             return Kernel::CPtr<SelectionCmd>(new CropCmd(0, PictureFixtures::Rect(0, 0, 15000, 15000), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        CropEditRow(1, "a crop outline's segment moved"),
        CropEditRow(2, "a crop outline's node deleted"),
        CropEditRow(3, "a node inserted in a crop outline"),
        CropEditRow(4, "a crop outline closed"),
        CropEditRow(5, "a crop outline broken"),
        CropEditRow(6, "a crop outline broken at a segment"),
        CropEditRow(7, "a crop outline's node type changed"),
        CropEditRow(8, "the crop outline's curves reversed"),
        {"a crop outline kept in place while its picture pans",
         [](DocumentFixture& fixture) {
             // The outline is read from Q when the command is made, so the setup must already have
             // run. It is passed exactly as it stands, with the movement given separately as a
             // transform. The scale and turn rows below work the same way and differ in the kind
             // and the transform.
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::PanCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtTranslate(10000, 0), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline kept in place while its picture scales",
         [](DocumentFixture& fixture) {
             // Only the transform carries the factor of 2. The outline goes in unscaled, since it
             // is meant to stay put while the picture grows.
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::ScaleCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtScale(2, 2), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline and its feather set",
         [](DocumentFixture&) {
             // Outline and feather travel in one command, so a single undo has to bring back both.
             // The outline is twice as wide as it is high, which would show up a swap of width and
             // height. The SetFeather row further down passes a feather alone, with no outline.
             return Kernel::CPtr<SelectionCmd>(
                 new CropCmd(CropCmd::SetCropAndFeather, PictureFixtures::Rect(0, 0, 30000, 15000), 1500));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop outline kept in place while its picture turns",
         [](DocumentFixture& fixture) {
             return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::RotateCropped, fixture.Find(u"Q")->GetClipArea(),
                                                           V2DLtRotate(9000), 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a crop's feather only",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new CropCmd(CropCmd::SetFeather, 800)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture frame's fit cleared",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ClearFit)); },
         {u"Q", u"A"},
         true,
         [](DocumentFixture& fixture) {
             // The pictures have to be in place first, because the next line looks up Q.
             PictureFixtures::WithPictures(fixture);
             // Gives the command a fit to clear. Without it the row could find nothing to do,
             // while it expects the document to change.
             fixture.Find(u"Q")->SetStretchToFit(true);
         }},
        {"a picture shown at its own size in the frame's centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::NoScale, 0x22)); },
         {u"Q", u"A"},
         true,
         PictureFixtures::WithPictures},
        {"a picture stretched to its frame",
         [](DocumentFixture&) {
             // The position argument is 0 here, unlike in the rows around it: a picture stretched
             // to its frame on both axes leaves no spare room to be placed in.
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::StretchToFit, 0));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture fitted inside its frame at the bottom right",
         [](DocumentFixture&) {
             // A picture fitted inside its frame leaves room along one direction unless the
             // proportions match, so the position matters. 0x44 goes with the bottom right, as
             // 0x22 goes with the centre in the row for a picture at its own size.
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ScaleToFitMin, 0x44));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture filling its frame from the top left",
         [](DocumentFixture&) {
             // Here the picture may overhang the frame instead, and the position decides which
             // part stays visible. 0x11 goes with the top left.
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::ScaleToFitMax, 0x11));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture zoomed in its frame",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Zoom, 2.0)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture panned in its frame",
         [](DocumentFixture&) {
             // The two offsets differ in both size and sign, so swapped axes or a lost sign would
             // give another result.
             return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Pan, CSize(5000, -2000)));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a picture turned in its frame",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::Rotate)); },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a bitmap's picture replaced by a larger one",
         [](DocumentFixture&) {
             // The temporary pointer returned by Pixels lasts until the end of this statement,
             // which is long enough for the command to be constructed from it. The same holds for
             // the swatch in the document resource row below.
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(PictureFixtures::Pixels(80, 40, u"big.png").get()));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        // Only the resource changes: the dump must show which one is installed.
        {"a metafile picture's file replaced",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::MetafileResource> other(new VorelGDI::MetafileResource);
             // The file name is the one thing set on the new resource, so it is what tells this
             // resource from the one the picture had. Without a name of its own, the two could
             // look alike in a dump.
             other->SetFileName(u"other.wmf");
             // The local pointer gives up its hold when the lambda returns, so from then on the
             // command's own hold has to keep the resource alive.
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"W"},
         true,
         PictureFixtures::WithPictures},
        {"a drawing-file picture's file replaced",
         [](DocumentFixture&) {
             // The resource class goes with the kind of picture: SMetaFileResource for V,
             // MetafileResource for W and EPSResource for X. A new kind of picture needs a row
             // with its own class, because a resource of another kind is expected to be refused.
             Kernel::CPtr<VorelGDI::SMetaFileResource> other(new VorelGDI::SMetaFileResource);
             other->SetFileName(u"other.smf");
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"V"},
         true,
         PictureFixtures::WithPictures},
        {"an EPS picture's file replaced",
         [](DocumentFixture&) {
             Kernel::CPtr<VorelGDI::EPSResource> other(new VorelGDI::EPSResource);
             other->SetFileName(u"other.eps");
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"X"},
         true,
         PictureFixtures::WithPictures},
        {"a metafile offered to a bitmap",
         [](DocumentFixture&) {
             // The mismatch is the point of this row: Q is a bitmap and takes no metafile, so the
             // document must stay as it was. The resource needs no file name, since it should
             // never be installed.
             Kernel::CPtr<VorelGDI::MetafileResource> other(new VorelGDI::MetafileResource);
             return Kernel::CPtr<SelectionCmd>(new ReplacePicResourceCmd(other.get()));
         },
         {u"Q"},
         false,
         PictureFixtures::WithPictures},
        // Only the filters change: the dump must show them.
        {"image adjustments of a bitmap beside a box",
         [](DocumentFixture&) {
             // This lives on the stack and is gone once the lambda returns, so the command can
             // read it only while it is being constructed.
             const CBrightnessContrastParams params(30, 0);
             // The selection holds a box as well as the bitmap. The box has no image to adjust,
             // and its presence must not keep the bitmap from being changed.
             return Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(&params, nullptr));
         },
         {u"A", u"Q"},
         true,
         PictureFixtures::WithPictures},
        {"a brightness filter added to a bitmap",
         [](DocumentFixture&) {
             // Unlike the parameters in the row above, this filter is allocated on the heap,
             // because the command is handed the pointer itself and is used after the lambda has
             // returned. The value is negative here and positive there, so the two rows cover both
             // directions.
             auto* filter = new CBrightnessContrastParams(-20, 0);
             return Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(filter));
         },
         {u"Q"},
         true,
         PictureFixtures::WithPictures},
        // Only the preview flag changes.
        {"a drawing-file picture's preview shown",
         [](DocumentFixture& fixture) {
             // This command is given a selection when it is made, besides the one the row names.
             // Both must name V, or the command and the row would be about different objects.
             return Kernel::CPtr<SelectionCmd>(new ImagePreviewCommand(fixture.Select({u"V"}), 1));
         },
         {u"V"},
         true,
         PictureFixtures::WithPictures},
        // Only the mapping changes.
        {"a metafile picture's colour mapping",
         [](DocumentFixture&) {
             // The mapper is local to the lambda, so the command must take what it needs from it
             // during construction.
             VorelGDI::CColourMapper mapper;
             mapper.SetMapping(PictureFixtures::Red, VorelGDI::CRGBColour(PictureFixtures::Blue));
             return Kernel::CPtr<SelectionCmd>(new ColourMapperCmd(&mapper));
         },
         {u"W"},
         true,
         PictureFixtures::WithPictures},
        {"red replaced by blue where blue was already",
         [](DocumentFixture&) {
             // Red becomes blue among fills that include some already blue. Undo therefore cannot
             // simply swap the pair round: turning every blue back to red would also recolour the
             // fills that were blue from the start. What each place held before has to be
             // remembered.
             auto* command = new ColourReplaceCmd;
             // Pairs are added one at a time after construction, so the command has nothing to
             // replace until this call.
             command->AddPair(VorelGDI::CRGBColour(PictureFixtures::Red), VorelGDI::CRGBColour(PictureFixtures::Blue));
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"A", u"B", u"G"},
         true,
         PictureFixtures::WithRedFills},
        {"a bitmap given another document resource",
         [](DocumentFixture&) {
             // The box A is selected beside the bitmap, so the command meets an object of another
             // kind in the same run. The new bitmap has its own size and file name, which set it
             // apart from the resource it replaces.
             return Kernel::CPtr<SelectionCmd>(new DocResourceCmd(PictureFixtures::Pixels(10, 10, u"swatch.png").get()));
         },
         {u"Q", u"A"},
         true,
         PictureFixtures::WithPictures},
        // Text, resource, feed, scheme, object-text, style-apply and path
        // text commands.
        {"put another object in an anchored object's place", {}, {}, true, WithAnchoredBox,
         [](DocumentFixture& fixture) { return ReplaceAnchoredBox(fixture, 5040); }},
        {"give a picture another resource", {}, {}, true, WithBitmap,
         [](DocumentFixture& fixture) { return ModifyResourceOf(fixture, u"Q"); }},
        // A box takes no picture resource: nothing changes, the hints still go.
        {"give an object of another kind a resource", {}, {}, false, WithBitmap,
         [](DocumentFixture& fixture) { return ModifyResourceOf(fixture, u"A"); }},
        {"a feed channel's link", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditChannel(fixture, RSSChannelCmd::Link); }},
        {"a feed channel's image", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditChannel(fixture, RSSChannelCmd::Image); }},
        {"a feed item's link", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditItem(fixture, RSSItemCmd::Link); }},
        {"a feed item's enclosure", {}, {}, true, WithFeeds,
         [](DocumentFixture& fixture) { return EditItem(fixture, RSSItemCmd::Enclosure); }},
        {"another feed collection", {}, {}, true, WithFeeds, ReplaceFeeds},
        {"feeds for a document without any", {}, {}, true, {}, ReplaceFeeds},
        {"a colour scheme's colours", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 3); }},
        {"a whole colour scheme", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 7); }},
        {"a colour scheme's name", {}, {}, true, WithScheme,
         [](DocumentFixture& fixture) { return SetScheme(fixture, 1); }},
        {"a colour scheme for a document without one", {}, {}, true, {},
         [](DocumentFixture& fixture) { return SetScheme(fixture, 3); }},
        {"a frame's text from the logo text bar",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(CString(u"Logo"))); },
         {u"T", u"A"},
         true,
         WithTextFrame},
        {"object text on an object without text",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(CString(u"Logo"))); },
         {u"A"},
         false},
        {"a repeating area's provider on an object without a merge part",
         [](DocumentFixture&) {
             auto* command = new MergeAreaLayoutCmd;
             // The provider gives the command something to apply. Without one, the row could pass
             // merely for want of a value, and not because A has no merge part.
             command->SetProvider(new FieldTable);
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"A"},
         false},
        {"apply an object style with effects", MakeStyleApply, {u"A", u"B"}},
        {"apply an object style to a group", MakeStyleApply, {u"G"}, true, WithGroups},
        {"apply no object style",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(nullptr, nullptr, 0)); },
         {u"A"},
         false},
        {"break a text path",
         [](DocumentFixture& fixture) { return BreakPathText(fixture); },
         {u"PT"},
         true,
         WithPathText},
        {"close a text path",
         [](DocumentFixture& fixture) { return ClosePathText(fixture); },
         {u"PT"},
         true,
         WithPathText},
        {"fit text to a curve, taking the curve away",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToCurve, true, 0, true); },
         {u"AT", u"S"},
         true,
         WithArtText},
        {"fit text to a curve, keeping the curve",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToCurve, false, 0, true); },
         {u"S", u"AT"},
         true,
         WithArtText},
        {"take text off its path",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::RemovePathFromText, true, 0, true); },
         {u"PT"},
         true,
         WithPathText},
        {"fit artistic text to a preset, sized to the text",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPreset, true, 2, true); },
         {u"AT"},
         true,
         WithArtText},
        {"fit path text to another preset",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPresetAgain, true, 5, false); },
         {u"PT"},
         true,
         WithPathText},
        {"fit text to a preset past the list",
         [](DocumentFixture&) { return FitText(PathTextEditCmd::FitTextToPreset, true, 8, false); },
         {u"AT"},
         false,
         WithArtText},
        {"text colour on the visible text", {}, {}, true, WithColouredText, {}, ColourVisibleText},
        {"change the case of the text", {}, {}, true, WithTextFrame, {},
         [](DocumentFixture& fixture) {
             // From the text colour row on, the last maker is used: it returns a text step and not
             // a selection command. The selection labels stay empty, because OnTextOf reaches the
             // text through the fixture and is given the range along with the command.
             return OnTextOf(fixture, new CmdChangeCaseDn(Story::ChangeCase::Title, nullptr), 0, -1);
         }},
        {"rename the style of the default text settings", {}, {}, true, WithTextDefaults, {},
         [](DocumentFixture& fixture) {
             // This step is put together by hand and not through OnTextOf, because the command
             // works on the document's default text settings and needs no range of text. The
             // step's second member therefore stays null.
             return TextStep{Kernel::CPtr<Story::CCmd>(new CmdRenameTextDefaultStyles(
                                 fixture.GetDocument(), CString(u"Body"), CString(u"Main"))),
                             nullptr};
         }},
        {"record the text selection", {}, {}, false, WithTextFrame, {},
         [](DocumentFixture& fixture) { return OnTextOf(fixture, new CSaveSelectionCmd, 2, 5); }},
        {"sort numbers and words", {}, {}, true, WithNumberLines, {},
         [](DocumentFixture& fixture) {
             // The lines mix numbers with words, so the sort has to order two kinds of entry
             // against each other. The word list is named by a literal here.
             return OnTextOf(fixture,
                             new WordlistSortCmd(WordlistSortCmd::MakeFlags(true, true, false), CString(u"Normal")),
                             0, 0);
         }},
        {"sort by the month list, descending", {}, {}, true, WithMonthLines, {},
         [](DocumentFixture& fixture) {
             // All three flags are the opposite of those in the sort above, so between them the
             // two rows try both values of each. The list's name is loaded from the string
             // resources, so the row follows whatever name they hold and needs no edit if that
             // text changes.
             return OnTextOf(fixture,
                             new WordlistSortCmd(WordlistSortCmd::MakeFlags(false, false, true),
                                                 LoadResString(5490)),
                             0, -1);
         }},
    };
}

} // namespace CommandUndoRedo
