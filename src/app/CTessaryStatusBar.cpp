/*
 * Builds a status bar of permanent widgets and paints the current message itself, so that parts of
 * it can be bold. CreatePanes fills the bar and makes the message pane; SetMessagePane lets a
 * caller supply the pane instead. A changed message repaints that pane's area, where paintEvent
 * draws the text LayOutMessage has prepared. CreateProgress adds a single progress control, which
 * the other progress methods drive until DestroyProgress removes it; without one they do nothing.
 */
#include "app/CTessaryStatusBar.h"

#include "app/ProgressHint.h"
#include "app/SiteComboListener.h"
#include "platform/ui/commandbars/VUICommandBars.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

CTessaryStatusBar::CTessaryStatusBar(QWidget* parent) : QStatusBar(parent) {}

CTessaryStatusBar::~CTessaryStatusBar() = default;

namespace {

constexpr UINT kHomePage = 34560;
constexpr UINT kPageOrMaster = 35304;
constexpr UINT kPreviousPage = 35308;
constexpr UINT kNextPage = 35306;
constexpr UINT kSiteManager = 35266;
constexpr UINT kSiteStructure = 34372;
constexpr UINT kStudioTabs = 34171;
constexpr int kSiteComboWidth = 140;
constexpr int kMessageMinimumWidth = 200;
constexpr int kCursorPositionWidth = 100;

} // namespace

// Permanent widgets stand in the order they are added, so the order of the calls below is the
// order on screen. They also stay visible while a message shows, where ordinary status bar widgets
// would be hidden.
bool CTessaryStatusBar::CreatePanes(VUICommandBars& bars, HintManager* hints)
{
    const auto button = [&](UINT id, Qt::ToolButtonStyle style) {
        auto* pane = new QToolButton(this);
        pane->setObjectName(QStringLiteral("pane-%1").arg(id));
        pane->setAutoRaise(true);
        pane->setIconSize(QSize(16, 16));
        pane->setToolButtonStyle(style);
        QAction* action = bars.GetAction(id);
        pane->setDefaultAction(action);
        m_paneActions << action;
        addPermanentWidget(pane);
        return pane;
    };
    button(kHomePage, Qt::ToolButtonIconOnly);
    button(kPageOrMaster, Qt::ToolButtonIconOnly);
    m_pSiteCombo = new QComboBox(this);
    m_pSiteCombo->setObjectName(QStringLiteral("pane-%1").arg(kSiteCombo));
    m_pSiteCombo->setFixedWidth(kSiteComboWidth);
    m_pSiteCombo->setMaxVisibleItems(24);
    addPermanentWidget(m_pSiteCombo);
    // A page chosen there goes to the active view's targets.
    constexpr int kSiteChosen = 1;
    // The activated signal comes from the user's choice only, so code that changes the current
    // entry sends no notification. The handler keeps a pointer to the command bars, which must
    // therefore live as long as the combo can be used.
    QObject::connect(m_pSiteCombo, QOverload<int>::of(&QComboBox::activated), this,
                     [this, commandBars = &bars] { commandBars->Notify(kSiteCombo, kSiteChosen, m_pSiteCombo); });
    button(kPreviousPage, Qt::ToolButtonIconOnly);
    button(kNextPage, Qt::ToolButtonIconOnly);
    button(kSiteManager, Qt::ToolButtonIconOnly);
    button(kSiteStructure, Qt::ToolButtonIconOnly);
    // Prompts show here; the pane takes the room the others leave.
    m_pMessagePane = new QWidget(this);
    m_pMessagePane->setObjectName(QStringLiteral("pane-0"));
    m_pMessagePane->setMinimumWidth(kMessageMinimumWidth);
    addPermanentWidget(m_pMessagePane, 1);
    // The bar repaints only its own message area, which the panes leave
    // empty: the message pane is repainted instead.
    QObject::connect(this, &QStatusBar::messageChanged, m_pMessagePane, [this] { update(m_pMessagePane->geometry()); });
    auto* cursor = new QLabel(this);
    cursor->setObjectName(QStringLiteral("pane-%1").arg(kCursorPosition));
    cursor->setFixedWidth(kCursorPositionWidth);
    QAction* cursorAction = bars.GetAction(kCursorPosition);
    m_paneActions << cursorAction;
    // The indicator shows what its update handler sets.
    const auto mirror = [cursor, cursorAction] {
        // While the action's text is still the command's own tip, no position has been set, and
        // the label stays blank instead of showing the tip.
        cursor->setText(cursorAction->text() == VUICommandBars::CommandTip(kCursorPosition) ? QString()
                                                                                             : cursorAction->text());
        cursor->setEnabled(cursorAction->isEnabled());
    };
    QObject::connect(cursorAction, &QAction::changed, cursor, mirror);
    // The signal reports later changes only, so the first state is copied by hand.
    mirror();
    addPermanentWidget(cursor);
    QToolButton* snapping = button(kSnapping, Qt::ToolButtonTextBesideIcon);
    snapping->setText(QStringLiteral("Snapping"));
    button(kStudioTabs, Qt::ToolButtonIconOnly);
    m_pSiteListener = std::make_unique<SiteComboListener>(*m_pSiteCombo, hints);
    return true;
}

void CTessaryStatusBar::SetMessagePane(QWidget* pane)
{
    m_pMessagePane = pane;
    QObject::connect(this, &QStatusBar::messageChanged, m_pMessagePane, [this] { update(m_pMessagePane->geometry()); });
}

// The combo stays in the bar, but its listener is destroyed; a second call finds nothing to
// release.
void CTessaryStatusBar::StopFollowingViews()
{
    m_pSiteListener.reset();
}

QList<QAction*> CTessaryStatusBar::GetPaneActions() const
{
    return m_paneActions;
}

// Finds a pane by the object name given when it was made; id 0 is the message pane. The result is
// null when no direct child has that name. The progress control is named by its bare number, so it
// isn't found here.
QWidget* CTessaryStatusBar::GetPane(UINT id) const
{
    return findChild<QWidget*>(QStringLiteral("pane-%1").arg(id), Qt::FindDirectChildrenOnly);
}

bool CTessaryStatusBar::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QStringLiteral("bar-%1").arg(id));
    setSizeGripEnabled(true);
    return true;
}

// Turns a hint text into a single unwrapped line in which "|" switches bold on and off. "Hold
// |Shift| to add" gives "Hold " plain, "Shift" bold and " to add" plain. The marks themselves are
// not shown.
void CTessaryStatusBar::LayOutMessage(const QString& message, QTextDocument& document)
{
    document.clear();
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // One line, as a plain message shows: line breaks read as spaces.
    QString line = message;
    // A line break left in would start a new text block, while paintEvent takes its baseline from
    // the first line of the first block.
    for (QChar& ch : line)
        if (ch == u'\n' || ch == u'\r' || ch == u'\t')
            ch = u' ';
    // A tool's or object's name ends in "::" in the hint texts; the user
    // reads one colon.
    static const QRegularExpression nameEnd(QStringLiteral("::(?=\\s|$)"));
    // Only a "::" before white space or the end is shortened: "Pen:: click" becomes "Pen: click",
    // while "a::b" stays.
    line.replace(nameEnd, QStringLiteral(":"));
    bool emphasised = false;
    for (const QString& part : line.split(u'|')) {
        if (!part.isEmpty())
            cursor.insertText(part, emphasised ? bold : plain);
        // The switch is made for empty parts too: a text that starts with "|" has an empty first
        // part, and its next part must be bold.
        emphasised = !emphasised;
    }
}

void CTessaryStatusBar::paintEvent(QPaintEvent* event)
{
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As the plain bar paints a message, with the message drawn as laid out.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int left = 6;
    int right = width() - 12;
    // While a message shows, the widgets still visible are the permanent ones.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || qobject_cast<QSizeGrip*>(child))
            continue;
        QStyleOption frame;
        frame.initFrom(child);
        frame.rect = child->geometry().adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
        // These limits matter only when no message pane is visible. The message then gets the room
        // before the nearest permanent widget: with one at x = 500, the right edge is 498.
        if (rightToLeft)
            left = std::max(left, child->x() + child->width() + 2);
        else
            right = std::min(right, child->x() - 2);
    }
    // With its panes made, the message shows in its own pane.
    const QRect area = m_pMessagePane && m_pMessagePane->isVisible()
                           ? m_pMessagePane->geometry()
                           : QRect(left, 0, right - left, height());
    if (area.width() <= 0)
        return;

    QTextDocument document;
    document.setDefaultFont(font());
    LayOutMessage(message, document);
    QTextOption textOption = document.defaultTextOption();
    textOption.setAlignment(Qt::AlignLeading);
    textOption.setTextDirection(layoutDirection());
    document.setDefaultTextOption(textOption);
    // The width gives the alignment something to work in, so a right-to-left message starts at the
    // right edge of the area.
    document.setTextWidth(area.width());

    // The baseline where a plain one-line message has it, bold words or not.
    const QFontMetricsF metrics(font());
    // With an area at top 0, 24 high, and a font 16 high with an ascent of 12, the baseline is 4 +
    // 12 = 16. If bold words raise the line's ascent to 13, the document is drawn from y = 3 and
    // its baseline still falls on 16.
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    const QTextLayout* layout = document.begin().layout();
    const qreal ascent = layout && layout->lineCount() > 0 ? layout->lineAt(0).ascent() : metrics.ascent();
    // The line never wraps, so a message too long for the area is cut off at its edge and can't
    // run over the neighbouring panes.
    painter.setClipRect(area);
    painter.translate(area.left(), baseline - ascent);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document layout draws with the Text role, while a status bar's text uses WindowText.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    document.documentLayout()->draw(&painter, context);
}

namespace {

QColor FromColourRef(COLORREF colour)
{
    // A COLORREF holds red in its lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
}

} // namespace

// Replaces any progress control already there, so the bar has one at most. The bar keeps
// ownership: the returned pointer is good only until the next CreateProgress or DestroyProgress.
QProgressBar* CTessaryStatusBar::CreateProgress(const ProgressHint& hint)
{
    DestroyProgress();
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QString::number(kProgressId));
    progress->setRange(hint.m_nLower, hint.m_nUpper);
    progress->setValue(hint.m_nPosition);
    progress->setFormat(hint.m_strMessage.ToQString());
    progress->setTextVisible(!hint.m_strMessage.IsEmpty());
    progress->setMaximumHeight(fontMetrics().height() + 4);
    progress->setMinimumWidth(160);
    // The chunk runs from the first colour to the second, the message in
    // the text colour.
    progress->setStyleSheet(QStringLiteral("QProgressBar { color: %1; text-align: center; }"
                                           "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, "
                                           "y2:0, stop:0 %2, stop:1 %3); }")
                                .arg(FromColourRef(hint.m_crText).name(), FromColourRef(hint.m_crFirst).name(),
                                     FromColourRef(hint.m_crSecond).name()));
    m_nProgressStep = hint.m_nStep;
    addPermanentWidget(progress);
    // A style without WS_VISIBLE keeps the control hidden; no style at all
    // is the plain visible control.
    progress->setVisible(hint.m_dwStyle == 0 || (hint.m_dwStyle & ProgressHint::kVisibleStyle) != 0);
    m_pProgress = progress;
    return progress;
}

void CTessaryStatusBar::SetProgressRange(int lower, int upper, int position)
{
    if (!m_pProgress)
        return;
    // The range goes first because QProgressBar ignores a value outside its current range.
    m_pProgress->setRange(lower, upper);
    m_pProgress->setValue(position);
}

void CTessaryStatusBar::SetProgress(int position)
{
    if (m_pProgress)
        m_pProgress->setValue(position);
}

void CTessaryStatusBar::StepProgress()
{
    if (!m_pProgress)
        return;
    // Past the end it wraps round, as a stepped progress control does.
    int next = m_pProgress->value() + m_nProgressStep;
    // The position after the maximum is the minimum. With a range of 0 to 100, a step of 10 from
    // 95 reaches 105 and wraps to 0 + (105 - 100 - 1) = 4.
    if (next > m_pProgress->maximum())
        next = m_pProgress->minimum() + (next - m_pProgress->maximum() - 1);
    m_pProgress->setValue(next);
}

void CTessaryStatusBar::DestroyProgress()
{
    if (!m_pProgress)
        return;
    // removeWidget only takes the control out of the layout and hides it, so it still has to be
    // deleted. The pointer is then cleared, because the other progress methods test it.
    removeWidget(m_pProgress);
    delete m_pProgress;
    m_pProgress = nullptr;
}
