/*
 * Writes small chapter files for tests, as a package or as a compound file, holding just a page
 * count and page-number settings. Each function fills a summary in memory and then saves it. A
 * failed step ends only that function, since a googletest ASSERT returns from where it stands.
 */
#include "support/document/ChapterFiles.h"

#include <gtest/gtest.h>

#include "document/DornelSummaryInfo.h"
#include "document/PageNumberFormat.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/PropertyValues.h"

void WriteChapterFile(const QString& path, int pages, int first, bool continues)
{
    VCCompressionArchive archive;
    ASSERT_EQ(archive.CreateArchive(CString(path)), VCCompressionArchive::kOk);
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    VCClassProperty* fork = store.GetFork(u"summary");
    VCFFSummaryInfo summary;
    summary.SetNumPages(pages);
    // Puts the summary's values into the fork, so the page count has to be set first.
    summary.GetProperties(fork);
    PageNumberFormat format;
    format.m_nFirst = first;
    format.m_bContinue = continues;
    Kernel::Props::WriteObject(fork->AddChild(u"DNSummary"), u"PageNumberFormat", &format);
    ASSERT_GE(XMLSaveAllUsedForksToArchive(store, archive), 0);
    ASSERT_TRUE(archive.CloseArchive());
}

void WriteCompoundChapterFile(const QString& path, int pages, int first, bool continues)
{
    VCFFStorage storage;
    DornelSummaryInfo info;
    info.m_nPages = pages;
    info.m_nFirst = first;
    // True is stored as -1 in this form.
    info.m_nContinue = continues ? -1 : 0;
    ASSERT_TRUE(info.Write(storage));
    ASSERT_TRUE(storage.SaveToFile(CString(path)));
}
