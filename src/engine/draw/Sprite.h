#pragma once

#include "engine/draw/FrameCache.h"
#include "engine/scene/Node.h"

namespace torvixer {

/// A picture, anchored at its centre. Its size is its pixels divided by the content scale. make<Sprite>()
/// answers null when there is no such picture.
class Sprite : public TintedNode {
public:
    /// A texture-cache key, a packaged file or a path.
    explicit Sprite(const std::string& picture);
    explicit Sprite(TexturePtr texture);
    explicit Sprite(SpriteFramePtr frame);
    bool init() override;

    /// A sprite of a frame of a loaded sheet, or null.
    static std::shared_ptr<Sprite> ofFrame(const std::string& frameName);

    const TexturePtr& texture() const { return texture_; }
    /// Shows the whole of that texture. A null texture is ignored.
    void setTexture(TexturePtr texture);
    /// A null frame is ignored.
    void setFrame(SpriteFramePtr frame);
    /// Shows these pixels of the texture; with an empty rectangle only the children are drawn.
    void setTextureRect(Rect pixels);

protected:
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    void show(Rect source, Size fullSize, Point offset);

    TexturePtr texture_;
    /// Held so that the frame cache sees it in use.
    SpriteFramePtr frame_;
    /// The pixels shown, and the points of this node that they cover.
    Rect source_;
    Rect target_;
};

/// For a Sprite: shows the frames in turn, for ever.
ActionPtr animateForever(std::vector<SpriteFramePtr> frames, float secondsPerFrame);

/// A parent for the sprites of one sheet. Kept together, they cost one draw call.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const std::string& picture);

    /// Null when the picture is missing; the batch is made all the same.
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
};

}  // namespace torvixer
