/*
 * Splits a script into statements once, in the constructor, then runs them in order through
 * Execute, which picks a handler by keyword. A handler checks its arguments, and the selection
 * where it needs one, before it acts, and answers an empty string or the text of the message it
 * showed. Objects are inserted and transformed through command transactions, and the selection one
 * statement leaves is what the next one acts on. The colour target is shared by all players in the
 * process, so it outlives a run.
 */
#include "app/doit/DoItScriptPlayer.h"

#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "app/CMainFrame.h"
#include "app/doit/HighlightFrame.h"
#include "app/view/DornelView.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TZDockTabManager.h"
#include "commands/CmdTransaction.h"
#include "commands/SelectionAttributes.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/text/CStory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Being file-wide, the target a COLOUR statement sets in one script still holds for SETCOLOUR in a
// later one, until another COLOUR or SetColourTarget changes it.
int g_colourTarget = 0;

// The view's update hint after an object was placed.
constexpr LONG kHintObjectPlaced = 18;

// Tabs and line breaks count as blanks too, so a statement may run over several lines.
bool IsBlank(QChar c)
{
    return c.isSpace();
}

// The tool commands "SELECTTOOL" sends to the main window; the last four
// act on the selection.
struct ToolRow
{
    const char* name;
    UINT command;
    bool needsSelection;
};
// The name must match the whole argument, in the same case. POINTER has no row, since SelectTool
// answers it with cancels instead of a tool command.
constexpr ToolRow kTools[] = {
    {"ROTATE", 35220, false},       {"ARTTEXT", 35128, false},       {"FREEHANDPATHTEXT", 35155, false},
    {"STRAIGHTPATHTEXT", 35156, false}, {"CURVEDPATHTEXT", 35154, false}, {"PENCIL", 35142, false},
    {"PEN", 35129, false},          {"STRAIGHTLINE", 35152, false},  {"SHADOW", 35224, true},
    {"3D", 34502, true},            {"FILL", 35140, true},           {"EFFECTS", 34508, true},
};
constexpr UINT kViewCancel = 34086;

// The studio tabs "SHOW" brings to the front, by their commands.
struct TabRow
{
    const char* name;
    UINT command;
};
// A word that is not listed here goes on to the TOOLBAR test in Show and from there to the
// message.
constexpr TabRow kTabs[] = {
    {"GALLERY", 38006}, {"STYLES", 38019},    {"SWATCHES", 38020}, {"ALIGN", 38000}, {"TRANSFORM", 38001},
    {"CHARACTER", 38002}, {"COLOUR", 38003}, {"LINE", 38004},     {"FONTS", 38005},
};

struct ShapeRow
{
    const char* name;
    int type;
};
// The numbers go straight to SetShapeType and have gaps, so a new row needs the shape's own number
// and not its position in the table.
constexpr ShapeRow kShapes[] = {
    {"RECTANGLE", 0}, {"ELLIPSE", 1}, {"STAR", 2},     {"DONUT", 3},   {"POLYGON", 4},  {"ARROW", 5},
    {"CHEVRON", 9},   {"MOON", 10},   {"HEART", 13},   {"SPIRAL", 14}, {"PETAL", 15},
};

// A decimal integer argument; false for anything else.
bool ReadInteger(const QString& text, int& value)
{
    bool ok = false;
    // On failure toInt leaves 0 in value, so callers must look at the answer: "12" gives 12 and
    // true, while "1.5", an empty string or a number too large for an int gives 0 and false.
    value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

// Parsing happens here, so the whole script is split before its first statement runs. The view is
// kept but not owned and must live as long as the player is used; a null view is accepted and
// reported by Execute.
DoItScriptPlayer::DoItScriptPlayer(const QString& script, DornelView* view)
    : m_Statements(Parse(script)), m_pView(view)
{
}

std::vector<DoItScriptPlayer::Statement> DoItScriptPlayer::Parse(const QString& script)
{
    std::vector<Statement> statements;
    // Statements are cut at each ";" before quotes are looked at, so a quoted token cannot contain
    // one.
    for (const QString& text : script.split(u';')) {
        QStringList tokens;
        qsizetype at = 0;
        const qsizetype end = text.size();
        while (true) {
            while (at < end && IsBlank(text[at]))
                ++at;
            if (at >= end)
                break;
            qsizetype blank = at;
            while (blank < end && !IsBlank(text[blank]))
                ++blank;
            const qsizetype quote = text.indexOf(u'"', at);
            // The quote counts only if it comes before the word's blank; one further on belongs to
            // a later token. In SHOW TOOLBAR "My Bar" the third token starts at 13 and its first
            // blank is at 16, the quotes stand at 13 and 20, and mid(14, 6) yields My Bar.
            if (quote >= 0 && quote < blank) {
                // Up to the next quote, blanks and all; an unclosed quote
                // runs to the end of the statement.
                const qsizetype close = text.indexOf(u'"', quote + 1);
                const qsizetype stop = close < 0 ? end : close;
                tokens.append(text.mid(quote + 1, stop - quote - 1));
                // One past the closing quote. After an unclosed quote this is end + 1, which the
                // comparisons with end still stop at.
                at = stop + 1;
            } else {
                tokens.append(text.mid(at, blank - at));
                at = blank;
            }
        }
        // takeFirst below needs at least one token, and a script that finishes with ";" leaves an
        // empty last piece.
        if (tokens.isEmpty())
            continue;
        Statement statement;
        statement.keyword = tokens.takeFirst();
        statement.arguments = tokens;
        statements.push_back(std::move(statement));
    }
    return statements;
}

int DoItScriptPlayer::GetColourTarget()
{
    return g_colourTarget;
}

void DoItScriptPlayer::SetColourTarget(int target)
{
    // Stored without a check and later passed to ApplyFill as it is.
    g_colourTarget = target;
}

QString DoItScriptPlayer::Run()
{
    for (const Statement& statement : m_Statements) {
        // The answer is not looked at: a refused statement has shown its message by now, and the
        // next one still gets its turn.
        Execute(statement.keyword, statement.arguments);
        // The page view keeps the keys, as after the user's own step.
        if (m_pView && m_pView->GetWidget())
            m_pView->GetWidget()->setFocus();
    }
    return QString();
}

// Gives back the text it shows, so that a handler can refuse in one line with return Report(id).
// The view may be null here, because Execute reports that case through this method as well.
QString DoItScriptPlayer::Report(UINT id) const
{
    MessageBoxService::Show(id, MB_OK | MB_ICONERROR, m_pView ? m_pView->GetWidget() : nullptr);
    return LoadResString(id).ToQString();
}

// Once this is true, handlers dereference GetSelection without testing it again.
bool DoItScriptPlayer::HasSelection() const
{
    Selection* selection = m_pView ? m_pView->GetSelection() : nullptr;
    return selection && !selection->IsEmpty();
}

// The null tests for the view and its document are made here for all handlers, which then use
// m_pView directly; a handler called any other way would need its own. Keywords are compared in
// the exact case, and what matches no branch ends at the last Report.
QString DoItScriptPlayer::Execute(const QString& keyword, QStringList arguments)
{
    if (!m_pView || !m_pView->GetDornelDoc())
        return Report(IdsCannotDoIt);
    if (keyword == u"INSERT" && !arguments.isEmpty()) {
        // Shortens the by-value copy, so InsertQuickShape finds the shape's name at index 0 and
        // its numbers from index 1.
        const QString what = arguments.takeFirst();
        if (what == u"QUICKSHAPE")
            return InsertQuickShape(arguments);
        if (what == u"TEXT")
            return InsertText();
        // Text on a path is not played yet: reported like any other word.
    }
    if (keyword == u"SELECTTOOL")
        return SelectTool(arguments);
    if (keyword == u"COLOUR") {
        // With no word after COLOUR, value(0) is an empty string, which matches no target and so
        // ends in the message without changing the target.
        const QString target = arguments.value(0);
        if (target == u"FILL")
            g_colourTarget = 0;
        else if (target == u"LINE")
            g_colourTarget = 2;
        else if (target == u"TEXT")
            g_colourTarget = 1;
        else
            return Report(IdsCannotDoIt);
        return QString();
    }
    // mid(1) drops the word RGB, leaving SetColour just the numbers to count.
    if (keyword == u"SETCOLOUR" && arguments.value(0) == u"RGB")
        return SetColour(arguments.mid(1));
    if (keyword == u"SHOW" && !arguments.isEmpty())
        return Show(arguments);
    if (keyword == u"TRANSFORM" && !arguments.isEmpty())
        return Transform(arguments);
    if (keyword == u"SENDTO" && !arguments.isEmpty())
        return SendTo(arguments);
    return Report(IdsCannotDoIt);
}

QString DoItScriptPlayer::SelectTool(const QStringList& arguments)
{
    const QString name = arguments.value(0);
    // The commands go the way the main window routes them: to the page
    // view and its command targets.
    const auto send = [this](UINT id) { m_pView->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); };
    if (name == u"POINTER") {
        // Each cancel ends one step of the current tool's operation.
        for (int i = 0; i < 3; ++i)
            send(kViewCancel);
        return QString();
    }
    for (const ToolRow& row : kTools) {
        if (name != QLatin1String(row.name))
            continue;
        // Tested after the name has matched, so an unknown tool gets IdsCannotDoIt whatever is
        // selected, and a known one that lacks its selection gets the more exact message with no
        // command sent.
        if (row.needsSelection && !HasSelection())
            return Report(IdsSelectionNeeded);
        send(row.command);
        return QString();
    }
    return Report(IdsCannotDoIt);
}

// Looks for a studio tab first and for a toolbar title second. The marking frame closes on its own
// timer, so this returns while the frame is still on the screen and the next statement does not
// wait for it.
QString DoItScriptPlayer::Show(const QStringList& arguments)
{
    CWinApp* app = CWinApp::Get();
    auto* frame = app ? dynamic_cast<CMainFrame*>(app->GetMainWnd()) : nullptr;
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    TZDockTabManager* tabs = frame ? frame->GetDockTabManager() : nullptr;
    for (const TabRow& row : kTabs) {
        if (arguments.value(0) != QLatin1String(row.name))
            continue;
        // Without a main frame tabs is null, so pane is null too and the calls on tabs below are
        // not reached.
        DNDockPane* pane = tabs ? tabs->FindPaneByCommand(row.command) : nullptr;
        if (!pane)
            return Report(IdsCannotDoIt);
        if (tabs->GetFrontPane(pane) != pane)
            tabs->SetFrontPane(pane);
        // A style or swatch the second word names is not chosen yet.
        HighlightFrame::Show(QRect(pane->mapToGlobal(QPoint(0, 0)), pane->size()), kHighlightMs);
        return QString();
    }
    if (arguments.value(0) == u"TOOLBAR" && arguments.size() > 1 && bars) {
        // Buttons and flyouts are not shown yet.
        for (const auto& [id, bar] : bars->GetToolBars()) {
            // Toolbars are found by their window title in any case, unlike the script's own words,
            // which must match exactly.
            if (!bar || bar->windowTitle().compare(arguments[1], Qt::CaseInsensitive) != 0)
                continue;
            HighlightFrame::Show(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()), kHighlightMs);
            return QString();
        }
    }
    return Report(IdsCannotDoIt);
}

// Changes the colour only after all tests have passed: exactly three arguments, each a whole
// number, and something selected.
QString DoItScriptPlayer::SetColour(const QStringList& arguments)
{
    int rgb[3] = {};
    if (arguments.size() != 3)
        return Report(IdsCannotDoIt);
    for (int i = 0; i < 3; ++i)
        if (!ReadInteger(arguments[i], rgb[i]))
            return Report(IdsCannotDoIt);
    if (!HasSelection())
        return Report(IdsSelectionNeeded);
    // Red goes in the lowest byte: 255, 128, 0 becomes 0x0080FF. Only the low eight bits of each
    // number are used, so 256 counts as 0.
    const DWORD colour = (rgb[0] & 0xFF) | ((rgb[1] & 0xFF) << 8) | ((rgb[2] & 0xFF) << 16);
    const VorelGDI::CFillSolid fill(colour);
    // What gets coloured depends on the target the last COLOUR statement or SetColourTarget left,
    // not on this statement's arguments.
    SelectionAttributes(*m_pView->GetSelection()).ApplyFill(fill, VorelGDI::CFill::GetDefaultControlRect(),
                                                           g_colourTarget);
    return QString();
}

namespace {

// New artistic text of the document's defaults, composed for the view.
ArtTextObject* MakeArtText(DornelDoc& document, const CString& text, int size)
{
    // CreateStory must come before SetText, which works on that story. Compose comes last, because
    // both callers read the bounding box straight afterwards and it has to reflect the text, its
    // size and its compose target.
    auto* art = new ArtTextObject;
    art->FitToRect(CRect(0, 0, size, size), false);
    art->CreateStory(document.GetStoryRoot());
    art->ApplyDefaultAttributes(document.GetAttributesMgr(), CRect());
    art->SetComposeTarget(document.GetDocumentMode() == 1 ? Story::ComposeTarget::Screen
                                                          : Story::ComposeTarget::Print);
    art->GetArtStory()->SetText(text);
    art->SetTextSize(size);
    art->Compose();
    return art;
}

} // namespace

// Composes a trial text at an eighth of the margin area's height, measures it, and scales that
// measured height. The final text is then made anew by InsertText at the size returned.
int DoItScriptPlayer::SampleTextHeight() const
{
    const CRect area = MarginArea();
    const int start = area.Height() / 8;
    DornelDoc* document = m_pView->GetDornelDoc();
    // Without a usable height there is nothing to measure at, so no sample is made.
    if (start <= 0 || !document)
        return start;
    // The sample never enters the document; the unique_ptr frees it on return.
    std::unique_ptr<ArtTextObject> sample(MakeArtText(*document, LoadResString(IdsSampleText), start));
    const CRect bounds = sample->GetWorldBBox();
    // The smaller ratio decides, so the text fits both ways. For an area of 8000 by 12000 the
    // start is 1500; if the sample measures 3000 by 1500, across is 2.67 and down is 8, and 2.67 /
    // 2 * 1500 gives 2000. At that size the text is about 4000 wide, half the area. An empty
    // measurement counts as a ratio of 1.
    const double across = bounds.Width() > 0 ? double(area.Width()) / bounds.Width() : 1.0;
    const double down = bounds.Height() > 0 ? double(area.Height()) / bounds.Height() : 1.0;
    const int height = static_cast<int>(std::min(across, down) / 2 * (bounds.Height() > 0 ? bounds.Height() : start));
    // In a very small area the product can round down to 0, so the size is kept at 1 or more.
    return std::max(1, height);
}

QString DoItScriptPlayer::InsertText()
{
    DornelDoc* document = m_pView->GetDornelDoc();
    Selection* selection = m_pView->GetSelection();
    if (selection && selection->GetCount() == 1 && dynamic_cast<ArtTextObject*>(selection->GetAt(0)))
        return QString();
    Spread* spread = m_pView->GetCurrentSpread();
    Layer* layer = spread ? m_pView->GetPrimaryLayer(spread) : nullptr;
    // Tested before the text is made, so there is nothing to free on this way out.
    if (!layer)
        return Report(IdsCannotDoIt);
    const int height = SampleTextHeight();
    ArtTextObject* text = MakeArtText(*document, LoadResString(IdsSampleText), height);
    // Its middle on the middle of the margins.
    const CPoint middle = text->GetWorldBBox().CenterPoint();
    const CPoint centre = MarginArea().CenterPoint();
    // MakeArtText laid the text out from the origin at this same size, so this only shifts it by
    // the difference of the two middles. A middle of (900, 400) and a centre of (5000, 7000) put
    // the corner at (4100, 6600).
    text->FitToRect(CRect(CPoint(centre.x - middle.x, centre.y - middle.y), CSize(height, height)), false);
    m_pView->ClearSelection(false);
    {
        // The block around the transaction ends it before the new text is selected and the views
        // are updated.
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(text, layer, false)));
    }
    m_pView->SelectObject(text, true);
    document->UpdateAllViews(nullptr, kHintObjectPlaced, nullptr);
    m_pView->ActivateCurrentTool(false, true);
    return QString();
}

QString DoItScriptPlayer::InsertQuickShape(const QStringList& arguments)
{
    const QString name = arguments.value(0);
    const ShapeRow* shape = nullptr;
    for (const ShapeRow& row : kShapes)
        if (name == QLatin1String(row.name))
            shape = &row;
    // Refused before a QuickShape is created, so an unknown name leaves nothing behind.
    if (!shape)
        return Report(IdsCannotDoIt);
    auto* object = new QuickShape;
    object->SetShapeType(shape->type);
    V2DQuickShape* geometry = object->GetQuickShape();
    // Up to four numbers may follow the name, argument i setting the shape's value i - 1: STAR 5
    // 40 sets value 0 to 5 and value 1 to 40. A number that cannot be read, or for which the shape
    // gives no value, is skipped and the shape keeps its own there.
    for (int i = 1; i <= 4 && i < arguments.size(); ++i) {
        int value = 0;
        VCUnit unit;
        if (!geometry || !ReadInteger(arguments[i], value) || !geometry->GetUnitValue(i - 1, unit))
            continue;
        // The unit was filled in by the shape itself, so the script only supplies a number and not
        // a unit.
        unit.SetValue(value);
        object->SetShapeUnitValue(i - 1, unit);
    }
    InsertCentred(object);
    return QString();
}

// Takes the object over from the caller: it is either inserted or, when there is no layer for it,
// deleted, so the caller must not use it afterwards.
void DoItScriptPlayer::InsertCentred(DrawObject* object)
{
    DornelDoc* document = m_pView->GetDornelDoc();
    Spread* spread = m_pView->GetCurrentSpread();
    Layer* layer = spread ? m_pView->GetPrimaryLayer(spread) : nullptr;
    if (!layer) {
        delete object;
        return;
    }
    const CRect pages = spread->GetPagesRect();
    // Half the shorter side of the spread's pages: 12000 by 16000 gives a square of 6000, which
    // spans 3000 to 9000 across if the pages start at 0.
    const LONG side = std::min(pages.Width(), pages.Height()) / 2;
    const CPoint centre = pages.CenterPoint();
    m_pView->ClearSelection(false);
    {
        CmdTransaction transaction(document, CString());
        // The far edges are the near ones plus the whole side, so an odd side loses nothing to the
        // halving: 5 around 10 runs from 8 to 13.
        object->FitToRect(CRect(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side,
                                centre.y - side / 2 + side),
                          true);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    }
    m_pView->SelectObject(object, true);
    document->UpdateAllViews(nullptr, kHintObjectPlaced, nullptr);
    m_pView->ActivateCurrentTool(false, true);
}

void DoItScriptPlayer::RunOnSelection(SelectionCmd* made)
{
    // Wraps the bare pointer at once, so callers can pass a command straight from new. They must
    // have made sure of a selection first.
    Kernel::CPtr<SelectionCmd> command(made);
    CmdTransaction transaction(m_pView->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(command, m_pView->GetSelection());
}

int DoItScriptPlayer::NudgeStep() const
{
    const DornelDoc* document = m_pView->GetDornelDoc();
    return document ? document->GetNudgeDistance() : 0;
}

// The union is one rectangle, so on a spread of facing pages it also covers the gap between their
// margins.
CRect DoItScriptPlayer::MarginArea() const
{
    CRect area;
    if (Spread* spread = m_pView->GetCurrentSpread())
        for (int i = 0; i < spread->GetPageCount(); ++i)
            area.UnionRect(area, spread->GetMarginRect(i));
    return area;
}

QString DoItScriptPlayer::Transform(const QStringList& arguments)
{
    const QString what = arguments.value(0);
    const QString how = arguments.value(1);
    if (!HasSelection())
        return Report(IdsSelectionNeeded);
    Selection& selection = *m_pView->GetSelection();
    if (what == u"MOVE") {
        // Ten arrow-key steps. Y grows downwards, so with a nudge distance of 50 UP gives a dy of
        // -500 and DOWN one of 500.
        const int step = 10 * NudgeStep();
        int dx = 0;
        int dy = 0;
        if (how == u"LEFT")
            dx = -step;
        else if (how == u"RIGHT")
            dx = step;
        else if (how == u"UP")
            dy = -step;
        else if (how == u"DOWN")
            dy = step;
        else
            return Report(IdsCannotDoIt);
        RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::Move,
                                                 V2DLtGeneral(V2DLtTranslate(dx, dy)), true));
        return QString();
    }
    if (what == u"MOVETO") {
        // Moves the selection only up or down, until its own edge meets the margin area's. With
        // the selection's bottom at 4000 and the area's at 15000, BOTTOM gives a dy of 11000.
        const CRect area = MarginArea();
        const CRect bounds = selection.GetBounds();
        int dy = 0;
        if (how == u"TOP")
            dy = area.top - bounds.top;
        else if (how == u"BOTTOM")
            dy = area.bottom - bounds.bottom;
        else
            return Report(IdsCannotDoIt);
        RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::Move,
                                                 V2DLtGeneral(V2DLtTranslate(0, dy)), true));
        return QString();
    }
    if (what == u"ROTATE") {
        // A quarter turn unless a third argument gives the angle, which may have a fraction; an
        // unreadable one is refused instead of falling back to 90.
        double degrees = 90;
        if (arguments.size() > 2) {
            bool ok = false;
            degrees = arguments[2].toDouble(&ok);
            if (!ok)
                return Report(IdsCannotDoIt);
        }
        // Left is the positive direction, so ROTATE RIGHT 30 is carried out as -30.
        if (how == u"RIGHT")
            degrees = -degrees;
        else if (how != u"LEFT")
            return Report(IdsCannotDoIt);
        // V2DLtRotate is given radians, 90 degrees being about 1.571, and GetDeg returns the
        // whole-number form that RotateCmd is handed.
        const int angle = V2DLtRotate(degrees * std::numbers::pi / 180.0).GetDeg();
        RunOnSelection(new RotateCmd(angle, true, 9, false));
        return QString();
    }
    if (what == u"FLIP") {
        if (how == u"HORIZONTAL")
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::FlipHorizontal));
        else if (how == u"VERTICAL")
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::FlipVertical));
        else
            return Report(IdsCannotDoIt);
        return QString();
    }
    if (what == u"CENTRE") {
        RunOnSelection(new AlignItemsCmd(5, 6, 2));
        return QString();
    }
    return Report(IdsCannotDoIt);
}

QString DoItScriptPlayer::SendTo(const QStringList& arguments)
{
    const QString where = arguments.value(0);
    int kind = -1;
    if (where == u"BOTTOM")
        kind = ArrangeSelectionCmd::SendToBack;
    else if (where == u"BACK")
        kind = ArrangeSelectionCmd::SendBackOne;
    else if (where == u"FORWARD")
        kind = ArrangeSelectionCmd::BringForwardOne;
    else if (where == u"TOP")
        kind = ArrangeSelectionCmd::BringToFront;
    else
        return Report(IdsCannotDoIt);
    if (!HasSelection())
        return Report(IdsSelectionNeeded);
    Selection& selection = *m_pView->GetSelection();
    // An object inside a 3-D object moves with it.
    if (selection.GetCount() == 1)
        if (auto* solid = dynamic_cast<ThreeDObject*>(selection.GetAt(0)->GetParentDrawObject()))
            m_pView->SelectObject(solid, true);
    // RunOnSelection fetches the selection anew, so this reorders the 3-D object if it has just
    // taken the place of the one inside it.
    RunOnSelection(new ArrangeSelectionCmd(kind));
    return QString();
}
