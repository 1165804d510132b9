#pragma once

namespace ui {

/// Lets assistive technology see picture buttons as push buttons that it
/// can press. Installing more than once does nothing more.
void InstallPictureButtonAccessibility();

}  // namespace ui
