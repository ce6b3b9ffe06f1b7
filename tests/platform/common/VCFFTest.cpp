#include <gtest/gtest.h>

#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"

namespace {

void StoreSchema(CMemFile& file, LONG schema)
{
    CArchive ar(&file, CArchive::store);
    ar << schema;
    ar.Close();
    file.SeekToBegin();
}

} // namespace

TEST(VCFF, SchemaIsFourLittleEndianBytes)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(VCFF::SerializeSchema(ar, 0, 258), 258);
        int schema = 32;
        VCFF::SerializeSchema(ar, schema);
        EXPECT_EQ(schema, 32);
        ar.Close();
    }
    EXPECT_EQ(file.GetBuffer(), QByteArray("\x02\x01\x00\x00\x20\x00\x00\x00", 8));
}

TEST(VCFF, LoadingAnswersTheStoredSchema)
{
    struct Case
    {
        LONG stored;
        int oldest;
        int current;
        bool readable;
    };
    const Case cases[] = {
        {1, 0, 1, true},   {0, 0, 1, true},   {2, 0, 1, false},
        {-1, 0, 1, false}, {3, 4, 10, false}, {10, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CMemFile file;
        StoreSchema(file, c.stored);
        CArchive ar(&file, CArchive::load);
        if (c.readable) {
            EXPECT_EQ(VCFF::SerializeSchema(ar, c.oldest, c.current), c.stored);
        } else {
            try {
                VCFF::SerializeSchema(ar, c.oldest, c.current);
                ADD_FAILURE() << "no exception";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
            }
        }
    }

    // The form by reference reads whatever was stored.
    CMemFile file;
    StoreSchema(file, 40);
    CArchive ar(&file, CArchive::load);
    int schema = 32;
    VCFF::SerializeSchema(ar, schema);
    EXPECT_EQ(schema, 40);
}
