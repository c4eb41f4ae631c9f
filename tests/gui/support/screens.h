// Screens of the GUI tests' own choosing on the offscreen platform.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

namespace kw::test {

// Runs the tests of a `Test` object (made once the application is) at 96 dots an inch. On the
// offscreen platform, the one the tests run on, the screens are those of `screens`, a JSON list of
// the platform's screen objects ({"name": ..., "x": ..., "y": ..., "width": ..., "height": ...,
// "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}), and the frame the platform draws around a
// window is 2 pixels wide.
template <typename Test>
int RunOnScreens(int argc, char** argv, const char* screens) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QByteArray(R"({"windowFrameMargins": true, "screens": )") + screens + "}");
    file.close();
    std::vector<char*> args(argv, argv + argc);
    QByteArray flag("-platform");
    QByteArray platform = "offscreen:configfile=" + config.toUtf8();
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen")) {
        args.push_back(flag.data());
        args.push_back(platform.data());
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace kw::test
