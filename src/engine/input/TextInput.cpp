/*
 * Keeps an edited value apart from the text that the label shows, and draws the caret. A change to
 * the value or its colour ends in show(), which picks value or placeholder afresh. One pointer
 * shared by all fields names the keyboard's owner, so attaching one field takes it from another.
 */
#include "engine/input/TextInput.h"

#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/io/Utf8.h"
#include "engine/scene/Clock.h"

namespace torvixer {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};
constexpr float kCaretWidthPerFontSize = 0.07f;
constexpr double kCaretBlinkSeconds = 1;

TextInput* keyboardOwner = nullptr;

}  // namespace

TextInput::TextInput(std::string_view placeholder, std::string_view font, float fontSize)
    : Label(placeholder, font, fontSize), placeholder_(placeholder) {
    show();
}

// Without this, keyboardOwner would go on pointing at a destroyed field.
TextInput::~TextInput() {
    detachKeyboard();
}

void TextInput::setValue(std::string_view value) {
    value_ = value;
    show();
}

void TextInput::setColor(Color color) {
    valueColor_ = color;
    show();
}

void TextInput::show() {
    setText(value_.empty() ? placeholder_ : value_);
    // Label's own setColor is named because the override here calls show() and would recurse
    // without end.
    Label::setColor(value_.empty() ? kPlaceholderColor : valueColor_);
}

void TextInput::attachKeyboard() {
    keyboardOwner = this;
}

void TextInput::detachKeyboard() {
    if (hasKeyboard()) keyboardOwner = nullptr;
}

TextInput* TextInput::focused() {
    return keyboardOwner;
}

void TextInput::type(std::string_view text) {
    const size_t lineBreak = text.find('\n');
    std::string typed(text.substr(0, lineBreak));
    // As unsigned, the bytes of UTF-8 letters beyond ASCII are 128 or more and stay; as signed
    // char they would be dropped.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    setValue(value_ + typed);
    if (lineBreak != std::string_view::npos) detachKeyboard();
}

void TextInput::deleteBackward() {
    setValue(Utf8::dropLast(value_));
}

void TextInput::draw(Renderer& renderer, const Transform& toWindow) {
    Label::draw(renderer, toWindow);
    // Clock time 3.2 leaves 0.2 and shows the caret; 3.7 leaves 0.7 and hides it.
    if (!hasKeyboard() || std::fmod(Clock::now(), kCaretBlinkSeconds) > kCaretBlinkSeconds / 2) return;
    const float width = fontSize() * kCaretWidthPerFontSize;
    const Rect caret{value_.empty() ? -2 * width : size().width, size().height * 0.1f, width,
                     size().height * 0.8f};
    renderer.fillRect(caret, toWindow, ColorF::of(valueColor_, opacity()));
}

}  // namespace torvixer
