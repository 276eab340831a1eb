#pragma once

#include <string>

#include "content/menus/Element.h"

namespace torvixer::content {

/// Fills each `{{...}}` in the markup of a drawing that `element` shows at `size`. It may hold:
///
///     w/2-radius    sums and products of numbers, the size (w, h) and the element's keys
///     color:dark    a key of the element or a name in the palette; a colour can be :dark or :light
///     @comp.title   a text of the language pack; so is the value of a key when it starts with "@"
std::string fillPlaceholders(const std::string& markup, const Element& element, Size size);

}  // namespace torvixer::content
