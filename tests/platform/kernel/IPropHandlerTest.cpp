/*
 * Checks what IPropHandler does when a class overrides only the property calls and the two class
 * names. IsValidClassName accepts the runtime name and the output name, compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CString.h"

namespace {

class Handler : public IPropHandler
{
public:
    explicit Handler(const char* output) : m_output(output) {}
    bool GetProperties(IClassProperty*) override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "Handler"; }
    // May be null, as in the last case below.
    const char* GetOutputRuntimeClassName() const override { return m_output; }

private:
    const char* m_output;
};

} // namespace

TEST(IPropHandler, DefaultsOfForkAndClassNames)
{
    Handler plain("Handler");
    EXPECT_TRUE(plain.GetFork().IsEmpty());
    EXPECT_TRUE(plain.IsValidClassName("Handler"));
    // Case matters, and a null name is refused rather than read.
    EXPECT_FALSE(plain.IsValidClassName("handler"));
    EXPECT_FALSE(plain.IsValidClassName(nullptr));

    // An object written under another class name accepts both names.
    Handler renamed("OldHandler");
    EXPECT_TRUE(renamed.IsValidClassName("Handler"));
    EXPECT_TRUE(renamed.IsValidClassName("OldHandler"));
    EXPECT_FALSE(renamed.IsValidClassName("Other"));

    // Without an output name the runtime name still counts, and an empty string does not match the
    // missing one.
    Handler silent(nullptr);
    EXPECT_TRUE(silent.IsValidClassName("Handler"));
    EXPECT_FALSE(silent.IsValidClassName(""));
}
