/*
 * Reads a language's texts, checks them and packs them with the pictures that show them.
 * readFolder collects the XML files of the folder into one map by full key, and readTexts compares
 * a translation with English before unwrapping it. writeLanguagePacks puts the texts into the
 * theme, writes the language XML, renders the pictures and fills two archives, one with and one
 * without the "-hd.png" files.
 */
#include "content/menus/LanguagePack.h"

#include <fmt/core.h>

#include <map>

#include "content/kit/Build.h"
#include "content/kit/Plist.h"
#include "content/kit/Zip.h"
#include "content/menus/Picture.h"
#include "content/menus/Theme.h"
#include "content/menus/XmlSource.h"

namespace torvixer::content {

namespace {

/// The game files a text with a shorter key under the empty key.
constexpr std::size_t kShortestKey = 4;
// The no-break space is not among them, so unwrapping keeps one at the end of a text.
constexpr const char* kBlanks = " \t\n";
constexpr std::string_view kPlaceholder = "[X]";
constexpr std::string_view kNoBreakSpace = "\u00a0";
/// It ships in the app package, and every other language must translate all of it.
constexpr std::string_view kBuiltInLanguage = "en";

/// By key.
using TextSources = std::map<std::string, XmlSource>;

/// Joins the lines of the source with single spaces; "\n", written out, is a line break.
std::string unwrapped(std::string text) {
    for (auto at = text.find('\n'); at != text.npos; at = text.find('\n')) {
        // The blanks on both sides of the line break go with it: "Hello, ", a new line and "
        // world" become "Hello, world". If only blanks stand before it, the search finds nothing
        // and adding 1 gives 0, the start of the text.
        const auto first = text.find_last_not_of(kBlanks, at) + 1;
        const auto end = text.find_first_not_of(kBlanks, at);
        // No space at either end of the text, nor after a written "\n", where it would indent the
        // next line.
        const bool needsSpace = first > 0 && end != text.npos && !text.substr(0, first).ends_with("\\n");
        text.replace(first, end - first, needsSpace ? " " : "");
    }
    // Only after the loop above, which would otherwise join these line breaks away again.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n")) text.replace(at, 2, "\n");
    return text;
}

void addText(const XmlSource& element, const std::string& key, TextSources& texts) {
    const std::string text = unwrapped(element.text());
    // The length counts the group prefixes: "ok" in the group "ui" is "ui.ok", with 5 characters.
    if (key.size() < kShortestKey) element.fail(fmt::format("the key \"{}\" is too short", key));
    // Checked after unwrapping, so a text of nothing but written line breaks is blank too.
    if (text.find_first_not_of(kBlanks) == text.npos) element.fail(fmt::format("\"{}\" is blank", key));
    // The map is shared by the files of a folder, so this also finds a key used in two of them.
    if (!texts.emplace(key, element).second) element.fail(fmt::format("\"{}\" has two texts", key));
}

void addGroup(const XmlSource& group, const std::string& prefix, TextSources& texts) {
    for (const XmlSource& element : group.children()) {
        if (element.attribute("key").empty()) element.fail("needs a key");
        const std::string key = prefix + element.attribute("key");
        if (element.name() == "group") {
            // Groups nest, so a text "c" in group "b" in group "a" gets the key "a.b.c".
            addGroup(element, key + ".", texts);
        } else if (element.name() == "text") {
            addText(element, key, texts);
        } else {
            element.fail("expected <group> or <text>");
        }
    }
}

TextSources readFolder(Job& job, std::string_view language) {
    TextSources texts;
    for (const std::string& path : job.inputsIn(fmt::format("texts/{}", language), ".xml")) {
        addGroup(XmlSource::load(path), "", texts);
    }
    return texts;
}

/// The game fills in the placeholder, and puts a number straight after a closing space.
void checkRoomForValues(const std::string& key, const std::string& original, const XmlSource& translation) {
    const std::string text = translation.text();
    if (original.find(kPlaceholder) != original.npos && text.find(kPlaceholder) == text.npos) {
        translation.fail(fmt::format("\"{}\" has lost its {}", key, kPlaceholder));
    }
    if (original.ends_with(kNoBreakSpace) && !text.ends_with(kNoBreakSpace)) {
        translation.fail(fmt::format("\"{}\" must end in a no-break space", key));
    }
}

void checkTranslation(const TextSources& original, const TextSources& translated, std::string_view language) {
    for (const auto& [key, element] : translated) {
        if (!original.contains(key)) element.fail(fmt::format("\"{}\" translates nothing", key));
    }
    // A missing translation has no place of its own, so the error points at the English text.
    for (const auto& [key, element] : original) {
        if (!translated.contains(key)) element.fail(fmt::format("\"{}\" is not in texts/{}", key, language));
        checkRoomForValues(key, element.text(), translated.at(key));
    }
}

Texts readTexts(Job& job, std::string_view language) {
    const TextSources sources = readFolder(job, language);
    // English is the measure for the others, so it is not compared with itself.
    if (language != kBuiltInLanguage) checkTranslation(readFolder(job, kBuiltInLanguage), sources, language);
    Texts texts;
    for (const auto& [key, element] : sources) texts.emplace(key, unwrapped(element.text()));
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

void writeLanguagePacks(Job& job, const std::string& language) {
    const Source pack = Source::load(job.input("texts/pack.toml"));
    pack.allowOnly({"updated", "countries", "competition", "pictures"});
    Theme theme(job);
    // Must come before the pictures are rendered, since they are drawn with this theme.
    theme.texts = readTexts(job, language);

    const std::string xml = languageXml(pack, language, theme.texts);
    job.write(fmt::format("{}/lang/{}.xml", kServerRoot, pack["countries"][language]["code"].text()), xml);

    Zip plain;
    plain.add("language.xml", xml);
    // Copied once the XML is in, so both archives start with it; from here on they are filled
    // separately.
    Zip withTwins = plain;
    renderLoosePictures(job, theme, pack["pictures"], [&](const std::string& name, const Bytes& png) {
        if (!name.ends_with("-hd.png")) plain.add(name, png);
        withTwins.add(name, png);
    });

    // Built once and written up to twice, so the English pack in the app is the same, byte for
    // byte, as the one on the server.
    const Bytes whole = withTwins.bytes();
    job.write(fmt::format("server/languages/{}.zip", language), plain.bytes());
    job.write(fmt::format("server/languages/{}-hd.zip", language), whole);
    if (language == kBuiltInLanguage) job.write("package/lang.zip", whole);
}

}  // namespace torvixer::content
