/*
 * Keeps an ordered list of owned slides, each naming the page it shows, plus one media path for
 * the whole show. Page insertions and removals renumber the slides so that they go on pointing at
 * the same pages. The list is stored in two forms, a schema-numbered archive record and a property
 * tree, and in both each slide reads and writes its own part. Loading in either form empties the
 * list before filling it again.
 */
#include "document/print/PDFPageSettings.h"

#include <algorithm>

#include "document/print/PublishPDFPageSettings.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr int kSchema = 2;
constexpr const char16_t* kMediaKey = u"PDFMediaPathName";
constexpr const char16_t* kSlidesKey = u"PageSettings";
constexpr const char16_t* kSlideKey = u"_item";

} // namespace

// Defined here and not in the header, which only forward-declares the slide class: destroying the
// owned slides needs the complete type.
PDFPageSettings::PDFPageSettings() = default;

PDFPageSettings::~PDFPageSettings()
{
    Clear();
}

void PDFPageSettings::Clear()
{
    m_Slides.clear();
    m_bModified = true;
}

void PDFPageSettings::Reset(int pageCount)
{
    Clear();
    for (int page = 0; page < pageCount; ++page)
        m_Slides.push_back(std::make_unique<PublishPDFPageSettings>(page));
    // Must follow Clear, which sets the flag; a freshly reset list counts as unmodified.
    m_bModified = false;
}

void PDFPageSettings::InsertPage(int pageIndex)
{
    // Renumbering comes before the new slide is added, or the new one would be shifted too.
    // Inserting at 1 turns pages 0, 1, 2 into 0, 2, 3, and the new slide for page 1 then goes to
    // position 1.
    for (auto& slide : m_Slides)
        if (slide->m_nPage >= pageIndex)
            ++slide->m_nPage;
    auto slide = std::make_unique<PublishPDFPageSettings>(pageIndex);
    if (pageIndex >= 0 && pageIndex < GetCount())
        m_Slides.insert(m_Slides.begin() + pageIndex, std::move(slide));
    else
        m_Slides.push_back(std::move(slide));
}

void PDFPageSettings::RemovePage(int pageIndex)
{
    // Drops every slide of the page, since a page may have several.
    const auto removed = std::remove_if(m_Slides.begin(), m_Slides.end(),
                                        [&](const auto& slide) { return slide->m_nPage == pageIndex; });
    if (removed != m_Slides.end()) {
        m_Slides.erase(removed, m_Slides.end());
        m_bModified = true;
    }
    // Runs after the erase: removing page 1 from 0, 1, 1, 2 leaves 0, 2 and then 0, 1. Shifting
    // first would turn page 2 into 1 and erase it as well.
    for (auto& slide : m_Slides)
        if (slide->m_nPage > pageIndex)
            --slide->m_nPage;
}

void PDFPageSettings::SetAt(int position, PublishPDFPageSettings* slide)
{
    // Ownership is taken before the checks, so a refused slide is deleted as well.
    std::unique_ptr<PublishPDFPageSettings> given(slide);
    if (position < 0 || !given)
        return;
    // With two slides and position 4, default slides for pages 2, 3 and 4 are added, and the last
    // is then compared with the given one.
    while (GetCount() < position + 1)
        m_Slides.push_back(std::make_unique<PublishPDFPageSettings>(GetCount()));
    auto& stored = m_Slides[static_cast<size_t>(position)];
    if (*stored != *given) {
        stored = std::move(given);
        m_bModified = true;
    }
}

void PDFPageSettings::Add(PublishPDFPageSettings* slide)
{
    if (!slide)
        return;
    m_Slides.emplace_back(slide);
    m_bModified = true;
}

int PDFPageSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        VCFF::SerializeSchema(ar, 0, kSchema);
        int count = GetCount();
        VCFF::SerializeAsDWord(ar, count);
        for (auto& slide : m_Slides)
            slide->Serialize(ar);
        VCFF::Serialize(ar, m_strMediaPath);
        return kSchema;
    }
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // Schema 0 is the empty record of files written before slides were kept.
    if (schema == 0)
        return 0;
    int count = 0;
    VCFF::SerializeAsDWord(ar, count);
    // Checked before Clear, so a negative count throws with the present slides still in place.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    Clear();
    for (int i = 0; i < count; ++i) {
        auto slide = std::make_unique<PublishPDFPageSettings>(0);
        slide->Serialize(ar);
        m_Slides.push_back(std::move(slide));
    }
    // Schema 1 records end after the last slide; the path follows only from schema 2 on.
    if (schema >= 2)
        VCFF::Serialize(ar, m_strMediaPath);
    return schema;
}

bool PDFPageSettings::GetProperties(IClassProperty* node) const
{
    WriteStringProperty(node, kMediaKey, m_strMediaPath);
    if (m_Slides.empty() && !node->WritesAllValues())
        return true;
    IClassProperty* slides = node->AddChild(kSlidesKey);
    for (const auto& slide : m_Slides)
        slide->GetProperties(slides->AddChild(kSlideKey));
    return true;
}

bool PDFPageSettings::SetProperties(IClassProperty* node)
{
    Clear();
    m_strMediaPath.Empty();
    ReadStringProperty(node, kMediaKey, m_strMediaPath);
    if (IClassProperty* slides = node->FindChild(kSlidesKey)) {
        QVector<IClassProperty*> items;
        slides->GetChildren(kSlideKey, items);
        for (IClassProperty* item : items) {
            auto slide = std::make_unique<PublishPDFPageSettings>();
            slide->SetProperties(item);
            m_Slides.push_back(std::move(slide));
        }
    }
    return true;
}
