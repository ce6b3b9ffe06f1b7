// The check of what a user reads on a window: texts with a leaked key mark
// or placeholder, a string's name, a text wider than its control.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/LabelAudit.h"
#include "app/view/DornelView.h"
#include "dialogs/page/PageManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/CHostingInfomercial.h"
#include "platform/ui/services/DialogService.h"
#include "support/view/ViewHarness.h"

namespace {

QString Joined(const QStringList& findings)
{
    return findings.join(QLatin1Char('\n'));
}

} // namespace

TEST(LabelAuditTest, TextsAUserWouldReadWrong)
{
    struct Case
    {
        const char* text;
        bool marks;
        bool wrong;
    };
    const Case cases[] = {
        {"&Number of pages:", true, false},
        {"&Number of pages:", false, true},
        {"Save && Close", true, false},
        {"Save && Close", false, true},
        {"Tom & Jerry", false, false},
        {"Tom & Jerry", true, true},
        {"Ends in &", true, true},
        {"Welcome to %=ProductName%", false, true},
        {"100% of 200%", false, false},
        {"|Click| to select", false, true},
        {"a | b", false, false},
        {"IDS_NO_LUMIRA", false, true},
        {"Quickshape Parameter 1 Description", false, true},
        {"Radius", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(!LabelAudit::CheckText(QString::fromUtf8(c.text), c.marks).isEmpty(), c.wrong);
    }
}

// A small window with each fault the check looks for, and the same window
// mended.
TEST(LabelAuditTest, FindsKeyMarksLeftInAndTextsCutByTheirControls)
{
    const auto build = [](QDialog& dialog, bool mended) {
        auto* layout = new QVBoxLayout(&dialog);
        auto* count = new QLineEdit(&dialog);
        auto* label = new QLabel(QStringLiteral("&Number of pages:"), &dialog);
        if (mended)
            label->setBuddy(count);
        layout->addWidget(label);
        layout->addWidget(count);
        auto* type = new QComboBox(&dialog);
        type->addItem(QStringLiteral("Basic (JavaScript)"));
        type->setFixedWidth(mended ? type->sizeHint().width() : 70);
        layout->addWidget(type);
        // A folder's path, cut in both: the user's data, not a text of ours.
        auto* folder = new QComboBox(&dialog);
        folder->addItem(QCoreApplication::applicationDirPath());
        folder->setFixedWidth(60);
        layout->addWidget(folder);
        auto* address = new QLineEdit(QStringLiteral("ftp://example.org/a/rather/long/folder/of/the/site/"), &dialog);
        address->setReadOnly(true);
        address->setFixedWidth(mended ? address->fontMetrics().horizontalAdvance(address->text()) + 40 : 90);
        layout->addWidget(address);
        auto* list = new QTreeWidget(&dialog);
        list->setHeaderLabels({QStringLiteral("Hyperlink address"), QStringLiteral("Type")});
        list->header()->setStretchLastSection(true);
        list->setFixedWidth(400);
        layout->addWidget(list);
        dialog.show();
        QCoreApplication::processEvents();
        list->header()->resizeSection(0, mended ? 200 : 30);
        // Painted once, as a shown window is: the header takes its place.
        (void)dialog.grab();
    };
    QDialog faulty;
    build(faulty, false);
    const QString found = Joined(LabelAudit::Check(faulty));
    for (const char* expected : {"&Number of pages:", "Basic (JavaScript)", "ftp://example.org", "Hyperlink address"})
        EXPECT_TRUE(found.contains(QString::fromUtf8(expected))) << expected << " in:\n" << found.toStdString();
    EXPECT_FALSE(found.contains(QCoreApplication::applicationDirPath())) << found.toStdString();
    QDialog mended;
    build(mended, true);
    EXPECT_TRUE(LabelAudit::Check(mended).isEmpty()) << Joined(LabelAudit::Check(mended)).toStdString();
}

// Dialogs a user reaches on the road, each checked as it shows.
TEST(LabelAuditTest, TheRoadsDialogsShowTheirTextsWhole)
{
    ViewHarness view;
    ScriptedDialogs dialogs;
    QStringList findings;
    const auto check = [&findings](QWidget& window) {
        window.show();
        findings << LabelAudit::Check(window);
    };
    // Page Down on the last page: the Insert page of the page manager.
    dialogs.AnswerCancel(check);
    PageManager manager(PageManager::ShowInsertPage, &view.View(), false, &view.View());
    manager.DoModal();
    dialogs.AnswerCancel(check);
    CHostingInfomercial offer;
    offer.DoModal();
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    EXPECT_TRUE(findings.isEmpty()) << Joined(findings).toStdString();
}
