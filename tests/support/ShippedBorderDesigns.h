#pragma once

// The shipped border designs, read from the installation's registry of the
// source tree, with a user registry of the test's own.

#include <QDir>

#include <cstdlib>

#include <gtest/gtest.h>

#include "model/Border.h"
#include "platform/common/VCAppRegistry.h"
#include "support/TempDir.h"

class ShippedBorderDesigns
{
public:
    ShippedBorderDesigns()
    {
        const char* data = std::getenv("TESSARY_TEST_DATA");
        EXPECT_NE(data, nullptr);
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            QDir(QString::fromLocal8Bit(data ? data : "."))
                                                .filePath(QStringLiteral("../../resources/registry.txt")));
    }
    ~ShippedBorderDesigns()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    ShippedBorderDesigns(const ShippedBorderDesigns&) = delete;
    ShippedBorderDesigns& operator=(const ShippedBorderDesigns&) = delete;

private:
    TempDir m_dir;
};

// A border of the shipped "Beads" design on both side and corner.
inline Border BeadsBorder(int weight)
{
    Border border;
    border.SetSideName(u"Beads");
    border.SetCornerName(u"Beads");
    border.SetWidth(weight);
    return border;
}
