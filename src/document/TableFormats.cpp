/*
 * Builds the table format list so that what is already in it outranks the user's file. The merge
 * takes the current formats out, reads the file into the emptied list and puts the taken ones back
 * over it. InitFormats does this on top of the built-in formats, SetProperties after a document's
 * formats have been read. EngineForm hands loading and saving to the base class, past the override
 * here.
 */
#include "document/TableFormats.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/CCell.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "settings/SettingsArchive.h"

namespace {

// The lines a cell style draws on its left and top sides.
void SetLines(Table::CellFormat& style, DWORD colour, int width)
{
    // One colour and one width go on all four sides, 0 to 3.
    const VorelGDI::CFillSolid fill(colour);
    const VorelGDI::CLineStyleSolid line(width);
    for (int side : {0, 1, 2, 3}) {
        style.GetBorder(side).SetPenFill(&fill);
        style.GetBorder(side).SetLineStyle(&line);
    }
}

Table::CellFormat Style(const char16_t* name, DWORD lineColour, int lineWidth, const DWORD* fill)
{
    Table::CellFormat style{CString(name)};
    SetLines(style, lineColour, lineWidth);
    // Without a fill the style's brush stays as its constructor left it.
    if (fill) {
        const VorelGDI::CFillSolid solid(*fill);
        style.SetBrushFill(&solid);
    }
    return style;
}

// Colour words, red in the low byte.
constexpr DWORD kBlack = 0x000000;
constexpr DWORD kGrey = 0x909090;
// Red is 0x1F, green 0x3A and blue 0x6B.
constexpr DWORD kNavy = 0x6B3A1F;
constexpr DWORD kPaleBlue = 0xF5E6D9;
constexpr DWORD kPaleGrey = 0xEEEEEE;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr int kThin = 750;

struct BuiltIn
{
    UINT name;
    // Identity of the format across documents and the user's file; a changed GUID would make it a
    // new format beside the stored copies.
    const char16_t* guid;
    bool calendar;
    int headerRows;
    int footerRows;
    // Serves the footer rows as well; null means no fill.
    const DWORD* headerFill;
    const DWORD* bodyFill;
    DWORD lineColour;
};

const BuiltIn kBuiltIns[] = {
    {5637, u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F10}", false, 0, 0, nullptr, nullptr, kBlack},
    {5638, u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F11}", false, 1, 0, &kNavy, &kWhite, kGrey},
    {5639, u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F12}", false, 1, 1, &kPaleGrey, &kWhite, kGrey},
    {5640, u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F13}", true, 1, 0, &kPaleBlue, &kWhite, kGrey},
};

// The engine's own reading and writing of the whole list, as one property
// object of the user's file (the document's reading merges the file too).
class EngineForm : public IPropHandler
{
public:
    explicit EngineForm(Table::TableFormats& formats) : m_formats(formats) {}
    bool GetProperties(IClassProperty* node) override { return m_formats.Table::TableFormats::GetProperties(node); }
    // The qualified name bypasses the virtual call. Without it, loading the user's file would
    // reach TableFormats::SetProperties, which merges the user's file again, without end.
    bool SetProperties(IClassProperty* node) override { return m_formats.Table::TableFormats::SetProperties(node); }
    const char* GetRuntimeClassName() const override { return m_formats.GetRuntimeClassName(); }

private:
    Table::TableFormats& m_formats;
};

} // namespace

void TableFormats::AddBuiltInFormats(Table::TableFormats& formats)
{
    for (const BuiltIn& entry : kBuiltIns) {
        auto format = std::make_unique<Table::TableFormat>(LoadResString(entry.name), CString(entry.guid));
        format->SetCalendarFormat(entry.calendar);
        format->SetProtected(true);
        format->SetHeaderFooterRows(entry.headerRows, entry.footerRows);
        format->SetCellFormat(Table::Designation::Body, Style(u"Body", entry.lineColour, kThin, entry.bodyFill));
        if (entry.headerRows)
            format->SetCellFormat(Table::Designation::Header,
                                  Style(u"Header", entry.lineColour, kThin, entry.headerFill));
        if (entry.footerRows)
            format->SetCellFormat(Table::Designation::Footer,
                                  Style(u"Footer", entry.lineColour, kThin, entry.headerFill));
        // A calendar's title and day names take the heading's look, its
        // numbers and notes the body's.
        if (entry.calendar)
            for (int designation = 0; designation <= Table::Designation::LastCalendar; ++designation) {
                // Designation 0 and then 1, 4, 7 and so on take the heading's look; 2, 3, 5 and 6
                // take the body's.
                const bool heading = designation == 0 || designation % 3 == 1;
                format->SetCellFormat(designation, heading ? Style(u"Header", entry.lineColour, kThin, entry.headerFill)
                                                           : Style(u"Body", entry.lineColour, kThin, entry.bodyFill));
            }
        formats.Replace(std::move(format));
    }
}

CString TableFormats::GetUserFileName()
{
    return VCAppUserFile::GetUserRegFile(CString(u"Misc"), CString(u"TableFormats"),
                                         CString(u"Data\\TableFormats.zip"));
}

void TableFormats::MergeUserFormats()
{
    // If the list holds A and B and the file B and C, the result is A, B and C, with B as the list
    // had it.
    std::vector<std::unique_ptr<Table::TableFormat>> taken = TakeAll();
    // The engine's reader refuses a damaged list whole, so the list is
    // either the file's formats or empty here.
    EngineForm form(*this);
    SettingsArchive::LoadPackageFile(GetUserFileName(), form);
    for (auto& format : taken)
        Replace(std::move(format));
}

void TableFormats::InitFormats()
{
    // The built-in formats have to be in the list before the merge, so that they win over the
    // copies SaveUserFormats writes to the file.
    AddBuiltInFormats(*this);
    MergeUserFormats();
}

bool TableFormats::SetProperties(IClassProperty* node)
{
    if (!Table::TableFormats::SetProperties(node))
        return false;
    MergeUserFormats();
    return true;
}

// The list is saved whole, so formats that came with this document enter the user's file and reach
// other documents through the merge.
bool TableFormats::SaveUserFormats()
{
    // The user's data folder may not be there yet on a first save.
    const CString path = GetUserFileName();
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    EngineForm form(*this);
    return SettingsArchive::Save(path, form);
}
