// The main window's layout: every control with its starting values and bound handlers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/control.h"

namespace kw::data {

inline constexpr std::string_view kForm = "FormZOTA";
inline constexpr std::string_view kPageControl = "PageControl10";
inline constexpr std::string_view kHeaderBar = "Panel6";
// The page control inside the special-mods tab and its four pages, in page order.
inline constexpr std::string_view kModsPageControl = "LMDPageControl1";
inline constexpr std::string_view kModsPages[] = {"LMDSheet1", "LMDSheet2", "LMDSheet3",
                                                  "LMDSheet4"};

// A fresh copy of every control of the main window as the layout creates it, with every event
// bound to its handler. The model and the desktop window's widgets are both built from it.
std::vector<Control> LayoutControls();

// One event of one control and the handler the window runs for it.
struct Binding {
    std::string control;
    Event event;
    std::string handler;
};

// Every event binding of the window, in table order (bindings.cpp).
const std::vector<Binding>& HandlerBindings();

// Applies HandlerBindings() to the controls; a binding to a missing control is a LayoutError.
void BindHandlers(std::vector<Control>& controls);

}  // namespace kw::data
