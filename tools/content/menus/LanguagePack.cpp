#include "content/menus/LanguagePack.h"

#include <fmt/core.h>

#include "content/kit/Build.h"
#include "content/kit/Plist.h"
#include "content/kit/Zip.h"
#include "content/menus/Picture.h"
#include "content/menus/XmlSource.h"

namespace torvixer::content {

namespace {

/// The game files a text with a shorter key under the empty key.
constexpr std::size_t kShortestKey = 4;
constexpr const char* kBlanks = " \t\n";

/// Joins the lines of the source with single spaces; "\n", written out, is a line break.
std::string unwrapped(std::string text) {
    for (auto at = text.find('\n'); at != text.npos; at = text.find('\n')) {
        const auto first = text.find_last_not_of(kBlanks, at) + 1;
        const auto end = text.find_first_not_of(kBlanks, at);
        const bool needsSpace = first > 0 && end != text.npos && !text.substr(0, first).ends_with("\\n");
        text.replace(first, end - first, needsSpace ? " " : "");
    }
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n")) text.replace(at, 2, "\n");
    return text;
}

/// `original` holds the keys that a translation may use; null for the built-in language.
void addText(const XmlSource& element, const std::string& key, const Texts* original, Texts& texts) {
    const std::string text = unwrapped(element.text());
    if (key.size() < kShortestKey) element.fail(fmt::format("the key \"{}\" is too short", key));
    if (text.find_first_not_of(kBlanks) == text.npos) element.fail(fmt::format("\"{}\" is blank", key));
    if (original && !original->contains(key)) element.fail(fmt::format("\"{}\" translates nothing", key));
    if (!texts.emplace(key, text).second) element.fail(fmt::format("\"{}\" has two texts", key));
}

void addGroup(const XmlSource& group, const std::string& prefix, const Texts* original, Texts& texts) {
    for (const XmlSource& element : group.children()) {
        if (element.attribute("key").empty()) element.fail("needs a key");
        const std::string key = prefix + element.attribute("key");
        if (element.name() == "group") {
            addGroup(element, key + ".", original, texts);
        } else if (element.name() == "text") {
            addText(element, key, original, texts);
        } else {
            element.fail("expected <group> or <text>");
        }
    }
}

Texts readFolder(Job& job, std::string_view language, const Texts* original) {
    Texts texts;
    for (const std::string& path : job.inputsIn(fmt::format("texts/{}", language), ".xml")) {
        addGroup(XmlSource::load(path), "", original, texts);
    }
    return texts;
}

/// The game reads the language element only when nothing at all stands before it.
std::string languageXml(const Source& pack, const std::string& language, const Texts& texts) {
    const Source country = pack["countries"][language];
    std::string xml = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<pack ccId=\"{}\" cc=\"{}\" updated=\"{}\"><language id=\"{}\">\n",
        country["id"].integer(), escapeXml(country["code"].text()), escapeXml(pack["updated"].text()),
        language);
    for (const auto& [key, text] : texts) {
        xml += fmt::format("<text key=\"{}\">{}</text>\n", escapeXml(key), escapeXml(text));
    }
    xml += "</language>\n<country><comp>\n";
    for (const auto& [name, value] : pack["competition"].entries()) {
        xml += fmt::format("<value name=\"{}\">{}</value>\n", escapeXml(name), escapeXml(value.text()));
    }
    return xml + "</comp></country></pack>\n";
}

}  // namespace

Texts readTexts(Job& job, const std::string& language) {
    Texts original = readFolder(job, kBuiltInLanguage, nullptr);
    if (language == kBuiltInLanguage) return original;
    Texts translated = readFolder(job, language, &original);
    translated.merge(original);
    return translated;
}

void writeLanguagePacks(Job& job, const std::string& language) {
    const Source pack = Source::load(job.input("texts/pack.toml"));
    pack.allowOnly({"updated", "countries", "competition", "pictures"});
    Theme theme(job);
    theme.texts = readTexts(job, language);

    const std::string xml = languageXml(pack, language, theme.texts);
    job.write(fmt::format("{}/lang/{}.xml", kServerRoot, pack["countries"][language]["code"].text()), xml);

    Zip plain;
    plain.add("language.xml", xml);
    Zip withTwins = plain;
    renderLoosePictures(job, theme, pack["pictures"], [&](const std::string& name, const Bytes& png) {
        if (!name.ends_with("-hd.png")) plain.add(name, png);
        withTwins.add(name, png);
    });

    const Bytes whole = withTwins.bytes();
    job.write(fmt::format("server/languages/{}.zip", language), plain.bytes());
    job.write(fmt::format("server/languages/{}-hd.zip", language), whole);
    if (language == kBuiltInLanguage) job.write("package/lang.zip", whole);
}

}  // namespace torvixer::content
