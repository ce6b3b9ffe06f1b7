#include "app/CTessaryStatusBar.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

CTessaryStatusBar::CTessaryStatusBar(QWidget* parent) : QStatusBar(parent) {}

bool CTessaryStatusBar::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setObjectName(QStringLiteral("bar-%1").arg(id));
    setSizeGripEnabled(true);
    return true;
}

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
    for (QChar& ch : line)
        if (ch == u'\n' || ch == u'\r' || ch == u'\t')
            ch = u' ';
    bool emphasised = false;
    for (const QString& part : line.split(u'|')) {
        if (!part.isEmpty())
            cursor.insertText(part, emphasised ? bold : plain);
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
        if (rightToLeft)
            left = std::max(left, child->x() + child->width() + 2);
        else
            right = std::min(right, child->x() - 2);
    }
    const QRect area(left, 0, right - left, height());
    if (area.width() <= 0)
        return;

    QTextDocument document;
    document.setDefaultFont(font());
    LayOutMessage(message, document);
    QTextOption textOption = document.defaultTextOption();
    textOption.setAlignment(Qt::AlignLeading);
    textOption.setTextDirection(layoutDirection());
    document.setDefaultTextOption(textOption);
    document.setTextWidth(area.width());

    // The baseline where a plain one-line message has it, bold words or not.
    const QFontMetricsF metrics(font());
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    const QTextLayout* layout = document.begin().layout();
    const qreal ascent = layout && layout->lineCount() > 0 ? layout->lineAt(0).ascent() : metrics.ascent();
    painter.setClipRect(area);
    painter.translate(area.left(), baseline - ascent);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    document.documentLayout()->draw(&painter, context);
}
