// Seeds of text and tables: stories, frames and art text, tables and
// calendars, the clipboard's and importers' text, merge areas and their
// data sources, and the user's table formats and calendar events.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "document/TableFormats.h"
#include "import/ObjectFiles.h"
#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/OwnDatabaseFile.h"
#include "merge/TextFileSchema.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/CalendarObject.h"
#include "model/settings/CalendarData.h"
#include "model/shapes/CurveObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/strings/VCCodePageEncoder.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "settings/SettingsArchive.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"

void StorySeeds()
{
    Story::CRoot root;
    FillRoot(root);
    Seed("story_archive", "root", Archive([&](CArchive& ar) { root.Serialize(ar); }), 0);
    Seed("story_archive", "story", ArchiveObject(root.GetStory(0)), 1);

    Story::CRoot effects;
    FillEffectsRoot(effects);
    Seed("story_archive", "text-atts-root", Archive([&](CArchive& ar) { effects.Serialize(ar); }), 0);
    Seed("story_archive", "text-atts-story", ArchiveObject(effects.GetStory(0)), 1);

    Story::CRoot fields;
    FillFieldsRoot(fields);
    Seed("story_archive", "fields-root", Archive([&](CArchive& ar) { fields.Serialize(ar); }), 0);

    Story::CRoot anchors;
    FillAnchorsRoot(anchors);
    Seed("story_archive", "anchors-root", Archive([&](CArchive& ar) { anchors.Serialize(ar); }), 0);
}

void TableSeeds()
{
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(3, 3, 36000, 12000);
    const std::vector<const char16_t*> texts = {u"1", u"two", u"=A1*3", u"", u"=SUM(A1:C1)", u"x", u"4", u"", u""};
    for (int i = 0; i < 9; ++i)
        table.GetCell(i % 3, i / 3)->SetText(CString(texts[size_t(i)]));
    table.SetRangeBreaks(Table::CRange(1, 1, 3, 3), true);
    const VorelGDI::CFillSolid fill(0x00ff00);
    const VorelGDI::CLineStyleSolid line(1500);
    table.SetFill(Table::CRange(0, 0, 2, 1), &fill, nullptr, false);
    table.SetBorder(table.GetCellRange(), Table::BorderApply::All, &fill, &line);
    table.GetCell(0, 1)->SetRotation(9000);
    const Table::CTableFormat percent(CString(u"0.0%"));
    table.GetCell(2, 0)->SetFormat(&percent);
    table.NotifyCommandEnd();
    const QByteArray bytes = Archive([&](CArchive& ar) { table.Serialize(ar); });
    Seed("table_archive", "table", bytes, 0);
    Seed("table_archive", "table-edited", bytes, 15);
    Table::CTable empty;
    Seed("table_archive", "empty", Archive([&](CArchive& ar) { empty.Serialize(ar); }), 0);
    Seed("table_properties", "table", Properties([&](VCClassProperty& node) { table.GetProperties(&node); }), 0);

    Table::TableFormats formats;
    Table::TableFormat banded(CString(u"Banded"));
    banded.SetProtected(true);
    banded.SetHeaderFooterRows(1, 1);
    Table::CellFormat head(CString(u"Head"));
    head.SetBrushFill(&fill);
    head.GetBorder(3).SetLineStyle(&line);
    head.SetNumberFormat(&percent);
    head.SetMargin(CRect(100, 200, 300, 400));
    banded.SetCellFormat(Table::Designation::Header, head);
    formats.Save(banded);
    Table::TableFormat month(CString(u"Month"));
    month.SetCalendarFormat(true);
    formats.Save(month);
    Seed("table_formats", "formats", Properties([&](VCClassProperty& node) { formats.GetProperties(&node); }), 0);
    table.SetTableFormat(&banded, true);
    Seed("table_properties", "table-format",
         Properties([&](VCClassProperty& node) { table.GetProperties(&node); }), 0);
}

// Text frames: a loose one, and the first of a chain of two frames with
// columns and text (its layout, the layout's columns and the other frame
// come with it), in both stored forms.
void TextFrameSeeds()
{
    Frame loose;
    Seed("tree_archive", "text-frame", ArchiveObject(&loose), 0);
    Story::CRoot root;
    auto first = std::make_unique<Frame>();
    first->SetSize(CSize(300000, 100000));
    first->AttachStoryLayout(&root, nullptr);
    first->SetColumnCount(2);
    first->SetPadding(CRect(1000, 1000, 1000, 1000));
    auto second = std::make_unique<Frame>();
    second->SetSize(CSize(200000, 100000));
    second->AttachStoryLayout(&root, first->GetFrameLayout());
    second->SetColumnCount(1);
    first->SetText(CString(u"A story in two frames\nand three columns."));
    Seed("tree_archive", "text-frame-chain", ArchiveObject(first.get()), 0);
    Seed("property_xml", "text-frame-chain.xml", PropertiesObject(*first), 0);
}

// Artistic text, empty and with a scaled story, in both stored forms.
void ArtTextSeeds()
{
    ArtTextObject empty;
    Seed("tree_archive", "art-text-empty", ArchiveObject(&empty), 0);
    Story::CRoot root;
    ArtTextObject art;
    art.CreateStory(&root);
    art.GetArtStory()->SetText(CString(u"Artistic\ntext"));
    art.SetTextSize(18000);
    art.SetOrigin(CPoint(1500, -2500));
    art.SetVAlign(Story::VAlign::Center);
    art.Transform(V2DLtGeneral(V2DLtScale(2, 1)));
    Seed("tree_archive", "art-text", ArchiveObject(&art), 0);
    Seed("property_xml", "art-text.xml", PropertiesObject(art), 0);
}

// Table objects, empty and with merged, filled and bordered cells, text,
// a formula and a turned cell, in both stored forms.
void TableObjectSeeds()
{
    TableObject empty;
    Seed("tree_archive", "table-object-empty", ArchiveObject(&empty), 0);
    TableObject table;
    table.SetSize(CSize(216000, 72000));
    table.InitTable(nullptr, 3, 3, false);
    CTableProxy& grid = *table.GetTable();
    grid.SetRangeBreaks(Table::CRange(0, 0, 2, 1), true);
    const VorelGDI::CFillSolid fill(0x3366CC, CString(), 255);
    const VorelGDI::CLineStyleSolid line(1500);
    grid.SetFill(Table::CRange(0, 1, 3, 2), &fill, nullptr, false);
    grid.SetBorder(grid.GetCellRange(), Table::BorderApply::All, &fill, &line);
    grid.GetCell(0, 1)->SetText(CString(u"4"));
    grid.GetCell(1, 1)->SetText(CString(u"=A2*3"));
    grid.GetCell(2, 2)->SetRotation(9000);
    grid.GetCell(2, 2)->SetText(CString(u"turned"));
    grid.RefreshChangedCells();
    table.SetHtmlTable(true);
    const QByteArray whole = ArchiveObject(&table);
    Seed("tree_archive", "table-object", whole, 0);
    Seed("property_xml", "table-object.xml", PropertiesObject(table), 0);
    // The same archive cut short at points through the drawable, the grid,
    // the cells and the flag, each of which must be refused cleanly.
    for (const int eighth : {1, 2, 3, 4, 5, 6, 7})
        RefusedSeed("tree_archive", "table-object-cut-" + std::to_string(eighth) + "of8",
                    whole.left(whole.size() * eighth / 8), 0);
    RefusedSeed("tree_archive", "table-object-cut-last-byte", whole.left(whole.size() - 1), 0);
    // A cell with HTML code adds the table's cell code section.
    if (auto* cell = dynamic_cast<TableCellProxy*>(grid.GetCell(2, 2))) {
        *cell->GetAnnotationPart().FindAnnotation(6847) = CString(u"<!--before-->");
        *cell->GetAnnotationPart().FindAnnotation(6849) = CString(u"class=\"cell\"");
    }
    const QByteArray coded = ArchiveObject(&table);
    Seed("tree_archive", "table-object-cell-code", coded, 0);
    Seed("property_xml", "table-object-cell-code.xml", PropertiesObject(table), 0);
    RefusedSeed("tree_archive", "table-object-cell-code-cut", coded.left(coded.size() - 4), 0);
}

// Calendars: a built month in both stored forms (dates as field glyphs,
// designations 0 to 9), one cut short and one with a month out of range.
void CalendarSeeds()
{
    CalendarTableObject calendar;
    calendar.SetYear(2024);
    calendar.SetMonth(1);
    calendar.SetStartDay(6);
    calendar.SetCalendarType(CalendarTableObject::SquareDaysLeft);
    calendar.SetLimitToFiveWeeks(true);
    calendar.SetShowOrdinals(true);
    calendar.SetLcid(1031);
    calendar.SetSize(calendar.GetDefaultSize());
    calendar.CreateContent(nullptr);
    const QByteArray whole = ArchiveObject(&calendar);
    Seed("tree_archive", "calendar-object", whole, 0);
    Seed("property_xml", "calendar-object.xml", PropertiesObject(calendar), 0);
    RefusedSeed("tree_archive", "calendar-object-cut", whole.left(whole.size() - 3), 0);
    // The calendar target's selector: twice the kind (table, picture, cell
    // style, date field, event field, event, event store), plus one for the
    // property form.
    Seed("calendar", "table", whole, 0);
    Seed("calendar", "table.xml", PropertiesObject(calendar), 1);
    calendar.SetMonth(12);
    RefusedSeed("tree_archive", "calendar-object-month-12", ArchiveObject(&calendar), 0);
    RefusedSeed("calendar", "table-month-12", ArchiveObject(&calendar), 0);
    CalendarAutoFormat weekend;
    const VorelGDI::CFillSolid grey(0xC0C0C0);
    weekend.SetFill(&grey);
    const int bottom = 2;
    weekend.SetStoredVAlign(&bottom);
    Seed("calendar", "cell-style", ArchiveObject(&weekend), 4);
    Seed("calendar", "cell-style.xml", PropertiesObject(weekend), 5);
    GlyphFieldCalendarDate date(21, true);
    Seed("calendar", "date-field", ArchiveObject(&date), 6);
    Seed("calendar", "date-field.xml", PropertiesObject(date), 7);
    GlyphFieldCalendarEvent party(true, CString(u"Road\nparty"));
    Seed("calendar", "event-field", ArchiveObject(&party), 8);
    Seed("calendar", "event-field.xml", PropertiesObject(party), 9);
    CalendarEvent lastMonday;
    lastMonday.SetDate(CalendarEvent::MakeDate(2000, 5, 29));
    lastMonday.SetText(CString(u"Last Monday"));
    lastMonday.SetYearly(true);
    lastMonday.SetLiteral(0);
    lastMonday.SetCountryCodes(CString(u"2057,1033"));
    Seed("calendar", "event", ArchiveObject(&lastMonday), 10);
    Seed("calendar", "event.xml", PropertiesObject(lastMonday), 11);

    // The picture calendar: its style (colours, fill, fonts, picture name)
    // and settings; one with a start day out of range.
    CalendarObject picture;
    CalendarData style;
    style.Parse(CString(u"2,Gold Frame.wmf,Serif,Sans,Mono,ff0000,0,ff0000,808080,ffffff,0"));
    style.SetStyleName(CString(u"Gold Frame"));
    const VorelGDI::CFillSolid recolour(0x00AA00);
    style.SetMetafileFill(&recolour);
    picture.ApplyStyle(style);
    picture.FitToRect(CRect(0, 0, 180000, 150000), false);
    picture.SetYear(2031);
    picture.SetMonth(7);
    picture.SetStartDay(6);
    picture.SetDayLength(2);
    picture.SetRoomForText(false);
    Seed("tree_archive", "picture-calendar", ArchiveObject(&picture), 0);
    Seed("property_xml", "picture-calendar.xml", PropertiesObject(picture), 0);
    Seed("calendar", "picture", ArchiveObject(&picture), 2);
    Seed("calendar", "picture.xml", PropertiesObject(picture), 3);
    picture.SetStartDay(7);
    RefusedSeed("tree_archive", "picture-calendar-start-day-7", ArchiveObject(&picture), 0);
    RefusedSeed("calendar", "picture-start-day-7", ArchiveObject(&picture), 2);
}

// Clipboard text: a block with an empty cell, a formula and Windows line
// ends, ragged rows, UTF-16 with a character beyond the basic plane, and a
// single cell.
void TabbedTextSeeds()
{
    Seed("tabbed_text", "block", QByteArray("a\tb\tc\r\n1\t\t=A2*2\r\nlast\n"), 0);
    Seed("tabbed_text", "ragged", QByteArray("one\n\ttwo\tthree\tfour\n\n5\t6"), 2);
    const QString wide = QStringLiteral("\u00e9t\u00e9\t") + QString::fromUcs4(U"\U0001F600") +
                         QStringLiteral("\r=SUM(A1:B1)\t2");
    Seed("tabbed_text", "utf16",
         QByteArray(reinterpret_cast<const char*>(wide.utf16()), int(wide.size() * 2)), 1);
    Seed("tabbed_text", "single", QByteArray("42"), 8);
}

// Cells on the clipboard: comma-separated text with quotes, commas and line
// ends inside fields, tabbed text, and the program's own form of a block
// with a formula and a number format, whole and cut short.
void TableClipboardSeeds()
{
    Seed("table_clipboard", "csv", QByteArray("a,\"b,c\",\"say \"\"hi\"\"\"\r\n1,,=A2*2\r\n\"two\nlines\",x\n"), 0);
    Seed("table_clipboard", "tabbed", QByteArray("p\tq\r\n\t=1+2\n"), 4);
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 2, 36000, 12000);
    table.GetCell(0, 0)->SetText(CString(u"cell"));
    table.GetCell(1, 0)->SetText(CString(u"=3*4"));
    const Table::CTableFormat percent(CString(u"0.#%"), true);
    table.GetCell(1, 1)->SetFormat(&percent);
    table.GetCell(1, 1)->SetText(CString(u"0.25"));
    const QByteArray own = Table::CImportFormatNative::Write(table, table.GetCellRange());
    Seed("table_clipboard", "native", own, 2);
    RefusedSeed("table_clipboard", "native-cut", own.left(own.size() / 2), 2);
}

// The table importer's data: the program's own cells with a formula, a
// number format and a run of bold text, as its own form and beside the
// tabbed text the exporter writes; spreadsheet text with quoted cells.
void TableImporterSeeds()
{
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 2, 36000, 12000);
    table.GetCell(0, 0)->SetText(CString(u"plain bold"));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphInt::Weight, 700);
    if (Story::CStory* story = table.GetCell(0, 0)->GetStory())
        story->GetParagraph(0)->SetGlyphAtts(6, 10, story->GetState(6).GetAttsPtr()->ApplyToCopy(bold));
    table.GetCell(1, 0)->SetText(CString(u"=3*4"));
    const Table::CTableFormat percent(CString(u"0.#%"), true);
    table.GetCell(1, 1)->SetFormat(&percent);
    table.GetCell(1, 1)->SetText(CString(u"0.25"));
    const QByteArray own = Table::CImportFormatNative::Write(table, table.GetCellRange());
    Seed("table_importer", "native", own, 2);
    Seed("table_importer", "native-and-text", own, 3);
    Seed("table_importer", "tabbed-quoted", QByteArray("\"two\nlines\"\t\"say \"\"hi\"\"\"\r\n\t=1+2\rlast\n"), 1 | 4);
    Seed("table_importer", "csv", QByteArray("a,\"b,c\"\r\n,=A1\n"), 0);
    RefusedSeed("table_importer", "native-cut", own.left(own.size() / 2), 2);
}

// Plain-text files as the story's text comes out: UTF-8 with and without
// its marker, UTF-16 of both byte orders, and windows-1252 and -1251 bytes
// that are not UTF-8, with Windows, Unix and old Mac line ends.
void TextImportSeeds()
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"Caf\u00e9 \u20ac5\ttab\nsecond line\n\nlast"));
    const QString text = Story::CVGlyphToCString::GetText(story->GetAll().GetFrom(), story->GetAll().GetTo()).ToQString();
    QString windows = text;
    windows.replace(u'\n', QStringLiteral("\r\n"));
    Seed("text_import", "utf8", text.toUtf8(), 0);
    Seed("text_import", "utf8-marker", QByteArray("\xEF\xBB\xBF") + windows.toUtf8(), 4);
    QByteArray little("\xFF\xFE"), big("\xFE\xFF");
    for (const QChar c : windows) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    Seed("text_import", "utf16le", little, 0);
    Seed("text_import", "utf16be", big, 5);
    VCCodePageEncoder ansi(1252);
    Seed("text_import", "windows-1252", ansi.Encode(CString(windows)) + ansi.Finish(), 0);
    QString cyrillic = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442\r");
    VCCodePageEncoder russian(1251);
    Seed("text_import", "windows-1251", russian.Encode(CString(cyrillic)) + russian.Finish(), 1);
}

// Text on a path of an open line and a circle, one run on each, in both
// stored forms; and an object with no path.
void PathTextSeeds()
{
    PathTextObject empty;
    Seed("tree_archive", "path-text-empty", ArchiveObject(&empty), 0);
    Story::CRoot root;
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(40000, 10000));
    V2DCurve circle;
    circle.AppendEllipse(30000, 30000, VCAngle(0), VCAngle(36000), 30000, 30000, false);
    V2DPolyCurve path;
    path.AddCurve(line);
    path.AddCurve(circle);
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    PathTextCurve* along = text.CreateCurve(0);
    along->GetStory()->SetText(CString(u"Along the line"));
    along->SetStart(0.25);
    along->SetEnd(0.75);
    PathTextCurve* round = text.CreateCurve(1);
    round->GetStory()->SetText(CString(u"Round and round"));
    round->SetVerticalAdjust(0.5);
    text.SetStoryRootCache(nullptr);
    Seed("tree_archive", "path-text", ArchiveObject(&text), 0);
    Seed("property_xml", "path-text.xml", PropertiesObject(text), 0);
}

// A curve frame around a circle and a shaped frame of a star with padding,
// each with text, and a curve object, in both stored forms.
void OutlineFrameSeeds()
{
    Story::CRoot root;
    auto curveFrame = std::make_unique<CurveFrame>();
    curveFrame->SetSize(CSize(100000, 100000));
    curveFrame->AttachStoryLayout(&root, nullptr);
    curveFrame->SetColumnCount(1);
    V2DCurve circle;
    circle.AppendEllipse(50000, 40000, VCAngle(0), VCAngle(36000), 50000, 40000, false);
    V2DPolyCurve curves;
    curves.AddCurve(circle);
    curveFrame->SetCurve(&curves, false);
    curveFrame->SetText(CString(u"Text in a circle"));
    Seed("tree_archive", "curve-frame", ArchiveObject(curveFrame.get()), 0);
    Seed("property_xml", "curve-frame.xml", PropertiesObject(*curveFrame), 0);
    auto shapedFrame = std::make_unique<ShapedFrame>();
    shapedFrame->SetSize(CSize(90000, 90000));
    shapedFrame->AttachStoryLayout(&root, nullptr);
    shapedFrame->SetColumnCount(1);
    shapedFrame->SetPadding(CRect(2000, 2000, 2000, 2000));
    shapedFrame->SetShape(2, nullptr);
    shapedFrame->SetText(CString(u"Text in a star"));
    Seed("tree_archive", "shaped-frame", ArchiveObject(shapedFrame.get()), 0);
    Seed("property_xml", "shaped-frame.xml", PropertiesObject(*shapedFrame), 0);
    CurveObject curveObject;
    curveObject.SetCurve(curves);
    Seed("tree_archive", "curve-object", ArchiveObject(&curveObject), 0);
}

// A layout of two columns, one with a triangle to flow around, for the
// screen target, in both stored forms.
void TextLayoutSeeds()
{
    Story::CLayout layout;
    for (int i = 0; i < 2; ++i) {
        Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
        column->SetFlowBox(CRect(0, 0, 100000 + i, 200000));
        if (i == 0) {
            Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
            shape->SetPolygon({{0, 0}, {10000, 0}, {5000, 9000}}, {3});
            column->SetWrapShapes({shape});
        }
        layout.ClientAppend(column.get());
    }
    layout.SetComposeTarget(Story::ComposeTarget::Screen, 750);
    Seed("text_layout", "layout", Archive([&](CArchive& ar) { layout.Serialize(ar); }), 0);
    Seed("text_layout", "layout.xml", Properties([&](VCClassProperty& node) { layout.GetProperties(&node); }), 1);
}

// A story holding one floating and one inline object, in both stored forms.
void GlyphObjectSeeds()
{
    Story::CRoot root;
    const CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"objects in text"));
    for (bool floating : {true, false}) {
        auto* box = new DrawObject;
        box->SetSize(CSize(7200, 3600));
        box->SetWrapOutlineRect(CRect(100, 200, 300, 400), floating ? 2 : 0, 1);
        auto* glyph = new GlyphObject(box, nullptr);
        GlyphObjectSettings settings;
        settings.isFloating = floating;
        settings.inlineAlign = InlineAlign::Middle;
        settings.hAlign = AnchorAlign::InsideRight;
        settings.Collision = CollisionRule::PackIntoLines;
        glyph->SetSettings(settings);
        story->Insert(floating ? 2 : 8,
                      {Story::CLogGlyphState(CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});
    }
    Seed("story_archive", "objects-in-text-root", Archive([&](CArchive& ar) { root.Serialize(ar); }), 0);
    Seed("property_xml", "objects-in-text.xml", PropertiesObject(root), 1);
}

// A repeating area tiled on two facing pages, extending its page, with a
// member inside, through both drawable readers.
void MergeAreaSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* area = new MergeArea;
    area->FitToRect(CRect(60000, 60000, 160000, 110000), true);
    MergeAreaLayoutManager& layout = area->GetLayoutManager();
    layout.SetPage(0, CRect(0, 0, 600000, 800000), CRect(50000, 50000, 550000, 750000));
    layout.SetPage(1, CRect(600000, 0, 1200000, 800000), CRect(650000, 50000, 1150000, 750000));
    layout.SetTile(CRect(60000, 60000, 160000, 110000));
    layout.SetGap(false, 10000);
    layout.SetGap(true, 5000);
    layout.FitLayoutToMargins();
    layout.SetExtendPage(true);
    auto* member = new DrawObject;
    member->SetTransform(V2DLtGeneral(V2DLtTranslate(2000, 3000)));
    area->AppendChild(member);
    root->AppendChild(area);
    Seed("tree_archive", "merge-area", ArchiveObject(root.get()), 0);
    Seed("property_xml", "merge-area.xml", PropertiesObject(*root), 0);
}

// Merge areas over data sources: an own database file, and an outside
// source whose recordset keeps filters, sort keys and left-out records
// (the archive form holds only its strings and Schema.ini lines).
void MergeProviderSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* own = new MergeArea;
    own->FitToRect(CRect(0, 0, 50000, 50000), true);
    own->SetProvider(new CVDB_MM_Provider(CString(u"members.vdb")));
    root->AppendChild(own);
    auto* outside = new MergeArea;
    outside->FitToRect(CRect(0, 60000, 50000, 110000), true);
    auto* provider = new CADO_MM_Provider(CString(u"Driver={SQLite3};Database=club.db;"), CString(u"club.db"),
                                          CString(u"Members"));
    outside->SetProvider(provider);
    root->AppendChild(outside);
    Seed("tree_archive", "merge-providers", ArchiveObject(root.get()), 0);

    // The property form with its recordset: read from a stored provider,
    // since only a provider that has opened or read one holds it.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->SetValue(u"Connection", CVariant(provider->GetConnection()));
    session.GetRoot()->SetValue(u"Filename", CVariant(provider->GetFilename()));
    session.GetRoot()->SetValue(u"TableHint", CVariant(provider->GetTableHint()));
    CADOMappedRecordset recordset;
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionNone, 1, CADOFilter::EqualTo, CString(u"Leeds"), true));
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionOr, 2, CADOFilter::DoesNotContain, CString(u"x' OR 1=1"), false));
    recordset.AddSort(CADOSort(0, false));
    recordset.SetSelectionMap({{0x12345678u, 1}, {0xFFFFFFFFu, 0}});
    session.GetRoot()->AddChild(u"RecordSet")->PutObject("CADOMappedRecordset", &recordset);
    provider->SetProperties(session.GetRoot());
    Seed("property_xml", "merge-providers.xml", PropertiesObject(*root), 0);
}

// Object files: a table and a calendar saved whole and as properties, the
// older archive of a table, and each cut short.
void ObjectFileSeeds()
{
    QTemporaryDir folder;
    DornelDoc document;
    auto seed = [&](const char* name, int selector, const std::function<bool(const CString&)>& save) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!save(CString(path))) {
            Failed(name);
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        Seed("object_file", name, bytes, selector);
        RefusedSeed("object_file", std::string(name) + "-cut", bytes.left(bytes.size() / 2), selector);
    };
    TableObject table;
    table.SetSize(CSize(216000, 72000));
    table.InitTable(&document, 2, 3, false);
    table.GetTable()->GetCell(0, 0)->SetText(CString(u"4"));
    table.GetTable()->GetCell(1, 1)->SetText(CString(u"=A1*3"));
    table.GetTable()->RefreshChangedCells();
    CalendarObject calendar;
    calendar.FitToRect(CRect(0, 0, 200000, 240000), false);
    calendar.SetYear(2027);
    calendar.SetMonth(2);
    // The target's selector: 0 whole, 1 properties of a table, 2 of a calendar.
    seed("table", 0, [&](const CString& path) { return ObjectFiles::SaveObjectFile(path, &document, table); });
    seed("calendar", 0, [&](const CString& path) { return ObjectFiles::SaveObjectFile(path, &document, calendar); });
    seed("table-properties", 1,
         [&](const CString& path) { return ObjectFiles::SaveObjectPropertiesFile(path, &document, table); });
    seed("calendar-properties", 2,
         [&](const CString& path) { return ObjectFiles::SaveObjectPropertiesFile(path, &document, calendar); });
    seed("table-older", 0, [&](const CString& path) {
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
            return false;
        CArchive ar(&file, CArchive::store, &document);
        ar.MapObject(document.GetColourScheme());
        ar.MapObject(document.GetStoryRoot());
        ar.WriteObject(&table);
        ar.Close();
        return true;
    });
}

// The user's table format file: the built-in formats and one of the
// user's own, a calendar format among them.
void UserTableFormatsSeeds()
{
    TableFormats formats;
    TableFormats::AddBuiltInFormats(formats);
    Table::TableFormat own(CString(u"Mine"));
    own.SetComment(CString(u"a format of the user's"));
    own.SetHeaderFooterRows(2, 1);
    formats.Save(own);
    Seed("user_table_formats", "formats", SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
    // A format drawn on a sample: bands on all four sides, styles with a
    // fill and a transparency, and rules with moduli, some negative.
    Table::TableFormat drawn(CString(u"Drawn"));
    drawn.SetOptimalSize(CSize(8, 6));
    drawn.SetBorders(CRect(1, 1, 1, 2));
    const VorelGDI::CFillSolid red(0x0000ff);
    Table::CellFormat band(CString(u"Band"));
    band.SetBrushFill(&red);
    band.SetBrushTransparency(&red);
    drawn.AddCellFormat(band);
    drawn.AddCellFormat(Table::CellFormat(CString(u"Stripe")));
    Table::CellRule stripe(2, 0, 2, 0);
    stripe.SetXMod(6, 1, 4);
    stripe.SetYMod(3, 1, 1);
    stripe.SetFormat(1);
    drawn.AddRule(stripe);
    Table::CellRule foot(1, 0, -2, -1);
    foot.SetXMod(8, 0, 7);
    drawn.AddRule(foot);
    drawn.AddRule(Table::CellRule(-1, -1, 1, 1));
    formats.Save(drawn);
    Seed("user_table_formats", "drawn-formats",
         SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
    // Cell styles as the font page writes them: character changes with a
    // colour object, paragraph changes and a vertical alignment, in a rule's
    // style, a designation's and a calendar format's Sunday numbers.
    Table::CellFormat lettered(CString(u"Lettered"));
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphInt::Weight, 700);
    glyphs.Add(Story::GlyphBool::SmallCaps, false);
    glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Serif"));
    glyphs.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(0x0000ff))));
    glyphs.Add(Story::GlyphAtt::Highlight, Kernel::CPtr<const Story::CAtt>());
    lettered.SetGlyphAtts(&glyphs);
    Story::CParaAttsDelta centred;
    centred.Add(Story::ParaInt::Alignment, 1);
    lettered.SetParaAtts(&centred);
    lettered.SetVAlign(2);
    Table::TableFormat texts(CString(u"Texts"));
    texts.SetHeaderFooterRows(1, 0);
    texts.SetCellFormat(Table::Designation::Header, lettered);
    texts.AddCellFormat(lettered);
    texts.AddRule(Table::CellRule(1, -1, 1, 1));
    formats.Save(texts);
    Table::TableFormat sundays(CString(u"Sundays"));
    sundays.SetCalendarFormat(true);
    sundays.SetCellFormat(8, lettered);
    formats.Save(sundays);
    Seed("user_table_formats", "lettered-formats",
         SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
}

// The calendar events: a store with a weekday rule, codes and a line
// break in both forms, a cut store, and a holiday table.
void CalendarEventsSeeds()
{
    CalendarEventManager store;
    auto* party = new CalendarEvent;
    party->SetDate(CalendarEvent::MakeDate(2024, 2, 29));
    party->SetText(CString(u"Two\r\nlines"));
    party->SetYearly(true);
    party->SetCountryCodes(CString(u"2057,1033"));
    store.AddEvent(party);
    auto* rule = new CalendarEvent;
    rule->SetDate(CalendarEvent::MakeDate(2000, 5, 29));
    rule->SetText(CString(u"Last Monday"));
    rule->SetYearly(true);
    rule->SetLiteral(0);
    store.AddEvent(rule);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store.Serialize(ar);
        ar.Close();
    }
    const QByteArray archive = file.Detach();
    Seed("calendar_events", "store", archive, 0);
    RefusedSeed("calendar_events", "store-cut", archive.left(archive.size() - 5), 0);
    Seed("calendar_events", "snapshot", SettingsArchive::SaveToBytes(store), 1);
    // The calendar target's event manager: selector 12 the store, 13 its
    // snapshot.
    Seed("calendar", "event-store", archive, 12);
    Seed("calendar", "event-store.xml", SettingsArchive::SaveToBytes(store), 13);
    Seed("calendar_events", "holidays",
         QByteArray("tessary-registry 1\nkey 24:Default Events\\Christmas\nstring 12:Display Name 9:Christmas\n"
                    "string 12:Country Code 9:2057,1033\nstring 4:Date 16:2512200026122000\nint 6:Repeat 1;\n"),
         2);
}

// The own database files: members written by the program's writer, a file
// with doubled quotes, references and a short record, a line longer than a
// read piece, and a header alone.
void VdbDatabaseSeeds()
{
    QBuffer members;
    members.open(QIODevice::WriteOnly);
    WriteDatabaseLine(members, {CString(u"Name"), CString(u"City"), CString(u"Notes")}, u',');
    for (int i = 1; i <= 12; ++i)
        WriteDatabaseLine(members,
                          {CString(QStringLiteral("Member %1").arg(i)), CString(u"Leeds"),
                           i % 4 == 0 ? CString(u"Say \"hi\", \u20ac") : CString()},
                          u',');
    Seed("vdb_database", "members", members.data());
    Seed("vdb_database", "quotes-references",
         QByteArray("\"Name\",\"R&amp;D\",\"Code\"\r\n\"Ann\",\"R&amp;D &#65;&#x42;\",\"x\"\"y\"\r\n\"Bob\"\r\n\"ab\"c,\r\n"));
    Seed("vdb_database", "long-line", "\"Name\"\r\n\"" + QByteArray(9000, 'x') + "\"\r\n");
    Seed("vdb_database", "header", QByteArray("\"Name\";\"City\"\n"));
}

// Text data sources: sections the schema wizard writes, each with a file of
// its kind (quoted fields, ragged rows, a byte order mark, fixed widths).
void TextSourceSeeds()
{
    auto seed = [](const char* name, TextFileSchema::Format format, const char* other, bool header,
                   std::vector<TextFileSchema::Column> columns, const QByteArray& file) {
        TextFileSchema schema;
        schema.format = format;
        schema.otherDelimiter = QString::fromLatin1(other);
        schema.qualifier = QStringLiteral("\"");
        schema.header = header;
        schema.columns = std::move(columns);
        QByteArray bytes;
        for (const CString& line : schema.BuildLines())
            bytes += line.ToQString().toUtf8();
        Seed("text_source", name, bytes + '\0' + file);
    };
    seed("comma", TextFileSchema::CommaDelimited, "", true, {{"Name", 0}, {"Town", 0}},
         "Name,Town\r\nAnn,\"Leeds, West\"\r\n\"say \"\"hi\"\"\",x,extra\r\n\r\nshort\r\n");
    seed("tab", TextFileSchema::TabDelimited, "", false, {{"F1", 0}, {"F2", 0}}, "a\tb\nc\n");
    seed("semicolon-bom", TextFileSchema::OtherDelimited, ";", true, {{"Id", 0}, {"Name", 0}},
         "\xEF\xBB\xBFId;Name\n1;Zo\xC3\xAB\n");
    seed("fixed", TextFileSchema::FixedLength, "", true, {{"Id", 4}, {"Name", 5}}, "Id  Name\n1   Ann\n22  Bob\n");
    seed("space-empty", TextFileSchema::SpaceDelimited, "", false, {}, QByteArray());
}
