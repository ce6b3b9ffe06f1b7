#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "commands/tables/ChangeTableFormatCmd.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CellRule.h"
#include "platform/table/TableFormat.h"
#include "support/InkedPixels.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/document/PageDrawing.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

constexpr int kPx = 750;
// Where the table stands on the first page, in pixels, clear of the
// fixture's boxes. Its four rows and columns are whole percentages of it,
// as the published table gives their sizes.
const QRect kTableArea(400, 300, 300, 200);
constexpr int kRows = 4;

Table::CellFormat Filled(const CString& name, DWORD colour)
{
    Table::CellFormat style(name);
    const VorelGDI::CFillSolid fill(colour);
    style.SetBrushFill(&fill);
    return style;
}

// As the format editor writes it: a header row, a footer row and a body
// striped every second row, each a rule over its own cell style.
Table::TableFormat StripedFormat(const CString& name, const CString& styleName)
{
    Table::TableFormat format(name);
    format.SetComment(name);
    format.SetOptimalSize(CSize(8, 6));
    format.SetBorders(CRect(0, 1, 0, 1));
    format.SetHeaderFooterRows(1, 1);
    format.AddCellFormat(Filled(styleName, 0x6B3A1F));
    format.AddCellFormat(Filled(CString(u"Stripe"), 0x40C0F0));
    format.AddCellFormat(Filled(CString(u"Plain"), 0xF5E6D9));
    const struct
    {
        int y1, y2, style, period;
    } rules[] = {{1, 1, 0, 1}, {-1, -1, 0, 1}, {2, 0, 1, 2}, {1, -1, 2, 1}};
    for (const auto& r : rules) {
        Table::CellRule rule(1, -1, r.y1, r.y2);
        rule.SetYMod(r.period, 0, 0);
        rule.SetFormat(r.style);
        format.AddRule(rule);
    }
    return format;
}

struct FormattedTableSite : DocumentFixture
{
    FormattedTableSite(const CString& name, const CString& styleName)
    {
        RegisterTablesClasses();
        RegisterTablesUiClasses();
        Spread& first = *GetDocument().GetSpreads().GetAt(0);
        table = new TableObject;
        table->SetSize(CSize(kTableArea.width() * kPx, kTableArea.height() * kPx));
        table->InitTable(&GetDocument(), kRows, 4, false);
        table->SetHtmlTable(true);
        first.GetNextLayer()->AddObject(table, true);
        const CRect page = first.GetPageRect(0);
        table->SetTransform(V2DLtGeneral(
            V2DLtTranslate(page.left + kTableArea.left() * kPx, page.top + kTableArea.top() * kPx)));
        const Table::TableFormat format = StripedFormat(name, styleName);
        Selection selection(&GetDocument(), table);
        ChangeTableFormatCmd command(&format, true);
        command.Do(&selection);
    }
    // The site's first page published into the folder; empty on failure.
    QString Publish(const QString& folder)
    {
        if (!PublishSiteWithWarnings(GetDocument(), folder + QLatin1Char('/'), nullptr))
            return {};
        return QDir(folder).filePath(QStringLiteral("index.html"));
    }
    TableObject* table = nullptr;
};

// Every published file's text.
QString PublishedText(const QString& folder)
{
    QString text;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.fileName().endsWith(QStringLiteral(".html")) ||
            file.fileName().endsWith(QStringLiteral(".css")))
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

// A table in a format with a header, a footer and a striped body is a
// valid page, and the browser paints its cells as the editor does.
TEST(PublishedTableFormatTest, AStripedFormatIsPublishedAsTheEditorDrawsIt)
{
    FormattedTableSite site(CString(u"Striped"), CString(u"Head"));
    TempDir out;
    const QString page = site.Publish(out.Path());
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(IsValidHtml401(page));
    const QImage editor = DrawFirstPageAsEditor(*site.GetDocument().GetSpreads().GetAt(0));
    const QImage browser = ScreenshotWithChromium(page, editor.size());
    if (browser.isNull())
        GTEST_SKIP() << "chromium is not available";
    ASSERT_EQ(browser.size(), editor.size());
    // The stripes are drawn: the second and third rows differ.
    const int row = kTableArea.height() / kRows;
    EXPECT_NE(editor.pixel(kTableArea.center().x(), kTableArea.top() + row + row / 2),
              editor.pixel(kTableArea.center().x(), kTableArea.top() + 2 * row + row / 2));
    const double share = InkedMatchingShare(editor, browser, kTableArea.adjusted(-2, -2, 2, 2));
    RecordProperty("table_inked_matching_share", QString::number(share, 'f', 4).toStdString());
    EXPECT_GE(share, 0.97);
}

// Format, comment and cell style names never reach the page: every attack
// line as all three leaves a valid page without a trace of it.
TEST(PublishedTableFormatTest, AttackStringsAsFormatAndStyleNamesStayOutOfThePage)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        FormattedTableSite site{CString(attack), CString(attack)};
        TempDir out;
        const QString page = site.Publish(out.Path());
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(IsValidHtml401(page));
        EXPECT_FALSE(PublishedText(out.Path()).contains(QStringLiteral("PWNED")));
    }
}
