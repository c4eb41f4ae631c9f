// What the late parts' module does for each entry point (late_parts_module.cpp).
#pragma once

#include "app/late_parts.h"

namespace kw::gui::late::module {

BoundControl* ScriptView(Control& control, Dispatcher& dispatcher, QWidget* parent);
void RunUpdateWizard(const UpdateSettings& settings, const QString& programFolder,
                     const QString& downloadFolder, QWidget* parent);

}  // namespace kw::gui::late::module
