#pragma once

#include "engine/draw/Label.h"

namespace torvixer {

/// A line of text that the keyboard edits. As a label it shows value(), or a grey placeholder while that is
/// empty. One field has the keyboard at a time, and loses it on Enter or when it leaves the stage.
class TextInput : public Label {
public:
    TextInput(std::string_view placeholder, std::string_view font, float fontSize);
    ~TextInput() override;

    const std::string& value() const { return value_; }
    /// Keeps the keyboard.
    void setValue(std::string_view value);
    /// The colour of the value.
    void setColor(Color color) override;

    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const { return focused() == this; }
    /// The field that has the keyboard, or null.
    static TextInput* focused();

    /// Appends typed UTF-8; a line break ends the typing.
    void type(std::string_view text);
    void deleteBackward();

protected:
    void leaving() override { detachKeyboard(); }
    void draw(Renderer& renderer, const Transform& toWindow) override;

private:
    void show();

    std::string value_;
    std::string placeholder_;
    Color valueColor_;
};

}  // namespace torvixer
