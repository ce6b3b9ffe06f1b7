/*
 * Reads columns through the merge object's provider, fetched once at construction and not owned,
 * so it must outlive this reader.
 */
#include "web/ecommerce/ECommRecordValues.h"

#include "model/merge/MergeObject.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

ECommRecordValues::ECommRecordValues(const MergeObject& merge) : m_pProvider(merge.GetProvider()) {}

CString ECommRecordValues::operator()(const CString& name) const
{
    return m_pProvider ? m_pProvider->GetFieldValue(name) : CString();
}
