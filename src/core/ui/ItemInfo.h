#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace torvixer {

class Node;

/// One keyframe: design units, degrees, and an opacity from 0 to 255.
struct FrameInfo {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float opacity = 0;
};

/// The keyframe track of one menu element. Keyframes are numbered from 1, and a number past the end means
/// the last one, so a short track holds still while longer ones play on.
class ItemInfo {
public:
    /// `track` is keyframes separated by "|".
    explicit ItemInfo(std::string_view track);

    /// `compensation` is the factor that the element's builder put on its scale.
    void setObject(std::shared_ptr<Node> node, float compensation);
    /// "x,y,scaleX,scaleY,rotation,opacity"; a field that is "n" or left off keeps its previous value.
    void addFrameWithString(std::string_view text);

    int frameCount() const { return static_cast<int>(frames.size()); }
    /// Null for an empty track.
    const FrameInfo* getFrameInfoByIndex(int number) const;
    void applyFrame(int number) const;

private:
    std::vector<FrameInfo> frames;
    std::shared_ptr<Node> target;
    float scaleCompensation = 1;
};

}  // namespace torvixer
