#include <gtest/gtest.h>

#include <QCoreApplication>

void TessaryRegisterAllClasses();

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    TessaryRegisterAllClasses();
    return RUN_ALL_TESTS();
}
