#include "services/TXUserManager.h"

#include <fmt/format.h>

#include <cstdio>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace torvixer {
namespace {

constexpr const char* kRecordFile = "_user.json";

/// Keeps an unreadable record for whoever wants to rescue it; later ones are numbered from 2.
void moveAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int copy = 2; Files::exists(target); ++copy) target = fmt::format("{}.damaged.{}", path, copy);
    if (std::rename(path.c_str(), target.c_str()) == 0) {
        Log::write("record", "The player record is damaged and was moved to " + target);
    }
}

}  // namespace

TXUserManager* TXUserManager::sharedManager() {
    static TXUserManager manager;
    return &manager;
}

TXUserManager::TXUserManager() {
    initJSON();
}

void TXUserManager::initJSON() {
    const std::string path = Files::writablePath(kRecordFile);
    if (Files::size(path) == 0) return;

    const JSONValuePtr stored = JSONText::Parse(asText(Files::read(path).value_or(Bytes())));
    if (!stored || !stored->IsObject()) {
        moveAside(path);
        return;
    }
    record = stored->AsObject();
    updateRacesWon();
}

void TXUserManager::setNeedsFlush() {
    const auto guard = lock();
    needsFlush = true;
}

void TXUserManager::flushIfNecessary() {
    const auto guard = lock();
    if (needsFlush) flush();
}

void TXUserManager::flush() {
    const auto guard = lock();
    const std::string json = StringUtil::narrow(JSONValue(record).Stringify());
    needsFlush = !Files::write(Files::writablePath(kRecordFile), json, Files::Durability::Synced);
    if (needsFlush) Log::write("record", "The player record could not be saved");
}

std::string TXUserManager::getUUID() const {
    return text("uuid");
}

void TXUserManager::setUUID(const std::string& id) {
    set("uuid", makeJSON(id));
}

std::string TXUserManager::getReceiptUUID() const {
    return text("receipt_uuid");
}

void TXUserManager::setReceiptUUID(const std::string& id) {
    set("receipt_uuid", makeJSON(id));
}

int TXUserManager::number(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::intValueForKey(StringUtil::widen(key), record);
}

bool TXUserManager::flag(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::boolValueForKey(StringUtil::widen(key), record);
}

std::string TXUserManager::text(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::stringValueForKey(StringUtil::widen(key), record);
}

JSONArray TXUserManager::array(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::arrayValueForKey(StringUtil::widen(key), record);
}

JSONObject TXUserManager::object(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::objectValueForKey(StringUtil::widen(key), record);
}

void TXUserManager::set(const std::string& key, JSONValuePtr value) {
    const auto guard = lock();
    record[StringUtil::widen(key)] = std::move(value);
    setNeedsFlush();
}

void TXUserManager::add(const std::string& key, int amount) {
    const auto guard = lock();
    set(key, makeJSON(NumberUtil::toInt(static_cast<double>(number(key)) + amount)));
}

}  // namespace torvixer
