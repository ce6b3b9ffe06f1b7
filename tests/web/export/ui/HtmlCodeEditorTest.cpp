/*
 * Drives the editor for the HTML code attached to drawing objects and fragments, from its text
 * buffer and colouring up to the whole dialog. A test either opens the dialog through OpenDialog
 * and works on it directly, or queues a script and calls EditOwnerHtmlCode, which also covers what
 * is stored in the object and on the undo stack. Editable code stands in sections between marker
 * characters within generated markup. Section offsets are plain numbers, so they must be looked up
 * again once text before or inside the section has changed length.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

#include <functional>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CLogPos.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"
#include "web/export/commands/EditHtmlFragmentCmd.h"
#include "web/export/HTMLExportBufferTarget.h"
#include "web/export/ui/CEditReplaceDlg.h"
#include "web/export/ui/EditOwnerHtmlCode.h"
#include "web/export/ui/HTMLEditDlgCtrl.h"
#include "web/export/ui/HTMLEditTextBuffer.h"
#include "web/export/ui/HtmlObjectEditDlg.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {

constexpr char16_t kMarker = HTMLEditTextBuffer::kMarker;

// The shape has to sit in a layer of the document, because EditOwnerHtmlCode turns down an owner
// outside one. The caller keeps a plain pointer and does not delete it.
QuickShape* AddShape(DornelDoc& document)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 45000));
    shape->SetTransform(V2DLtTranslate(75000, 75000));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(shape, true);
    return shape;
}

// Sets the starting code directly, not through the editor, so that a later Undo of an edit has
// this text to come back to.
HTMLFragmentObject* AddFragment(DornelDoc& document, const CString& code)
{
    auto* fragment = new HTMLFragmentObject;
    fragment->SetSize(CSize(90000, 45000));
    fragment->SetTransform(V2DLtTranslate(75000, 150000));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(fragment, true);
    fragment->SetCode(code);
    return fragment;
}

// Adds the item only when the placement has none, then overwrites its text. An empty code
// therefore still leaves an item behind, and the dialog gives that item a section.
void SetCode(DrawObject& object, int placement, const char16_t* code)
{
    if (!object.GetAnnotationPart().FindAnnotation(placement))
        object.GetAnnotationPart().AddAnnotation(placement);
    *object.GetAnnotationPart().FindAnnotation(placement) = CString(code);
}

// Qt returns a line break as one character, so offsets in this string agree with caret positions.
// The stored code has CR LF there and is one character longer per break.
QString DocumentText(HtmlObjectEditDlg& dialog)
{
    return dialog.GetEditor()->document()->toPlainText();
}

// Puts the caret in the section of the element (at its start or end).
HTMLEditTextBuffer::Section SectionOf(HtmlObjectEditDlg& dialog, const DrawObject* owner, int placement)
{
    // Owner and placement must both match, and a section without an element is passed over. The
    // result is a copy of the offsets at this moment and does not follow later edits.
    for (const HTMLEditTextBuffer::Section& section : dialog.GetHeadBuffer().GetSections())
        if (section.element && section.element->GetOwner() == DrawObjectAnnotations::Of(owner) &&
            section.element->GetPlacementId() == placement)
            return section;
    // This records a failure without stopping the test, so the caller goes on with a default
    // section.
    ADD_FAILURE() << "no section for " << placement;
    return {};
}

// Show Default Text is a user setting; each test starts with it on.
void ShowDefaults(bool on)
{
    // Writes nothing when there is no registry at index 0. The dialog tests set the value before
    // they open the dialog, so they do not depend on what an earlier test left there.
    if (VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0))
        user->Set(CString(u"Misc"), CString(u"ShowDefaultTextDlg"), on ? 1 : 0);
}

// Holds an initialised dialog for tests that act on it without a modal loop. The owner is filled
// in by a lambda called on the spot, since the dialog's constructor needs it complete. A
// constructor cannot use ASSERT_TRUE, which returns from the function, hence EXPECT_TRUE.
struct OpenDialog
{
    explicit OpenDialog(DornelDoc& document, DrawObject* object)
        : dialog(&document, [object] {
              HtmlObjectEditDlg::Owner owner;
              owner.object = object;
              return owner;
          }())
    {
        EXPECT_TRUE(dialog.InitDialog());
    }
    // Tests declare the fixture before this struct, so the dialog is destroyed while its document
    // still exists.
    HtmlObjectEditDlg dialog;
};

} // namespace

// Each code item of the object stands, once, as a section of its own in
// the markup the object really produces.
TEST(HtmlCodeEditorTest, EveryCodeItemIsASectionInTheRealMarkup)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    // The texts all differ, so the count of one below proves that an item is neither missing nor
    // written twice.
    const std::pair<int, const char16_t*> codes[] = {
        {6830, u"<meta name=\"x\" content=\"6830\">"}, {6831, u"<!--6831-->"}, {6832, u"<!--6832-->"},
        {6835, u"<!--6835-->"}, {6836, u"<!--6836-->"},
    };
    for (const auto& [placement, code] : codes)
        SetCode(*shape, placement, code);
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    EXPECT_EQ(dialog.GetTemplateId(), UINT(HtmlObjectEditDlg::IDD_ATTACH));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attach HTML Code"));
    const QString text = DocumentText(dialog);
    EXPECT_TRUE(text.contains(u"<div")) << text.toStdString();
    const auto sections = dialog.GetHeadBuffer().GetSections();
    // Equal numbers mean that no listed item lacks a section.
    EXPECT_EQ(int(sections.size()), dialog.GetHeadBuffer().GetElements().GetCount());
    for (const auto& [placement, code] : codes) {
        const HTMLEditTextBuffer::Section section = SectionOf(dialog, shape, placement);
        // Start and end lie inside the markers: the slice between them is exactly the code, with
        // no marker in it.
        EXPECT_EQ(text.mid(section.start, section.end - section.start), QString::fromUtf16(code)) << placement;
        EXPECT_EQ(text.count(QString::fromUtf16(code)), 1) << placement;
    }
    // The head item comes before the body's markup.
    EXPECT_LT(SectionOf(dialog, shape, 6830).start, text.indexOf(u"<div"));
    // Nothing was edited, so no answer to a question is queued here.
    dialog.reject();
}

// The writer marks an item only the first time it meets it; the editor's
// list holds it once, and text outside sections cannot change.
TEST(HtmlCodeEditorTest, TheSecondOccurrenceOfAnItemIsPlain)
{
    // The writer is tested without a dialog, so the shape can live on the stack outside a
    // document.
    QuickShape shape;
    SetCode(shape, 6831, u"<b>x</b>");
    CString text;
    HTMLAnnotationList items;
    HTMLExportBufferTarget target(text, items, true, false);
    const HTMLAnnotationElement* item = shape.GetAnnotationPart().FindAnnotationElement(6831);
    target.WriteCodeItem(CString(), item, nullptr, CString(u"\r\n"));
    target.WriteCodeItem(CString(), item, nullptr, CString(u"\r\n"));
    EXPECT_EQ(items.GetCount(), 1);
    HTMLEditTextBuffer buffer;
    buffer.SetContent(text, items);
    ASSERT_EQ(buffer.GetSections().size(), 1u);
    const QString plain = buffer.GetDocument()->toPlainText();
    // Two markers make one pair although the code appears twice: the first copy is written between
    // markers, the second without them.
    EXPECT_EQ(plain.count(QChar(kMarker)), 2);
    EXPECT_EQ(plain.count(u"<b>x</b>"), 2);
    // Searching from the end finds the second, unmarked copy, where even a single character must
    // be refused.
    const int second = int(plain.lastIndexOf(u"<b>x</b>"));
    EXPECT_FALSE(buffer.IsEditable(second, second + 1));
}

// A section left at its default text is stored empty; an edited one keeps
// its text, with CR LF line ends.
TEST(HtmlCodeEditorTest, DefaultTextIsStoredEmptyAndEditsAsTyped)
{
    ShowDefaults(true);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    // Both items start out empty and defaults are switched on, so the dialog fills both sections
    // with default text. One is then left alone and the other is typed over.
    SetCode(*shape, 6831, u"");
    SetCode(*shape, 6832, u"");
    bool changed = false;
    ScriptedDialogs script;
    // The handler runs while EditOwnerHtmlCode below has the dialog open, and OK follows it. It
    // must be queued before that call.
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<HtmlObjectEditDlg&>(window);
        const auto defaults = SectionOf(dialog, shape, 6831);
        const QString text = DocumentText(dialog);
        EXPECT_FALSE(text.mid(defaults.start, defaults.end - defaults.start).isEmpty()) << "default shown";
        const auto typed = SectionOf(dialog, shape, 6832);
        // Selecting the whole section makes the first key replace the default text instead of
        // adding to it.
        dialog.GetEditor()->SetSelection(typed.start, typed.end);
        QTest::keyClicks(dialog.GetEditor(), QStringLiteral("<p>one"));
        QTest::keyClick(dialog.GetEditor(), Qt::Key_Return);
        QTest::keyClicks(dialog.GetEditor(), QStringLiteral("two</p>"));
        EXPECT_TRUE(dialog.IsCodeChanged());
    });
    EXPECT_EQ(EditOwnerHtmlCode(shape, changed), IDOK);
    EXPECT_TRUE(changed);
    // The default was visible in the dialog but must not be written into the object as if the user
    // had typed it.
    EXPECT_EQ(shape->GetAnnotationPart().FindAnnotation(6831)->ToQString(), QString());
    EXPECT_EQ(shape->GetAnnotationPart().FindAnnotation(6832)->ToQString(),
              QStringLiteral("<p>one\r\ntwo</p>"));
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    EXPECT_EQ(stack->GetUndoDescription(0, 100).ToQString(), QStringLiteral("Edit Object HTML"));
    // A single undo step takes back the whole dialog session and leaves the item empty again.
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(shape->GetAnnotationPart().FindAnnotation(6832)->ToQString(), QString());
}

// Turning Show Default Text off empties the sections that still hold
// their default, and only those; on again refills the empty ones.
TEST(HtmlCodeEditorTest, ShowDefaultTextOffEmptiesOnlyDefaultSections)
{
    ShowDefaults(true);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    SetCode(*shape, 6831, u"");
    SetCode(*shape, 6832, u"<i>mine</i>");
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    // Looks the section up on each call, because showing or hiding a default changes text lengths
    // and moves the sections behind it.
    auto textOf = [&](int placement) {
        const auto section = SectionOf(dialog, shape, placement);
        return DocumentText(dialog).mid(section.start, section.end - section.start);
    };
    QString fallback = shape->GetAnnotationPart().FindAnnotationElement(6831)->GetDefaultText().ToQString();
    // The editor's text has no CR at its line breaks, so the CRs are dropped from the default
    // before the two are compared.
    fallback.remove(QLatin1Char(0x0d));
    ASSERT_FALSE(fallback.isEmpty());
    EXPECT_EQ(textOf(6831), fallback);
    dialog.GetShowDefault()->click();
    EXPECT_EQ(textOf(6831), QString());
    // This section holds the user's own text, so switching defaults off has to pass it by.
    EXPECT_EQ(textOf(6832), QStringLiteral("<i>mine</i>"));
    EXPECT_FALSE(dialog.IsCodeChanged()) << "showing defaults is no edit";
    dialog.GetShowDefault()->click();
    EXPECT_EQ(textOf(6831), fallback);
    dialog.reject();
}

// Keys cannot remove a marker or change generated text; inside a section
// they edit, and Undo takes the edit back.
TEST(HtmlCodeEditorTest, KeysCannotDeleteAMarker)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    SetCode(*shape, 6831, u"ab");
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    HTMLEditDlgCtrl* editor = dialog.GetEditor();
    const QString before = DocumentText(dialog);
    const int markers = int(before.count(QChar(kMarker)));
    const auto section = SectionOf(dialog, shape, 6831);
    // One forbidden key press with the selection it starts from. The fields run caret, then
    // anchor, while SetSelection is called with the anchor first.
    struct Case
    {
        const char* what;
        int caret;
        int anchor;
        std::function<void()> press;
    };
    // The positions surround the markers: section.start - 1 is where the opening marker stands and
    // section.end is where the closing one does. A selection from section.start to section.end + 1
    // thus takes in the closing marker.
    const Case cases[] = {
        {"Backspace at the start", section.start, section.start, [&] { QTest::keyClick(editor, Qt::Key_Backspace); }},
        {"Delete at the end", section.end, section.end, [&] { QTest::keyClick(editor, Qt::Key_Delete); }},
        {"typing over a marker", section.start - 1, section.end, [&] { QTest::keyClicks(editor, QStringLiteral("z")); }},
        {"Ctrl+Backspace", section.start, section.start,
         [&] { QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier); }},
        {"typing in the markup", 0, 0, [&] { QTest::keyClicks(editor, QStringLiteral("q")); }},
        {"cutting across the section", section.start, section.end + 1,
         [&] { QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        // The offsets were read once before the loop. They stay right because a passing case
        // leaves the text unchanged.
        editor->SetSelection(c.anchor, c.caret);
        c.press();
        EXPECT_EQ(DocumentText(dialog), before) << c.what;
    }
    editor->SetSelection(section.end, section.end);
    // Backspace turns "ab" into "a", and typing then gives "aXY", the three characters compared
    // below.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("XY"));
    const QString edited = DocumentText(dialog);
    EXPECT_EQ(edited.count(QChar(kMarker)), markers);
    EXPECT_EQ(edited.mid(section.start, 3), QStringLiteral("aXY"));
    // Two undos have to take back three key presses, so the presses may not each form a step of
    // their own.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(DocumentText(dialog), before);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    dialog.reject();
}

// A text pasted with bare LF ends is stored with CR LF; the paste buttons
// of a fragment replace its head or body section.
TEST(HtmlCodeEditorTest, PastedLineEndsAreStoredAsCrLf)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    HTMLFragmentObject* fragment = AddFragment(fixture.GetDocument(), CString(u"<p>old</p>"));
    // Mixes a bare LF with a CR LF, to show that the first gains a CR and the second is not
    // doubled. It is set before the dialog opens, where the paste button is expected to be
    // enabled.
    QApplication::clipboard()->setText(QStringLiteral("<p>a</p>\n<p>b</p>\r\n"));
    bool changed = false;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<HtmlObjectEditDlg&>(window);
        EXPECT_EQ(dialog.GetTemplateId(), UINT(HtmlObjectEditDlg::IDD_INSERT));
        // Inside a lambda a failed ASSERT leaves only the lambda. That is enough to avoid the null
        // button below, but the test itself goes on.
        ASSERT_NE(dialog.GetButton(HtmlObjectEditDlg::IDC_PASTE_BODY), nullptr);
        EXPECT_TRUE(dialog.GetButton(HtmlObjectEditDlg::IDC_PASTE_BODY)->isEnabled());
        // A fragment uses another template than a shape, and GetButton answers null for a control
        // that template does not have.
        EXPECT_EQ(dialog.GetButton(HtmlObjectEditDlg::IDC_CLEAR_ALL), nullptr);
        dialog.GetButton(HtmlObjectEditDlg::IDC_PASTE_BODY)->click();
    });
    EXPECT_EQ(EditOwnerHtmlCode(fragment, changed), IDOK);
    // The old paragraph is gone, so the paste replaces the body section and does not insert at the
    // caret.
    EXPECT_EQ(fragment->GetCode().ToQString(), QStringLiteral("<p>a</p>\r\n<p>b</p>\r\n"));
    EXPECT_EQ(fixture.GetDocument().GetCmdStack()->GetUndoDescription(0, 100).ToQString(),
              QStringLiteral("Edit HTML Fragment"));
}

// Find selects a match; Replace All changes only text inside sections.
TEST(HtmlCodeEditorTest, FindAndReplaceWorkInsideSections)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    SetCode(*shape, 6831, u"<div class=\"x\">div</div>");
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    HTMLEditDlgCtrl* editor = dialog.GetEditor();
    const QString before = DocumentText(dialog);
    // The section's code holds "div" three times: in the opening tag, as its text and in the
    // closing tag. What remains after subtracting 3 is the markup the object generates.
    const int generated = int(before.count(u"div", Qt::CaseInsensitive)) - 3;
    ASSERT_GT(generated, 0) << "the object's own div";
    // Starts the search at the top, so the match does not depend on where the caret was.
    editor->SetSelection(0, 0);
    ASSERT_TRUE(editor->FindNext(QStringLiteral("class"), HTMLEditCtrl::FIND_MATCH_CASE));
    int start = 0, end = 0;
    editor->GetSelection(start, end);
    EXPECT_EQ(before.mid(start, end - start), QStringLiteral("class"));

    // The replace dialog works on the same editor and takes over the text last searched for, here
    // "class" from FindNext.
    CEditReplaceDlg replace(*editor, false);
    ASSERT_TRUE(replace.InitDialog());
    EXPECT_EQ(replace.GetFindEdit()->text(), QStringLiteral("class")) << "the last search";
    replace.GetFindEdit()->clear();
    EXPECT_FALSE(replace.GetButton(CEditReplaceDlg::IDC_EDIT_REPLACE_ALL)->isEnabled()) << "nothing to find";
    EXPECT_FALSE(replace.GetSelectionScope()->isEnabled());
    replace.GetFindEdit()->setText(QStringLiteral("div"));
    replace.GetReplaceEdit()->setText(QStringLiteral("span"));
    replace.GetMatchCase()->setChecked(true);
    replace.GetButton(CEditReplaceDlg::IDC_EDIT_REPLACE_ALL)->click();
    const QString after = DocumentText(dialog);
    // Looked up again because each of the three replacements adds one character: the code grows
    // from 24 to 27 characters and the end moves by 3.
    const auto section = SectionOf(dialog, shape, 6831);
    EXPECT_EQ(after.mid(section.start, section.end - section.start),
              QStringLiteral("<span class=\"x\">span</span>"));
    EXPECT_EQ(int(after.count(u"div", Qt::CaseInsensitive)), generated) << "generated markup untouched";

    // A miss says so.
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    replace.GetFindEdit()->setText(QStringLiteral("nowhere"));
    // Skipping searches for the next match. There is none, so the queued answer must be used up by
    // a message box.
    replace.OnEditSkip();
    EXPECT_EQ(boxes.GetRemaining(), 0);
    replace.reject();
    dialog.GetHeadBuffer().SetModified(false);
    ScriptedMessageBoxes leave;
    leave.Answer(IDYES);
    dialog.reject();
}

// Cancel after changing only the attached files asks first; No keeps the
// dialog open, Yes closes it with the owner's files unchanged.
TEST(HtmlCodeEditorTest, CancelAfterChangingOnlyTheFilesAsks)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("script.js"));
    {
        // The inner scope closes the file, so its content is on disk before the dialog is given
        // the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("var x = 1;\n");
    }
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    {
        ScriptedFileDialogs files;
        // The answer has to be queued before the click, which opens the file dialog and waits for
        // a path.
        files.AnswerPaths({CString(path)});
        dialog.GetButton(HtmlObjectEditDlg::IDC_ADD)->click();
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_TRUE(files.GetAsked()[0].HasFlag(OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST));
    }
    ASSERT_EQ(dialog.GetFileList()->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = dialog.GetFileList()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("script.js"));
    EXPECT_EQ(row->text(2), QStringLiteral("No"));
    // Files and code have separate change states. With just the first one set, cancelling must
    // still ask.
    EXPECT_TRUE(dialog.AreFilesChanged());
    EXPECT_FALSE(dialog.IsCodeChanged());
    {
        // The scope ends this script before the next one is set up, so the No and the Yes cannot
        // mix.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        dialog.reject();
        EXPECT_EQ(boxes.GetRemaining(), 0);
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].stringId, UINT(HtmlObjectEditDlg::IDS_CANCEL_CHANGES));
        EXPECT_FALSE(dialog.IsEnded());
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    dialog.reject();
    EXPECT_TRUE(dialog.IsEnded());
    // The added file lived only in the dialog's list. Closing through cancel leaves the shape
    // without a resource.
    EXPECT_EQ(shape->GetAnnotationPart().GetResourceCount(), 0);
}

// The E-Commerce group of Insert Token shows only while e-commerce is on;
// the menu appears only inside a section.
TEST(HtmlCodeEditorTest, TheECommerceTokensFollowTheSetting)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    QuickShape* shape = AddShape(fixture.GetDocument());
    SetCode(*shape, 6831, u"abc");
    OpenDialog open(fixture.GetDocument(), shape);
    HtmlObjectEditDlg& dialog = open.dialog;
    HTMLEditDlgCtrl* editor = dialog.GetEditor();
    dialog.resize(700, 500);
    const auto section = SectionOf(dialog, shape, 6831);
    // Puts the caret between "a" and "b", clearly inside the section and not next to a marker.
    editor->SetSelection(section.start + 1, section.start + 1);
    const QPoint inside = editor->cursorRect().center();
    // Builds a fresh context menu and returns the titles of its token groups. The submenu is found
    // by object name, not by its visible title, and an empty list means there is no such submenu.
    auto groups = [&](bool ecommerce, const QPoint& at) {
        editor->SetECommerceEnabled(ecommerce);
        QMenu menu;
        editor->FillContextMenu(menu, at);
        QStringList names;
        for (QAction* action : menu.actions())
            if (action->menu() && action->menu()->objectName() == QStringLiteral("TessaryHtmlEditTokens"))
                for (QAction* group : action->menu()->actions())
                    names << group->text();
        return names;
    };
    const QStringList on = groups(true, inside);
    EXPECT_TRUE(on.contains(QStringLiteral("&E-Commerce"))) << on.join(u',').toStdString();
    EXPECT_TRUE(on.contains(QStringLiteral("&Colours")));
    const QStringList off = groups(false, inside);
    EXPECT_FALSE(off.contains(QStringLiteral("&E-Commerce")));
    // One group fewer shows that the setting removes the e-commerce group and leaves the others in
    // place.
    EXPECT_EQ(off.size(), on.size() - 1);
    // Position 0 lies in the generated markup before the section.
    editor->SetSelection(0, 0);
    EXPECT_TRUE(groups(true, editor->cursorRect().center()).isEmpty()) << "no tokens outside a section";
    // A token lands at the caret in the section.
    editor->SetSelection(section.end, section.end);
    // The earlier section.end still holds, since nothing has been typed so far. The token's text
    // joins "abc", so the section is looked up again before it is compared.
    EXPECT_TRUE(editor->InsertToken(38482));
    const auto grown = SectionOf(dialog, shape, 6831);
    EXPECT_EQ(DocumentText(dialog).mid(grown.start, grown.end - grown.start), QStringLiteral("abc%sitebaseurl%"));
    editor->SetSelection(0, 0);
    // The caret is outside a section again, so the call must refuse and report it.
    EXPECT_FALSE(editor->InsertToken(38400));
    ScriptedMessageBoxes boxes;
    // The inserted token counts as an edit, so leaving the dialog asks first.
    boxes.Answer(IDYES);
    dialog.reject();
}

// Undo of a fragment edit gives back both its code and its raw flag; Redo
// sets both again.
TEST(HtmlCodeEditorTest, UndoOfAFragmentEditRestoresCodeAndRawFlag)
{
    ShowDefaults(false);
    DocumentFixture fixture;
    HTMLFragmentObject* fragment = AddFragment(fixture.GetDocument(), CString(u"<p>old</p>"));
    bool changed = false;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<HtmlObjectEditDlg&>(window);
        ASSERT_NE(dialog.GetInsertRaw(), nullptr);
        // The click changes the fragment itself while the dialog is still open. Cancel therefore
        // has something to put back, as the second half of the test checks.
        dialog.GetInsertRaw()->click();
        EXPECT_TRUE(fragment->GetInsertRaw()) << "the preview is rebuilt raw";
        // Looked up only after the click, because rebuilding the preview can move the body
        // section.
        const auto section = SectionOf(dialog, fragment, HTMLFragmentObject::kBodyPlacement);
        dialog.GetEditor()->SetSelection(section.start, section.end);
        QTest::keyClicks(dialog.GetEditor(), QStringLiteral("<p>new</p>"));
    });
    EXPECT_EQ(EditOwnerHtmlCode(fragment, changed), IDOK);
    EXPECT_EQ(fragment->GetCode().ToQString(), QStringLiteral("<p>new</p>"));
    EXPECT_TRUE(fragment->GetInsertRaw());
    VCCmdStack* stack = fixture.GetDocument().GetCmdStack();
    // One step has to restore both values. If code and flag were separate steps, one of the next
    // two checks would fail.
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(fragment->GetCode().ToQString(), QStringLiteral("<p>old</p>"));
    EXPECT_FALSE(fragment->GetInsertRaw());
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(fragment->GetCode().ToQString(), QStringLiteral("<p>new</p>"));
    EXPECT_TRUE(fragment->GetInsertRaw());

    // Cancel after such changes asks, then leaves the fragment as it was.
    ScriptedDialogs again;
    again.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<HtmlObjectEditDlg&>(window);
        // After the Redo the flag is on, so this click turns it off. The cancel must then bring it
        // back to true.
        dialog.GetInsertRaw()->click();
        EXPECT_FALSE(fragment->GetInsertRaw());
    });
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    // Compared after the cancel to make sure that an abandoned edit adds no undo step.
    const int before = stack->UndoSize();
    EXPECT_EQ(EditOwnerHtmlCode(fragment, changed), IDCANCEL);
    EXPECT_TRUE(fragment->GetInsertRaw());
    EXPECT_EQ(stack->UndoSize(), before);
}

// The colouring: tags, attributes in either case, strings, comments,
// entities, numbers and sections get their classes.
TEST(HtmlCodeEditorTest, LinesAreColouredByTheirParts)
{
    HTMLEditCtrl editor;
    // A line, the part of it to look at and the colour index expected at the first character of
    // that part.
    struct Case
    {
        const char16_t* line;
        const char16_t* part;
        int colour;
    };
    const Case cases[] = {
        {u"<div align=\"left\">", u"div", 11},  {u"<DIV ALIGN=2>", u"ALIGN", 12},
        {u"<div align=\"left\">", u"\"left\"", 9}, {u"<td width=120>", u"120", 7},
        {u"a <!-- note --> b", u"<!-- note -->", 6}, {u"x &nbsp; y", u"nbsp", 13},
        {u"<p id='a'>", u"'a'", 9},              {u"<img src=0x1F>", u"0x1F", 7},
        {u"plain words", u"plain", 2},           {u"<? echo 1 ?>", u"<? echo 1 ?>", 12},
        {u"\uFFDFmine\uFFDF", u"mine", 14},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        // The first occurrence counts, so a part must not appear earlier in its line. In the first
        // line "div" is at 1 and the quoted value at 11.
        const int at = int(line.indexOf(QString::fromUtf16(c.part)));
        ASSERT_GE(at, 0);
        std::vector<CCrystalTextView::TEXTBLOCK> blocks;
        editor.ParseLine(0, line, blocks);
        // A block gives only its start and reaches to the next one, so the last block starting at
        // or before the position decides. For position 11 that is the block with the greatest
        // start not above 11. The value -1 remains when no block covers it.
        int colour = -1;
        for (const auto& block : blocks)
            if (block.m_nCharPos <= at)
                colour = block.m_nColorIndex;
        EXPECT_EQ(colour, c.colour) << QString::fromUtf16(c.line).toStdString();
        // Starts must strictly increase. The search above relies on that order, and two blocks
        // with the same start would leave one of them empty.
        for (size_t i = 1; i < blocks.size(); ++i)
            EXPECT_GT(blocks[i].m_nCharPos, blocks[i - 1].m_nCharPos);
    }
    // A comment and a section carry over to the next line; the section
    // counter counts sections left.
    std::vector<CCrystalTextView::TEXTBLOCK> blocks;
    const DWORD open = editor.ParseLine(0, QStringLiteral("<!-- begins"), blocks);
    EXPECT_TRUE(open & HTMLEditCtrl::STATE_COMMENT);
    // The state returned for one line is passed in for the next. An empty line must hand the open
    // comment on unchanged.
    EXPECT_TRUE(editor.ParseLine(open, QString(), blocks) & HTMLEditCtrl::STATE_COMMENT);
    const DWORD after = editor.ParseLine(0, QString::fromUtf16(u"\uFFDFa\uFFDF \uFFDFb"), blocks);
    EXPECT_TRUE(after & HTMLEditCtrl::STATE_SECTION);
    // The line closes the section around "a" and opens another before "b". The low bits report the
    // open section, and the bits from 8 up count the one already left, giving 1.
    EXPECT_EQ(after >> 8, 1u);
    EXPECT_TRUE(HTMLEditCtrl::IsHtmlNumber(QStringLiteral("1.5E+3")));
    // The prefix needs at least one digit after it, and a number with a unit is not a number as a
    // whole.
    EXPECT_FALSE(HTMLEditCtrl::IsHtmlNumber(QStringLiteral("0x")));
    EXPECT_FALSE(HTMLEditCtrl::IsHtmlNumber(QStringLiteral("12px")));
}

// No font has a glyph for the section marker, which showed as the font's
// box for a missing glyph. Each marker's cell holds only the background
// and a bracket in the marker colour, its stem on the side away from the
// section, on lines a section spans too, selected or not.
TEST(HtmlCodeEditorTest, SectionMarkersAreDrawnAsBracketsIntoTheirSections)
{
    // Declared before the editor, so it is destroyed after the editor that shows it.
    HTMLEditTextBuffer buffer;
    // An empty section alone on its line, one within a line, one over two.
    buffer.SetContent(CString(u"\uFFDF\uFFDF\r\n<p>\uFFDFab\uFFDF</p>\r\n<i>\uFFDFx\r\ny\uFFDF</i>"),
                      HTMLAnnotationList());
    HTMLEditCtrl editor;
    editor.SetBuffer(&buffer);
    editor.resize(320, 160);
    editor.show();
    QApplication::processEvents();
    const QString text = buffer.GetDocument()->toPlainText();
    // Positions are collected in text order. Sections do not nest, so even entries open a section
    // and odd ones close it.
    std::vector<int> markers;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() == kMarker)
            markers.push_back(i);
    ASSERT_EQ(markers.size(), 6u);
    const int lineHeight = QFontMetrics(editor.font()).height();
    // Two passes: first with nothing selected, then with the whole text selected, when the
    // background behind the markers is the highlight colour.
    for (const bool selected : {false, true}) {
        // The caret at the end, away from every marker.
        editor.SetSelection(selected ? 0 : int(text.size()), int(text.size()));
        // The grab covers the viewport, the same coordinates that cursorRect uses, and the 32-bit
        // format lets pixels be compared exactly.
        const QImage image = editor.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background =
            editor.palette().color(selected ? QPalette::Highlight : QPalette::Base).rgb();
        const QRgb mark = HTMLEditCtrl::GetMarkerColor().rgb();
        for (size_t m = 0; m < markers.size(); ++m) {
            QTextCursor at(buffer.GetDocument());
            at.setPosition(markers[m]);
            const QRect caret = editor.cursorRect(at);
            at.setPosition(markers[m] + 1);
            const int right = editor.cursorRect(at).left();
            // A caret rectangle is only as wide as the caret, so the cell runs from the caret
            // before the marker to the caret after it. Taking the width as right minus left leaves
            // out the next character's first column.
            const QRect cell(caret.left(), caret.top(), right - caret.left(), caret.height());
            ASSERT_GE(cell.width(), 3);
            ASSERT_GE(cell.height(), lineHeight - 1) << "marker " << m << ": a line of markers keeps its height";
            int inked = 0, stemColumn = -1, stemInk = 0;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                int column = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    const QRgb pixel = image.pixel(x, y);
                    // Just two colours are allowed in the cell, so a font glyph or a smoothed edge
                    // with blended pixels fails here.
                    EXPECT_TRUE(pixel == background || pixel == mark)
                        << "marker " << m << (selected ? " selected" : "") << " at " << x << "," << y;
                    column += pixel == mark;
                }
                inked += column;
                // The column with the most marked pixels is taken as the stem. On a tie the
                // leftmost one stays, since a later column must have more.
                if (column > stemInk) {
                    stemInk = column;
                    stemColumn = x;
                }
            }
            EXPECT_GE(stemInk, cell.height() / 2) << "marker " << m;
            // More ink than the stem alone means there are arms too, so a bare vertical line does
            // not pass.
            EXPECT_GT(inked, stemInk) << "marker " << m;
            // An opening marker must have its stem left of the cell's centre, and a closing one
            // must not.
            const bool opening = m % 2 == 0;
            EXPECT_EQ(stemColumn < cell.center().x(), opening) << "marker " << m;
        }
    }
}

// An owner outside a document, or a text position without an object, takes
// no code: 2, and no dialog opens.
TEST(HtmlCodeEditorTest, OwnersThatTakeNoCodeAnswerTwo)
{
    DocumentFixture fixture;
    QuickShape loose;
    // Starts as true, so the check below proves that a refused call resets it.
    bool changed = true;
    // No answer is queued. The script is here to record a dialog that opens against expectation.
    ScriptedDialogs script;
    EXPECT_EQ(EditOwnerHtmlCode(&loose, changed), 2);
    EXPECT_FALSE(changed);
    EXPECT_EQ(EditOwnerHtmlCode(nullptr, changed), 2);
    EXPECT_EQ(EditInlineObjectHtmlCode(nullptr, Story::CLogPos(), changed), 2);
    // The shape is in the document this time, so the refusal comes from the default text position,
    // which has no object.
    EXPECT_EQ(EditInlineObjectHtmlCode(AddShape(fixture.GetDocument()), Story::CLogPos(), changed), 2);
    EXPECT_TRUE(script.GetShown().empty());
}
