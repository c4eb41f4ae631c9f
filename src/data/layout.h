// The main window's layout: every control with its starting values and bound handlers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/controls.h"
#include "model/control.h"

namespace kw::data {

inline constexpr std::string_view kForm = controls::window::Form;
inline constexpr std::string_view kPageControl = controls::window::Tabs;
inline constexpr std::string_view kHeaderBar = controls::window::HeaderBar;
// The page control inside the special-mods tab and its four pages, in page order.
inline constexpr std::string_view kModsPageControl = controls::mods::Pages;
inline constexpr std::string_view kModsPages[] = {
    controls::mods::ShotsPage, controls::mods::UltimateFinishingPage, controls::mods::PassingPage,
    controls::mods::DynamicFinishingPage};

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
