#pragma once

#include "engine/scene/Layer.h"

namespace torvixer {

/// The first screen: it carries on the platform's launch picture, fades that away to show the maker's ident,
/// and cross-fades to the start page.
class TorvixerIdentMenu : public Layer {
public:
    bool init() override;

protected:
    void appeared() override;

private:
    const char* launchPicture() const;
    static void onIdentFinished();

    Size window;
};

}  // namespace torvixer
