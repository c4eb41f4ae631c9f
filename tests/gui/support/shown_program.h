// The program with its window on the offscreen platform, started and shown as at a user's start:
// the GUI tests' common fixture. Every message box is recorded and answered with its first
// button.
#pragma once

#include <QApplication>
#include <vector>

#include "app/main_window.h"
#include "app/qt_platform.h"
#include "program/session.h"

namespace kw::test {

struct ShownProgram {
    ShownProgram() : session(platform), window(session) {
        platform.setWindow(&window);
        platform.setAnswerer([this](const gui::MessageRequest& box) {
            boxes.push_back(box);
            return box.buttons.front();
        });
        window.startUp();
        window.show();
    }
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    Control& control(const char* name) { return session.model().at(name); }

    gui::QtPlatform platform;
    Session session;
    gui::MainWindow window;
    std::vector<gui::MessageRequest> boxes;
};

}  // namespace kw::test
