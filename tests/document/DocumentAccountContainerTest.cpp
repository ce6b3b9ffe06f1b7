#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "platform/inet/FTPAccountManager.h"

// A closed document is never the account manager's container afterwards;
// another document's closing leaves the container alone.
TEST(DocumentAccountContainer, AClosedDocumentLeavesTheAccountManager)
{
    FTPAccountManager* manager = FTPAccountManager::Instance();
    auto closing = std::make_unique<DornelDoc>();
    manager->SetFTPInfoContainer(closing.get());
    closing.reset();
    EXPECT_EQ(manager->GetFTPInfoContainer(), nullptr);

    DornelDoc kept;
    manager->SetFTPInfoContainer(&kept);
    std::make_unique<DornelDoc>().reset();
    EXPECT_EQ(manager->GetFTPInfoContainer(), &kept);
    manager->SetFTPInfoContainer(nullptr);
}
