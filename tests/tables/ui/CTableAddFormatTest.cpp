/*
 * Drives the dialog that takes a name for a new format and a base to copy from, and checks which
 * names it accepts and what it hands back. The OK cases fill the controls directly, without a
 * modal loop, while the cancel case runs DoModal with a scripted answer. Results are read from the
 * dialog's members afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "tables/ui/CTableAddFormat.h"

namespace {

// The empty entry makes an empty typed name a duplicate; a later test uses a list without one,
// where the same input is accepted.
const std::vector<CString> kNames = {CString(u"Plain"), CString(u""), CString(u"Striped")};

// Types the name, picks the base and presses OK; answers whether the
// dialog closed.
bool TypeAndConfirm(CTableAddFormat& dialog, const QString& name, int base)
{
    // Has to come first: it fills the combo and selects the proposed base, which the calls below
    // then replace.
    dialog.InitDialog();
    dialog.GetNameEdit()->setText(name);
    dialog.GetCopyFrom()->setCurrentIndex(base);
    dialog.accept();
    return dialog.IsEnded();
}

} // namespace

TEST(CTableAddFormatTest, TheComboOffersEveryNameWithTheProposedOneSelected)
{
    CTableAddFormat dialog(kNames, 2);
    dialog.InitDialog();
    ASSERT_EQ(dialog.GetCopyFrom()->count(), 3);
    EXPECT_EQ(dialog.GetCopyFrom()->itemText(0), QStringLiteral("Plain"));
    EXPECT_EQ(dialog.GetCopyFrom()->itemText(2), QStringLiteral("Striped"));
    EXPECT_EQ(dialog.GetCopyFrom()->currentIndex(), 2);
}

// A name is refused only when it equals a given one exactly.
TEST(CTableAddFormatTest, OnlyAnExactlyEqualNameIsRefused)
{
    struct Row
    {
        const char16_t* typed;
        bool accepted;
    };
    const Row rows[] = {{u"Plain", false}, {u"plain", true}, {u"Striped ", true}, {u"", false}, {u"New", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.typed).toStdString());
        ScriptedMessageBoxes boxes;
        CTableAddFormat dialog(kNames, 0);
        const bool closed = TypeAndConfirm(dialog, QString::fromUtf16(row.typed), 1);
        EXPECT_EQ(closed, row.accepted);
        if (row.accepted) {
            EXPECT_TRUE(boxes.GetShownIds().empty());
            EXPECT_EQ(dialog.m_strName, CString(row.typed));
            EXPECT_EQ(dialog.m_nSelected, 1);
        } else {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CTableAddFormat::IDS_FORMAT_EXISTS});
            // The low four bits of a message box type hold its button set; the icon bits above
            // them are left open.
            EXPECT_EQ(boxes.GetShown().at(0).type & 0xF, UINT(MB_OK));
            // A refused OK leaves the proposed index 0 in place, although the combo already stands
            // on 1.
            EXPECT_EQ(dialog.m_nSelected, 0);
        }
    }
}

TEST(CTableAddFormatTest, AnEmptyNameIsAcceptedWhenNoEntryIsEmpty)
{
    const std::vector<CString> names = {CString(u"Plain")};
    CTableAddFormat dialog(names, 0);
    EXPECT_TRUE(TypeAndConfirm(dialog, QString(), 0));
    EXPECT_TRUE(dialog.m_strName.IsEmpty());
}

TEST(CTableAddFormatTest, CancelKeepsTheProposedIndex)
{
    ScriptedDialogs dialogs;
    // Moves the combo from 2 to 0 before Cancel, so that 2 afterwards shows the choice was not
    // taken over.
    dialogs.AnswerCancel([](QWidget& window) {
        static_cast<CTableAddFormat&>(window).GetCopyFrom()->setCurrentIndex(0);
    });
    CTableAddFormat dialog(kNames, 2);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nSelected, 2);
}
