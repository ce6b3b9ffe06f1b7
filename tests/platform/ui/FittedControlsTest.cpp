/*
 * Checks that the wrapped label, the hint and the fitted combo box report the same sizes as plain
 * Qt widgets with the same text, entries, font and policy. No pixel size is written down: the
 * expected values come from a QLabel or QComboBox built beside the control, so they follow
 * whatever font and style the run has. Where a change is tested, both widgets are asked for their
 * sizes before it and again after it. The first round matters, since a remembered size can only
 * turn out stale once there is one to remember.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include "platform/ui/VUIFittedCombo.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/VUIWrappedLabel.h"

namespace {

const QString kLongText = QStringLiteral(
    "Check the box to force website visitors to log in to see this page, with a user group that controls who "
    "may view it and which passwords they use.");

// A change made to both labels after they were asked their heights.
using LabelChange = std::function<void(QLabel&)>;

// The remembered heights answer as a plain wrapped label would, for every
// width and after every change that moves the text.
TEST(VUIWrappedLabel, HeightsForWidthsMatchAPlainWrappedLabel)
{
    struct Case
    {
        const char* name;
        Qt::TextFormat format;
        LabelChange change;
        // The base class keeps its hints across a new minimum width; rich
        // text measured by the label itself is measured again.
        bool measuredAgain = false;
    };
    QFont bigger;
    bigger.setPointSize(bigger.pointSize() + 6);
    const Case cases[] = {
        {"no change", Qt::PlainText, [](QLabel&) {}},
        {"rich text", Qt::RichText, [](QLabel&) {}},
        {"new text", Qt::PlainText, [](QLabel& label) { label.setText(label.text() + label.text()); }},
        {"font", Qt::PlainText, [bigger](QLabel& label) { label.setFont(bigger); }},
        {"margin", Qt::PlainText, [](QLabel& label) { label.setMargin(12); }},
        {"indent", Qt::PlainText, [](QLabel& label) { label.setIndent(30); }},
        {"contents margins", Qt::RichText, [](QLabel& label) { label.setContentsMargins(20, 0, 25, 0); }},
        {"minimum width", Qt::PlainText, [](QLabel& label) { label.setMinimumWidth(260); }},
        {"format", Qt::PlainText, [](QLabel& label) { label.setTextFormat(Qt::RichText); }},
        {"rich to plain", Qt::RichText, [](QLabel& label) { label.setTextFormat(Qt::PlainText); }},
        {"rich font", Qt::RichText, [bigger](QLabel& label) { label.setFont(bigger); }},
        {"rich new text", Qt::RichText, [](QLabel& label) { label.setText(QStringLiteral("<i>Note</i><br>Short")); }},
        {"rich centred", Qt::RichText, [](QLabel& label) { label.setAlignment(Qt::AlignCenter); }},
        {"rich minimum width", Qt::RichText, [](QLabel& label) { label.setMinimumWidth(150); }, true},
        {"rich indent", Qt::RichText, [](QLabel& label) { label.setIndent(14); }},
    };
    // 120, 40 and 200 come back after other widths, so a height can be given from memory as well
    // as by measuring. The neighbours 451 and 452 guard against a height reused for a width that
    // is merely close, and 0 and 1 are too narrow for any word.
    const int widths[] = {0, 40, 120, 200, 120, 333, 40, 640, 200, 1, 77, 451, 452, 1000};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString text = test.format == Qt::RichText ? QStringLiteral("<b>Hint</b><br>") + kLongText : kLongText;
        VUIWrappedLabel remembering(text);
        QLabel plain(text);
        plain.setWordWrap(true);
        remembering.setTextFormat(test.format);
        plain.setTextFormat(test.format);
        // This pass and the two hints below give the label something to remember before the
        // change. A mismatch already here ends the whole test, as the comparisons after the change
        // would then say little.
        for (const int width : widths)
            ASSERT_EQ(remembering.heightForWidth(width), plain.heightForWidth(width)) << width;
        ASSERT_EQ(remembering.sizeHint(), plain.sizeHint());
        ASSERT_EQ(remembering.minimumSizeHint(), plain.minimumSizeHint());
        test.change(remembering);
        test.change(plain);
        // This label gets the change before it is asked for any size, so its hints can't be left
        // over from an earlier state, as those of plain can.
        QLabel fresh(text);
        fresh.setWordWrap(true);
        fresh.setTextFormat(test.format);
        test.change(fresh);
        const QLabel& expected = test.measuredAgain ? fresh : plain;
        EXPECT_EQ(remembering.sizeHint(), expected.sizeHint());
        EXPECT_EQ(remembering.minimumSizeHint(), expected.minimumSizeHint());
        // Heights are compared with plain in every case, even where the hints were compared with
        // fresh. The same widths are asked again, so a height kept from before a font, margin or
        // text change would show.
        for (const int width : widths)
            EXPECT_EQ(remembering.heightForWidth(width), plain.heightForWidth(width)) << width;
    }
}

TEST(VUIWrappedLabel, HintStaysWrappedRichText)
{
    VUIHintCtrl hint;
    hint.SetHintText(QStringLiteral("Hint\n") + kLongText);
    // The text is read back from the hint, so both labels measure the same string whatever
    // SetHintText makes of the line break.
    QLabel plain(hint.text());
    plain.setWordWrap(true);
    plain.setTextFormat(Qt::RichText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(hint.wordWrap());
    EXPECT_EQ(hint.textFormat(), Qt::RichText);
    for (const int width : {90, 300, 90})
        EXPECT_EQ(hint.heightForWidth(width), plain.heightForWidth(width)) << width;
    EXPECT_EQ(hint.sizeHint(), plain.sizeHint());
    EXPECT_EQ(hint.minimumSizeHint(), plain.minimumSizeHint());
}

// Fills a combo box with the entries.
void Fill(QComboBox& combo, const QStringList& entries)
{
    // Clearing first makes this a replacement: "refilled" goes from 20 entries to 6, not to 26.
    combo.clear();
    combo.addItems(entries);
}

// Numbers the pages from 1 to count, and a non-empty longest adds one more entry at index count /
// 2. Pages(5, x) has six entries with x third, after Page 2, so the widest text is neither first
// nor last.
QStringList Pages(int count, const QString& longest = QString())
{
    QStringList pages;
    for (int i = 1; i <= count; ++i)
        pages << QStringLiteral("    Page %1").arg(i);
    if (!longest.isEmpty())
        pages.insert(count / 2, longest);
    return pages;
}

// Measured once, the fitted list is sized as the base class sizes the same
// entries: empty, short and long lists, editable, after the entries or the
// font change, and when sharing measures with a list of other entries.
TEST(VUIFittedCombo, SizedAsThePlainComboBoxOfTheSameEntries)
{
    struct Case
    {
        const char* name;
        QStringList entries;
        bool editable;
        // Null where only the first sizing is checked; those cases open no window.
        std::function<void(QComboBox&)> change;
    };
    QFont bigger;
    bigger.setPointSize(bigger.pointSize() + 5);
    const Case cases[] = {
        {"empty", {}, false, nullptr},
        {"short", {QStringLiteral("Left"), QStringLiteral("Centred")}, false, nullptr},
        {"pages", Pages(200, QStringLiteral("A much longer page title than the rest")), false, nullptr},
        {"editable", {QStringLiteral("en-gb"), QStringLiteral("fr-ca")}, true, nullptr},
        {"duplicates", {QStringLiteral("es"), QStringLiteral("es"), QStringLiteral("de")}, false, nullptr},
        {"font", Pages(20), false, [bigger](QComboBox& combo) { combo.setFont(bigger); }},
        {"refilled", Pages(20), false,
         [](QComboBox& combo) { Fill(combo, Pages(5, QStringLiteral("Refilled with a wider entry"))); }},
        {"entry renamed", Pages(20), false,
         [](QComboBox& combo) { combo.setItemText(3, QStringLiteral("Renamed to the widest entry of all")); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        VUIFittedCombo other;
        VUIFittedCombo fitted;
        QComboBox plain;
        // The other list measures first, and its texts differ in part.
        other.ShareMeasuresWith(fitted);
        // Of these 31 entries, Page 1 to Page 20 also occur in the "font" case, but the long one
        // does not. Measures of common texts may be shared, yet the long entry must not widen the
        // fitted list.
        Fill(other, Pages(30, QStringLiteral("Only in the other list")));
        other.sizeHint();
        // The cast gives both elements one type; with two different pointer types in the braces
        // the loop would not compile.
        for (QComboBox* combo : {static_cast<QComboBox*>(&fitted), &plain}) {
            combo->setEditable(test.editable);
            Fill(*combo, test.entries);
        }
        EXPECT_EQ(fitted.sizeHint(), plain.sizeHint());
        EXPECT_EQ(fitted.minimumSizeHint(), plain.minimumSizeHint());
        if (!test.change)
            continue;
        test.change(fitted);
        test.change(plain);
        // The base class keeps its minimum while the entries change, and
        // sizes a list sized on first show again when it is shown.
        EXPECT_EQ(fitted.minimumSizeHint(), plain.minimumSizeHint());
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        fitted.setParent(&window);
        plain.setParent(&window);
        layout->addWidget(&fitted);
        layout->addWidget(&plain);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(fitted.sizeHint(), plain.sizeHint());
        EXPECT_EQ(fitted.minimumSizeHint(), plain.minimumSizeHint());
        // Both combo boxes are local objects, while a QWidget deletes its children when it is
        // destroyed. The window is declared after them and so is destroyed first, which is why
        // they have to leave it before the iteration ends.
        layout->removeWidget(&fitted);
        layout->removeWidget(&plain);
        fitted.setParent(nullptr);
        plain.setParent(nullptr);
    }
}

// A list sized to its contents follows its entries after it is shown, as
// the base class does; one with an icon is sized the base class's way.
TEST(VUIFittedCombo, FollowsItsPolicyAfterShowing)
{
    for (const auto policy : {QComboBox::AdjustToContents, QComboBox::AdjustToContentsOnFirstShow,
                              QComboBox::AdjustToMinimumContentsLengthWithIcon}) {
        SCOPED_TRACE(int(policy));
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* fitted = new VUIFittedCombo(&window);
        auto* plain = new QComboBox(&window);
        layout->addWidget(fitted);
        layout->addWidget(plain);
        for (QComboBox* combo : {static_cast<QComboBox*>(fitted), plain}) {
            combo->setSizeAdjustPolicy(policy);
            Fill(*combo, Pages(10));
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(fitted->sizeHint(), plain->sizeHint());
        // AdjustToContents lets the hint grow with this entry, while AdjustToContentsOnFirstShow
        // leaves it as the first show set it. The plain box supplies the expected answer for each
        // policy.
        for (QComboBox* combo : {static_cast<QComboBox*>(fitted), plain})
            combo->addItem(QStringLiteral("An entry added once shown, wider than the pages"));
        EXPECT_EQ(fitted->sizeHint(), plain->sizeHint());
        EXPECT_EQ(fitted->minimumSizeHint(), plain->minimumSizeHint());
    }
    // Only the last of the four entries has an icon. These boxes keep their default policy and are
    // never shown, so the icon is what sets them apart.
    QPixmap dot(8, 8);
    dot.fill(Qt::red);
    VUIFittedCombo fitted;
    QComboBox plain;
    for (QComboBox* combo : {static_cast<QComboBox*>(&fitted), &plain}) {
        Fill(*combo, Pages(3));
        combo->addItem(QIcon(dot), QStringLiteral("With an icon"));
    }
    EXPECT_EQ(fitted.sizeHint(), plain.sizeHint());
    EXPECT_EQ(fitted.minimumSizeHint(), plain.minimumSizeHint());
}

} // namespace
