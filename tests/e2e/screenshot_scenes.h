#pragma once
// The scenes scripts/screenshots.sh shoots for the README.
#include <string>

namespace e2e {

// Starts the program in the current directory, sets up one scene, prints
// "GEOMETRY WxH+X+Y" of the window it is about, and holds it for seconds.
int ShowScene(const std::string& scene, int seconds);

}  // namespace e2e
