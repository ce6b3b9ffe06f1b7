/*
 * Shows and changes the point size, leading, letter spacing and language of the text selection.
 * UpdateFromSelection carries values from the text to the controls, and ApplyField and
 * ApplyLanguage carry them back as commands in a CmdTransaction. Two flags keep these directions
 * apart: m_bUpdating silences the controls while they are filled, and m_bApplying stops the panel
 * from reacting to its own changes. Slider moves apply live and are bracketed on the view by
 * StartDrag and EndDrag. Lengths are in thousandths of a point and are multiplied by the auto-fit
 * scale for display and divided by it when leading or spacing is stored.
 */
#include "ui/panels/CChangebarPropertiesDlg.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/StoryRoot.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/text/BaseLayout.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/CView.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdAutoFit.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitFlyingSlider.h"
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/ComboBoxWithReturn.h"

IMPLEMENT_DYNCREATE(CChangebarPropertiesDlg, DNDockDialogBase)

namespace {

using namespace Story;

constexpr int kMargin = 4;
constexpr int kIconRoom = 16;
constexpr int kEditHeight = 19;
constexpr int kIconSize = 16;
constexpr int kMaxTooltip = 120;

// One row for each edit, found by the same field number as in m_edits, so the two must keep the
// same order. Both edits of a pair have the same tooltip and icon, as they take turns in one
// place.
struct FieldInfo
{
    UINT id;
    const char* tooltip;
    int icon;
};
constexpr FieldInfo kFields[] = {
    {CChangebarPropertiesDlg::IDC_POINT_SIZE, "Point Size", 29},
    {CChangebarPropertiesDlg::IDC_LEADING, "Leading", 34},
    {CChangebarPropertiesDlg::IDC_LEADING_PERCENT, "Leading", 34},
    {CChangebarPropertiesDlg::IDC_SPACING, "Spacing", 31},
    {CChangebarPropertiesDlg::IDC_SPACING_PERCENT, "Spacing", 31},
};

// A stretch of the slider's travel: count steps of the given size from start. The tables below are
// built so that each stretch ends where the next one starts.
struct SliderRange
{
    double start;
    double step;
    int count;
};

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int RoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// The layout that shows the caret's story, or null.
BaseLayout* LayoutOfSelection(CSelection& selection, StoryRoot& root)
{
    CStory* story = selection.GetStory();
    if (!story)
        return nullptr;
    // A story may have several layouts, of which the first is taken. The pointer returned holds no
    // reference of its own, so callers use it at once and do not keep it.
    const std::vector<Kernel::CPtr<BaseLayout>> layouts = root.GetStoryLayouts().GetLayouts(story);
    return layouts.empty() ? nullptr : layouts.front().get();
}

} // namespace

CChangebarPropertiesDlg::CChangebarPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CChangebarPropertiesDlg"));
    for (size_t field = 0; field < m_edits.size(); ++field) {
        m_edits[field] = new VUIUnitSlidingSpinningEdit(this);
        m_edits[field]->Create(this, QRect(), kFields[field].id);
        // The slider tells each move: the text changes as it goes.
        m_edits[field]->SetUpdateInterval(0);
        // Steps and slider moves apply at once; typed text once committed.
        VUIUnitSlidingSpinningEdit* edit = m_edits[field];
        // While the user types, the edit counts as modified and the change waits for
        // editingFinished; a step or slider move leaves it unmodified and is applied here.
        connect(edit, &VUIUnitSpinningEdit::valueChanged, this, [this, edit, field] {
            if (!edit->isModified())
                ApplyField(int(field));
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
            if (edit->isModified()) {
                // Cleared before applying, so that a second editingFinished, such as the one for
                // losing the focus after Return, does not apply the same text again.
                edit->setModified(false);
                ApplyField(int(field));
            }
            EndDrag();
        });
    }
    m_pLanguage = new ComboBoxWithReturn(this);
    m_pLanguage->setObjectName(QString::number(IDC_LANGUAGE));
    m_pLanguage->setEditable(true);
    // Typed text is only matched against the list in ApplyLanguage and must not become an entry of
    // it.
    m_pLanguage->setInsertPolicy(QComboBox::NoInsert);
    connect(m_pLanguage, &ComboBoxWithReturn::SelChange, this, &CChangebarPropertiesDlg::ApplyLanguage);
    connect(m_pLanguage, qOverload<int>(&QComboBox::activated), this, [this](int) { ApplyLanguage(); });
    setMouseTracking(true);
}

// The timer's callback holds this panel's pointer, so it must not fire after the panel is gone.
CChangebarPropertiesDlg::~CChangebarPropertiesDlg()
{
    if (m_nDragTimer)
        MessageClock::Get().KillTimer(m_nDragTimer);
}

BOOL CChangebarPropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    const VCUnit points(1, VCUnit::Points);
    const VCUnit percent(1, VUIUnitEdit::Percent);
    // Sets the limits for an edit, then adds its slider stretches. The limits can be wider than
    // the slider: the size stretches run from 1000 to 24000, 72000, 75000, 420000 and 720000, that
    // is 720 points, while the edit is given a maximum of 2000 points.
    const auto init = [](VUIUnitSlidingSpinningEdit* edit, const VCUnit& minimum, const VCUnit& maximum,
                         const VCUnit& display, std::initializer_list<SliderRange> ranges) {
        edit->Initialise(minimum, maximum, VCUnit(0, display.GetUnitType()), display);
        for (const SliderRange& range : ranges)
            edit->AddSliderRange(range.start, range.step, range.count);
    };
    // Sizes in the text engine's unit: a thousandth of a point, which is a
    // document unit.
    init(m_edits[FieldPointSize], VCUnit(1, VCUnit::DocumentUnits), VCUnit(2000, VCUnit::Points), points,
         {{1000, 500, 46}, {24000, 1000, 48}, {72000, 3000, 1}, {75000, 5000, 69}, {420000, 10000, 30}});
    init(m_edits[FieldLeading], VCUnit(0, VCUnit::Points), VCUnit(200, VCUnit::Points), points,
         {{0, 500, 48}, {24000, 1000, 48}, {72000, 3000, 1}, {75000, 5000, 25}});
    // The steps are finest, at 1 percent, between 10 and 150.
    init(m_edits[FieldLeadingPercent], VCUnit(1, VUIUnitEdit::Percent), VCUnit(999, VUIUnitEdit::Percent), percent,
         {{0, 5, 2}, {10, 1, 90}, {100, 1, 50}, {150, 2, 10}, {170, 5, 10}, {220, 10, 28}, {500, 25, 20}});
    // The stretches mirror each other around zero, with the finest step of 75 from -3750 to 3750.
    // The slider covers 75 points each way, the limits 100.
    init(m_edits[FieldSpacing], VCUnit(-100, VCUnit::Points), VCUnit(100, VCUnit::Points), points,
         {{-75000, 3750, 15},
          {-18750, 750, 10},
          {-11250, 375, 20},
          {-3750, 75, 100},
          {3750, 375, 20},
          {11250, 750, 10},
          {18750, 3750, 15}});
    init(m_edits[FieldSpacingPercent], VCUnit(-100, VUIUnitEdit::Percent), VCUnit(100, VUIUnitEdit::Percent),
         percent, {});
    RepositionControls();
    return TRUE;
}

// ---- Layout, icons and tooltips ----

QRect CChangebarPropertiesDlg::GetIconRect(int field) const
{
    const QRect edit = m_edits[size_t(field)]->geometry();
    // The edits start at x 22, so the icon starts at 4, the left margin, and leaves a gap of 2
    // pixels before the edit.
    return QRect(edit.left() - 18, edit.top() + 1, kIconSize, kIconSize);
}

QString CChangebarPropertiesDlg::GetToolTipAt(const QPoint& point) const
{
    // The edits of a pair lie on top of each other, so only the visible one may answer for the
    // place.
    for (size_t field = 0; field < m_edits.size(); ++field)
        if (m_edits[field]->isVisible() && GetIconRect(int(field)).contains(point))
            return QString::fromLatin1(kFields[field].tooltip).left(kMaxTooltip);
    return QString();
}

void CChangebarPropertiesDlg::RepositionControls()
{
    const int left = kMargin + kIconRoom;
    // In a panel 200 wide the edits are 76 wide and the language box is 172. The rows start at y
    // 4, 27 and 50, with the language at 73. The max keeps a narrow panel from giving a negative
    // width.
    const int width = std::max(0, this->width() / 2 - 24);
    int top = kMargin;
    for (const auto& pair : {std::pair{FieldPointSize, FieldPointSize}, std::pair{FieldLeading, FieldLeadingPercent},
                             std::pair{FieldSpacing, FieldSpacingPercent}}) {
        m_edits[size_t(pair.first)]->setGeometry(left + 2, top, width, kEditHeight);
        m_edits[size_t(pair.second)]->setGeometry(left + 2, top, width, kEditHeight);
        top += kEditHeight + 4;
    }
    m_pLanguage->setGeometry(left + 2, top, std::max(0, this->width() - 28), 22);
    // The icons are painted by the panel itself and follow the edits, so moving the edits calls
    // for a repaint.
    update();
}

void CChangebarPropertiesDlg::paintEvent(QPaintEvent* event)
{
    DNDockDialogBase::paintEvent(event);
    QPainter painter(this);
    for (size_t field = 0; field < m_edits.size(); ++field) {
        if (!m_edits[field]->isVisible())
            continue;
        const QPixmap icon = GetButtonImage(kFields[field].icon);
        if (!icon.isNull())
            painter.drawPixmap(GetIconRect(int(field)).topLeft(), icon);
    }
}

// The icons are no widgets of their own, so the panel answers tooltip events for them; a point
// beside the icons hides any tooltip still showing.
bool CChangebarPropertiesDlg::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = GetToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return DNDockDialogBase::event(event);
}

// ---- Reading the selection ----

IDornelView* CChangebarPropertiesDlg::GetPageView() const
{
    // The const_cast is there to call GetView from a const method. The result is null if there is
    // no view or it is not an IDornelView.
    return dynamic_cast<IDornelView*>(const_cast<CChangebarPropertiesDlg*>(this)->GetView());
}

CSelection* CChangebarPropertiesDlg::GetTextSelection() const
{
    // Text is edited inside a selected object; a text selection left over
    // from an object no longer selected is not the user's.
    IDornelView* view = GetPageView();
    Selection* objects = view ? view->GetSelection() : nullptr;
    return objects && !objects->IsEmpty() ? view->GetTextSelection() : nullptr;
}

// The factor between stored and shown sizes. It is 1 unless the layout of the caret's story has an
// auto-fit mode set. At a scale of 0.5 a stored 24000 is shown as 12000.
double CChangebarPropertiesDlg::GetTextScale() const
{
    CSelection* selection = GetTextSelection();
    DornelDoc* document = const_cast<CChangebarPropertiesDlg*>(this)->GetDocument();
    if (!selection || !document || !selection->HasPosition())
        return 1.0;
    BaseLayout* layout = LayoutOfSelection(*selection, document->GetTextRoot());
    if (!layout || layout->GetTextAutoFit() == TextAutoFit::None)
        return 1.0;
    return layout->GetAutoFitScale();
}

// Narrower than the test in GetTextScale: only BestFit counts here, while any mode but None gives
// a scale there.
bool CChangebarPropertiesDlg::IsAutoFitted() const
{
    CSelection* selection = GetTextSelection();
    DornelDoc* document = const_cast<CChangebarPropertiesDlg*>(this)->GetDocument();
    if (!selection || !document || !selection->HasPosition())
        return false;
    BaseLayout* layout = LayoutOfSelection(*selection, document->GetTextRoot());
    return layout && layout->GetTextAutoFit() == TextAutoFit::BestFit;
}

void CChangebarPropertiesDlg::SetTextUnit()
{
    DornelDoc* document = GetDocument();
    int unitType = VCUnit::Points;
    bool inPoints = true;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Text Sizes In Points"), inPoints);
    // The document's unit is used only if the setting says so and there is a document. The
    // percentage edits keep their own unit.
    if (!inPoints && document)
        unitType = document->GetDefaultUnits();
    m_textUnit = VCUnit(1, unitType);
    for (const int field : {FieldPointSize, FieldLeading, FieldSpacing})
        m_edits[size_t(field)]->SetDisplayUnit(m_textUnit);
}

void CChangebarPropertiesDlg::FillLanguages()
{
    // The former value is put back at the end instead of false, so that a call made during another
    // update does not lift that update's guard.
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    m_pLanguage->clear();
    DornelDoc* document = GetDocument();
    if (const LanguageList* languages = document ? document->GetLanguageList() : nullptr)
        for (const LanguageList::Entry& entry : languages->GetEntries())
            m_pLanguage->addItem(entry.displayName.ToQString(), entry.id);
    // Filling an empty combo box selects its first entry, which would show a language the text may
    // not have.
    m_pLanguage->setCurrentIndex(-1);
    m_bUpdating = updating;
}

// m_nEnabled holds the last state set, 1 or 0, or -1 for unknown. The children are touched only on
// a change, and a caller that needs them set regardless writes -1 first.
void CChangebarPropertiesDlg::EnableControls(bool enable)
{
    const int marker = enable ? 1 : 0;
    if (marker == m_nEnabled)
        return;
    m_nEnabled = marker;
    EnableAllChildren(enable);
}

void CChangebarPropertiesDlg::ShowValue(int field, double value)
{
    VUIUnitSlidingSpinningEdit* edit = m_edits[size_t(field)];
    edit->SetValue(value);
    // Selected text is replaced by the next thing the user types.
    edit->selectAll();
}

// Fills the controls from the selection, with m_bUpdating set so that the edits' signals do not
// come back as changes to the text. The selection argument is not used; the text selection is
// fetched from the view. An attribute whose key the range Contains is not read, and its control is
// left empty.
void CChangebarPropertiesDlg::UpdateFromSelection(Selection*)
{
    const bool updating = m_bUpdating;
    m_bUpdating = true;
    CSelection* selection = GetTextSelection();
    const bool position = selection && selection->HasPosition() && GetPageView();
    EnableControls(position);
    if (!position) {
        for (VUIUnitSlidingSpinningEdit* edit : m_edits)
            edit->clear();
        m_pLanguage->setCurrentIndex(-1);
        m_pLanguage->setEditText(QString());
        m_bUpdating = updating;
        return;
    }
    const Kernel::CPtr<CGlyphAttsRange> glyphs = selection->GetGlyphAttsRange();
    const Kernel::CPtr<CParaAttsRange> paragraphs = selection->GetParaAttsRange();
    const double scale = GetTextScale();
    const bool haveGlyphs = glyphs && !glyphs->IsEmpty();
    const bool haveParagraphs = paragraphs && !paragraphs->IsEmpty();

    // Point size.
    if (haveGlyphs && !glyphs->Contains(CAttKey(GlyphInt::Size)) && scale > 0)
        ShowValue(FieldPointSize, glyphs->Get(GlyphInt::Size) * scale);
    else
        m_edits[FieldPointSize]->clear();

    // Language.
    DornelDoc* document = GetDocument();
    const LanguageList* languages = document ? document->GetLanguageList() : nullptr;
    if (haveGlyphs && !glyphs->Contains(CAttKey(GlyphInt::Language))) {
        const int id = glyphs->Get(GlyphInt::Language);
        // Matches the id stored as item data by FillLanguages, so the list has to be filled before
        // this runs.
        const int index = m_pLanguage->findData(id);
        if (index >= 0) {
            m_pLanguage->setCurrentIndex(index);
        } else {
            m_pLanguage->setCurrentIndex(-1);
            const CString name = languages ? languages->GetLanguageName(id) : LanguageList::GetSystemLanguageName(id);
            // A language missing from the list is still shown by name, marked with a question
            // mark, and is not added as an entry.
            m_pLanguage->setEditText(QStringLiteral("? ") + name.ToQString());
        }
    } else {
        m_pLanguage->setCurrentIndex(-1);
        m_pLanguage->setEditText(QString());
    }

    // Leading: the mode decides which edit shows.
    const CAttKey leadingKind(ParaInt::LeadingKind);
    // Without one leading kind for the whole selection the mode is kNoLeadingMode, and the
    // percentage edit is shown, empty. ApplyField later picks a mode for a value typed there.
    m_nLeadingMode = haveParagraphs && !paragraphs->Contains(leadingKind) ? paragraphs->Get(ParaInt::LeadingKind)
                                                                           : kNoLeadingMode;
    const bool absolute = m_nLeadingMode == Leading::AtLeast || m_nLeadingMode == Leading::Exactly;
    m_edits[FieldLeading]->setVisible(absolute);
    m_edits[FieldLeadingPercent]->setVisible(!absolute);
    m_edits[FieldLeading]->clear();
    m_edits[FieldLeadingPercent]->clear();
    if (m_nLeadingMode == Leading::Multiple || m_nLeadingMode == Leading::PercentOfSize) {
        // The spacing is stored as a factor, so 1.2 is shown as 120. Being relative, it is not
        // multiplied by the scale.
        if (!paragraphs->Contains(CAttKey(ParaFloat::LineSpacing)))
            ShowValue(FieldLeadingPercent, paragraphs->Get(ParaFloat::LineSpacing) * 100);
    } else if (absolute && scale > 0 && !paragraphs->Contains(CAttKey(ParaInt::LeadingValue))) {
        ShowValue(FieldLeading, paragraphs->Get(ParaInt::LeadingValue) * scale);
    }

    // Letter spacing: the kind the text holds.
    const CAttKey kind(GlyphBool::SpacingIsFraction);
    m_edits[FieldSpacing]->clear();
    m_edits[FieldSpacingPercent]->clear();
    // If the kind cannot be read, both edits are emptied, while their visibility and
    // m_bSpacingPercent stay as they were last.
    if (haveGlyphs && !glyphs->Contains(kind)) {
        m_bSpacingPercent = glyphs->Get(GlyphBool::SpacingIsFraction);
        m_edits[FieldSpacing]->setVisible(!m_bSpacingPercent);
        m_edits[FieldSpacingPercent]->setVisible(m_bSpacingPercent);
        if (m_bSpacingPercent && !glyphs->Contains(CAttKey(GlyphFloat::LetterSpacingFraction)))
            ShowValue(FieldSpacingPercent, glyphs->Get(GlyphFloat::LetterSpacingFraction) * 100);
        else if (!m_bSpacingPercent && !glyphs->Contains(CAttKey(GlyphInt::LetterSpacing)))
            ShowValue(FieldSpacing, glyphs->Get(GlyphInt::LetterSpacing) * scale);
    }
    // Showing the other edit of a pair changes which icons are due, and the panel paints those.
    update();
    m_bUpdating = updating;
}

// ---- Applying ----

void CChangebarPropertiesDlg::StartDrag()
{
    // A flying slider holding the focus makes a run of live changes.
    QWidget* focus = QApplication::focusWidget();
    bool onSlider = false;
    for (VUIUnitSlidingSpinningEdit* edit : m_edits)
        if (focus && (focus == edit->GetSlider() || edit->GetSlider()->isAncestorOf(focus)))
            onSlider = true;
    if (!onSlider)
        return;
    // The view's update is opened once for the run; later moves only restart the timer.
    if (!m_bDragBracket) {
        m_bDragBracket = true;
        if (IDornelView* view = GetPageView())
            view->BeginToolViewUpdate();
    }
    if (m_nDragTimer)
        MessageClock::Get().KillTimer(m_nDragTimer);
    // Each move pushes the end back by kDragDelay, so the bracket closes when the moves have
    // stopped for that long, unless a finished edit or the hiding of the panel closes it sooner.
    m_nDragTimer = MessageClock::Get().StartTimer(kDragDelay, [this] { EndDrag(); });
}

// Can be called at any time: it stops the timer if there is one and closes the view's update only
// if StartDrag opened it.
void CChangebarPropertiesDlg::EndDrag()
{
    if (m_nDragTimer)
        MessageClock::Get().KillTimer(m_nDragTimer);
    m_nDragTimer = 0;
    if (!m_bDragBracket)
        return;
    // Cleared before the view is told, so that a call arriving from within EndToolViewUpdate does
    // not close the bracket twice.
    m_bDragBracket = false;
    if (IDornelView* view = GetPageView())
        view->EndToolViewUpdate();
}

// Turns the value of one edit into a glyph or paragraph delta and applies it in one transaction.
// It does nothing while the panel is filling its controls or applying, when the edit gives no
// value, or when there is no text position or document.
void CChangebarPropertiesDlg::ApplyField(int field)
{
    if (m_bUpdating || m_bApplying)
        return;
    VUIUnitSlidingSpinningEdit* edit = m_edits[size_t(field)];
    double value = 0;
    if (!edit->GetValue(value))
        return;
    CSelection* selection = GetTextSelection();
    DornelDoc* document = GetDocument();
    if (!selection || !selection->HasPosition() || !document)
        return;
    StartDrag();
    // A scale of zero or less is replaced by 1, as the values below are divided by it.
    const double scale = GetTextScale() > 0 ? GetTextScale() : 1.0;
    CGlyphAttsDelta glyph;
    CParaAttsDelta para;
    bool isGlyph = true;
    bool autoFit = false;
    switch (field) {
    case FieldPointSize: {
        int size = RoundHalfUp(value);
        // Drops anything finer than a tenth of a point: 12345 becomes 12300. A value below 100
        // becomes 0, which the max below raises to 1.
        size -= size % 100;
        const bool fitted = IsAutoFitted() || scale != 1.0;
        if (!fitted)
            size = RoundHalfUp(size / scale);
        // For fitted text the size goes in as typed, without the scale, and the transaction runs
        // CCmdAutoFit ahead of it.
        autoFit = fitted;
        glyph.Add(GlyphInt::Size, std::max(1, size));
        break;
    }
    case FieldSpacing:
        // A commit from the edit that is not in use must not turn the text over to the other kind
        // of spacing.
        if (m_bSpacingPercent)
            return;
        glyph.Add(GlyphInt::LetterSpacing, RoundHalfUp(value / scale));
        // The kind goes along with the value, so that all the selected text ends up with the same
        // one.
        glyph.Add(GlyphBool::SpacingIsFraction, false);
        break;
    case FieldSpacingPercent:
        if (!m_bSpacingPercent)
            return;
        // Shown in percent but stored as a fraction: 5 becomes 0.05.
        glyph.Add(GlyphFloat::LetterSpacingFraction, value / 100);
        glyph.Add(GlyphBool::SpacingIsFraction, true);
        break;
    case FieldLeading:
    case FieldLeadingPercent: {
        isGlyph = false;
        int mode = m_nLeadingMode;
        // A percentage typed when no single mode is known needs a mode to go with it, and Multiple
        // is taken.
        if (field == FieldLeadingPercent && mode == kNoLeadingMode)
            mode = Leading::Multiple;
        // Typing a fixed leading over AtLeast makes it Exactly, so the typed value then holds as
        // it is and not as a minimum.
        if (field == FieldLeading && (mode == Leading::AtLeast || mode == kNoLeadingMode))
            mode = Leading::Exactly;
        para.Add(ParaInt::LeadingKind, mode);
        if (field == FieldLeading)
            para.Add(ParaInt::LeadingValue, RoundHalfUp(value / scale));
        else
            para.Add(ParaFloat::LineSpacing, value / 100);
        // Kept up to date by hand, because OnHint does not refresh the panel while m_bApplying is
        // set.
        m_nLeadingMode = mode;
        break;
    }
    default:
        return;
    }
    m_bApplying = true;
    {
        CmdTransaction transaction(document, CString(isGlyph ? u"Text Formatting" : u"Paragraph Formatting"));
        if (autoFit)
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdAutoFit(true)), selection);
        if (isGlyph) {
            // The CPtr keeps the shared delta alive while the command is made from its bare
            // pointer and run.
            const Kernel::CPtr<const CGlyphAttsDelta> shared = glyph.GetImmutable();
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyGlyphDelta(shared.get())), selection);
        } else {
            const Kernel::CPtr<const CParaAttsDelta> shared = para.GetImmutable();
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyParaDelta(shared.get())), selection);
        }
        transaction.FastUpdate();
    }
    m_bApplying = false;
}

// Applies the language chosen or typed. An exact entry wins; otherwise the first entry that begins
// with the typed text is taken, whatever its case. Empty text, text that matches no entry and
// names without a known id change nothing.
void CChangebarPropertiesDlg::ApplyLanguage()
{
    if (m_bUpdating || m_bApplying)
        return;
    DornelDoc* document = GetDocument();
    CSelection* selection = GetTextSelection();
    const LanguageList* languages = document ? document->GetLanguageList() : nullptr;
    if (!document || !languages || !selection || !selection->HasPosition())
        return;
    const QString typed = m_pLanguage->currentText();
    QString name;
    bool exact = false;
    // A full pass for exact matches comes first, so that a complete name is not lost to a longer
    // one above it in the list: with "English (UK)" listed before "English", typing "English"
    // gives the latter.
    for (int i = 0; i < m_pLanguage->count(); ++i)
        if (m_pLanguage->itemText(i) == typed) {
            name = typed;
            exact = true;
            break;
        }
    if (!exact)
        for (int i = 0; i < m_pLanguage->count() && name.isEmpty(); ++i)
            if (!typed.isEmpty() && m_pLanguage->itemText(i).startsWith(typed, Qt::CaseInsensitive))
                name = m_pLanguage->itemText(i);
    const int id = languages->GetIdByDisplayName(CString(name));
    if (name.isEmpty() || id == LanguageList::kUnknown)
        return;
    CGlyphAttsDelta glyph;
    glyph.Add(GlyphInt::Language, id);
    m_bApplying = true;
    {
        CmdTransaction transaction(document, CString(u"Text Formatting"));
        const Kernel::CPtr<const CGlyphAttsDelta> shared = glyph.GetImmutable();
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new CCmdApplyGlyphDelta(shared.get())), selection);
        transaction.FastUpdate();
    }
    m_bApplying = false;
    // After a match by beginning the box still holds the short text. No hint has refreshed the
    // panel during the transaction, so the full name is fetched here.
    if (!exact)
        UpdateFromSelection(nullptr);
}

// ---- Following the view ----

void CChangebarPropertiesDlg::OnPaneShown()
{
    // The languages come first, since UpdateFromSelection looks the text's language up in the
    // filled list.
    FillLanguages();
    SetTextUnit();
    // Marks the state as unknown, so that EnableControls sets the children even if the result is
    // the same as last time.
    m_nEnabled = -1;
    UpdateFromSelection(nullptr);
}

void CChangebarPropertiesDlg::showEvent(QShowEvent* event)
{
    DNDockDialogBase::showEvent(event);
    OnPaneShown();
}

void CChangebarPropertiesDlg::hideEvent(QHideEvent* event)
{
    DNDockDialogBase::hideEvent(event);
    // The view's update must not stay open once the slider that opened it is out of sight.
    EndDrag();
    m_pLanguage->clear();
    UpdateFromSelection(nullptr);
    // UpdateFromSelection may just have enabled the controls for a selection that still exists, so
    // they are disabled after it, and the marker is set to match.
    EnableAllChildren(false);
    m_nEnabled = 0;
}

void CChangebarPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // A hidden panel has nothing to refresh now; showEvent does the same work when it appears.
    if (isVisible())
        OnPaneShown();
}

void CChangebarPropertiesDlg::OnHint(int hint, CObject*)
{
    switch (hint) {
    case 3:
    case 7:
    case 16:
        // Hints caused by the panel's own commands are passed over, as refilling would reset and
        // select the text of the edit in use.
        if (!m_bApplying && isVisible())
            UpdateFromSelection(nullptr);
        break;
    case 20:
        // Done for a hidden panel as well, and only the display unit changes, not the selection's
        // values.
        SetTextUnit();
        break;
    default:
        break;
    }
}
