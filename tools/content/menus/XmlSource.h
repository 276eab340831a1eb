#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvixer::content {

/// An element of an XML source. It knows where it stands, and keeps its document alive.
class XmlSource {
public:
    /// The root element.
    static XmlSource load(const std::string& path);

    std::string name() const;
    /// Empty when absent.
    std::string attribute(const char* key) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;
    std::vector<XmlSource> children() const;
    std::string text() const;
    /// The element as it is written, with all that it holds.
    std::string markup() const;

    /// "file:line"
    std::string place() const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    XmlSource(std::shared_ptr<xmlDoc> owner, xmlNode* element) : document(std::move(owner)), node(element) {}

    std::shared_ptr<xmlDoc> document;
    xmlNode* node;
};

}  // namespace torvixer::content
