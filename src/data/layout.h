// The main window's layout: every control with its starting values and bound handlers.
#pragma once

#include <string_view>
#include <vector>

#include "model/control.h"

namespace kw::data {

inline constexpr std::string_view kPageControl = "PageControl10";

// A fresh copy of every control of the main window as the layout creates it. The model and the
// desktop window's widgets are both built from it.
std::vector<Control> LayoutControls();

}  // namespace kw::data
