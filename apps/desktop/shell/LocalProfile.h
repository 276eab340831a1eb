#pragma once

namespace torvixer {

/// Stands in for the social login: signs in the one profile of the data folder, making it on first use.
/// Like a real login it answers later, from a worker thread.
void signInLocalProfile();

}  // namespace torvixer
