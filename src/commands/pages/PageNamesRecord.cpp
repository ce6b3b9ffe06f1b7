/*
 * Copies the page name and file name of the document's spreads that have page properties, and
 * later writes them back to the same pages. An entry is keyed by its properties pointer, which is
 * only compared with the pointers of pages now in the document and never followed itself.
 */
#include "commands/pages/PageNamesRecord.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"

namespace {

template <typename Visit> void ForEachPageProperties(DornelDoc& document, Visit visit)
{
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (Spread* spread = document.GetSpread(i))
            if (WebPageProperties* properties = spread->GetPageProperties())
                visit(properties);
}

}

void PageNamesRecord::Capture(DornelDoc& document)
{
    m_Entries.clear();
    ForEachPageProperties(document, [this](WebPageProperties* properties) {
        m_Entries.push_back({properties, properties->GetPageName(), properties->GetFileName()});
    });
}

// Replaces what this record held. If the earlier record holds pages A and B and the step then
// added C, only A and B are captured, so a later Restore from this record does not touch C.
void PageNamesRecord::CaptureSamePages(DornelDoc& document, const PageNamesRecord& earlier)
{
    m_Entries.clear();
    ForEachPageProperties(document, [this, &earlier](WebPageProperties* properties) {
        for (const Entry& entry : earlier.m_Entries)
            if (entry.properties == properties) {
                m_Entries.push_back({properties, properties->GetPageName(), properties->GetFileName()});
                return;
            }
    });
}

void PageNamesRecord::Restore(DornelDoc& document) const
{
    // Only pages still in the document are touched: a recorded page may have
    // left with the step being undone.
    ForEachPageProperties(document, [this](WebPageProperties* properties) {
        for (const Entry& entry : m_Entries)
            if (entry.properties == properties) {
                properties->SetPageName(entry.name);
                properties->SetFileName(entry.fileName);
                return;
            }
    });
}
