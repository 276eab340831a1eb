/*
 * Loads the language pack into a table of texts and keeps that table fresh. First use reads the
 * installed pack, or installs the packaged one when that fails, and then starts a worker. The
 * worker asks the server manager for an update, reads the installed pack again and writes out the
 * competition pictures. Both paths end in parse(), which fills the texts, the competition and the
 * pack's identity under one mutex. The getters copy what they need under the same mutex, and an
 * atomic flag admits one refresh at a time.
 */
#include "core/text/TXLanguageManager.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <array>
#include <memory>

#include "core/text/XMLUtil2.h"
#include "core/ui/DravoMenuScene.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "engine/io/ZipReader.h"
#include "engine/scene/Director.h"
#include "services/CompetitionInfo.h"
#include "services/TXServerManager.h"

namespace torvixer {
namespace {

using TextTable = std::unordered_map<std::string, std::string>;

constexpr std::array kCompetitionPictures = {"imgStartPage",
                                             "imgRaceForPrizes",
                                             "imgRaceForPrizesResults",
                                             "imgRaceForPrizesResultsFailed",
                                             "imgEnterDraw",
                                             "imgStartPageLogos",
                                             "imgPreComp"};

std::string installedPack() {
    return Files::writablePath(TXLanguageManager::kPackFile);
}

/// The installed pack, or the packaged one while none could be installed.
std::string packToRead() {
    const std::string installed = installedPack();
    return Files::exists(installed) ? installed : Files::fullPath(TXLanguageManager::kPackFile);
}

bool isElement(const xmlNode* node) {
    return node && node->type == XML_ELEMENT_NODE;
}

bool isLanguageElement(const xmlNode* node) {
    return isElement(node) && XMLUtil2::textOf(node->name).starts_with("language");
}

/// The first attribute of each ancestor below the language element, outermost first, joined by dots.
std::string keyOf(const xmlNode& text) {
    // Walks up from the text and puts each ancestor's first attribute in front, whatever that
    // attribute is called. A text inside elements marked "menu", "ticker" and "tip1" gets "tip1",
    // then "ticker.tip1", then "menu.ticker.tip1". An ancestor with no attribute or an empty one
    // ends the walk, and the part gathered so far is the key.
    constexpr std::size_t kShortestKey = 4;
    std::string key;
    for (const xmlNode* node = text.parent; isElement(node) && !isLanguageElement(node);
         node = node->parent) {
        const std::string_view part = node->properties ? XMLUtil2::valueOf(*node->properties) : "";
        if (part.empty()) break;
        key = key.empty() ? std::string(part) : fmt::format("{}.{}", part, key);
    }
    // Texts with a key under four characters all share the empty key, where the last one read
    // wins.
    return key.size() >= kShortestKey ? key : "";
}

// Visits `first`, its later siblings and all they contain, in document order. Blank text between
// elements is skipped, and a repeated key takes the later text.
void findAndSaveStrings(const xmlNode* first, TextTable& table) {
    for (const xmlNode* node = first; node; node = node->next) {
        if (isElement(node)) {
            findAndSaveStrings(node->children, table);
        } else if (node->type == XML_TEXT_NODE && !xmlIsBlankNode(node)) {
            table[keyOf(*node)] = XMLUtil2::textOf(node->content);
        }
    }
}

void loadCompetition(const xmlNode& root) {
    const xmlNode* country = XMLUtil2::getNodeByName("country", &root);
    const xmlNode* competition = isElement(country) ? XMLUtil2::getNodeByName("comp", country) : nullptr;
    // A pack without a "comp" element in its "country" element leaves the competition as it was.
    if (!isElement(competition)) return;
    CompetitionInfo::load([competition](const std::string& name) {
        return XMLUtil2::stringValueForNode(XMLUtil2::getNodeByPropertyValue(name, competition));
    });
}

/// A picture that the pack no longer carries disappears.
void extractPicture(ZipReader* pack, const std::string& file) {
    const std::optional<Bytes> picture = pack ? pack->read(file) : std::nullopt;
    if (picture && !picture->empty()) {
        Files::write(Files::writablePath(file), *picture);
    } else {
        Files::remove(Files::writablePath(file));
    }
}

// When no pack can be opened, `pack` is null and the pictures are removed. The "-hd" twins are
// handled just on screens with a scale above 1.
void extractPictures(int contentScale) {
    const std::unique_ptr<ZipReader> pack = ZipReader::open(packToRead());
    for (const std::string name : kCompetitionPictures) {
        extractPicture(pack.get(), name + ".png");
        if (contentScale > 1) extractPicture(pack.get(), name + "-hd.png");
    }
}

}  // namespace

TXLanguageManager* TXLanguageManager::sharedManager() {
    // The constructor runs init(), so nothing that init() calls on this thread may call
    // sharedManager(): the static would be entered again while it is being built. Another thread
    // that calls it meanwhile waits until the construction is done.
    static TXLanguageManager manager;
    return &manager;
}

void TXLanguageManager::init() {
    // Also sets up libxml2 on this thread, before a worker can parse with it.
    LIBXML_TEST_VERSION
    if (const std::string code = getLanguageCode(); code != "en" && code != "de" && code != "fr") {
        DravoMenuScene::FONT_NAME = "Thonburi-Bold";
    }
    // The local pack is loaded before the refresh starts, so that refresh() has its stamp to
    // compare with.
    if (!parseInstalledPack()) installPackagedPack();
    updateLanguage();
}

void TXLanguageManager::installPackagedPack() {
    const std::optional<Bytes> packaged = Files::read(kPackFile);
    if (!packaged || packaged->empty()) return;
    if (Files::write(installedPack(), *packaged)) {
        parseInstalledPack();
    } else if (const std::optional<Bytes> xml =
                   ZipReader::readEntry(Files::fullPath(kPackFile), kTextsEntry)) {
        // With no room for the copy, the texts come from the package itself.
        parse(asText(*xml));
    }
}

bool TXLanguageManager::parseInstalledPack() {
    const std::optional<Bytes> xml = ZipReader::readEntry(installedPack(), kTextsEntry);
    return xml && parse(asText(*xml));
}

bool TXLanguageManager::parse(std::string_view xml) {
    if (xml.empty()) return false;
    const XMLUtil2::Document document = XMLUtil2::parse(xml);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (!root) {
        fmt::print(stderr, "Failed to parse document\n");
        return false;
    }
    TextTable newTexts;
    findAndSaveStrings(root, newTexts);
    if (!root->properties) fmt::print("no root element \n");

    // The document has been read into a table of its own by now, so readers wait for the exchange
    // and not for the XML. The lock covers the texts, the competition and the identity together,
    // which keeps a reader from seeing one pack's texts with another's identity.
    const std::lock_guard lock(mutex);
    // Keys that the new pack lacks keep their old texts.
    newTexts.merge(texts);
    // merge() moves over just the entries whose keys are absent from the new table. Old {a: 1, b:
    // 2} and new {a: 3} give {a: 3, b: 2}. The replaced texts stay in `newTexts`, which is
    // destroyed after the lock has been released.
    texts.swap(newTexts);
    loadCompetition(*root);
    XMLUtil2::takeAttribute(*root, "ccId", identity.packCountryId);
    XMLUtil2::takeAttribute(*root, "updated", identity.packUpdated);
    XMLUtil2::takeAttribute(*root, "cc", identity.packCountryCode);
    if (isLanguageElement(root->children))
        XMLUtil2::takeAttribute(*root->children, "id", identity.packLanguageId);
    return true;
}

void TXLanguageManager::updateLanguage() {
    // The flag is raised before the worker starts. If it were raised afterwards, a quick worker
    // could clear it first and leave it set for good.
    if (refreshing.exchange(true)) return;
    const int contentScale = Director::shared().contentScale();
    // A worker that did not start cannot clear the flag, so it is cleared here; otherwise later
    // refreshes would be refused.
    if (!Workers::start([this, contentScale] { refresh(contentScale); })) refreshing = false;
}

// Runs on the worker. The old stamp must be taken before parseInstalledPack() overwrites the
// identity.
void TXLanguageManager::refresh(int contentScale) {
    const std::string oldStamp = currentIdentity().packUpdated;
    TXServerManager::sharedManager()->updateLanguage();
    parseInstalledPack();
    // The stamps are compared as text, character by character. An equal stamp passes too, so a
    // refresh that brought nothing new still writes the pictures again.
    if (currentIdentity().packUpdated >= oldStamp) extractPictures(contentScale);
    // Cleared last, so that a second refresh cannot write the same pictures at the same time.
    refreshing = false;
}

// Returns a copy, which stays valid when a refresh exchanges the table.
std::string TXLanguageManager::getText(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : "# MISSING #";
}

// One copy under one lock, so that the fields a caller compares belong to the same pack.
TXLanguageManager::Identity TXLanguageManager::currentIdentity() const {
    const std::lock_guard lock(mutex);
    return identity;
}

std::string TXLanguageManager::getStoredLanguageCode() const {
    return currentIdentity().packLanguageId;
}

std::string TXLanguageManager::getCountryId() const {
    const std::string id = currentIdentity().packCountryId;
    return id.empty() ? "0" : id;
}

std::string TXLanguageManager::getLanguageCode() const {
    return Device::languageCode();
}

std::string TXLanguageManager::getCountryCode() const {
    return Device::countryCode();
}

std::string TXLanguageManager::getLastUpdated() const {
    const Identity pack = currentIdentity();
    // The device's codes need only begin the pack's codes. For the device language "de", a pack
    // language of "de_AT" fits, while "fr" makes the result "0".
    const bool suitsDevice = pack.packLanguageId.starts_with(getLanguageCode()) &&
                             pack.packCountryCode.starts_with(getCountryCode());
    return suitsDevice && pack.packUpdated.size() >= 2 ? pack.packUpdated : "0";
}

}  // namespace torvixer
