/*
 * Builds a table of cases, each pairing a command on a document's objects with the state it is to
 * be run in. A row holds a title, a factory for a selection command, the names of the objects to
 * select, a flag that is false where the document is expected to stay as it was, and a preparation
 * of the fixture. Rows whose command does not work on a selection leave the first factory and the
 * names empty and give a document command factory last. The values are positional, so a row that
 * needs a later one must spell out those before it. No command is made or run while the table is
 * built.
 */
#include "CommandUndoRedoRows.h"

namespace CommandUndoRedo {

// Objects: styles, sizes, locks, fills, lines, effects, decorations, connectors.
std::vector<CommandRow> ObjectCommandRows()
{
    // None of the lambdas captures anything, so a row carries no state from one run to the next.
    // Whatever a command needs from the document is looked up in the fixture passed to its
    // factory, and pointers found there belong to that fixture alone.
    return {
        {"give an object a style",
         [](DocumentFixture&) {
             // The style has a label and one defined id but is given no attribute, which keeps the
             // row to the attaching of a style. The local pointer ends with the factory, so the
             // command cannot count on it to keep the style alive.
             ObStylePtr style(new ObStyle);
             style->SetLabel(u"Boxed");
             style->GetDefinedIds().Add(1);
             return Kernel::CPtr<SelectionCmd>(new ObStyleCmd(style.get()));
         },
         {u"A"}},
        // The fixture's objects have no style, so there is nothing to detach.
        {"detach objects from their styles",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(true)); },
         {u"G", u"A"},
         false},
        {"size to a rotated reference's width",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(true, false)); },
         {u"A", u"B"}},
        {"size nested objects to both sides",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(true, true)); },
         {u"C", u"D", u"A"}},
        {"size height across layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(false, true)); },
         {u"N", u"E"}},
        {"lock a mixed selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(true)); },
         {u"A", u"E", u"P"}},
        {"unlock a mixed selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(false)); },
         {u"E", u"A", u"M0"}},
        {"outline two edges",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new OutlineEdgesCmd(5)); },
         {u"K", u"A", u"D"}},
        {"give objects web export settings",
         [](DocumentFixture&) {
             // The settings are made with plain new and no pointer to them stays here, so once the
             // command has been built nothing in this factory can free them.
             auto* info = new WebExportInfo;
             info->SetAltText(u"A red barn");
             info->SetUseDefaultAltText(false);
             info->SetOverrideResampler(true, 1);
             return Kernel::CPtr<SelectionCmd>(new WebExportInfoCmd(info));
         },
         {u"A", u"D", u"M0"}},
        {"outline all edges",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new OutlineEdgesCmd(15)); },
         {u"K"}},
        {"replace a curve",
         [](DocumentFixture&) {
             // The curve replaces the old one as a whole, even though the kind passed is
             // MoveNodes: the command gets finished geometry and not a list of moved nodes.
             return Kernel::CPtr<SelectionCmd>(
                 new ClipCurveCmd(PolyCurveCmd::MoveNodes, RectCurves(1000, 2000, 30000, 40000)));
         },
         {u"C"}},
        {"replace a frame outline that moves the frame",
         [](DocumentFixture&) {
             // The new outline starts at 5000, 7000 and not at the origin, so the frame's position
             // has to follow it. Undo then has both a curve and a place to put back.
             return Kernel::CPtr<SelectionCmd>(
                 new RebasingFrameCmd(PolyCurveCmd::InsertNode, RectCurves(5000, 7000, 15000, 27000)));
         },
         {u"D"}},
        {"edit drop shadows",
         [](DocumentFixture&) {
             // Five settings are given in one go, so a value that Undo or Redo drops shows up as a
             // difference. The factory's copy ends with the call.
             DropShadowParams settings;
             settings.SetDistance(12);
             settings.SetAngle(2.0);
             settings.SetIntensity(0.5);
             settings.SetColour(0x0000FF);
             settings.SetBlur(3);
             return Kernel::CPtr<SelectionCmd>(new ShadowCmd(settings));
         },
         {u"A", u"K"}},
        {"edit a reflection",
         [](DocumentFixture&) {
             // Height and opacity get different fractions, 0.3 and 0.75, so that one cannot stand
             // in for the other unnoticed.
             ReflectionParams settings;
             settings.SetHeight(0.3);
             settings.SetOpacity(0.75);
             return Kernel::CPtr<SelectionCmd>(new ReflectionCmd(settings));
         },
         {u"C"}},
        {"edit feathers",
         [](DocumentFixture&) {
             FeatherParams settings;
             settings.SetOpacity(0.5);
             settings.SetBlur(8);
             return Kernel::CPtr<SelectionCmd>(new FeatherCmd(settings));
         },
         {u"A", u"K"}},
        {"edit effects",
         [](DocumentFixture& fixture) {
             // The effects are read from A through a pointer that is dereferenced at once, so the
             // fixture's A must have effects. A is only the source here: the selection is C and K.
             return Kernel::CPtr<SelectionCmd>(new EffectsCmd(*fixture.Find(u"A")->GetEffects()));
         },
         {u"C", u"K"}},
        {"remove effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())); },
         {u"A", u"C"}},
        // B, D and E have no effects set; Undo must leave them without one.
        {"edit drop shadows on an object without effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ShadowCmd(DropShadowParams())); },
         {u"B", u"A"}},
        {"edit a reflection on an object without effects",
         [](DocumentFixture&) {
             // Only the height is set, and the other settings stay as the constructor leaves them.
             // What matters here is that D has no effects to start from.
             ReflectionParams settings;
             settings.SetHeight(0.4);
             return Kernel::CPtr<SelectionCmd>(new ReflectionCmd(settings));
         },
         {u"D"}},
        {"edit feathers on objects without effects",
         [](DocumentFixture&) {
             FeatherParams settings;
             settings.SetBlur(4);
             return Kernel::CPtr<SelectionCmd>(new FeatherCmd(settings));
         },
         {u"E", u"K"}},
        {"edit effects on objects without effects",
         [](DocumentFixture& fixture) {
             // The selection puts C between B and D, which both start without effects, so one Undo
             // has to treat its objects differently: give effects back to some and leave others
             // with none.
             return Kernel::CPtr<SelectionCmd>(new EffectsCmd(*fixture.Find(u"A")->GetEffects()));
         },
         {u"B", u"C", u"D"}},
        {"remove effects from an object without effects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new EffectsCmd(CLayerEffects())); },
         {u"B"}},
        {"edit an object",
         [](DocumentFixture& fixture) {
             // The edit is made on a duplicate before the command exists, and b itself is left
             // alone. The command gets both, the changed copy first and the object it stands in
             // for second; swapping them would turn the edit round.
             DrawObject* b = fixture.Find(u"B");
             DrawObject* copy = DrawObject::Duplicate(b);
             // A new transform and a lock are both set, so the row covers geometry as well as a
             // plain flag.
             copy->SetTransform(V2DLtTranslate(5000, 6000));
             copy->SetLocked(true);
             return Kernel::CPtr<SelectionCmd>(new EditObjectCmd(copy, b, 2252));
         },
         {u"B"}},
        {"show after a change",
         [](DocumentFixture& fixture) {
             // The objects are named twice, once in the selection handed to the command and once
             // in the row's own list. Keep the two the same when changing either.
             return Kernel::CPtr<SelectionCmd>(new ShowCmd(fixture.Select({u"A", u"G"})));
         },
         {u"A", u"G"},
         false},
        {"rotate left about each centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(0)); },
         {u"A", u"C"}},
        {"rotate right a rotated object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(1)); },
         {u"B"}},
        {"flip vertically across containers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(2)); },
         {u"B", u"D"},
         true,
         WithGroups},
        {"flip horizontally",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(3)); },
         {u"A", u"P"}},
        {"move across layers and into groups",
         [](DocumentFixture&) {
             // Kinds 0 to 3 in the rows above need no matrix, while kind 4 takes its move from
             // one. The same 1000, 2000 applies to all three objects, although they sit in
             // different layers and containers.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(4, V2DLtTranslate(1000, 2000), true));
         },
         {u"A", u"C", u"N"}},
        // The group's own fill is put back without wiping its members'.
        {"flip a group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(2)); },
         {u"G"},
         true,
         WithGroups},
        {"move a group and its member",
         [](DocumentFixture&) {
             // D is reached in two ways, by its own name and through its group G. Undo has to
             // bring it back to its one old place whichever way it was moved.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(4, V2DLtTranslate(-500, 700), true));
         },
         {u"G", u"D"},
         true,
         WithGroups},
        {"resize one rotated object",
         [](DocumentFixture&) {
             // Read from left to right, the three matrices scale about the point 200000, 50000: it
             // goes to the origin, stays there under the scale and comes back. A point at 210000,
             // 60000 becomes 10000, 10000, then 15000, 7500, and ends at 215000, 57500. Without
             // the two moves the object would also drift away from the origin.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                 5, V2DLtTranslate(-200000, -50000) + V2DLtScale(1.5, 0.75) + V2DLtTranslate(200000, 50000),
                 false));
         },
         {u"B"}},
        {"resize a nested object",
         [](DocumentFixture&) {
             // This scale has no moves around it, so it works about the origin: a point at 1000,
             // 1000 goes to 1250, 2000. The object's position changes along with its size.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(5, V2DLtScale(1.25, 2), false));
         },
         {u"D"}},
        {"resize several objects",
         [](DocumentFixture&) {
             // The factors pull in opposite ways, double the width and half the height, so a
             // mix-up of the axes cannot cancel out.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(5, V2DLtScale(2, 0.5), true));
         },
         {u"A", u"E"}},
        {"rotate by a matrix about each centre",
         [](DocumentFixture&) {
             // Unlike the resize about a fixed point, this matrix carries no move. Each object
             // supplies its own centre, so C and K turn in place and not around a shared point.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(6, V2DLtRotate(4500), true));
         },
         {u"C", u"K"}},
        // An unknown kind still snapshots and restores, and changes nothing.
        {"transform of an unknown kind",
         [](DocumentFixture&) {
             // The matrix is a real move of 100, 100 and not an identity, so an unknown kind that
             // was wrongly handled as a move would show as a change.
             return Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(7, V2DLtTranslate(100, 100), true));
         },
         {u"A"},
         false},
        {"delete objects of two layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)); },
         {u"A", u"N", u"E"}},
        {"delete a group's only member",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)); },
         {u"D"},
         true,
         WithGroups},
        {"delete every member of nested groups",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DeleteCmd(false)); },
         {u"C", u"D"},
         true,
         WithGroups},
        {"group objects of two layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"N", u"A", u"B"}},
        {"group a member with an outside object",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"D", u"A"}},
        {"group objects of two spreads",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd); },
         {u"A", u"E", u"F", u"B"}},
        {"ungroup nested groups",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd); },
         {u"G", u"A"},
         true,
         WithGroups},
        {"ungroup an inner group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd); },
         {u"H"},
         true,
         WithGroups},
        {"send to back across layers",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(0)); },
         {u"B", u"N", u"G"}},
        {"send to back inside a group",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(0)); },
         {u"H"},
         true,
         WithGroups},
        {"bring to front",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(1)); },
         {u"A", u"B"}},
        {"send back one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(2)); },
         {u"G", u"E"}},
        {"bring forward one",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(3)); },
         {u"A"}},
        {"place in front of another object",
         [](DocumentFixture& fixture) {
             // G is the reference for the new order and is not itself selected. It is looked up
             // when the command is made, so it comes from the same fixture that holds A and B.
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(4, fixture.Find(u"G")));
         },
         {u"A", u"B"}},
        {"place behind reorders nothing",
         [](DocumentFixture& fixture) {
             // A reference object is passed here too, so the lack of any change comes from the
             // placement number 5 and not from a missing target.
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(5, fixture.Find(u"G")));
         },
         {u"A"},
         false},
        {"send to another layer",
         [](DocumentFixture& fixture) {
             // A layer in place of a number selects another form of the command: the objects leave
             // their layers instead of being reordered among their neighbours.
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(fixture.GetNotesLayerInfo()));
         },
         {u"A", u"B", u"E"}},
        {"send up and down to a layer",
         [](DocumentFixture& fixture) {
             // N and A start in different layers and are sent to the same one, so Undo cannot
             // simply return everything to a single layer.
             return Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(fixture.GetPrintingLayerInfo()));
         },
         {u"N", u"A"}},
        {"align left edges to the selection",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(1, 0, 0)); },
         {u"A", u"B", u"C"}},
        {"centre on the page both ways",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(5, 6, 2)); },
         {u"A", u"D"}},
        {"align right and bottom to all pages",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(3, 4, 3)); },
         {u"E", u"F"}},
        {"space by fixed gaps",
         [](DocumentFixture&) {
             // The command is held by its own type until both gaps are set, because the pointer
             // the factory returns is to the base class. A vertical gap of -2000 makes neighbours
             // overlap: after an object that ends at 10000 the next starts at 8000.
             auto* command = new AlignItemsCmd(8, 7, 0);
             command->SetHorizontalSpacing(5000);
             command->SetVerticalSpacing(-2000);
             return Kernel::CPtr<SelectionCmd>(command);
         },
         {u"N", u"A", u"B"}},
        {"distribute across the margins",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new AlignItemsCmd(9, 10, 1)); },
         {u"A", u"B", u"N"}},
        {"fill objects and a group itself",
         [](DocumentFixture&) {
             // The fill is a local passed by address, and that address is good only until the
             // factory returns. The command may read through it while it is being built, but not
             // when it is run later. The same holds for the other fills, lines and rectangles
             // passed by address in this table.
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), true));
         },
         {u"A", u"G"},
         true,
         WithGroups},
        {"fill the filled members of a group",
         [](DocumentFixture&) {
             // The last argument is what sets this row apart from the one before: with true the
             // group itself takes the fill, with false the filled members inside it do.
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&red, CRect(0, 0, 0, 0), false));
         },
         {u"G", u"N"},
         true,
         WithGroups},
        {"fill with a gradient given in a reference rectangle",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             // Within the reference of 1000 by 1000 the gradient runs from one corner to the full
             // width and half the height. The unequal end values show whether the two axes are
             // kept apart when it is carried over to A and B.
             gradient.SetControlPoints(CPoint(0, 0), CPoint(1000, 500));
             return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&gradient, CRect(0, 0, 1000, 1000), true));
         },
         {u"A", u"B"}},
        {"change the shade of fills",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(40)); },
         {u"A", u"K", u"G"},
         true,
         WithGroups},
        {"give a whole border to objects and a group",
         [](DocumentFixture&) {
             // WholeBorder hands over the border complete, so the objects need not have one
             // beforehand. The rows that follow name single parts instead, and those need
             // WithBorder to have something to alter.
             Border border;
             border.SetWidth(9000);
             border.SetScalable(true);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::WholeBorder));
         },
         {u"B", u"G"},
         true,
         WithGroups},
        {"change a border's alignment and layering",
         [](DocumentFixture&) {
             // The two flags limit the change to alignment and layering. The template's width is
             // left unset, and as its flag is not passed, the width of the existing border must
             // survive.
             Border border;
             border.SetAlign(2);
             border.SetDrawnBeforeFill(true);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::Align | BorderCmd::DrawnBeforeFill));
         },
         {u"A", u"B"},
         true,
         WithBorder},
        {"a width-only border without pieces removes the border",
         [](DocumentFixture&) {
             // The template gets a width but no pieces, which is what turns a change of width into
             // a removal. WithBorder gives A a border first, so that there is something to lose
             // and for Undo to bring back.
             Border border;
             border.SetWidth(1000);
             return Kernel::CPtr<SelectionCmd>(new BorderCmd(&border, BorderCmd::Width));
         },
         {u"A"},
         true,
         WithBorder},
        {"switch border edges on framed and unframed objects",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new BorderEdgesCmd(0x40, 0x1E0)); },
         {u"B", u"A"},
         true,
         WithBorder},
        {"create a front decoration",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Create)); },
         {u"A", u"Z"},
         true,
         WithDecorationOnPage},
        {"create a back decoration",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Create)); },
         {u"Z", u"B"},
         true,
         WithDecorationOnPage},
        {"remove decorations onto the page",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Remove)); },
         {u"A"},
         true,
         WithDecorations},
        {"apply a whole decoration template",
         [](DocumentFixture&) {
             // The model is owned by the factory and destroyed when it returns, so the command
             // must take what it needs from it while being built. B and G are selected along with
             // A, so that the template meets more than one kind of starting state.
             std::unique_ptr<DecorationObject> model(NewDecoration(u"model", BehindDecoration | 2, 9));
             return Kernel::CPtr<SelectionCmd>(
                 new DecorationCmd(DecorationCmd::Apply, model.get(), DecorationCmd::WholeTemplate));
         },
         {u"A", u"B", u"G"},
         true,
         WithDecorations},
        // Only the decoration's settings word changes.
        {"apply decoration settings",
         [](DocumentFixture&) {
             // The model has the same last value, 9, as in the row above, but the flag asks for a
             // part of the template only. Anything else that came over from the model would show
             // as a difference.
             std::unique_ptr<DecorationObject> model(NewDecoration(u"model", 0xC, 9));
             return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::Apply, model.get(), DecorationCmd::TakeBitsF));
         },
         {u"A"},
         true,
         WithDecorations},
        {"unapply decorations",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new DecorationCmd(DecorationCmd::UnApply)); },
         {u"A", u"B"},
         true,
         WithDecorations},
        {"rotate about the selection's centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(1500, 8, true)); },
         {u"A", u"B", u"N"}},
        {"rotate members in their parents' space about a corner",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(-4500, true, 4, false)); },
         {u"C", u"D"}},
        {"rotate about the rotation centre",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(9000, 9, false)); },
         {u"B"}},
        {"rotate about an unknown anchor",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new RotateCmd(1000, 12, false)); },
         {u"A"}},
        {"move an object's rotation centre",
         [](DocumentFixture&) {
             // With one object selected the centre is stored on that object, so this row counts as
             // a change and Undo must restore the old centre.
             return Kernel::CPtr<SelectionCmd>(new MoveRotationCentreCmd(CPoint(210000, 60000), true));
         },
         {u"B"}},
        // Several objects keep their centre on the selection, not in the document.
        {"move a selection's rotation centre",
         [](DocumentFixture&) {
             // The command and its flag are the same as above; the second selected object alone
             // turns the result into one that leaves the document as it was.
             return Kernel::CPtr<SelectionCmd>(new MoveRotationCentreCmd(CPoint(1000, 2000), true));
         },
         {u"A", u"B"},
         false},
        {"line colour on lines inside groups",
         [](DocumentFixture&) {
             // False as the last argument keeps the colour to lines that exist, those of a group's
             // members included. The row below passes true and reaches every selected object.
             const VorelGDI::CFillSolid red(0x0000FFu);
             return Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(&red, CRect(0, 0, 0, 0), false));
         },
         {u"G", u"A"},
         true,
         WithLines},
        {"line colour on every object",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             // The gradient runs across the full width of its 100 by 100 reference and stays
             // level, so its ends have to be fitted to each object's line before they mean
             // anything there.
             gradient.SetControlPoints(CPoint(0, 0), CPoint(100, 0));
             return Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(&gradient, CRect(0, 0, 100, 100), true));
         },
         {u"C", u"B", u"G"},
         true,
         WithLines},
        {"line width only",
         [](DocumentFixture&) {
             // The template is a complete line style, but the flag lets only its width of 4000
             // through. The two null pointers stand for no fill and no reference rectangle.
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(4000), nullptr,
                                                                         LineStyleSelectionCmd::Width, nullptr, true));
         },
         {u"A", u"B", u"C"},
         true,
         WithLines},
        // Only the cap changes: the dump must show the line style's cap.
        {"line cap only",
         [](DocumentFixture&) {
             // The template needs some width to be built at all, here 1500, yet only the cap is
             // asked for. The width of the existing line must not be touched by it.
             VorelGDI::CLineStyleSolid line(1500);
             line.SetCap(2);
             return Kernel::CPtr<SelectionCmd>(
                 new LineStyleSelectionCmd(line, nullptr, LineStyleSelectionCmd::Cap, nullptr, false));
         },
         {u"A"},
         true,
         WithLines},
        {"calligraphic line from the template",
         [](DocumentFixture&) {
             // The template differs from a plain solid line in its type, its start, its corner and
             // its scaling, and the flags below name the parts to take, 0x1835 in all. A part that
             // is set here without its flag would not be taken over.
             VorelGDI::CLineStyleCalligraphic line(2500, 0.5);
             line.SetStartLineEnd(3);
             line.SetCorner(2, 4.0);
             line.SetScaleWithObject(1);
             // The reference gives the size that the template's scaling is measured against. It is
             // passed by address like the fill, so it too must be read before the factory returns.
             const CRect reference(0, 0, 36000, 36000);
             const VorelGDI::CFillSolid blue(0xFF0000u);
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(
                 line, &blue, 0x20 | 0x1 | 0x4 | 0x10 | 0x800 | 0x1000, &reference, false));
         },
         {u"G", u"A"},
         true,
         WithLines},
        {"a zero width takes the line away",
         [](DocumentFixture&) {
             // Flag and last argument match the row that sets only the width; the number alone
             // makes the difference. Zero is treated as no line and not as a very thin one.
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(VorelGDI::CLineStyleSolid(0), nullptr,
                                                                         LineStyleSelectionCmd::Width, nullptr, true));
         },
         {u"A", u"D"},
         true,
         WithLines},
        {"line shade only",
         [](DocumentFixture&) {
             // The shade of 60 travels on a fill, so a fill has to be passed although its red is
             // not wanted. TakeShade lets the shade through and leaves the line its own colour.
             VorelGDI::CFillSolid shaded(0x0000FFu);
             shaded.SetShade(60);
             return Kernel::CPtr<SelectionCmd>(new LineStyleSelectionCmd(
                 VorelGDI::CLineStyleSolid(1500), &shaded, LineStyleSelectionCmd::TakeShade, nullptr, false));
         },
         {u"A"},
         true,
         WithLines},
        {"transparency of objects and a group",
         [](DocumentFixture&) {
             // Transparency is given as a grey fill: each byte of 0x808080 is 128 out of 255,
             // which is about half.
             VorelGDI::CFillSolid half(0x808080u);
             return Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&half, CRect(0, 0, 0, 0)));
         },
         {u"G", u"A", u"E"},
         true,
         WithGroups},
        {"a gradient transparency in a reference rectangle",
         [](DocumentFixture&) {
             VorelGDI::CFillLinear gradient;
             // The gradient follows the diagonal of its reference square. Fitted to an object that
             // is not square, it has to stretch by different amounts across and down.
             gradient.SetControlPoints(CPoint(0, 0), CPoint(100, 100));
             return Kernel::CPtr<SelectionCmd>(new TransparencySelectionCmd(&gradient, CRect(0, 0, 100, 100)));
         },
         {u"B"}},
        {"a picture's transparent colour",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TranAttributesCmd(0x00FF00, true)); },
         {u"Q"},
         true,
         WithPicture},
        {"a picture's transparent palette index",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new TranAttributesCmd(7, false)); },
         {u"Q"},
         true,
         WithPicture},
        {"wrap settings with crop to wrap over an own clip area",
         [](DocumentFixture&) {
             // The four borders all differ, from 5000 to 8000, so that two sides exchanged by Undo
             // or Redo would show up.
             WrapOutline settings;
             settings.SetWrapStyle(2);
             settings.SetWrapToSide(3);
             settings.SetBorders(5000, 6000, 7000, 8000);
             return Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(settings, true));
         },
         {u"A", u"B", u"K"},
         true,
         WithClipAndWrap},
        {"a wrap style only",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(LONG(0))); },
         {u"K", u"A"},
         true,
         WithClipAndWrap},
        {"attach a connector end where the target has no port",
         [](DocumentFixture& fixture) {
             // End 1 of the selected B is joined to A, which is not in the selection. The point is
             // given separately because A has no port at that place for the end to go by.
             return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Attach, 1, fixture.Find(u"A"), CPoint(60000, 40000)));
         },
         {u"B"}},
        {"detach a connector end from a user port",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, 0)); },
         {u"B"},
         true,
         WithConnector},
        {"detach a connector end from an own port",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new LinkCmd(LinkCmd::Detach, 1)); },
         {u"B"},
         true,
         WithConnector},
        {"a link kind outside 0 and 1",
         [](DocumentFixture& fixture) {
             // The target and the point are ordinary values, so the kind 2 is the one thing that
             // keeps the command from attaching. WithConnector is still used, to show that
             // existing links are left alone.
             return Kernel::CPtr<SelectionCmd>(new LinkCmd(2, 0, fixture.Find(u"A"), CPoint(50000, 50000)));
         },
         {u"B"},
         false,
         WithConnector},
        {"take a site node out of navigation",
         {},
         {},
         true,
         WithSiteNode,
         [](DocumentFixture& fixture) {
             // No selection drives this command, so the two selection values are empty and the
             // factory stands last. WithSiteNode has to have run before it, because the helper
             // works on the first node it finds.
             WebTreeCmd* command = NavigationOfFirstNode(fixture);
             command->SetInNavigation(false);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"a site node's separators and navigation text",
         {},
         {},
         true,
         WithSiteNode,
         [](DocumentFixture& fixture) {
             WebTreeCmd* command = NavigationOfFirstNode(fixture);
             // One separator is on and the other off, so that exchanging the two would be noticed.
             command->SetSeparators(true, false);
             command->SetNavDescription(u"Start here");
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an offsite link's text, link and navigation flag",
         {},
         {},
         true,
         WithOffsiteLink,
         [](DocumentFixture& fixture) {
             ModifyOffsiteLinkCmd* command = EditOfFirstOffsiteLink(fixture);
             command->SetText(u"Latest news");
             // The link is filled in first and then handed to the command; the factory keeps no
             // hold on it afterwards. Giving it an address for mail here and a page in the next
             // row covers two sorts of link.
             auto* link = new Hyperlink;
             link->SetEmail(u"desk@example.org");
             command->SetLink(link);
             command->SetInNavigation(false);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"an offsite link's link only",
         {},
         {},
         true,
         WithOffsiteLink,
         [](DocumentFixture& fixture) {
             // Neither the text nor the navigation flag is set on this command, so both must come
             // through Do and Undo as they were. Only the link may differ.
             ModifyOffsiteLinkCmd* command = EditOfFirstOffsiteLink(fixture);
             auto* link = new Hyperlink;
             link->SetURL(u"https://other.example.org/");
             command->SetLink(link);
             return Kernel::CPtr<DocumentCmd>(command);
         }},
        {"replace an object's HTML code items",
         {},
         {},
         true,
         WithHtmlCode,
         [](DocumentFixture& fixture) {
             DrawObject* a = fixture.Find(u"A");
             // The entries refer to A's own annotation part by address and so depend on A staying
             // where it is. They are added with 3 before 1, so a list that came back sorted by
             // that number would differ.
             HTMLAnnotationList items;
             items.AddElement(&a->GetAnnotationPart(), 3, u"<hr>");
             items.AddElement(&a->GetAnnotationPart(), 1, u"<em>");
             // The new items take the place of the whole old list and are not added to it, so Undo
             // needs every former item back, in order.
             return Kernel::CPtr<DocumentCmd>(new ReplaceAnnotationsCmd(a->GetAnnotationPart(), items));
         }},
        {"edit a wrap curve's nodes",
         [](DocumentFixture&) {
             // The command works on the single selected object, K, and swaps in finished geometry
             // just as the curve rows above do.
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(1000, 2000, 50000, 30000)));
         },
         {u"K"},
         true,
         WithWrapCurves},
        // The crop follows the curve, both ways.
        {"edit the wrap curve of an object cropped to it",
         [](DocumentFixture&) {
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::InsertNode, RectCurves(0, 0, 40000, 60000)));
         },
         {u"K"},
         true,
         WithCropToWrap},
        // The outline was not custom before: Undo must say so again.
        {"pan a rotated object's wrap curve",
         [](DocumentFixture&) {
             // A pan gives the curve and its move as two values, where the node edits give the
             // curve alone. The move runs right by 5000 with a vertical part of the opposite sign,
             // on an object that is itself rotated.
             return Kernel::CPtr<SelectionCmd>(
                 new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 36000, 72000), V2DLtTranslate(5000, -3000)));
         },
         {u"B"},
         true,
         WithWrapCurves},
        {"pan the wrap curve of an object cropped to it",
         [](DocumentFixture&) {
             // Here the pan and the crop meet: a curve that has moved while the crop stayed, or
             // the reverse, would leave K in a mixed state.
             return Kernel::CPtr<SelectionCmd>(
                 new WrapCmd(WrapCmd::PanCurve, RectCurves(0, 0, 90000, 45000), V2DLtTranslate(-2000, 1000)));
         },
         {u"K"},
         true,
         WithCropToWrap},
        {"a wrap curve edit needs a single object",
         [](DocumentFixture&) {
             // Curve and kind would do for a single object, so it is the second selected object
             // that makes the command leave both alone.
             return Kernel::CPtr<SelectionCmd>(new WrapCmd(PolyCurveCmd::MoveNodes, RectCurves(0, 0, 10, 10)));
         },
         {u"K", u"B"},
         false,
         WithWrapCurves},
        {"insert an object into a layer",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             // The new box belongs to no layer yet. It is passed on without being kept here, and
             // the place for it is found by asking which layer A is in.
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), LayerOf(fixture, u"A"), false));
         }},
        {"insert an object into a repeating area",
         {},
         {},
         true,
         WithMergeArea,
         [](DocumentFixture& fixture) {
             // Find returns a general object, and the cast picks the form of the command that
             // takes a repeating area. R has to come from WithMergeArea; an object of another type
             // would give null here.
             auto* area = dynamic_cast<MergeArea*>(fixture.Find(u"R"));
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), area));
         }},
        {"insert before the group holding the target",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             // D only marks the spot. The box goes in front of the group that holds D and so ends
             // up outside that group, as its neighbour.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"D"), InsertObject::BeforeTargetsParent, false));
         }},
        {"insert as a group's first child",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             // With FirstChild the target is read as the container and not as a neighbour: the box
             // goes inside G, ahead of the members already there.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"G"), InsertObject::FirstChild, true));
         }},
        {"insert into an empty group",
         {},
         {},
         true,
         WithEmptyGroup,
         [](DocumentFixture& fixture) {
             // Y has no member to be placed ahead of, so the command cannot rely on finding a
             // first child. After Undo the group must be empty again and still be there.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"Y"), InsertObject::FirstChild, false));
         }},
        {"insert before a target",
         {},
         {},
         true,
         {},
         [](DocumentFixture& fixture) {
             // B itself is the neighbour here, so the box shares B's container, in contrast to the
             // form that goes by the target's parent.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"B"), InsertObject::BeforeTarget, false));
         }},
        {"insert after a target in a group",
         {},
         {},
         true,
         WithGroups,
         [](DocumentFixture& fixture) {
             // C sits in a group, so the box must become a member of that group too and leave it
             // again on Undo.
             return Kernel::CPtr<DocumentCmd>(
                 new InsertObject(NewBox(), fixture.Find(u"C"), InsertObject::AfterTarget, false));
         }},
        // The object is never placed: the command still frees it.
        {"an insertion mode outside 0 to 4 places nothing",
         {},
         {},
         false,
         {},
         [](DocumentFixture& fixture) {
             // The target is a valid one, so only the mode 7 prevents the placing.
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), fixture.Find(u"B"), 7, false));
         }},
        {"an insertion with nowhere to go",
         {},
         {},
         false,
         {},
         [](DocumentFixture&) {
             // The cast gives the null pointer a type and so picks the form that takes a layer; a
             // bare nullptr would not say which form is meant.
             return Kernel::CPtr<DocumentCmd>(new InsertObject(NewBox(), static_cast<Layer*>(nullptr), false));
         }},
        // End 0 over A's own port; end 1 over B's rotated one, which the
        // join takes as a user port of B (and gives back on Undo).
        {"insert a connector joined to two ports",
         {},
         {},
         true,
         WithPorts,
         [](DocumentFixture& fixture) {
             // The command is not told about either port. It gets just a connector whose two ends
             // lie exactly on them in the spread's space, so the joins depend on these positions:
             // an end placed elsewhere would not be over its port.
             PolyCurveObject* connector =
                 NewConnector(PortOnSpread(fixture.Find(u"A"), 0), PortOnSpread(fixture.Find(u"B"), 3));
             return Kernel::CPtr<DocumentCmd>(
                 new InsertConnectorCmd(SnapView(), connector, LayerOf(fixture, u"A"), false));
         }},
        {"update the object defaults from a shape",
         {},
         {},
         true,
         WithShapeForDefaults,
         [](DocumentFixture& fixture) {
             // The object is passed by reference, so S must exist by the time the factory runs,
             // which WithShapeForDefaults sees to. The change goes to the document's defaults and
             // not to S.
             return Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(fixture.GetDocument(), *fixture.Find(u"S")));
         }},
        {"an object that gives no defaults",
         {},
         {},
         false,
         {},
         [](DocumentFixture& fixture) {
             // The same command is given the fixture's plain A, from which no defaults are taken,
             // so the document's defaults have to stay as they are.
             return Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(fixture.GetDocument(), *fixture.Find(u"A")));
         }},
        {"hide feedback",
         [](DocumentFixture&) { return Kernel::CPtr<SelectionCmd>(new HideCmd); },
         {u"A", u"G"},
         false},
    };
}

} // namespace CommandUndoRedo
