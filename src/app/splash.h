// The splash window shown while the main window is being created: borderless, centred, one
// picture of 667 x 960 pixels (the one the build drew), scaled down with its proportions kept to
// fit a smaller screen.
#pragma once

#include <QImage>
#include <QWidget>

namespace kw::gui {

class Splash : public QWidget {
public:
    explicit Splash(QWidget* parent = nullptr);
    // Shows the window and lets the window system put it on the screen, painted, before the
    // slow work that follows.
    void showAndPaint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // On X11: hands `picture` to the X server as the window's background; false where the
    // window system is another or its pixels are laid out otherwise.
    bool pictureInTheServer(const QImage& picture);

    bool painted_ = false;
};

// The client size of the splash on a screen with the given available area: 667 x 960, or
// scaled down with its proportions kept to fit.
QSize SplashSize(const QSize& available);

}  // namespace kw::gui
