#include "core/ui/TXTextField.h"

#include <algorithm>

#include "core/ui/FingerGlow.h"
#include "engine/io/Utf8.h"

namespace torvixer {

bool TXTextField::init() {
    glowButton = addNew<Menu>()->add(makeFingerGlow([this](MenuItem&) { onTextFieldPressed(); }));
    textField = addNew<TextInput>(DEFAULT_TEXT, FONT_NAME, FONT_SIZE);
    textField->setName(fieldName);
    glowButton->setName(fieldName + "_btn");
    glowButton->stretchTo(textField->size());
    startUpdates();
    return true;
}

void TXTextField::onTextFieldPressed() {
    textField->attachKeyboard();
}

void TXTextField::cutTo(std::size_t limitBytes) {
    setString(Utf8::cut(getString(), limitBytes));
}

void TXTextField::setGlowWidth(float width) {
    fixedGlowScaleX = width / std::max(glowButton->size().width, 1.f);
}

void TXTextField::update(float /*dt*/) {
    constexpr float kMinGlowScaleX = 0.5f;
    const float fitting = textField->size().width / std::max(glowButton->size().width, 1.f);
    glowButton->setScaleX(fixedGlowScaleX != 0 ? fixedGlowScaleX : std::max(fitting, kMinGlowScaleX));
}

}  // namespace torvixer
