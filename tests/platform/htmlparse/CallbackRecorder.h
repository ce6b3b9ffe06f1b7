/*
 * Writes down the callbacks of an HTML import walk as short strings, so a test can compare what
 * was reported, and in what order, with one expected text. Each override appends one entry to a
 * shared list: a word, often with chosen arguments in brackets, and a leading slash for a closing
 * callback. Arguments that are not written cannot make a comparison fail. Table creation also
 * keeps the table's data and returns its address as the handle, which the row, cell and closing
 * callbacks turn back into a table number.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "platform/htmlparse/ImportHtml.h"

// The real walk, with each callback written down as one line.
class CallbackRecorder : public ImportHtml
{
public:
    QStringList calls;
    int tables = 0;
    // Owns the table data for the recorder's lifetime. A handle is the address of the TableInfo
    // itself, not of its slot here, so it stays valid when the vector grows. Entries must keep
    // their order, because the position gives the table its number.
    std::vector<std::unique_ptr<TableInfo>> tableInfos;

    // Entries are parted by one space and not quoted, so spaces inside a text look the same as
    // those between entries.
    QString Joined() const { return calls.join(u' '); }

    void CreatePage(const CRect& box, const CString& title, COLORREF background, const CString& picture,
                    const CString& bodyCode) override
    {
        // The colour is written as six hex digits padded with zeros. A COLORREF holds red in its
        // lowest byte, so pure red reads 0000ff.
        calls << QStringLiteral("page[%1|%2x%3|%4|%5|%6]")
                     .arg(title.ToQString())
                     .arg(box.Width())
                     .arg(box.Height())
                     .arg(background, 6, 16, QLatin1Char('0'))
                     .arg(picture.ToQString(), bodyCode.ToQString());
    }
    void CreateMeta(const CString& name, const CString& content) override
    {
        calls << QStringLiteral("meta[%1=%2]").arg(name.ToQString(), content.ToQString());
    }
    void CreateTextFrame() override { calls << QStringLiteral("frame"); }
    void CloseTextFrame() override { calls << QStringLiteral("/frame"); }
    void CreateText(const CRect&, const CString& text, const HtmlTextStyle& style) override
    {
        // The marks follow the text after a bar, in the fixed order b, i, u. Text with style1 and
        // underline set reads text[Hi|bu], and plain text reads text[Hi] without the bar.
        QString marks;
        if (style.style1)
            marks += u'b';
        if (style.style2)
            marks += u'i';
        if (style.underline)
            marks += u'u';
        calls << QStringLiteral("text[%1%2]").arg(text.ToQString(), marks.isEmpty() ? QString() : QStringLiteral("|") + marks);
    }
    void CreateBreak(const CRect&, bool soft) override { calls << (soft ? QStringLiteral("br") : QStringLiteral("para")); }
    void CreateListItem(const CRect&, const CString&, bool ordered) override
    {
        calls << (ordered ? QStringLiteral("li[ol]") : QStringLiteral("li[ul]"));
    }
    void CloseListItem() override { calls << QStringLiteral("/li"); }
    void CreateAnchor(const CString& address, const CString& name, const CString& id, const CString& mouseOver) override
    {
        // Passing all four strings to one arg call fills the places in a single step, so a percent
        // sign followed by a digit in an address is not taken for a place still to fill.
        calls << QStringLiteral("a[%1|%2|%3|%4]").arg(address.ToQString(), name.ToQString(), id.ToQString(),
                                                       mouseOver.ToQString());
    }
    void CloseAnchor() override { calls << QStringLiteral("/a"); }
    void CreateImage(const CRect& box, const CString& address, const CString& alternative, const CString&,
                     const CString& name1, const CString& name2, int horizontal, int vertical, bool positioned,
                     const CString&) override
    {
        // Each further arg call fills the lowest place still open, so the calls must stay in this
        // order. Of the box the left, top and width are written, but not the height; the last
        // letter is p for a positioned image and i otherwise. An example is
        // img[a.png|alt|||2,3|10,20,100,p].
        calls << QStringLiteral("img[%1|%2|%3|%4|%5,%6|%7,%8,%9,%10]")
                     .arg(address.ToQString(), alternative.ToQString(), name1.ToQString(), name2.ToQString())
                     .arg(horizontal)
                     .arg(vertical)
                     .arg(box.left)
                     .arg(box.top)
                     .arg(box.Width())
                     .arg(positioned ? QStringLiteral("p") : QStringLiteral("i"));
    }
    void CreateHotSpot(const CString& address, const std::vector<CPoint>& points) override
    {
        // Each point becomes x,y and the points are parted by spaces, as in spot[address|0,0
        // 10,5].
        QStringList xy;
        for (const CPoint& p : points)
            xy << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
        calls << QStringLiteral("spot[%1|%2]").arg(address.ToQString(), xy.join(u' '));
    }
    void CloseMap() override { calls << QStringLiteral("/map"); }
    void CreateComment(const CString& text) override { calls << QStringLiteral("comment[%1]").arg(text.ToQString()); }
    void CreateScript(const CString& type, const CString& source, const CString& text, bool inHead,
                      const CRect&) override
    {
        // The last field tells whether the walk met the script in the head or in the body.
        calls << QStringLiteral("script[%1|%2|%3|%4]")
                     .arg(type.ToQString(), source.ToQString(), text.ToQString(), inHead ? QStringLiteral("head") : QStringLiteral("body"));
    }
    void CreateFrame(const CRect&, const CString& address, const CString& scrolling) override
    {
        calls << QStringLiteral("frameof[%1|%2]").arg(address.ToQString(), scrolling.ToQString());
    }
    void CreateInlineFrame(const CRect&, const CString& address, const CString&) override
    {
        calls << QStringLiteral("iframe[%1]").arg(address.ToQString());
    }
    void CreateEmbed(const CRect&, const CString& address, const CString&) override
    {
        calls << QStringLiteral("embed[%1]").arg(address.ToQString());
    }
    void CreateObject(const CRect&, const CString& kind, const CString&, const std::vector<CString>& names,
                      const std::vector<CString>& values) override
    {
        QStringList pairs;
        // Names and values are parallel lists and the loop runs over the names, so there must be
        // at least as many values. Two pairs read a=1,b=2.
        for (size_t i = 0; i < names.size(); ++i)
            pairs << names[i].ToQString() + u'=' + values[i].ToQString();
        calls << QStringLiteral("object[%1|%2]").arg(kind.ToQString(), pairs.join(u','));
    }
    void CreateApplet(const CRect&, const CString& code, const CString& codeBase) override
    {
        calls << QStringLiteral("applet[%1|%2]").arg(code.ToQString(), codeBase.ToQString());
    }
    void CreateAppletParam(const CString& name, const CString& value) override
    {
        calls << QStringLiteral("param[%1=%2]").arg(name.ToQString(), value.ToQString());
    }
    void CloseApplet() override { calls << QStringLiteral("/applet"); }
    void CreateForm(const CString& name, const CString& action, const CString&) override
    {
        calls << QStringLiteral("form[%1|%2]").arg(name.ToQString(), action.ToQString());
    }
    void CloseForm() override { calls << QStringLiteral("/form"); }
    void CreateFormLabel(const CRect&) override { calls << QStringLiteral("label"); }
    void CloseFormLabel() override { calls << QStringLiteral("/label"); }
    void CreateInput(const CRect&, const CString& id, const CString& type, const CString& name, const CString&,
                     const CString& value) override
    {
        // The type is written before the id, the reverse of the parameter order.
        calls << QStringLiteral("input[%1|%2|%3|%4]").arg(type.ToQString(), id.ToQString(), name.ToQString(),
                                                           value.ToQString());
    }
    void CreateTextArea(const CRect&, const CString&, const CString&, const CString& name) override
    {
        calls << QStringLiteral("textarea[%1]").arg(name.ToQString());
    }
    void CloseTextArea() override { calls << QStringLiteral("/textarea"); }
    void CreateSelect(const CRect&, const CString&, const CString&, const CString& name, const CString&,
                      const CString&) override
    {
        calls << QStringLiteral("select[%1]").arg(name.ToQString());
    }
    void CloseSelect() override { calls << QStringLiteral("/select"); }
    void CreateOption(const CString& text, const CString& value, bool selected) override
    {
        // The bar before sel is part of the optional piece, so an option that is not selected
        // leaves no empty field: option[One|1|sel] against option[One|1].
        calls << QStringLiteral("option[%1|%2%3]").arg(text.ToQString(), value.ToQString(), selected ? QStringLiteral("|sel") : QString());
    }
    void CreateOptionGroup(const CString& label) override { calls << QStringLiteral("group[%1]").arg(label.ToQString()); }
    void CloseOptionGroup() override { calls << QStringLiteral("/group"); }
    HtmlTableHandle CreateTable(std::unique_ptr<TableInfo> info) override
    {
        // The fields have to be read before the move below, which leaves info null. This entry has
        // no table number; that follows from counting the table entries.
        calls << QStringLiteral("table[%1x%2|b%3]").arg(info->rowCount).arg(info->columnCount).arg(info->borderWidth);
        tableInfos.push_back(std::move(info));
        // The vector now owns the data, and its address serves as the handle for the rest of the
        // walk.
        return tableInfos.back().get();
    }
    void CreateColumn(HtmlTableHandle, const ColInfo& column) override
    {
        // The handle is not written, so with nested tables the entry alone does not tell whose
        // column it is.
        calls << QStringLiteral("col[%1]").arg(column.width);
    }
    void CreateRow(HtmlTableHandle handle, const HtmlRowInfo&) override { calls << Handle(u"tr", handle); }
    void CreateCell(HtmlTableHandle handle, const HtmlCellInfo& cell) override
    {
        // The spans are added when either is above 1, columns first: a cell two columns wide in
        // the first table reads td1[2x1], an ordinary one td1.
        calls << Handle(u"td", handle)
                     + (cell.columnSpan > 1 || cell.rowSpan > 1
                            ? QStringLiteral("[%1x%2]").arg(cell.columnSpan).arg(cell.rowSpan)
                            : QString());
    }
    void CreateTableText(HtmlTableHandle handle, const CRect&, const CString& text, const HtmlTextStyle&) override
    {
        // The style is left out here, unlike in CreateText, so bold and plain cell text give the
        // same entry.
        calls << Handle(u"ttext", handle) + u'[' + text.ToQString() + u']';
    }
    void CreateTableImage(HtmlTableHandle handle, const CRect&, const CString& address, const CString&,
                          const CString&, int, int, bool) override
    {
        calls << Handle(u"timg", handle) + u'[' + address.ToQString() + u']';
    }
    void CloseCell(HtmlTableHandle handle) override { calls << Handle(u"/td", handle); }
    void CloseRow(HtmlTableHandle handle) override { calls << Handle(u"/tr", handle); }
    // Closing entries carry the number too, so a nested table shows which one ended: /table2 comes
    // before /table1.
    void CloseTable(HtmlTableHandle handle) override { calls << Handle(u"/table", handle); }

private:
    // Tables are told apart by their order of creation.
    QString Handle(const char16_t* name, HtmlTableHandle handle) const
    {
        // Compares addresses from the first table on and counts from 1. A handle that this
        // recorder did not give out is written with a question mark, so it shows up in the
        // compared text.
        for (size_t i = 0; i < tableInfos.size(); ++i)
            if (tableInfos[i].get() == handle)
                return QString::fromUtf16(name) + QString::number(i + 1);
        return QString::fromUtf16(name) + u'?';
    }
};
