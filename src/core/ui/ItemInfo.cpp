#include "core/ui/ItemInfo.h"

#include <algorithm>
#include <array>

#include "core/data/NumberUtil.h"
#include "core/ui/DesignArea.h"
#include "engine/io/Notation.h"
#include "engine/scene/Node.h"

namespace torvixer {
namespace {

constexpr std::array kFields = {&FrameInfo::x,      &FrameInfo::y,        &FrameInfo::scaleX,
                                &FrameInfo::scaleY, &FrameInfo::rotation, &FrameInfo::opacity};

}  // namespace

ItemInfo::ItemInfo(std::string_view track) {
    for (const std::string_view keyframe : split(track, "|")) addFrameWithString(keyframe);
}

void ItemInfo::setObject(std::shared_ptr<Node> node, float compensation) {
    target = std::move(node);
    scaleCompensation = compensation;
}

void ItemInfo::addFrameWithString(std::string_view text) {
    FrameInfo frame = frames.empty() ? FrameInfo{} : frames.back();
    const std::vector<std::string_view> fields = split(text, ",");
    for (std::size_t i = 0; i < std::min(fields.size(), kFields.size()); ++i) {
        if (fields[i] != "n") frame.*kFields[i] = parseFloat(fields[i]);
    }
    frames.push_back(frame);
}

const FrameInfo* ItemInfo::getFrameInfoByIndex(int number) const {
    return frames.empty() ? nullptr : &frames[std::clamp(number, 1, frameCount()) - 1];
}

void ItemInfo::applyFrame(int number) const {
    const FrameInfo* frame = getFrameInfoByIndex(number);
    if (!frame || !target) return;
    target->setPosition({frame->x, frame->y});
    target->setScaleX(frame->scaleX * scaleCompensation);
    target->setScaleY(frame->scaleY * scaleCompensation);
    target->setRotation(frame->rotation);
    if (auto* tinted = dynamic_cast<TintedNode*>(target.get())) {
        tinted->setOpacity(static_cast<std::uint8_t>(NumberUtil::toInt(frame->opacity)));
        tinted->setVisible(frame->opacity > 0);
    }
    fixPositionForNode(*target);
}

}  // namespace torvixer
