#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/draw/Texture.h"

namespace torvixer {

/// One picture of a sprite sheet, in pixels with y down.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;
    /// The picture's size before its empty margins were trimmed, and where `rect` lies within that.
    Size fullSize;
    Point offset;
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// The frames of the loaded sprite sheets, by name.
class FrameCache {
public:
    static FrameCache& shared();

    /// Loads a sheet's ".plist" (at content scale 2 its "-hd" twin when there is one) and the ".png" beside
    /// it. Answers whether it could. Cheap when the sheet is already loaded.
    bool loadSheet(const std::string& name);
    /// Null when no loaded sheet has the frame.
    SpriteFramePtr find(const std::string& name) const;

    /// Forgets every frame; sprites keep theirs.
    void purge();
    /// Forgets the frames that no sprite holds.
    void purgeUnused();

private:
    void add(const std::string& name, SpriteFrame frame);

    std::unordered_map<std::string, SpriteFramePtr> frames_;
    /// The paths of the sheets that are known to have all their frames in `frames_`.
    std::unordered_set<std::string> completeSheets_;
};

}  // namespace torvixer
