// The parts of the window that need libraries a start does not: the script editors
// (QScintilla, with its print support) and the update wizard (Qt Network, with its Kerberos and
// proxy libraries). The program loads them from a module beside it when one is first needed
// (late_parts_loaded.cpp), so that no start pays for loading those libraries; the tests and the
// benchmarks link them in (late_parts_linked.cpp).
#pragma once

#include <QString>
#include <QWidget>

#include "app/bound_controls.h"
#include "program/update.h"

namespace kw::gui::late {

// The script view of a memo control; nullptr when the editors cannot be loaded (the control
// then has no widget, as a hidden one has none).
BoundControl* ScriptView(Control& control, Dispatcher& dispatcher, QWidget* parent);

// Runs the update wizard over `parent` until it closes.
void RunUpdateWizard(const UpdateSettings& settings, const QString& programFolder,
                     const QString& downloadFolder, QWidget* parent);

}  // namespace kw::gui::late

// The module's entry points: pointers to the two functions above, exported under the names
// "kw_late_script_view_entry" and "kw_late_update_wizard_entry".
using KwScriptViewEntry = kw::gui::BoundControl* (*)(kw::Control&, kw::gui::Dispatcher&, QWidget*);
using KwUpdateWizardEntry = void (*)(const kw::UpdateSettings&, const QString&, const QString&,
                                     QWidget*);
