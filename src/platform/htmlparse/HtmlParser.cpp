/*
 * Supplies the default body of each callback, so that a subclass overrides only those it needs and
 * the walk can call them all without a check. They keep no state and ignore their arguments. Two
 * return a value: IsFirstOccurrence says yes and CreateTable gives no handle.
 */
#include "platform/htmlparse/HtmlParser.h"

bool HtmlParser::IsFirstOccurrence(const CString&)
{
    // With no record of earlier texts, each one counts as new.
    return true;
}

void HtmlParser::CreateInlineFrame(const CRect&, const CString&, const CString&)
{
}

void HtmlParser::CreateEmbed(const CRect&, const CString&, const CString&)
{
}

// ImportHtml sends up to 99 while walking, and 100 at the end of a run.
void HtmlParser::SetProgress(int)
{
}

void HtmlParser::SetProgressRange(int)
{
}

// ImportHtml::Run sends 2 before the layout, 3 once the boxes are there and 4 at the end. A run
// whose page cannot be parsed sends none.
void HtmlParser::OnReadyState(int)
{
}

void HtmlParser::CreateMeta(const CString&, const CString&)
{
}

void HtmlParser::CreateBreak(const CRect&, bool)
{
}

// Run calls this once, after the layout and before the head and body are walked, so an override
// can set up its page here.
void HtmlParser::CreatePage(const CRect&, const CString&, COLORREF, const CString&, const CString&)
{
}

void HtmlParser::CreateImage(const CRect&, const CString&, const CString&, const CString&, const CString&, const CString&, int, int, bool, const CString&)
{
}

void HtmlParser::CreateText(const CRect&, const CString&, const HtmlTextStyle&)
{
}

void HtmlParser::CreateScript(const CString&, const CString&, const CString&, bool, const CRect&)
{
}

void HtmlParser::CreateObject(const CRect&, const CString&, const CString&, const std::vector<CString>&, const std::vector<CString>&)
{
}

void HtmlParser::CreateTableImage(HtmlTableHandle, const CRect&, const CString&, const CString&, const CString&, int, int, bool)
{
}

void HtmlParser::CreateTableText(HtmlTableHandle, const CRect&, const CString&, const HtmlTextStyle&)
{
}

void HtmlParser::CreateHotSpot(const CString&, const std::vector<CPoint>&)
{
}

void HtmlParser::CreateApplet(const CRect&, const CString&, const CString&)
{
}

void HtmlParser::CreateAppletParam(const CString&, const CString&)
{
}

void HtmlParser::CloseApplet()
{
}

void HtmlParser::CreateListItem(const CRect&, const CString&, bool)
{
}

void HtmlParser::CloseListItem()
{
}

void HtmlParser::CreateTextFrame()
{
}

void HtmlParser::CloseTextFrame()
{
}

void HtmlParser::CreateAnchor(const CString&, const CString&, const CString&, const CString&)
{
}

void HtmlParser::CloseAnchor()
{
}

void HtmlParser::CloseMap()
{
}

void HtmlParser::CreateComment(const CString&)
{
}

void HtmlParser::CreateFrame(const CRect&, const CString&, const CString&)
{
}

void HtmlParser::CreateForm(const CString&, const CString&, const CString&)
{
}

void HtmlParser::CloseForm()
{
}

void HtmlParser::CreateFormLabel(const CRect&)
{
}

void HtmlParser::CloseFormLabel()
{
}

void HtmlParser::CreateTextArea(const CRect&, const CString&, const CString&, const CString&)
{
}

void HtmlParser::CloseTextArea()
{
}

void HtmlParser::CreateSelect(const CRect&, const CString&, const CString&, const CString&, const CString&, const CString&)
{
}

void HtmlParser::CloseSelect()
{
}

void HtmlParser::CreateOption(const CString&, const CString&, bool)
{
}

void HtmlParser::CloseOption()
{
}

void HtmlParser::CreateOptionGroup(const CString&)
{
}

void HtmlParser::CloseOptionGroup()
{
}

void HtmlParser::CreateInput(const CRect&, const CString&, const CString&, const CString&, const CString&, const CString&)
{
}

// The record is freed when the call ends, as nothing takes it out of the parameter.
HtmlTableHandle HtmlParser::CreateTable(std::unique_ptr<TableInfo>)
{
    // Null also keeps Run from calling CloseTable for the table when it closes what a stopped run
    // left open.
    return nullptr;
}

void HtmlParser::CreateColumn(HtmlTableHandle, const ColInfo&)
{
}

void HtmlParser::CreateRow(HtmlTableHandle, const HtmlRowInfo&)
{
}

void HtmlParser::CreateCell(HtmlTableHandle, const HtmlCellInfo&)
{
}

void HtmlParser::CloseTable(HtmlTableHandle)
{
}

void HtmlParser::CloseRow(HtmlTableHandle)
{
}

void HtmlParser::CloseCell(HtmlTableHandle)
{
}
