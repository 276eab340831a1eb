#pragma once

#include <string_view>

#include "core/data/JSONValue.h"
#include "drive/Arguments.h"
#include "drive/Elements.h"

namespace torvixer {

/// A command that runs no frame. It gives its answer, or null when it has none.
using InstantCommand = JSONValuePtr (*)(Arguments&);

/// Null for an unknown name.
InstantCommand findInstantCommand(std::string_view name);

/// Throws Driver::Failure when the element is missing or hidden.
Element visibleElement(const std::string& name);

}  // namespace torvixer
