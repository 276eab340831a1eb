/*
 * Wraps libxml2 so that callers see elements as values and errors as exceptions that start with
 * file and line. load() parses a whole file; each element reached from its root shares ownership
 * of the document, because libxml2's nodes live only as long as that does.
 */
#include "content/menus/XmlSource.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <mutex>

#include "content/kit/Files.h"

namespace torvixer::content {

namespace {

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string takeText(xmlChar* text) {
    // For strings that libxml2 hands over to the caller. The copy is made before the owner frees
    // the original, and null gives an empty text.
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    return textOf(text);
}

}  // namespace

XmlSource XmlSource::load(const std::string& path) {
    static std::once_flag initialised;
    std::call_once(initialised, xmlInitParser);

    const Bytes bytes = readFile(path);
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::string firstError = "1: not an XML document";
    // Keeps the first error only: the handler removes itself once called, so follow-up errors
    // cannot replace it. The text starts with the line number, to follow the path and a colon.
    xmlSetStructuredErrorFunc(&firstError, [](void* text, auto error) {
        std::string message = error->message;
        message.erase(message.find_last_not_of('\n') + 1);
        *static_cast<std::string*>(text) = fmt::format("{}: {}", error->line, message);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
    });
    const std::shared_ptr<xmlDoc> document(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), path.c_str(), "UTF-8", kOptions),
        xmlFreeDoc);
    // Still needed when no error came, or the handler would keep a pointer to a local string.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw std::runtime_error(path + ":" + firstError);
    return {document, xmlDocGetRootElement(document.get())};
}

std::string XmlSource::name() const {
    return textOf(node->name);
}

std::string XmlSource::attribute(const char* key) const {
    return takeText(xmlGetProp(node, reinterpret_cast<const xmlChar*>(key)));
}

std::vector<std::pair<std::string, std::string>> XmlSource::attributes() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const xmlAttr* each = node->properties; each; each = each->next) {
        pairs.emplace_back(textOf(each->name), takeText(xmlGetProp(node, each->name)));
    }
    return pairs;
}

std::vector<XmlSource> XmlSource::children() const {
    std::vector<XmlSource> elements;
    // Steps over text and comments between the elements.
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        elements.push_back({document, child});
    }
    return elements;
}

std::string XmlSource::text() const {
    // Includes the text of nested elements.
    return takeText(xmlNodeGetContent(node));
}

std::string XmlSource::markup() const {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    // The zeros ask for no indentation, so no white space is added.
    xmlNodeDump(buffer.get(), document.get(), node, 0, 0);
    return textOf(xmlBufferContent(buffer.get()));
}

std::string XmlSource::place() const {
    return fmt::format("{}:{}", textOf(document->URL), xmlGetLineNo(node));
}

void XmlSource::fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", place(), message));
}

}  // namespace torvixer::content
