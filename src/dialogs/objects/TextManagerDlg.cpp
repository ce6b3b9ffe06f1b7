/*
 * Lists the stories of a document with their page, status, fonts and opening text, and lets the
 * user rename, show or edit one. FillList finds the stories and adds a row for those that pass the
 * page filter, and each row carries its story's address. The commands act on m_pCurrent, which
 * follows the selection and becomes null when its row is filtered out. UpdateControls has to run
 * after it or the default-name box changes. While m_bFilling is set, the selection handler ignores
 * changes the code makes to the list itself.
 */
#include "dialogs/objects/TextManagerDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

#include "dialogs/WebTreeComboEx.h"
#include "document/DornelDoc.h"
#include "document/TypefaceVisitor.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/StoryFinder.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

// Static, so the place outlasts the dialog and the next one opens there. It is invalid until a
// dialog has first been hidden.
QRect TextManagerDlg::s_lastPlace;

namespace {

constexpr int kMargin = 7;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 25;
constexpr QChar kPilcrow(0x00B6);
// The share of the list's width each column takes, in percent.
constexpr int kColumnShares[TextManagerDlg::ColumnCount] = {28, 20, 15, 20, 58};

Story::CStory* StoryOf(const QTreeWidgetItem* item)
{
    // Reads the address AddRow stored in the first column; a null item gives null. The row does
    // not own the story, so the pointer is good only while the story lives.
    return item ? reinterpret_cast<Story::CStory*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

bool IsWrapper(const DrawObject* object)
{
    // A null object gives false, which ends the climb in OnShowStory at an object without a
    // parent.
    return dynamic_cast<const WarpObject*>(object) || dynamic_cast<const ThreeDObject*>(object);
}

// The position one back from the place: the end of the paragraph before
// at a paragraph's start.
Story::CLogPos OneBack(const Story::CLogPos& pos)
{
    if (pos.GetIGlyph() > 0)
        return Story::CLogPos(pos.GetStory(), pos.GetIPara(), pos.GetIGlyph() - 1);
    if (pos.GetIPara() > 0) {
        const Story::CParagraph* previous = pos.GetStory()->GetParagraph(pos.GetIPara() - 1);
        // With 6 glyphs in paragraph 1, one back from paragraph 2, glyph 0 is paragraph 1, glyph
        // 5. A paragraph that is not found counts as position 0.
        return Story::CLogPos(pos.GetStory(), pos.GetIPara() - 1, previous ? int(previous->size()) - 1 : 0);
    }
    // At the very start of the story there is nothing before, and the place comes back unchanged.
    return pos;
}

// Where the text of the layout's client columns ends; false when they
// show no line.
bool ClientEnd(const Story::CLayout& layout, Story::CLogPos& end)
{
    // Goes from the last column to the first, so the first one found with lines holds the end of
    // the shown text. With three columns and the third empty, the answer is the last line of the
    // second. When no column has lines, end is left untouched.
    for (int c = layout.GetColumnCount() - 1; c >= 0; --c) {
        const Story::CColumn* column = layout.GetColumn(c);
        const auto composed = column ? column->GetComposed() : nullptr;
        if (!composed || composed->lines.empty())
            continue;
        const Story::CLinePart& line = composed->lines.back();
        Story::CStory* story = layout.GetStory();
        end = Story::CLogPos(story, story->GetParagraphIndex(line.GetParagraph()), line.GetEnd());
        return true;
    }
    return false;
}

} // namespace

TextManagerDlg::TextManagerDlg(DornelDoc* document, StoryNavigator* navigator, Story::CStory* current,
                               QWidget* parent)
    : VUIResizeDlg(IDD, parent), m_pDocument(document), m_pNavigator(navigator), m_pCurrent(current)
{
    setWindowTitle(QStringLiteral("Text Manager"));
    // The size is set first because the positions below are worked out from width() and height().
    // At 640 by 400 the list is 509 wide and 295 high, starting at y 66, and the buttons start at
    // x 523.
    resize(640, 400);
    m_pIntro = new QLabel(QStringLiteral("The stories of this %=DocNameLower%:"), this);
    m_pIntro->setObjectName(QString::number(IDC_INTRO));
    m_pIntro->setGeometry(kMargin, kMargin, width() - 3 * kMargin - kButtonWidth, 20);
    m_pPages = new WebTreeComboEx(this);
    m_pPages->setObjectName(QString::number(IDC_PAGES));
    m_pPages->setGeometry(kMargin, 2 * kMargin + 20, width() - 3 * kMargin - kButtonWidth, kButtonHeight);
    const int listTop = 3 * kMargin + 20 + kButtonHeight;
    const int nameTop = height() - kMargin - kButtonHeight;
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setGeometry(kMargin, listTop, width() - 3 * kMargin - kButtonWidth, nameTop - kMargin - listTop);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pName->setMaxLength(kNameLength);
    m_pName->setGeometry(kMargin, nameTop, width() - 3 * kMargin - kButtonWidth, kButtonHeight);
    const int right = width() - kMargin - kButtonWidth;
    auto makeButton = [this, right](const QString& text, UINT id, int top) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::number(id));
        button->setGeometry(right, top, kButtonWidth, kButtonHeight);
        return button;
    };
    QPushButton* ok = makeButton(QStringLiteral("OK"), IDOK, kMargin);
    ok->setDefault(true);
    m_pShow = makeButton(QStringLiteral("&Select Text"), IDC_SHOW, listTop);
    m_pEdit = makeButton(QStringLiteral("&Edit Story"), IDC_EDIT, listTop + kMargin + kButtonHeight);
    m_pDefaultName = new QCheckBox(QStringLiteral("&Default name"), this);
    m_pDefaultName->setObjectName(QString::number(IDC_DEFAULT_NAME));
    m_pDefaultName->setGeometry(right, nameTop, kButtonWidth, kButtonHeight);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pShow, &QPushButton::clicked, this, [this] { OnShowStory(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { OnEditStory(); });
    connect(m_pDefaultName, &QCheckBox::clicked, this, [this](bool ticked) { OnDefaultNameClicked(ticked); });
    // textEdited is sent for the user's typing but not for setText, so showing another story's
    // name here does not rename that story. The clicked signal of the check box is likewise not
    // sent by setChecked.
    connect(m_pName, &QLineEdit::textEdited, this, [this](const QString& text) { OnNameEdited(text); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pPages, &QComboBox::currentIndexChanged, this, [this] { OnFilterChanged(); });

    RzAddControl(m_pList, RzSize);
    RzAddControl(m_pShow, RzMoveX);
    RzAddControl(m_pEdit, RzMoveX);
    RzAddControl(m_pDefaultName, RzMove);
    RzAddControl(ok, RzMoveX);
    RzAddControl(m_pName, RzMoveY | RzSizeX);
    RzAddControl(m_pPages, RzSizeX);
    RzAddControl(m_pIntro, RzSizeX);
}

TextManagerDlg::~TextManagerDlg() = default;

BOOL TextManagerDlg::OnInitDialog()
{
    // The label was made with a placeholder in its text, which is replaced here before the dialog
    // shows.
    m_pIntro->setText(VCVersionString(CString(m_pIntro->text())).GetString().ToQString());

    m_pList->setColumnCount(ColumnCount);
    m_pList->setHeaderLabels({QStringLiteral("Story Name"), QStringLiteral("Page"), QStringLiteral("Status"),
                              QStringLiteral("Fonts"), QStringLiteral("Contents")});
    const int listWidth = m_pList->viewport()->width();
    // Multiplying before dividing matters in whole numbers: 500 * 28 / 100 gives 140, while 28 /
    // 100 alone would be 0.
    for (int column = 0; column < ColumnCount; ++column)
        m_pList->setColumnWidth(column, listWidth * kColumnShares[column] / 100);

    // The order is pages, then master pages, then the pasteboard as the last entry. Story page
    // indexes and the filter count the same way: with 4 pages and 2 master pages, 0 to 3 are
    // pages, 4 and 5 master pages and 6 the pasteboard.
    m_pageNames.clear();
    if (m_pDocument) {
        m_pDocument->GetPageNames(m_pageNames, false);
        m_pDocument->GetPageNames(m_pageNames, true);
    }
    m_pageNames.push_back(LoadResString(IDS_PASTEBOARD));

    {
        // Filling the combo would otherwise send currentIndexChanged and run OnFilterChanged
        // before the list is first filled below.
        const QSignalBlocker quiet(m_pPages);
        int count = -1;
        int selection = -1;
        m_pPages->Fill(m_pDocument, count, selection, true);
        m_pPages->setCurrentIndex(0);
    }
    // The order counts: SelectCurrentRow needs the rows to find the story, and UpdateControls
    // reads the box that SelectCurrentRow ticks.
    FillList(kAllPages);
    SelectCurrentRow();
    UpdateControls();

    setWindowIcon(QApplication::windowIcon());
    if (s_lastPlace.isValid())
        setGeometry(s_lastPlace);
    return TRUE;
}

void TextManagerDlg::hideEvent(QHideEvent* event)
{
    s_lastPlace = geometry();
    VUIResizeDlg::hideEvent(event);
}

void TextManagerDlg::FillList(int filter)
{
    // Clearing the list drops its selection. Without the flag OnSelectionChanged would then set
    // m_pCurrent to null, and SelectCurrentRow could not find the story again.
    m_bFilling = true;
    m_pList->clear();
    if (m_pDocument) {
        StoryFinder finder(StoryFinder::FinalOwner | StoryFinder::EnterWarp | StoryFinder::EnterThreeD |
                           StoryFinder::SkipBrokenCells);
        finder.VisitDocument(m_pDocument);
        for (Story::CStory* story : finder.Stories) {
            if (!story)
                continue;
            // Without a navigator the page is unknown and stays -1, which AddRow shows as a
            // question mark.
            const int pageIndex = m_pNavigator ? m_pNavigator->GetStoryPageIndex(story) : -1;
            if (filter == kAllPages || filter == pageIndex)
                AddRow(story, pageIndex);
        }
    }
    m_bFilling = false;
}

void TextManagerDlg::AddRow(Story::CStory* story, int pageIndex)
{
    // Giving the list as parent adds the row at once and makes the list its owner, so clear()
    // deletes it.
    auto* item = new QTreeWidgetItem(m_pList);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(story)));
    item->setText(NameColumn, RowName(*story).ToQString());
    // Tests for a negative index before the cast to size_t below, which would turn -1 into a huge
    // number.
    const bool named = pageIndex >= 0 && pageIndex < int(m_pageNames.size());
    item->setText(PageColumn, named ? m_pageNames[size_t(pageIndex)].ToQString() : QStringLiteral("?"));
    item->setText(StatusColumn, StatusOf(story).ToQString());
    // FontsOf needs the two flags, but they are not used here: StatusOf asks for them itself.
    bool missingFace = false;
    bool missingCharacter = false;
    item->setText(FontsColumn, FontsOf(story, missingFace, missingCharacter).ToQString());
    item->setText(ContentsColumn, ContentsOf(*story).ToQString());
    // Label tips: a cut-off cell shows whole when pointed at.
    for (int column = 0; column < ColumnCount; ++column)
        item->setToolTip(column, item->text(column));
}

CString TextManagerDlg::StatusOf(Story::CStory* story) const
{
    QStringList parts;
    Story::CLayout* layout = m_pNavigator ? m_pNavigator->GetStoryLayout(story) : nullptr;
    // A layout not yet composed is brought up to date first, so the overflow test below does not
    // work on an unfinished one.
    if (layout && !layout->IsComposed())
        layout->FullUpdate();
    // A story without a layout, or shown without a navigator, counts as overflowed too, as none of
    // its text is known to be placed.
    if (!layout || layout->IsOverflowed())
        parts << LoadResString(IDS_OVERFLOWED).ToQString();
    bool missingFace = false;
    bool missingCharacter = false;
    // Called for the two flags; the names it returns are dropped.
    FontsOf(story, missingFace, missingCharacter);
    if (missingFace)
        parts << LoadResString(IDS_FONTS_SUBSTITUTED).ToQString();
    if (missingCharacter)
        parts << LoadResString(IDS_CHARACTERS_SUBSTITUTED).ToQString();
    return CString(parts.join(QStringLiteral(", ")));
}

CString TextManagerDlg::FontsOf(Story::CStory* story, bool& missingFace, bool& missingCharacter) const
{
    const VCFontMap* map = m_pDocument ? m_pDocument->GetFontMap() : nullptr;
    TypefaceVisitor faces(0, false);
    faces.SetFontMap(map);
    // Naming the base class makes the call run CVisitorLogical's own VisitStory instead of going
    // through virtual dispatch.
    faces.Story::CVisitorLogical::VisitStory(*story);
    // Both flags are read after the visit, since it is the visit that collects the faces.
    missingFace = !faces.AllAvailable();
    missingCharacter = !faces.NoMissingCharacters();
    // One entry a face, though the visitor keeps one a face and style.
    QStringList names;
    QStringList shown;
    for (const TypefaceVisitor::UsedTypeface& used : faces.GetTypefaces()) {
        const QString name = used.name.ToQString();
        // Names are compared without regard to case, and the first spelling met is the one shown:
        // a face used in regular and in bold gives one entry.
        if (names.contains(name, Qt::CaseInsensitive))
            continue;
        names << name;
        QString entry;
        // A question mark is put before a face that is not available, an exclamation mark before
        // one the font map has an entry for. A face can carry both and then reads "?!Name".
        if (!used.IsAvailable())
            entry += u'?';
        if (map && map->GetMap(used.name))
            entry += u'!';
        shown << entry + name;
    }
    return shown.isEmpty() ? LoadResString(IDS_NO_FONTS_USED) : CString(shown.join(QStringLiteral(", ")));
}

CString TextManagerDlg::ContentsOf(const Story::CStory& story)
{
    QString text;
    // An empty closing paragraph is not shown; one that holds text is, or a
    // story of one paragraph would show nothing.
    int count = story.GetParagraphCount();
    if (count > 1 && story.GetParagraph(count - 1)->GetText().IsEmpty())
        --count;
    // Goes on while there is room for a pilcrow and one character more. If the limit were 10, a
    // text of 8 would still take the next paragraph and a text of 9 would stop.
    for (int p = 0; p < count && text.size() <= kContentsLength - 2; ++p) {
        if (p > 0)
            text += kPilcrow;
        QString line = story.GetParagraph(p)->GetText().ToQString();
        // Cuts the paragraph at its first line feed, so "one\ntwo" shows "one". A paragraph
        // without a line feed stays whole.
        line.truncate(std::max<qsizetype>(0, line.indexOf(u'\n') < 0 ? line.size() : line.indexOf(u'\n')));
        // Takes just as much as still fits, which keeps the text within kContentsLength.
        text += line.left(std::max<qsizetype>(0, kContentsLength - text.size()));
    }
    return CString(text);
}

CString TextManagerDlg::DisplayName(const Story::CStory& story)
{
    const CString& own = story.GetName();
    return own.IsEmpty() ? story.GetDisplayName(kNameLength) : CString(own.ToQString().left(kNameLength));
}

CString TextManagerDlg::RowName(const Story::CStory& story)
{
    const CString name = DisplayName(story);
    return name.IsEmpty() ? LoadResString(IDS_UNTITLED) : name;
}

Story::CStory* TextManagerDlg::StoryOfRow(const QTreeWidgetItem* item) const
{
    return StoryOf(item);
}

int TextManagerDlg::FindRow(const Story::CStory* story) const
{
    // A null story fails the loop's condition at once and gives -1.
    for (int row = 0; story && row < m_pList->topLevelItemCount(); ++row)
        if (StoryOf(m_pList->topLevelItem(row)) == story)
            return row;
    return -1;
}

void TextManagerDlg::SelectCurrentRow()
{
    const int row = FindRow(m_pCurrent);
    if (row < 0) {
        // The story is not in the filtered list, so no story is current; the UpdateControls that
        // callers run next then disables the buttons.
        m_pCurrent = nullptr;
        return;
    }
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    // The selection is set by the code here, and m_pCurrent already names this story, so the
    // handler has nothing to do.
    m_bFilling = true;
    m_pList->setCurrentItem(item);
    item->setSelected(true);
    m_bFilling = false;
    m_pList->scrollToItem(item);
    const QSignalBlocker quiet(m_pDefaultName);
    // An empty stored name means that the default name is in use, so the box is ticked.
    m_pDefaultName->setChecked(m_pCurrent->GetName().IsEmpty());
    m_pName->setText(DisplayName(*m_pCurrent).ToQString());
}

void TextManagerDlg::UpdateControls()
{
    const bool current = m_pCurrent != nullptr;
    m_pShow->setEnabled(current);
    m_pDefaultName->setEnabled(current);
    // The name can be typed over only while the default name is off, so the box has to be set
    // before this runs.
    m_pName->setEnabled(current && !m_pDefaultName->isChecked());
    bool editable = false;
    if (current && m_pNavigator) {
        DrawObject* object = m_pNavigator->FindObjectAt(m_pCurrent->begin());
        // The editor is offered when the story starts in a Frame that has a parent. If no object
        // is found the cast gives null, and GetParent is not called.
        editable = dynamic_cast<Frame*>(object) && object->GetParent();
    }
    m_pEdit->setEnabled(editable);
}

int TextManagerDlg::FilterOfCombo() const
{
    bool master = false;
    const int page = m_pPages->GetSelectedPage(&master);
    const int pages = m_pDocument ? m_pDocument->GetPageCount() : 0;
    if (page == kAllPages)
        return kAllPages;
    // Master pages follow the ordinary ones in m_pageNames: with 4 pages, master page 1 becomes
    // index 5.
    if (page >= 0)
        return master ? pages + page : page;
    // No page: the pasteboard, after every page and master page.
    return int(m_pageNames.size()) - 1;
}

void TextManagerDlg::OnFilterChanged()
{
    // The list is rebuilt for the new filter, and the current story stays selected if it is still
    // listed.
    FillList(FilterOfCombo());
    SelectCurrentRow();
    UpdateControls();
}

void TextManagerDlg::OnSelectionChanged()
{
    if (m_bFilling)
        return;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    // An empty selection leaves no current story, and UpdateControls then disables the commands.
    m_pCurrent = selected.isEmpty() ? nullptr : StoryOfRow(selected.front());
    if (m_pCurrent) {
        const QSignalBlocker quiet(m_pDefaultName);
        m_pDefaultName->setChecked(m_pCurrent->GetName().IsEmpty());
        m_pName->setText(DisplayName(*m_pCurrent).ToQString());
    }
    UpdateControls();
}

void TextManagerDlg::OnNameEdited(const QString& text)
{
    if (!m_pCurrent)
        return;
    // The name goes to the story with every edit, not when the dialog closes.
    m_pCurrent->SetName(CString(text));
    // A rename is the user's work: closing must offer to save it.
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(true);
    // The row's text is worked out anew and not copied from the edit: when the edit is emptied,
    // the story has no name of its own and the row falls back to its default name.
    if (const int row = FindRow(m_pCurrent); row >= 0)
        m_pList->topLevelItem(row)->setText(NameColumn, RowName(*m_pCurrent).ToQString());
}

void TextManagerDlg::OnDefaultNameClicked(bool ticked)
{
    if (!m_pCurrent)
        return;
    if (ticked) {
        // Ticking clears the stored name, and the edit then shows the default one.
        m_pCurrent->SetName(CString());
        m_pName->setText(DisplayName(*m_pCurrent).ToQString());
    } else {
        // Unticking makes the text now in the edit the story's own name, so the user starts from
        // the name already shown.
        m_pCurrent->SetName(CString(m_pName->text()));
    }
    if (m_pDocument)
        m_pDocument->SetModifiedFlag(true);
    if (const int row = FindRow(m_pCurrent); row >= 0)
        m_pList->topLevelItem(row)->setText(NameColumn, RowName(*m_pCurrent).ToQString());
    // The edit has to be locked or opened to match the new state of the box.
    UpdateControls();
}

void TextManagerDlg::OnShowStory()
{
    if (!m_pCurrent || !m_pNavigator)
        return;
    DrawObject* object = m_pNavigator->FindObjectAt(m_pCurrent->begin());
    // Climbs while the direct parent is a wrapper, to reach the outermost one: for a frame in a
    // warp inside a 3D object it ends at the 3D object.
    while (object && IsWrapper(object->GetParentDrawObject()))
        object = object->GetParentDrawObject();
    // A null object is no wrapper, so a story whose object is not found goes to ShowStory.
    if (IsWrapper(object))
        m_pNavigator->ShowObject(object);
    else
        m_pNavigator->ShowStory(m_pCurrent);
    Story::CLayout* layout = m_pNavigator->GetStoryLayout(m_pCurrent);
    Story::CLogPos end;
    // The selection is left alone when there is no composed layout or its columns show no line.
    if (layout && layout->IsComposed() && ClientEnd(*layout, end)) {
        const Story::CLogPos start = m_pCurrent->begin();
        // The range stops one position before the end of the shown text. When that end is the
        // story's start there is nothing to step back over, and both ends are the same.
        m_pNavigator->SelectRange(start, end == start ? end : OneBack(end));
    }
}

void TextManagerDlg::OnEditStory()
{
    IWebEditHost* host = IWebEditHost::Get();
    // Does nothing without a current story, or when the program has no host or no story editor.
    if (!m_pCurrent || !host || !host->HasEditor(IWebEditHost::Editor::StoryEditor))
        return;
    IWebEditHost::Request request;
    request.editor = IWebEditHost::Editor::StoryEditor;
    request.from = m_pCurrent->begin();
    // Equal ends ask for an empty range at the start of the story.
    request.to = request.from;
    // The dialog closes once the editor has opened; if that fails it stays open with the story
    // still current.
    if (host->OpenEditor(m_pNavigator, request))
        EndDialog(IDOK);
}
