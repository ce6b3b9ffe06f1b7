#pragma once

#include <vector>

#include "model/Tree.h"

// Takes a node's generated children out while its stored form is written
// and puts them back in their order when it goes, whatever the writing
// throws: generated drawings never reach a file.
class GeneratedChildrenAside
{
public:
    explicit GeneratedChildrenAside(Tree& node) : m_node(node)
    {
        while (Tree* child = m_node.GetFirstChild()) {
            child->Unlink();
            m_children.push_back(child);
        }
    }
    ~GeneratedChildrenAside()
    {
        for (Tree* child : m_children)
            m_node.AppendChild(child);
    }
    GeneratedChildrenAside(const GeneratedChildrenAside&) = delete;
    GeneratedChildrenAside& operator=(const GeneratedChildrenAside&) = delete;

private:
    Tree& m_node;
    std::vector<Tree*> m_children;
};
