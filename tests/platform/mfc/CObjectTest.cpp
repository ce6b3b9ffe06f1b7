/*
 * Checks the run-time class records: looking them up by name, creating objects from them,
 * following their base classes, and reading their schema flags. Three small classes are declared
 * with a different macro each, so each offers a different set of abilities. The registry is shared
 * by the whole process and keeps pointers to the records, so records must outlive it and stand at
 * namespace scope. The fixture registers the three classes again before each test, which also
 * undoes a name taken over by an earlier one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CObject.h"

namespace {

// Can be created and stored, with schema 1. RegistryDog below can be created but not stored, and
// RegistryShape only knows its class.
class RegistryAnimal : public CObject
{
    DECLARE_SERIAL(RegistryAnimal)
};
IMPLEMENT_SERIAL(RegistryAnimal, CObject, 1)

class RegistryDog : public RegistryAnimal
{
    DECLARE_DYNCREATE(RegistryDog)
};
IMPLEMENT_DYNCREATE(RegistryDog, RegistryAnimal)

class RegistryShape : public CObject
{
    DECLARE_DYNAMIC(RegistryShape)
};
IMPLEMENT_DYNAMIC(RegistryShape, CObject)

// A second record under a name already registered.
const CRuntimeClass kImpostor = {"RegistryAnimal", 1, 1, nullptr, &CObject::GetThisClass};

class StringDump : public CDumpContext
{
public:
    void Write(const char* text) override { m_text += text; }
    std::string m_text;
};

class CRuntimeClassTest : public ::testing::Test
{
protected:
    // Registering the same record again does no harm, so this can run before every test.
    void SetUp() override
    {
        CRuntimeClass::Register(RUNTIME_CLASS(RegistryAnimal));
        CRuntimeClass::Register(RUNTIME_CLASS(RegistryDog));
        CRuntimeClass::Register(RUNTIME_CLASS(RegistryShape));
    }
};

TEST_F(CRuntimeClassTest, RegistryFindsClassesByName)
{
    // Compares addresses, not names: a class has one record, and the registry must return that
    // very one.
    EXPECT_EQ(CRuntimeClass::FromName("RegistryDog"), RUNTIME_CLASS(RegistryDog));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject)) << "the library registers CObject";
    EXPECT_EQ(CRuntimeClass::FromName("CDocument"), RUNTIME_CLASS(CDocument));
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);

    // A class registered later under a taken name answers for it (a
    // test's stand-in for a dialog); registering the first again puts it back.
    CRuntimeClass::Register(&kImpostor);
    EXPECT_EQ(CRuntimeClass::FromName("RegistryAnimal"), &kImpostor) << "the last one answers";
    // Needed because the impostor would otherwise go on answering for the name; it has no creation
    // function.
    CRuntimeClass::Register(RUNTIME_CLASS(RegistryAnimal));
    EXPECT_EQ(CRuntimeClass::FromName("RegistryAnimal"), RUNTIME_CLASS(RegistryAnimal));
}

TEST_F(CRuntimeClassTest, CreateObjectOnlyForCreatableClasses)
{
    // The caller owns the new object, hence the delete below. Its class comes from the record, so
    // it is a RegistryDog although the pointer is a CObject.
    CObject* dog = CRuntimeClass::FromName("RegistryDog")->CreateObject();
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->GetRuntimeClass(), RUNTIME_CLASS(RegistryDog));
    delete dog;
    // These three records carry no creation function, so they answer null instead of failing.
    EXPECT_EQ(RUNTIME_CLASS(RegistryShape)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CDocument)->CreateObject(), nullptr);
}

TEST_F(CRuntimeClassTest, DerivationAndKinds)
{
    EXPECT_TRUE(RUNTIME_CLASS(RegistryDog)->IsDerivedFrom(RUNTIME_CLASS(RegistryAnimal)));
    EXPECT_TRUE(RUNTIME_CLASS(RegistryDog)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // A class counts as derived from itself, while the test against null answers false.
    EXPECT_TRUE(RUNTIME_CLASS(RegistryDog)->IsDerivedFrom(RUNTIME_CLASS(RegistryDog)));
    EXPECT_FALSE(RUNTIME_CLASS(RegistryAnimal)->IsDerivedFrom(RUNTIME_CLASS(RegistryDog)));
    EXPECT_FALSE(RUNTIME_CLASS(RegistryDog)->IsDerivedFrom(RUNTIME_CLASS(RegistryShape)));
    EXPECT_FALSE(RUNTIME_CLASS(RegistryDog)->IsDerivedFrom(nullptr));
    // CObject is the root, so the chain of base classes ends here with null.
    EXPECT_EQ(RUNTIME_CLASS(CObject)->GetBaseClass(), nullptr);

    RegistryDog dog;
    // Goes through a reference to the base, so the answers must come from the object's real class
    // and not from the declared type.
    const CObject& object = dog;
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(RegistryAnimal)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(RegistryShape)));

    CMemFile memory;
    EXPECT_TRUE(memory.IsKindOf(RUNTIME_CLASS(CFile)));
    CDocument document;
    CObject* base = &document;
    EXPECT_NE(dynamic_cast<CDocument*>(base), nullptr);
}

TEST_F(CRuntimeClassTest, SerializableAndVersionableFlags)
{
    EXPECT_TRUE(RegistryAnimal().IsSerializable());
    // Being storable is not inherited: RegistryDog derives from a class with a schema but was
    // declared without one.
    EXPECT_FALSE(RegistryDog().IsSerializable()) << "dynamically creatable only";
    EXPECT_FALSE(RegistryShape().IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(RegistryAnimal)->GetSchema(), 1u);
    EXPECT_FALSE(RUNTIME_CLASS(RegistryAnimal)->IsVersionable());
    // The versionable mark is a bit combined with the schema number, and GetSchema takes it off
    // again: VERSIONABLE_SCHEMA | 4 gives 4.
    const CRuntimeClass versioned = {"Versioned", 1, VERSIONABLE_SCHEMA | 4, nullptr, nullptr};
    EXPECT_TRUE(versioned.IsVersionable());
    EXPECT_EQ(versioned.GetSchema(), 4u);
}

TEST_F(CRuntimeClassTest, DumpWritesTheClassName)
{
    StringDump dc;
    // Dump is inherited, yet it must write the name of the object's own class.
    RegistryDog().Dump(dc);
    EXPECT_EQ(dc.m_text, "RegistryDog");
}

// Registration and look-up from several threads at once.
const CRuntimeClass kThreadClasses[8] = {
    {"ThreadClass0", 1, 1, nullptr, nullptr}, {"ThreadClass1", 1, 1, nullptr, nullptr},
    {"ThreadClass2", 1, 1, nullptr, nullptr}, {"ThreadClass3", 1, 1, nullptr, nullptr},
    {"ThreadClass4", 1, 1, nullptr, nullptr}, {"ThreadClass5", 1, 1, nullptr, nullptr},
    {"ThreadClass6", 1, 1, nullptr, nullptr}, {"ThreadClass7", 1, 1, nullptr, nullptr}};

// Eight threads each register and look up a record of their own 200 times. No two share a name, so
// every look-up has one right answer, and any other result counts as a miss.
TEST_F(CRuntimeClassTest, RegistryIsSafeAcrossThreads)
{
    std::atomic<int> misses{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &misses] {
            for (int i = 0; i < 200; ++i) {
                CRuntimeClass::Register(&kThreadClasses[t]);
                if (CRuntimeClass::FromName(kThreadClasses[t].m_lpszClassName) != &kThreadClasses[t])
                    ++misses;
                // The result is not used; the call adds look-ups of one name shared by all the
                // threads while others are registering.
                CRuntimeClass::FromName("RegistryDog");
            }
        });
    // All threads must be joined before the count is read, and a thread still joinable when
    // destroyed would end the program.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(misses.load(), 0);
}

} // namespace
