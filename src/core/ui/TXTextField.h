#pragma once

#include "engine/input/Menu.h"
#include "engine/input/TextInput.h"

namespace torvixer {

/// One line of a form: a text input over a glow that follows its width. A tap on the glow gives it the
/// keyboard. The text is centred on the field's position.
class TXTextField : public Node {
public:
    /// The look of the fields made from now on.
    static inline std::string DEFAULT_TEXT = "< Tap Here >";
    static inline std::string FONT_NAME = "Thonburi";
    static inline float FONT_SIZE = 36;

    /// Scripts know the text by `name`, and the glow by `name` followed by "_btn".
    explicit TXTextField(std::string name = "field") : fieldName(std::move(name)) {}
    bool init() override;
    void update(float dt) override;

    /// Empty while the placeholder shows.
    const std::string& getString() const { return textField->value(); }
    void setString(std::string_view text) { textField->setValue(text); }
    /// Drops the characters that do not fit whole into the limit.
    void cutTo(std::size_t limitBytes);
    bool isAttached() const { return textField->hasKeyboard(); }
    /// Fixes the glow at this width, whatever the text.
    void setGlowWidth(float width);

    /// Screens set the colour and move the keyboard through it.
    TextInput* textField = nullptr;
    /// Unless it is 0, the glow keeps this horizontal scale.
    float fixedGlowScaleX = 0;

private:
    void onTextFieldPressed();

    std::string fieldName;
    ImageItem* glowButton = nullptr;
};

}  // namespace torvixer
