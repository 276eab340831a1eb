/*
 * Shows a part of a texture as a node. Texture, frame and rectangle changes all end in show(),
 * which turns pixels into points through the content scale and sets the node's size; draw() then
 * hands the stored rectangles to the renderer. The frame loop animates a sprite by calling its
 * setFrame().
 */
#include "engine/draw/Sprite.h"

#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"

namespace torvixer {
namespace {

class FrameLoop : public Action {
public:
    FrameLoop(std::vector<SpriteFramePtr> frames, float secondsPerFrame)
        : frames_(std::move(frames)), secondsPerFrame_(secondsPerFrame) {}

    bool advance(Node& node, float dt) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Also keeps the next line from dividing by zero or wrapping at zero.
        if (!sprite || frames_.empty() || secondsPerFrame_ <= 0) return true;
        // With 4 frames of 0.1 s, phase 3.8 and a step of 0.05 s give 4.3, which wraps to 0.3 and
        // shows frame 0.
        phase_ = std::fmod(phase_ + dt / secondsPerFrame_, static_cast<float>(frames_.size()));
        sprite->setFrame(frames_[static_cast<std::size_t>(phase_)]);
        return false;
    }

private:
    std::vector<SpriteFramePtr> frames_;
    float secondsPerFrame_;
    /// In frames.
    float phase_ = 0;
};

}  // namespace

Sprite::Sprite(const std::string& picture) : Sprite(TextureCache::shared().load(picture)) {}

Sprite::Sprite(TexturePtr texture) {
    setAnchor({0.5f, 0.5f});
    setTexture(std::move(texture));
}

// The null texture is ignored, so the delegation only sets the anchor. A null frame leaves the
// texture null too, and init() then fails.
Sprite::Sprite(SpriteFramePtr frame) : Sprite(TexturePtr()) {
    setFrame(std::move(frame));
}

bool Sprite::init() {
    return texture_ != nullptr;
}

std::shared_ptr<Sprite> Sprite::ofFrame(const std::string& frameName) {
    return make<Sprite>(FrameCache::shared().find(frameName));
}

void Sprite::setTexture(TexturePtr texture) {
    if (!texture) return;
    frame_ = nullptr;
    texture_ = std::move(texture);
    // Reads the member, since the parameter has been moved from.
    setTextureRect({0, 0, texture_->pixelSize().width, texture_->pixelSize().height});
}

void Sprite::setFrame(SpriteFramePtr frame) {
    if (!frame) return;
    frame_ = std::move(frame);
    texture_ = frame_->texture;
    show(frame_->rect, frame_->fullSize, frame_->offset);
}

void Sprite::setTextureRect(Rect pixels) {
    show(pixels, pixels.size(), {});
}

// The offset is that of the shown part from the top left of the full picture. For a full size of
// 100 by 80, offset (10, 5), source 60 by 40 and scale 2, the bottom margin is 35, the target is
// {5, 17.5, 30, 20} and the node measures 50 by 40.
void Sprite::show(Rect source, Size fullSize, Point offset) {
    const auto scale = static_cast<float>(Director::shared().contentScale());
    const float bottomMargin = fullSize.height - offset.y - source.height;
    source_ = source;
    target_ = {offset.x / scale, bottomMargin / scale, source.width / scale, source.height / scale};
    setSize({fullSize.width / scale, fullSize.height / scale});
}

void Sprite::draw(Renderer& renderer, const Transform& toWindow) {
    if (!texture_ || source_.width <= 0 || source_.height <= 0) return;
    renderer.drawQuad(texture_, source_, target_, toWindow, tint());
}

ActionPtr animateForever(std::vector<SpriteFramePtr> frames, float secondsPerFrame) {
    return std::make_unique<FrameLoop>(std::move(frames), secondsPerFrame);
}

SpriteBatch::SpriteBatch(const std::string& picture) : texture_(TextureCache::shared().load(picture)) {}

}  // namespace torvixer
