#pragma once

#include <string>

#include "model/Tree.h"
#include "platform/common/VCObject.h"

class CArchive;

// A node with an id that it archives and writes as a property, and that
// counts its instances, so that tests can see order and exactly-once deletion.
class TestNode : public Tree
{
    DECLARE_SERIAL(TestNode)

public:
    explicit TestNode(int id = 0);
    ~TestNode() override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    // Sets links directly, for trees a reader may leave behind.
    static void SetParentLink(TestNode* node, Tree* parent) { node->m_pParent = parent; }
    static void SetFirstChildLink(TestNode* node, Tree* child) { node->m_pFirstChild = child; }
    static void SetPreviousLink(TestNode* node, Tree* previous) { node->m_pPrevSibling = previous; }
    static void SetNextLink(TestNode* node, Tree* next) { node->m_pNextSibling = next; }

    int m_id;
    static int s_live;
};

class MarkNode : public TestNode
{
    DECLARE_SERIAL(MarkNode)

public:
    explicit MarkNode(int id = 0) : TestNode(id) {}
};

class SubMarkNode : public MarkNode
{
    DECLARE_SERIAL(SubMarkNode)

public:
    explicit SubMarkNode(int id = 0) : MarkNode(id) {}
};

// A persistent object that is not a node; counts how often it is made.
class NotANode : public VCObject
{
    DECLARE_SERIAL(NotANode)

public:
    NotANode() { ++s_created; }
    bool GetProperties(IClassProperty*) override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }

    static int s_created;
};

void RegisterTreeTestClasses();

// The ids of the subtree as text: "1(2,3(4))"; a plain Tree shows as "T".
// Siblings that follow the root are listed after it: "1,2".
std::string Shape(const Tree* root);
// Empty when every link of the subtree (and the root's following siblings)
// agrees with its neighbours; else a description of the first fault.
std::string LinkFaults(const Tree* root);
