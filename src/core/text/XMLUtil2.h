#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace torvixer {

/// Look-ups in a libxml2 tree. A null node reads as empty and has no children.
class XMLUtil2 {
public:
    using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

    /// Null for a damaged document. Fetches nothing and prints nothing.
    static Document parse(std::string_view xml);

    static std::string_view textOf(const xmlChar* text) {
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    static std::string_view valueOf(const xmlAttr& attribute) {
        return attribute.children ? textOf(attribute.children->content) : "";
    }

    /// Leaves `value` alone when the element has no such attribute.
    static void takeAttribute(const xmlNode& element, std::string_view name, std::string& value);

    /// The content of the node's first child.
    static std::string stringValueForNode(const xmlNode* node);
    static const xmlNode* getNodeByName(std::string_view name, const xmlNode* parent);
    /// The first child with that value in any attribute, whatever the attribute is called.
    static const xmlNode* getNodeByPropertyValue(std::string_view value, const xmlNode* parent);
};

}  // namespace torvixer
