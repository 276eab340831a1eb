/*
 * Loads sprite sheets into one map of frames by name. `loadSheet` parses the description, fetches
 * the picture and hands each frame to `add`; a path enters `completeSheets_` only after that, so a
 * failed load is tried again. Whatever may take a frame from the map also clears that set, or a
 * later `loadSheet` would return early with frames missing.
 */
#include "engine/draw/FrameCache.h"

#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"

namespace torvixer {
namespace {

SpriteFrame readFrame(const PropertyList& description, const TexturePtr& texture) {
    const Rect rect = parseRect(description["rect"].text());
    SpriteFrame frame{texture, rect, rect.size(), parsePoint(description["offset"].text())};
    // Without a "size" the frame counts as untrimmed, and its full size stays that of `rect`.
    if (const PropertyList* size = description.find("size")) {
        const auto [width, height] = parsePoint(size->text());
        frame.fullSize = {width, height};
    }
    return frame;
}

}  // namespace

FrameCache& FrameCache::shared() {
    static FrameCache instance;
    return instance;
}

bool FrameCache::loadSheet(const std::string& name) {
    const std::string path = pathForContentScale(name);
    if (completeSheets_.contains(path)) return true;
    const auto sheet = PropertyList::parse(Files::read(path).value_or(Bytes()));
    if (!sheet || (*sheet)["frames"].kind() != PropertyList::Kind::Dictionary) return false;
    const TexturePtr texture = TextureCache::shared().load(picturePathFor(path));
    if (!texture) return false;
    for (const auto& [frameName, description] : (*sheet)["frames"].entries()) {
        add(frameName, readFrame(description, texture));
    }
    completeSheets_.insert(path);
    return true;
}

void FrameCache::add(const std::string& name, SpriteFrame frame) {
    SpriteFramePtr& slot = frames_[name];
    // A frame already held with this texture stays the same object, so sprites and the cache go on
    // sharing it.
    if (slot && slot->texture == frame.texture) return;
    // The name is being taken from another sheet, which must get it back when it is loaded again.
    if (slot) completeSheets_.clear();
    slot = std::make_shared<const SpriteFrame>(std::move(frame));
}

SpriteFramePtr FrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

void FrameCache::purge() {
    frames_.clear();
    completeSheets_.clear();
}

void FrameCache::purgeUnused() {
    // A count of 1 is the map's own pointer, so no one else holds the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second.use_count() == 1; });
    completeSheets_.clear();
}

}  // namespace torvixer
