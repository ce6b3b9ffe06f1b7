/*
 * Owns the three wizard pages and turns their settings into schema lines. The pages hold a pointer
 * back to the sheet and use it to read the sample lines, to reach the first page's settings and,
 * on Finish, to call BuildSchemaLines. That call stores the result in m_schemaLines, from which
 * GetSchemaLines copies it once the wizard is done.
 */
#include "merge/ui/MergeTextSheet.h"

#include "merge/DelimitedTextLayout.h"
#include "merge/TextFileLines.h"
#include "merge/TextFileSchema.h"
#include "merge/ui/MergeText1Page.h"
#include "merge/ui/MergeText2Page.h"
#include "merge/ui/MergeText3Page.h"

MergeTextSheet::MergeTextSheet(UINT captionId, QWidget* parent, int selectPage)
    : CPropertySheet(captionId, parent, selectPage)
{
    MakePages();
}

MergeTextSheet::MergeTextSheet(const CString& caption, QWidget* parent, int selectPage)
    : CPropertySheet(caption, parent, selectPage)
{
    MakePages();
}

MergeTextSheet::~MergeTextSheet() = default;

void MergeTextSheet::MakePages()
{
    m_pPage1 = std::make_unique<MergeText1Page>(this);
    m_pPage2 = std::make_unique<MergeText2Page>(this);
    m_pPage3 = std::make_unique<MergeText3Page>(this);
}

INT_PTR MergeTextSheet::RunWizard()
{
    AddPage(m_pPage1.get());
    AddPage(m_pPage2.get());
    AddPage(m_pPage3.get());
    SetWizardMode();
    return DoModal();
}

void MergeTextSheet::GetSchemaLines(std::vector<CString>& lines) const
{
    lines = m_schemaLines;
}

void MergeTextSheet::BuildSchemaLines()
{
    TextFileSchema schema;
    schema.qualifier = m_pPage1->GetQualifier();
    schema.header = m_pPage1->GetHeader();
    if (m_pPage1->GetFormat() == MergeText1Page::FixedWidth) {
        schema.format = TextFileSchema::FixedLength;
        const std::vector<unsigned>& breaks = m_pPage3->GetBreaks();
        // Each column lies between two neighbouring breaks, so breaks 0, 8, 20 give widths 8 and
        // 12. Writing k + 1 < size avoids the unsigned wrap of size - 1 on an empty list.
        for (size_t k = 0; k + 1 < breaks.size(); ++k)
            schema.columns.push_back({m_pPage3->GetFieldName(int(k)), int(breaks[k + 1]) - int(breaks[k])});
    } else {
        // Indexed by MergeText2Page::Delimiter, so the entries must keep that enum's order.
        static const TextFileSchema::Format formats[] = {TextFileSchema::CommaDelimited, TextFileSchema::TabDelimited,
                                                         TextFileSchema::SpaceDelimited, TextFileSchema::OtherDelimited};
        schema.format = formats[m_pPage2->GetDelimiter()];
        schema.otherDelimiter = m_pPage2->GetOtherDelimiter();
        const DelimitedTextLayout& layout = m_pPage2->GetLayout();
        for (int i = 0; i < layout.GetColumnCount(); ++i)
            schema.columns.push_back({layout.GetSchemaName(i), 0});
    }
    m_schemaLines = schema.BuildLines();
}

// Each page calls this from its OnInitDialog and keeps its own copy, so m_strPath must be set
// before the wizard runs. The pages end the dialog when it returns false.
bool MergeTextSheet::ReadPreviewLines(QStringList& lines) const
{
    constexpr int kPreviewLines = 100;
    return TextFileLines::Read(m_strPath.ToQString(), kPreviewLines, lines);
}
