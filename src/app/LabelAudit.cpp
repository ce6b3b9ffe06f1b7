/*
 * Walks the child widgets of a shown window and returns one line for each text that a user would
 * read wrong. The texts of a visible control are gathered first and go one by one through
 * CheckText, which looks for stray key marks, placeholders and string names; CheckCut then
 * measures the control's text against the room its style leaves. Throughout, an empty string means
 * that nothing is wrong, and callers test for just that. The widgets are only read, and the sole
 * state kept between calls is the static name list and patterns, built on first use.
 */
#include "app/LabelAudit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QToolButton>

#include "platform/common/ResourceStrings.h"

namespace {

// The texts of string slots a control fills at run time: shown as they
// stand, the user reads the slot's name.
bool IsSlotName(const QString& text)
{
    // Loaded on the first call and kept for the rest of the run, so the string resources must be
    // available by then.
    static const QStringList names = [] {
        QStringList list;
        for (UINT id = 37090; id <= 37097; ++id)
            list << LoadResString(id).ToQString();
        return list;
    }();
    // The anchors make the whole text match: "IDS_OK" is a name, "See IDS_OK" and "IDS_Ok" are
    // not.
    static const QRegularExpression key(QStringLiteral("^(IDS|IDC|IDD|ID)_[A-Z0-9_]+$"));
    return names.contains(text) || key.match(text).hasMatch();
}

// The text as drawn: a marked key's "&" and a doubled "&&" show one
// character less.
QString Drawn(const QString& text, bool marksMnemonics)
{
    if (!marksMnemonics)
        return text;
    QString drawn;
    // "&Save" gives "Save" and "A && B" gives "A & B": the mark is skipped and the character after
    // it is taken unseen, even a second "&". A "&" at the very end has nothing to mark and stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// Measures the text as one line in the control's own font. With 80 pixels of room a text of 95
// gives "cut (80 of 95 pixels shown)"; no room at all gives no finding, since there is then no
// width to compare with.
QString Cut(const QWidget& control, const QString& shown, int room)
{
    const int wide = control.fontMetrics().horizontalAdvance(shown);
    if (shown.isEmpty() || room <= 0 || wide <= room)
        return {};
    return QStringLiteral("cut (%1 of %2 pixels shown)").arg(room).arg(wide);
}

// Takes the first control class that matches and works out the room in that class's own way; other
// classes give an empty result. Key marks are taken out before measuring where the control does
// not draw them.
QString CheckCut(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A wrapped label breaks its lines to fit, and the width of rich text cannot be measured
        // from its markup.
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return {};
        // A label without a buddy draws "&" as it stands, so there the character counts towards
        // the width.
        const bool marks = label->buddy() != nullptr;
        int widest = 0;
        // Each line is measured alone and the widest decides: lines of 40 and 90 pixels in a room
        // of 80 are reported as 80 of 90.
        for (const QString& line : Drawn(label->text(), marks).split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent() * 0;
        return widest > room && room > 0 ? QStringLiteral("cut (%1 of %2 pixels shown)").arg(room).arg(widest)
                                         : QString();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        // The style knows where the arrow and the frame lie, so the field it returns is what is
        // left for the text.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // A folder's path is the user's data, as long as the folder lies
        // deep: a file dialog's look-in box shows it cut by design.
        const QString shown = box->currentText();
        // Only a path that exists as a folder is passed over; other text that starts with "/" is
        // still measured.
        if (shown.startsWith(u'/') && QFileInfo(shown).isDir())
            return {};
        // A box that shows an icon before its text gives the icon its room.
        int room = field.width() - 4;
        // With a field of 120 pixels and an icon 16 wide, the room is 120 - 4 = 116, then 116 - 16
        // - 4 = 96.
        if (!box->itemIcon(box->currentIndex()).isNull())
            room -= box->iconSize().width() + 4;
        return Cut(control, box->currentText(), room);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        // Only a box the user cannot scroll by typing: a read-only one.
        if (!edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal)
            return {};
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // Contents of 100 pixels with text margins of 2 on each side leave 100 - 2 - 2 - 4 = 92.
        return Cut(control, edit->text(), contents.width() - margins.left() - margins.right() - 4);
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        const auto& button = static_cast<const QAbstractButton&>(control);
        QStyleOptionButton option;
        option.initFrom(&button);
        const QStyle::SubElement element = qobject_cast<const QCheckBox*>(&control) ? QStyle::SE_CheckBoxContents
                                                                                     : QStyle::SE_RadioButtonContents;
        // The contents rectangle leaves out the box or the round mark, so its whole width belongs
        // to the text.
        const QRect contents = button.style()->subElementRect(element, &option, &button);
        return Cut(control, Drawn(button.text(), true), contents.width());
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&control)) {
        if (push->text().isEmpty())
            return {};
        // The text within the button's frame, not the style's least width.
        QStyleOptionButton option;
        option.initFrom(push);
        const int frame = push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, push);
        // A button 80 pixels wide with a frame of 2 has 76 for its text, and 56 once a 16 pixel
        // icon and its gap are taken off.
        int room = push->width() - 2 * frame;
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        return Cut(control, Drawn(push->text(), true), room);
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(&control)) {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return {};
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            // The last section of a stretched header takes what is left.
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // The first section that is cut ends the search, so a header yields at most one
            // finding, which names the section itself.
            if (const QString cut = Cut(control, text, header->sectionSize(section) - margin); !cut.isEmpty())
                return QStringLiteral("header \"%1\" %2").arg(text, cut);
        }
    }
    return {};
}

// One text together with what CheckText and the report need to know about how it is shown.
struct ShownText
{
    QString text;
    // The control turns "&x" into a key.
    bool marksMnemonics = false;
    // Makes Check put "tip: " before the finding, to tell it from one on the control's own text.
    bool isToolTip = false;
};

// The texts a control shows.
QList<ShownText> ShownTexts(const QWidget& control)
{
    // At most one branch adds the control's own texts, and the tool tip is added after them
    // whatever the class. An editable line edit adds nothing, because its content is what the user
    // typed.
    QList<ShownText> texts;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // Rich text is left out: an entity such as "&amp;" would be taken for a key mark.
        if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
            texts.append({label->text(), label->buddy() != nullptr});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // A tool button marks no key of its own.
        texts.append({button->text(), qobject_cast<const QToolButton*>(&control) == nullptr});
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        texts.append({group->title(), true});
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({tabs->tabText(i), true});
    } else if (const auto* box = qobject_cast<const QComboBox*>(&control)) {
        texts.append({box->currentText(), false});
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        if (edit->isReadOnly())
            texts.append({edit->text(), false});
    }
    if (!control.toolTip().isEmpty() && !Qt::mightBeRichText(control.toolTip()))
        texts.append({control.toolTip(), false, true});
    return texts;
}

} // namespace

// Reports only the first thing wrong, with the "&" marks looked at before placeholders and string
// names. A text with two faults therefore shows the second once the first is gone.
QString LabelAudit::CheckText(const QString& text, bool marksMnemonics)
{
    if (text.isEmpty())
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // At the end of the text this is a null character, neither letter nor digit: a last "&" is
        // reported where keys are marked and passes elsewhere.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (next == u'&') {
            // "&&" is one "&" where keys are marked, two elsewhere.
            if (!marksMnemonics)
                return QStringLiteral("a doubled \"&&\" shows as itself");
            // Steps over the second "&", which would otherwise be read as a mark of its own. "Save
            // && &Close" passes where keys are marked.
            ++i;
            continue;
        }
        // Where keys are marked, "&" before a space or the end marks none;
        // elsewhere "&" before a letter is a key mark left to show.
        if (marksMnemonics && !next.isLetterOrNumber())
            return QStringLiteral("\"&\" marks no key");
        // Without key marks "R&D" is reported, while "R & D" passes.
        if (!marksMnemonics && next.isLetterOrNumber())
            return QStringLiteral("a key's \"&\" shows as itself");
    }
    // Finds "%name%" and "%=name%"; "50% of 20%" passes because a letter must follow the first
    // sign directly.
    static const QRegularExpression percent(QStringLiteral("%=?[A-Za-z][A-Za-z0-9_]*%"));
    if (percent.match(text).hasMatch())
        return QStringLiteral("a \"%...%\" placeholder");
    // A space after the first bar rules the match out, so "a | b | c" used as a plain separator
    // passes.
    static const QRegularExpression bars(QStringLiteral("\\|[^|\\s][^|]*\\|"));
    if (bars.match(text).hasMatch())
        return QStringLiteral("a \"|...|\" key word mark");
    if (IsSlotName(text))
        return QStringLiteral("the name of a string, not its text");
    return {};
}

QStringList LabelAudit::Check(const QWidget& window)
{
    QStringList findings;
    // Gives the place relative to the window, which must be the control itself or one of its
    // ancestors for mapTo. The text is filled in by the last call, so a "%1" inside it is not
    // taken for a place to fill.
    const auto report = [&](const QWidget& control, const QString& what, const QString& text) {
        const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
        findings << QStringLiteral("%1\t%2 %3 at %4,%5 %6x%7\t%8\t%9")
                        .arg(window.windowTitle(), QString::fromLatin1(control.metaObject()->className()),
                             control.objectName())
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height())
                        .arg(what, text);
    };
    // A title bar marks no keys, so any "&" before a letter in it shows.
    if (const QString title = CheckText(window.windowTitle(), false); !title.isEmpty())
        report(window, title, window.windowTitle());
    QList<const QWidget*> controls;
    for (const QWidget* child : window.findChildren<QWidget*>())
        controls << child;
    for (const QWidget* control : controls) {
        // Only what shows: a control of a hidden page or a closed panel is
        // checked when it is shown.
        // A scrolled area's own region is covered by its viewport.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(control);
        const QWidget* shown = area && area->viewport() ? area->viewport() : control;
        // A control scrolled out of sight still counts as visible; only its empty visible region
        // tells that nothing of it shows.
        if (!control->isVisibleTo(&window) || !control->isVisible() || shown->visibleRegion().isEmpty())
            continue;
        // A dialog over the window is checked as a window of its own.
        if (control->window() != &window)
            continue;
        for (const ShownText& shown : ShownTexts(*control))
            if (const QString wrong = CheckText(shown.text, shown.marksMnemonics); !wrong.isEmpty())
                report(*control, shown.isToolTip ? QStringLiteral("tip: ") + wrong : wrong, shown.text);
        // Runs whatever the text checks found, so one control can give several findings. A header
        // has no single text to add and leaves the last field empty.
        if (const QString cut = CheckCut(*control); !cut.isEmpty())
            report(*control, cut,
                   qobject_cast<const QComboBox*>(control) ? static_cast<const QComboBox*>(control)->currentText()
                   : qobject_cast<const QLabel*>(control) ? static_cast<const QLabel*>(control)->text()
                   : qobject_cast<const QLineEdit*>(control) ? static_cast<const QLineEdit*>(control)->text()
                   : qobject_cast<const QAbstractButton*>(control) ? static_cast<const QAbstractButton*>(control)->text()
                                                                     : QString());
    }
    return findings;
}
