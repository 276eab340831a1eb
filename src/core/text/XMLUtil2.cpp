/*
 * Parses XML with libxml2 and searches the resulting tree one level at a time. The nodes and text
 * views handed out point into the document, so they last no longer than its owner.
 */
#include "core/text/XMLUtil2.h"

#include <libxml/parser.h>

namespace torvixer {

XMLUtil2::Document XMLUtil2::parse(std::string_view xml) {
    // The returned pointer owns the tree and frees it with xmlFreeDoc, which accepts null.
    return {xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "noname.xml", nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
            xmlFreeDoc};
}

void XMLUtil2::takeAttribute(const xmlNode& element, std::string_view name, std::string& value) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        if (textOf(attribute->name) == name) value = valueOf(*attribute);
    }
}

std::string XMLUtil2::stringValueForNode(const xmlNode* node) {
    // For "<a>x<b/>y</a>" this gives "x". When the first child is an element, its content is null
    // and the result is empty.
    return std::string(node && node->children ? textOf(node->children->content) : "");
}

const xmlNode* XMLUtil2::getNodeByName(std::string_view name, const xmlNode* parent) {
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        // Children of every kind are compared, and libxml2 names a text node "text", so a caller
        // that needs an element must check the type.
        if (textOf(child->name) == name) return child;
    }
    return nullptr;
}

const xmlNode* XMLUtil2::getNodeByPropertyValue(std::string_view value, const xmlNode* parent) {
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        // Attributes belong to elements, so other nodes are passed over before `properties` is
        // read.
        if (child->type != XML_ELEMENT_NODE) continue;
        for (const xmlAttr* attribute = child->properties; attribute; attribute = attribute->next) {
            if (valueOf(*attribute) == value) return child;
        }
    }
    return nullptr;
}

}  // namespace torvixer
