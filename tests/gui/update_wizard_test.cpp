// The update wizard against a server on 127.0.0.1 that the test starts and stops: a newer version
// downloaded and verified, the same version, a wrong checksum, a connection broken off, a
// malformed manifest, a wrong password, no server set, a refused address, the download folder
// and a cancel; then one table of a hostile server and planted links, each row with the wizard's
// message, every file left in the run's folders and the log. Runs on the offscreen platform.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/focus_frame.h"
#include "app/update_wizard.h"
#include "app/wrapped_text.h"
#include "support/first_focus.h"
#include "support/local_http_server.h"
#include "support/screens.h"
#include "support/whole_text.h"

using kw::gui::UpdateWizard;
using Stage = UpdateWizard::Stage;
using Route = kw::test::LocalHttpServer::Route;

namespace {

constexpr int kWaitMs = 15000;
const QByteArray kPassword = "Sesame-4711";

// Everything Qt and the program print while the tests run.
QStringList g_printed;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_printed << text; }

QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Release(int size, int seed = 19) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
    return bytes;
}

// One manifest section.
QByteArray Section(const QByteArray& name, const QByteArray& version, const QByteArray& file,
                   const QByteArray& sum, qint64 size) {
    return "[" + name + "]\r\nversion=" + version + "\r\nfile=" + file + "\r\nsha256=" + sum +
           "\r\nsize=" + QByteArray::number(size) + "\r\n";
}

QByteArray Manifest(const QByteArray& version, const QByteArray& file, const QByteArray& sum,
                    qint64 size) {
    return "; Kickwright releases\r\n" + Section("kickwright", version, file, sum, size);
}

// A manifest for a file served as it is.
QByteArray Manifest(const QByteArray& version, const QByteArray& file, const QByteArray& bytes) {
    return Manifest(version, file, Sha256(bytes), bytes.size());
}

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One wizard run in a fresh temporary folder: the program's folder "program" (its settings file
// and the log beside it, as when that folder can be written), the download folder "downloads".
struct Run {
    explicit Run(const QString& server, const QByteArray& user = {},
                 const QByteArray& password = {}) {
        settings.server = server.toStdString();
        settings.userId = user.toStdString();
        settings.password = password.toStdString();
        settings.localVersion = "16.0.1.1";
        settings.log = path("program/WUPDATE.LOG").toStdString();
        settings.settingsFile = path("program/kickwright.ini").toStdString();
        QDir(dir.path()).mkpath(QStringLiteral("program"));
        folders = {path("program"), path("downloads"), QStringLiteral("kickwright")};
    }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    UpdateWizard& open() {
        wizard = std::make_unique<UpdateWizard>(settings, folders, nullptr, limits);
        wizard->show();  // the wizard starts at once
        return *wizard;
    }
    QString updates() const { return QDir(folders.program).filePath(QStringLiteral("updates")); }
    QStringList files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QString log() const { return ReadText(QString::fromStdString(settings.log->string())); }
    // Every entry below the run's folder: "folder/", "file SIZE" ("file" for the log, whose size
    // follows the clock), "link -> target".
    QStringList tree() const {
        QStringList entries;
        QDirIterator it(dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString name = QDir(dir.path()).relativeFilePath(info.filePath());
            if (info.isSymLink())
                entries << name + QStringLiteral(" -> ") +
                               QString::fromStdString(
                                   std::filesystem::read_symlink(info.filePath().toStdString()));
            else if (info.isDir())
                entries << name + QLatin1Char('/');
            else if (info.fileName() == QStringLiteral("WUPDATE.LOG"))
                entries << name;
            else
                entries << name + QLatin1Char(' ') + QString::number(info.size());
        }
        entries.sort();
        return entries;
    }

    QTemporaryDir dir;
    kw::UpdateSettings settings;
    UpdateWizard::Folders folders;
    UpdateWizard::Limits limits;
    std::unique_ptr<UpdateWizard> wizard;
};

// Makes a link at `at` (below the run's folder) to `target`, as written.
void Link(const Run& run, const QString& target, const QString& at) {
    QVERIFY(QFile::link(target, run.path(at)));
}

void Write(const Run& run, const QString& at, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(run.path(at)).path());
    QFile f(run.path(at));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// --- a hostile server and planted links -----------------------------------------------------

// One case: what the server serves and what is planted in the run's folders before the wizard
// opens, and what the wizard must have said, left and logged. In the texts "{dir}" stands for the
// run's folder and "{server}" for the server's folder address.
struct Hostile {
    const char* name;
    std::function<void(kw::test::LocalHttpServer&, Run&)> arrange;
    Stage stage;  // where the wizard ends, Download pressed when it offers a file
    QString message;
    QStringList tree;
    QStringList log;
};

const QByteArray kName = "kw.tar.gz";
const QByteArray kRelease = Release(300 * 1024);

// The log of a check that finds kw.tar.gz newer, and of its download until it is saved as `as`.
const QStringList kNewer = {
    QStringLiteral("Update check started; this copy is version 16.0.1.1"),
    QStringLiteral("Reading {server}update.inf"),
    QStringLiteral("Manifest read: 1 file(s)"),
    QStringLiteral("kw.tar.gz: version 16.1 on the server, 16.0.1.1 here: newer"),
};
QStringList Downloaded(const QString& folder, const QString& as) {
    return kNewer + QStringList{
                        QStringLiteral("Saving in {dir}/") + folder,
                        QStringLiteral("Downloading {server}kw.tar.gz (307200 bytes)"),
                        QStringLiteral("kw.tar.gz: 307200 bytes, SHA-256 checked"),
                        QStringLiteral("Saved {dir}/") + folder + QLatin1Char('/') + as,
                        QStringLiteral("Update downloaded"),
                    };
}
QString SavedAs(const QString& path) {
    return QStringLiteral(
               "The new version was downloaded and its SHA-256 sum checked. It was saved as:\n\n"
               "{dir}/%1\n\nIt has not been run or unpacked: close Kickwright and install it from "
               "there.")
        .arg(path);
}
void Serve(kw::test::LocalHttpServer& server, const QByteArray& manifest,
           const Route& file = {kRelease}) {
    server.route("/kw/update.inf", {manifest});
    server.route("/kw/" + kName, file);
}

// A case in which the download of kw.tar.gz, which the manifest gives `size` bytes, fails with
// `problem` as `file` is served within `limits`; nothing is left but the folder "updates".
Hostile FailedDownload(const char* name, qint64 size, const Route& file, const QString& problem,
                       UpdateWizard::Limits limits = {}) {
    return {name,
            [=](kw::test::LocalHttpServer& server, Run& run) {
                Serve(server, Manifest("16.1", kName, Sha256(kRelease), size), file);
                run.limits = limits;
            },
            Stage::Failed,
            QStringLiteral("The download of kw.tar.gz failed. ") + problem +
                QStringLiteral(" Nothing was saved."),
            {"program/", "program/WUPDATE.LOG", "program/updates/"},
            kNewer + QStringList{
                         QStringLiteral("Saving in {dir}/program/updates"),
                         QStringLiteral("Downloading {server}kw.tar.gz (%1 bytes)").arg(size),
                         QStringLiteral("Download of kw.tar.gz failed: ") + problem,
                     }};
}

const std::vector<Hostile>& HostileCases() {
    using Server = kw::test::LocalHttpServer;
    static const QString kShort = QStringLiteral(
        "The update server sent only 307200 of the 307300 bytes that the manifest gives for it.");
    static const QString kLong = QStringLiteral(
        "The update server sent more than the 1000 bytes that the manifest gives for it.");
    static const QString kLength = QStringLiteral(
        "The update server announced a length that is not the 307200 bytes that the manifest "
        "gives for it.");
    static const QString kSlow = QStringLiteral(
        "The update server sent the file too slowly: less than 100000 bytes a second over the "
        "first 0.3 seconds.");
    static const QString kIdle = QStringLiteral("The update server sent nothing for 0.3 seconds.");
    static const QString kDrip =
        QStringLiteral("The update server took longer than 0.5 seconds to send the manifest.");
    static const QString kRedirect = QStringLiteral(
        "The update server sent the request on to another address, which the wizard does not "
        "follow: updates come only from the server that is set.");
    static const QString kReserved = QStringLiteral(
        "The update manifest on the server offers a file named %1. Kickwright never saves a "
        "download under that name: the program or Qt use a file of that name on their own. "
        "Nothing was downloaded.");
    static const QString kWhere = QStringLiteral(
        "Server= in the [Update] section of the settings file {dir}/program/kickwright.ini (and "
        "UserId= and Password= when the server asks for them)");
    static const QByteArray kOtherRelease = Release(5000, 7);
    static const QString kSumB = QString::fromLatin1(Sha256("something else"));
    static const QString kSumOther = QString::fromLatin1(Sha256(kOtherRelease));
    static Route chunked{kRelease}, negative{kRelease}, drip{kRelease}, hang;
    chunked.chunked = true;
    negative.length = "-5";
    drip.dripMs = 20;
    hang.hang = true;
    const QString up = QStringLiteral(
        "This copy of Kickwright (version 16.0.1.1) is up to date: the update server offers "
        "nothing newer.");

    static const std::vector<Hostile> cases = {
        {"a link at the download name",
         [](Server& server, Run& run) {
             Serve(server, Manifest("16.1", kName, kRelease));
             QDir().mkpath(run.path("elsewhere"));
             QDir().mkpath(run.updates());
             Link(run, "../../elsewhere/planted.tar.gz", "program/updates/kw.tar.gz");
         },
         Stage::Done,
         SavedAs("program/updates/kw (2).tar.gz"),
         {"elsewhere/", "program/", "program/WUPDATE.LOG", "program/updates/",
          "program/updates/kw (2).tar.gz 307200",
          "program/updates/kw.tar.gz -> ../../elsewhere/planted.tar.gz"},
         Downloaded("program/updates", "kw (2).tar.gz")},

        {"a link at the download name in the download folder",
         [](Server& server, Run& run) {
             Serve(server, Manifest("16.1", kName, kRelease));
             QDir().mkpath(run.path("elsewhere"));
             QDir().mkpath(run.path("downloads"));
             Write(run, "program/updates", {});  // no folder: the download folder is used
             Link(run, "../elsewhere/planted.tar.gz", "downloads/kw.tar.gz");
         },
         Stage::Done,
         SavedAs("downloads/kw (2).tar.gz"),
         {"downloads/", "downloads/kw (2).tar.gz 307200",
          "downloads/kw.tar.gz -> ../elsewhere/planted.tar.gz", "elsewhere/", "program/",
          "program/WUPDATE.LOG", "program/updates 0"},
         [] {
             QStringList log = Downloaded("downloads", "kw (2).tar.gz");
             log.insert(kNewer.size(), QStringLiteral("Not saving in {dir}/program/updates: it is "
                                                      "not a folder"));
             return log;
         }()},

        {"a link as the log",
         [](Server& server, Run& run) {
             Serve(server, Manifest("16.0.1.1", kName, kRelease));
             Write(run, "elsewhere/.bashrc", "# shell start-up\n");
             Link(run, "../elsewhere/.bashrc", "program/WUPDATE.LOG");
         },
         Stage::UpToDate,
         up,
         {"elsewhere/", "elsewhere/.bashrc 17", "program/",
          "program/WUPDATE.LOG -> ../elsewhere/.bashrc"},
         {}},

        {"a server-chosen section name",
         [](Server& server, Run&) {
             server.route("/kw/update.inf",
                          {"[x $(touch /tmp/PWNED) #]\nversion=16.1\nfile=kw.tar.gz\nsize=5\n"});
         },
         Stage::Failed,
         "The update manifest on the server is malformed (line 1: the section has no sha256). "
         "Nothing was downloaded.",
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Manifest malformed: line 1: the section has no sha256"}},

        {"a missing size",
         [](Server& server, Run&) {
             server.route("/kw/update.inf", {"; Kickwright releases\n[kickwright]\nversion=16.1\n"
                                             "file=kw.tar.gz\nsha256=" +
                                             Sha256(kRelease) + "\n"});
         },
         Stage::Failed,
         "The update manifest on the server is malformed (line 2: the section has no size). "
         "Nothing was downloaded.",
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Manifest malformed: line 2: the section has no size"}},

        FailedDownload("a body short of its size", 307300, chunked, kShort),
        FailedDownload("a body past its size, with no length", 1000, chunked, kLong),
        FailedDownload("a length of -5", 307200, negative, kLength),

        {"qt.conf as the file name",
         [](Server& server, Run&) {
             server.route("/kw/update.inf", {Manifest("16.1", "qt.conf", "[Paths]\nPlugins=/x\n")});
         },
         Stage::Failed,
         kReserved.arg(QStringLiteral("qt.conf")),
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Manifest read: 1 file(s)", "qt.conf: version 16.1 on the server, 16.0.1.1 here: newer",
          "Manifest refused: qt.conf is a name that the program uses"}},

        {"kickwright.ini as the file name",
         [](Server& server, Run&) {
             server.route("/kw/update.inf",
                          {Manifest("16.1", "Kickwright.INI", "[Update]\nServer=https://x/\n")});
         },
         Stage::Failed,
         kReserved.arg(QStringLiteral("Kickwright.INI")),
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Manifest read: 1 file(s)",
          "Kickwright.INI: version 16.1 on the server, 16.0.1.1 here: newer",
          "Manifest refused: Kickwright.INI is a name that the program uses"}},

        {"a manifest that drips",
         [](Server& server, Run& run) {
             Route drip{Manifest("16.1", kName, kRelease) + QByteArray(1000, ';')};
             drip.dripMs = 20;
             server.route("/kw/update.inf", drip);
             run.limits.manifestMs = 500;
         },
         Stage::Failed,
         kDrip + QStringLiteral(" Nothing was downloaded."),
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Reading the manifest failed: " + kDrip}},

        FailedDownload("a file that drips", 307200, drip, kSlow,
                       {.slowAfterMs = 300, .minBytesPerSecond = 100000}),
        FailedDownload("a file that never comes", 307200, hang, kIdle, {.idleMs = 300}),

        {"a redirect to another server",
         [](Server& server, Run&) {
             Route moved;
             moved.status = 302;
             moved.headers =
                 "Location: " + server.folder().replace("127.0.0.1", "localhost").toLatin1() +
                 "update.inf\r\n";
             server.route("/kw/update.inf", moved);
         },
         Stage::Failed,
         kRedirect + QStringLiteral(" Nothing was downloaded."),
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Reading the manifest failed: " + kRedirect}},

        {"UPDATE.INF named in capitals",
         [](Server& server, Run& run) {
             server.route("/kw/UPDATE.INF", {Manifest("16.0.1.1", kName, kRelease)});
             run.settings.server += "UPDATE.INF";
         },
         Stage::UpToDate,
         up,
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}UPDATE.INF",
          "Manifest read: 1 file(s)",
          "kw.tar.gz: version 16.0.1.1 on the server, 16.0.1.1 here: not newer", "Up to date"}},

        {"two files, the second with a wrong sum",
         [](Server& server, Run&) {
             server.route("/kw/update.inf",
                          {Section("a", "16.1", "kw-a.zip", Sha256(kOtherRelease), 5000) +
                           Section("b", "16.1", "kw-b.zip", Sha256("something else"), 5000)});
             server.route("/kw/kw-a.zip", {kOtherRelease});
             server.route("/kw/kw-b.zip", {kOtherRelease});
         },
         Stage::Failed,
         "The downloaded kw-b.zip does not match the SHA-256 sum in the update manifest, so it was "
         "deleted. What was downloaded before it was checked and stays saved: "
         "{dir}/program/updates/kw-a.zip.",
         {"program/", "program/WUPDATE.LOG", "program/updates/", "program/updates/kw-a.zip 5000"},
         {"Update check started; this copy is version 16.0.1.1", "Reading {server}update.inf",
          "Manifest read: 2 file(s)", "kw-a.zip: version 16.1 on the server, 16.0.1.1 here: newer",
          "kw-b.zip: version 16.1 on the server, 16.0.1.1 here: newer",
          "Saving in {dir}/program/updates", "Downloading {server}kw-a.zip (5000 bytes)",
          "kw-a.zip: 5000 bytes, SHA-256 checked", "Saved {dir}/program/updates/kw-a.zip",
          "Downloading {server}kw-b.zip (5000 bytes)",
          "Checksum of kw-b.zip wrong: the manifest says " + kSumB + ", the download is " +
              kSumOther + "; deleted"}},

        {"part files left by a killed download",
         [](Server& server, Run& run) {
             Serve(server, Manifest("16.1", kName, kRelease));
             // Two an hour old, one of them no part file of the wizard's; one just written (another
             // copy of the program may be downloading it right now).
             const auto anHourAgo =
                 std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
             const struct {
                 const char* name;
                 bool old;
             } parts[] = {{".kickwright-download-0123456789abcdef", true},
                          {".kickwright-download-fedcba9876543210", false},
                          {".kickwright-download-notours", true}};
             for (const auto& part : parts) {
                 const QString at = QStringLiteral("program/updates/") + part.name;
                 Write(run, at, "part");
                 if (part.old)
                     std::filesystem::last_write_time(run.path(at).toStdString(), anHourAgo);
             }
         },
         Stage::Done,
         SavedAs("program/updates/kw.tar.gz"),
         {"program/", "program/WUPDATE.LOG", "program/updates/",
          "program/updates/.kickwright-download-fedcba9876543210 4",
          "program/updates/.kickwright-download-notours 4", "program/updates/kw.tar.gz 307200"},
         [] {
             QStringList log = Downloaded("program/updates", "kw.tar.gz");
             log.insert(1, QStringLiteral("Removed .kickwright-download-0123456789abcdef from "
                                          "{dir}/program/updates: a download that was cut short "
                                          "left it"));
             return log;
         }()},

        {"more than the free space",
         [](Server& server, Run&) {
             Serve(server, Manifest("16.1", kName, Sha256(kRelease), 999999999999999));
         },
         Stage::Failed,
         "There is not enough free space in {dir}/program/updates for the update: it needs "
         "999999999999999 bytes. Nothing was downloaded.",
         {"program/", "program/WUPDATE.LOG", "program/updates/"},
         kNewer + QStringList{"Saving in {dir}/program/updates",
                              "Not enough free space: 999999999999999 bytes needed"}},

        {"no update server on a first run",
         [](Server&, Run& run) { run.settings.server.clear(); },
         Stage::NotConfigured,
         "No update server is set.\n\nKickwright has no settings file yet: it writes one when it "
         "closes. Close Kickwright, enter the server's address as " +
             kWhere + ", then start Kickwright again.",
         {"program/", "program/WUPDATE.LOG"},
         {"Update check started; this copy is version 16.0.1.1", "No update server is set"}},

        {"no update server in the settings file",
         [](Server&, Run& run) {
             run.settings.server.clear();
             Write(run, "program/kickwright.ini", "[Update]\nServer=\n");
         },
         Stage::NotConfigured,
         "No update server is set.\n\nClose Kickwright, enter the server's address as " + kWhere +
             ", then start Kickwright again.",
         {"program/", "program/WUPDATE.LOG", "program/kickwright.ini 17"},
         {"Update check started; this copy is version 16.0.1.1", "No update server is set"}},
    };
    return cases;
}

// A certificate that no authority signed, with its key, for a server on 127.0.0.1.
constexpr const char* kSelfSigned = R"(-----BEGIN CERTIFICATE-----
MIIBoTCCAUegAwIBAgIUZq7iXGLkFZomTU0Pt42DzxmboOAwCgYIKoZIzj0EAwIw
JTEjMCEGA1UEAwwadXBkYXRlcy5raWNrd3JpZ2h0LmV4YW1wbGUwIBcNMjYxMjE1
MDUxMTUyWhgPMjEyNjExMjEwNTExNTJaMCUxIzAhBgNVBAMMGnVwZGF0ZXMua2lj
a3dyaWdodC5leGFtcGxlMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE6bW3EZFM
AeTvRc95AjljFABRcw95Omjyy01kkEGjCcRqRcebcNosf7A7m4sV/mIPV2nVhZXP
TNhxRatJ/pCgVKNTMFEwHQYDVR0OBBYEFMrYKMV60HU1QZIRKd8kuOVK08NyMB8G
A1UdIwQYMBaAFMrYKMV60HU1QZIRKd8kuOVK08NyMA8GA1UdEwEB/wQFMAMBAf8w
CgYIKoZIzj0EAwIDSAAwRQIhAOM/Tht5mi+Hv7InmMzWeTtneBoNR+VYe4S92nOV
NL0xAiB9gefj0AFUn3UmRpQMFnGuou581LkWUcvGCMpkXNWZzg==
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgX6zEeUMVjuSYH/tF
HHmAFswvulyNeNwJECclE0BC1myhRANCAATptbcRkUwB5O9Fz3kCOWMUAFFzD3k6
aPLLTWSQQaMJxGpFx5tw2ix/sDubixX+Yg9XadWFlc9M2HFFq0n+kKBU
-----END PRIVATE KEY-----
)";

// A server that offers kw.zip, 1000 bytes of version 16.1.
void OfferNewerZip(kw::test::LocalHttpServer& server) {
    const QByteArray release = Release(1000);
    server.route("/kw/update.inf", {Manifest("16.1", "kw.zip", release)});
    server.route("/kw/kw.zip", {release});
}

// One test row for each case of a table, named as the case.
template <typename Case>
void AddRows(const std::vector<Case>& cases) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

// --- what a box says -----------------------------------------------------------------------------

// One case: what the server serves and what is planted before the wizard opens, and the text the
// wizard ends with, Download pressed unless the case ends at the offer. In the text "{dir}" stands
// for the run's folder.
struct Box {
    const char* name;
    std::function<void(kw::test::LocalHttpServer&, Run&)> arrange;
    Stage stage;
    QString message;
};

const std::vector<Box>& Boxes() {
    using Server = kw::test::LocalHttpServer;
    static const std::vector<Box> cases = {
        {"three newer files, the newest in the middle",
         [](Server& server, Run&) {
             const QByteArray sum = Sha256(Release(100));
             server.route("/kw/update.inf", {Section("a", "16.2", "kw-a.zip", sum, 100) +
                                             Section("b", "16.10", "kw-b.zip", sum, 100) +
                                             Section("c", "16.9.1", "kw-c.zip", sum, 100)});
         },
         Stage::Available,
         "Version 16.10 of Kickwright is available (this copy is version 16.0.1.1).\n\nPress "
         "Download to fetch kw-a.zip, kw-b.zip, kw-c.zip. It will be checked and saved, not run or "
         "unpacked."},

        {"updates a link, the program's folder as the download folder",
         [](Server& server, Run& run) {
             OfferNewerZip(server);
             QDir().mkpath(run.path("elsewhere"));
             Link(run, "../elsewhere", "program/updates");
             run.folders.downloads = run.folders.program;
         },
         Stage::Failed,
         "Kickwright saves nothing in the folder updates beside the program: it is a link, not a "
         "folder of its own. Nor does it save in the download folder {dir}/program: the program "
         "reads its own files there. Nothing was downloaded."},

        {"updates a file, no download folder",
         [](Server& server, Run& run) {
             OfferNewerZip(server);
             Write(run, "program/updates", {});
             run.folders.downloads.clear();
         },
         Stage::Failed,
         "Kickwright saves nothing in the folder updates beside the program: it is not a folder. "
         "Nor does it know a download folder to save in. Nothing was downloaded."},

        {"the program's folder below a file, a download folder that takes no new file",
         [](Server& server, Run& run) {
             OfferNewerZip(server);
             Write(run, "plain", {});
             run.folders.program = run.path("plain/program");
             run.folders.downloads = QStringLiteral("/proc");  // not even root makes a file there
         },
         Stage::Failed,
         "Kickwright saves nothing in the folder updates beside the program: it does not exist and "
         "cannot be made. Nor does it save in the download folder /proc: it cannot be written. "
         "Nothing was downloaded."},

        {"no program folder, a file as the download folder",
         [](Server& server, Run& run) {
             OfferNewerZip(server);
             Write(run, "downloads", {});
             run.folders.program.clear();
         },
         Stage::Failed,
         "Kickwright does not know the program's folder, so there is no folder updates beside it "
         "to save in. Nor does it save in the download folder {dir}/downloads: it is not a "
         "folder. Nothing was downloaded."},

        {"the name and every numbered name taken",
         [](Server& server, Run& run) {
             const QByteArray release = Release(100);
             server.route("/kw/update.inf", {Manifest("16.1", "kw.tar.gz", release)});
             server.route("/kw/kw.tar.gz", {release});
             Write(run, "program/updates/kw.tar.gz", {});
             for (int n = 2; n <= 99; ++n)
                 Write(run, QStringLiteral("program/updates/kw (%1).tar.gz").arg(n), {});
         },
         Stage::Failed,
         "kw.tar.gz could not be saved in {dir}/program/updates: the names kw.tar.gz and "
         "kw (2).tar.gz to kw (99).tar.gz are all taken. Nothing was saved."},
    };
    return cases;
}

// --- the text on the screen -------------------------------------------------------------------

// Why the wizard does not show its whole text on its screen; empty when it does. Every line of the
// text is within the view's width, and every character is laid out; the text is within the
// view's height, or else the view scrolls and the keyboard reaches it; the wizard, frame included,
// is within the work area of its screen.
QString WhyNotWhole(const UpdateWizard& w) {
    const auto* view = w.findChild<QTextEdit*>(QStringLiteral("message"));
    if (!view || !view->isVisible()) return QStringLiteral("no text shown");
    QString why = kw::test::WhyNotWholeAcross(*view);
    const QTextDocument& doc = *view->document();
    if (doc.size().height() > view->viewport()->height() + 0.5 &&
        (!view->verticalScrollBar()->isVisible() || !(view->focusPolicy() & Qt::TabFocus)))
        why += QStringLiteral("text of %1 px in %2 px, not to be scrolled by the keyboard; ")
                   .arg(doc.size().height())
                   .arg(view->viewport()->height());
    if (!w.rect().contains(QRect(view->mapTo(&w, QPoint()), view->size())))
        why += QStringLiteral("the text outside the wizard; ");
    const QRect area = w.screen()->availableGeometry();
    if (!area.contains(w.frameGeometry()))
        why += QStringLiteral("the wizard at %1,%2 %3x%4 on a work area of %5x%6; ")
                   .arg(w.frameGeometry().x())
                   .arg(w.frameGeometry().y())
                   .arg(w.frameGeometry().width())
                   .arg(w.frameGeometry().height())
                   .arg(area.width())
                   .arg(area.height());
    return why;
}

// A name of `length` characters with no place to break a line.
QByteArray LongWord(const QByteArray& start, int length, const QByteArray& end = {}) {
    return start + QByteArray(length - start.size() - end.size(), 'x') + end;
}

// A server that offers forty files of 190-character names, a text taller than the screen, the
// manifest `delayMs` milliseconds after it is asked for.
void OfferFortyLongNames(kw::test::LocalHttpServer& server, int delayMs = 0) {
    const QByteArray release = Release(100);
    QByteArray manifest;
    for (int i = 0; i < 40; ++i) {
        const QByteArray file = LongWord("kw" + QByteArray::number(i) + "-", 190, ".zip");
        manifest +=
            Section("f" + QByteArray::number(i), "16.1", file, Sha256(release), release.size());
        server.route("/kw/" + file, {release});
    }
    Route route{manifest};
    route.delayMs = delayMs;
    server.route("/kw/update.inf", route);
}

// Each place at which a shown window, its frame included, stood out of the work area of its
// screen, or could have been made larger than that work area: looked at on every move and resize
// of the window, and whenever the test looks.
class OutOfScreen : public QObject {
public:
    explicit OutOfScreen(QWidget& window) : window_(window) { window.installEventFilter(this); }

    void look(const QString& moment) {
        if (!window_.isVisible()) return;
        const QRect area = window_.screen()->availableGeometry();
        const QRect frame = window_.frameGeometry();
        const QSize most = window_.maximumSize() + (frame.size() - window_.size());
        if (!area.contains(frame))
            places << QStringLiteral("%1: at %2,%3 %4x%5")
                          .arg(moment)
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height());
        if (most.width() > area.width() || most.height() > area.height())
            places << QStringLiteral("%1: may grow to %2x%3")
                          .arg(moment)
                          .arg(most.width())
                          .arg(most.height());
    }

    QStringList places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move) look(QStringLiteral("moved"));
        if (event->type() == QEvent::Resize) look(QStringLiteral("resized"));
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

// A long text the wizard shows: what the server serves and where the settings file is, and a piece
// of text that the wizard's text must hold whole.
struct LongText {
    const char* name;
    std::function<void(kw::test::LocalHttpServer&, Run&)> arrange;
    std::function<QString(const Run&)> quoted;
};

const std::vector<LongText>& LongTexts() {
    using Server = kw::test::LocalHttpServer;
    static const QByteArray kLongFile = LongWord("kickwright-16.1-", 199, ".tar.gz");
    // Settings in a folder of one 220-character name, which no line can hold.
    static const auto deep = [](Run& run) {
        const QString folder = QString::fromLatin1(LongWord("Kickwright_player_", 220));
        QDir(run.dir.path()).mkpath(folder);
        run.settings.settingsFile =
            run.path(folder + QStringLiteral("/kickwright.ini")).toStdString();
        run.settings.log = run.path(folder + QStringLiteral("/WUPDATE.LOG")).toStdString();
    };
    static const auto settingsFile = [](const Run& run) {
        return QString::fromStdString(run.settings.settingsFile->string());
    };
    static const std::vector<LongText> cases = {
        {"no server, the settings in a folder of a long name",
         [](Server&, Run& run) {
             run.settings.server.clear();
             deep(run);
         },
         settingsFile},
        {"a password refused, the settings in a folder of a long name",
         [](Server& server, Run& run) {
             server.route("/kw/update.inf", {Manifest("17.0", "kw.tar.gz", "x")});
             server.requireLogin("player", "the-right-one");
             run.settings.userId = "player";
             run.settings.password = kPassword.toStdString();
             deep(run);
         },
         settingsFile},
        {"no server, the settings in a folder whose name breaks a line and turns text round",
         [](Server&, Run& run) {
             run.settings.server.clear();
             const QString folder = QStringLiteral("Spieler\u202Eexe.txt\nzweite Zeile");
             QDir(run.dir.path()).mkpath(folder);
             run.settings.settingsFile =
                 run.path(folder + QStringLiteral("/kickwright.ini")).toStdString();
         },
         [](const Run& run) {
             return run.path(QStringLiteral("Spieler?exe.txt?zweite Zeile/kickwright.ini"));
         }},
        {"a file of a 199-character name",
         [](Server& server, Run&) {
             const QByteArray release = Release(2000);
             server.route("/kw/update.inf", {Manifest("16.1", kLongFile, release)});
             server.route("/kw/" + kLongFile, {release});
         },
         [](const Run&) { return QString::fromLatin1(kLongFile); }},
        {"forty files of long names, more than the screen holds",
         [](Server& server, Run&) { OfferFortyLongNames(server); },
         [](const Run&) { return QString::fromLatin1(LongWord("kw39-", 190, ".zip")); }},
    };
    return cases;
}

}  // namespace

class UpdateWizardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(Capture); }
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        for (const QString& line : g_printed)
            QVERIFY2(!line.contains(QString::fromLatin1(kPassword)), qPrintable(line));
    }

    void aNewerVersionIsDownloadedVerifiedAndSavedBesideTheProgram() {
        kw::test::LocalHttpServer server;
        QVERIFY(server.listening());
        const QByteArray release = Release(300 * 1024);
        const QByteArray name = "kickwright-16.1.tar.gz";
        server.route("/kw/update.inf", {Manifest("16.1", name, release)});
        server.route("/kw/" + name, {release});
        Run run(server.folder(), "player", kPassword);
        server.requireLogin("player", kPassword);

        UpdateWizard& w = run.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Application update"));
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("Version 16.1")));
        QVERIFY(w.downloadButton()->isEnabled());
        QTest::mouseClick(w.downloadButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);

        const QString saved = QDir(run.updates()).filePath(QString::fromLatin1(name));
        QCOMPARE(w.savedFiles(), QStringList{saved});
        QVERIFY(w.message().contains(saved));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), release);
        // Saved, never made runnable; no partial or probe file left beside it.
        QVERIFY(!(file.permissions() & (QFileDevice::ExeUser | QFileDevice::ExeOther)));
        QCOMPARE(run.files(run.updates()), QStringList{QString::fromLatin1(name)});
        QCOMPARE(w.cancelButton()->text(), QStringLiteral("Close"));

        // The log: one dated line per step, and never the password.
        const QStringList log = run.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(log.size() >= 6);
        const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d "));
        for (const QString& line : log) QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        QVERIFY(
            run.log().contains(QStringLiteral("version 16.1 on the server, 16.0.1.1 here: newer")));
        QVERIFY(run.log().contains(QStringLiteral("SHA-256 checked")));
        QVERIFY(!run.log().contains(QString::fromLatin1(kPassword)));
        // The password travelled only in the Authorization header.
        for (const QByteArray& request : server.requests())
            QVERIFY(!request.split('\n').value(0).contains(kPassword));

        // A second download never replaces the first: it takes the next numbered name.
        Run again(server.folder(), "player", kPassword);
        again.folders.program = run.folders.program;
        UpdateWizard& w2 = again.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Available, kWaitMs);
        w2.download();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Done, kWaitMs);
        QCOMPARE(w2.savedFiles(),
                 QStringList{
                     QDir(run.updates()).filePath(QStringLiteral("kickwright-16.1 (2).tar.gz"))});
    }

    void theSameVersionIsUpToDate() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("16.0.1.1", "kw.tar.gz", "x")});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::UpToDate, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("is up to date")));
        QVERIFY(!w.downloadButton()->isEnabled());
        QCOMPARE(server.requests().size(), 1);  // the manifest only
        QVERIFY(run.log().contains(QStringLiteral("16.0.1.1 here: not newer")));
    }

    void aWrongChecksumLeavesNoFile() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf",
                     {Manifest("17.0", "kw.tar.gz", Sha256("something else"), 4096)});
        server.route("/kw/kw.tar.gz", {Release(4096)});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QVERIFY(w.message().contains(QStringLiteral("does not match the SHA-256 sum")));
        QVERIFY(run.files(run.updates()).isEmpty());
        QVERIFY(w.savedFiles().isEmpty());
        QVERIFY(run.log().contains(QStringLiteral("Checksum of kw.tar.gz wrong")));
    }

    void aConnectionBrokenOffLeavesNoFile() {
        kw::test::LocalHttpServer server;
        const QByteArray release = Release(64 * 1024);
        server.route("/kw/update.inf", {Manifest("16.0.2", "kw.tar.gz", release)});
        Route broken{release};
        broken.breakOff = true;
        server.route("/kw/kw.tar.gz", broken);
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(), QStringLiteral("The download of kw.tar.gz failed. The connection to "
                                             "the update server broke off after 32768 of 65536 "
                                             "bytes. Nothing was saved."));
        QVERIFY(run.files(run.updates()).isEmpty());
    }

    void aMalformedManifestIsReportedAndNothingIsDownloaded() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {"<html><body>Welcome</body></html>\n"});
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(),
                 QStringLiteral("The update manifest on the server is malformed (line 1: neither a "
                                "section nor a key). Nothing was downloaded."));
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(run.log().contains(QStringLiteral("Manifest malformed: line 1")));
    }

    void aMissingManifestIsReported() {
        kw::test::LocalHttpServer server;
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(), QStringLiteral("The update server answered with HTTP status 404. "
                                             "Nothing was downloaded."));
    }

    void aWrongPasswordIsRefusedAndNeverShownOrLogged() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("17.0", "kw.tar.gz", "x")});
        server.requireLogin("player", "the-right-one");
        Run run(server.folder(), "player", kPassword);
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w.message(), QStringLiteral("The update server refused the user id or password "
                                             "set in the settings file %1. Nothing was "
                                             "downloaded.")
                                  .arg(run.path(QStringLiteral("program/kickwright.ini"))));
        QVERIFY(!run.log().isEmpty());
        QVERIFY(!run.log().contains(QString::fromLatin1(kPassword)));
        // Asked once without and once with the password, not again.
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(server.requests()[1].contains("Authorization: Basic "));

        // No user id set: the wizard says what to set.
        Run none(server.folder());
        UpdateWizard& w2 = none.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Failed, kWaitMs);
        QVERIFY(w2.message().startsWith(
            QStringLiteral("The update server asks for a user id and password.")));
    }

    void noServerSetSaysSo() {
        Run run{QString()};
        UpdateWizard& w = run.open();
        QCOMPARE(w.stage(), Stage::NotConfigured);
        QVERIFY(w.message().startsWith(QStringLiteral("No update server is set.")));
        QCOMPARE(w.cancelButton()->text(), QStringLiteral("Close"));
    }

    void aPlainHttpServerElsewhereIsRefused() {
        Run run(QStringLiteral("http://updates.kickwright.example/kw/"));
        UpdateWizard& w = run.open();
        QCOMPARE(w.stage(), Stage::Failed);
        QCOMPARE(w.message(),
                 QStringLiteral("The update server's address cannot be used: plain http:// is "
                                "only for this computer's own address; use https://."));
    }

    void aProgramFolderThatCannotBeWrittenSendsTheDownloadToTheDownloadFolder() {
        kw::test::LocalHttpServer server;
        OfferNewerZip(server);
        Run run(server.folder());
        // A folder below a plain file can be neither made nor written, not even by root.
        QFile plain(QDir(run.dir.path()).filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        run.folders.program = QDir(plain.fileName()).filePath(QStringLiteral("program"));
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);
        QCOMPARE(w.savedFiles(),
                 QStringList{QDir(run.folders.downloads).filePath(QStringLiteral("kw.zip"))});
    }

    void cancellingADownloadClosesTheWizardAndLeavesNoFile() {
        kw::test::LocalHttpServer server;
        server.route("/kw/update.inf", {Manifest("16.1", "kw.zip", "x")});
        Route waiting;
        waiting.hang = true;
        server.route("/kw/kw.zip", waiting);
        Run run(server.folder());
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        w.download();
        QCOMPARE(w.stage(), Stage::Downloading);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, kWaitMs);
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        QCOMPARE(w.stage(), Stage::Cancelled);
        QVERIFY(!w.isVisible());
        QVERIFY(run.files(run.updates()).isEmpty());
        QVERIFY(run.log().contains(QStringLiteral("Cancelled by the user")));
    }

    // A secure connection that fails blames the certificate only when that was refused.
    void aSecureConnectionThatFailsSaysWhy() {
        if (!QSslSocket::supportsSsl()) QSKIP("no TLS on this computer");
        // A plain HTTP server, which answers a request it cannot read as such and hangs up.
        QTcpServer plain;
        QObject::connect(&plain, &QTcpServer::newConnection, [&plain] {
            QTcpSocket* socket = plain.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        Run run(QStringLiteral("https://127.0.0.1:%1/kw/").arg(plain.serverPort()));
        UpdateWizard& w = run.open();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Failed, kWaitMs);
        QVERIFY2(
            w.message().startsWith(QStringLiteral("The connection to the update server failed (")),
            qPrintable(w.message()));
        QVERIFY2(!w.message().contains(QStringLiteral("certificate")), qPrintable(w.message()));

        QSslServer tls;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(QSslCertificate(QByteArray(kSelfSigned)));
        config.setPrivateKey(QSslKey(QByteArray(kSelfSignedKey), QSsl::Ec));
        tls.setSslConfiguration(config);
        QVERIFY(tls.listen(QHostAddress::LocalHost));
        Run signedByNobody(QStringLiteral("https://127.0.0.1:%1/kw/").arg(tls.serverPort()));
        UpdateWizard& w2 = signedByNobody.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Failed, kWaitMs);
        QCOMPARE(w2.message(),
                 QStringLiteral("No secure connection to the update server could be set up: its "
                                "certificate was not accepted. Nothing was downloaded."));
    }

    // A long path, file name or error shows whole: lines break within a word where they must, the
    // wizard stays within the screen's work area, and a text taller than that scrolls. A path shows
    // as it is, a character that would break its line or turn it round as "?".
    void aLongTextShowsWholeWithinTheScreen_data() { AddRows(LongTexts()); }
    void aLongTextShowsWholeWithinTheScreen() {
        QFETCH(int, row);
        const LongText& c = LongTexts()[static_cast<std::size_t>(row)];
        kw::test::LocalHttpServer server;
        Run run(server.folder());
        c.arrange(server, run);
        UpdateWizard& w = run.open();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY_WITH_TIMEOUT(w.stage() != Stage::Checking, kWaitMs);
        const QString quoted = c.quoted(run);
        QVERIFY2(w.message().contains(quoted), qPrintable(w.message()));
        QVERIFY2(WhyNotWhole(w).isEmpty(), qPrintable(WhyNotWhole(w)));
        if (w.stage() != Stage::Available) return;
        w.download();
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);
        QVERIFY2(w.message().contains(quoted), qPrintable(w.message()));
        QVERIFY2(WhyNotWhole(w).isEmpty(), qPrintable(WhyNotWhole(w)));
    }

    // The wizard, title bar included, stays within the work area of its screen at every moment of
    // a check whose text grows taller than the screen: as it shows, while the manifest comes (at
    // each of its moves and resizes), once the text has grown and after; over openings whose
    // manifest comes at once or later. Whoever sizes it, it cannot grow past that work area.
    void theWizardStaysWithinTheScreenWhileItsTextGrows() {
        QWidget window;  // the program's window, which the wizard stands over
        window.setGeometry(QRect(0, 0, 1366, 740));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const int delayMs : {0, 0, 0, 1, 3, 10, 20, 40, 80, 150, 0, 300}) {
            const QString opening = QStringLiteral("manifest after %1 ms, ").arg(delayMs);
            kw::test::LocalHttpServer server;
            Run run(server.folder());
            OfferFortyLongNames(server, delayMs);
            UpdateWizard w(run.settings, run.folders, &window, run.limits);
            OutOfScreen out(w);
            w.show();
            out.look(opening + QStringLiteral("shown"));
            QElapsedTimer clock;
            clock.start();
            while (w.stage() == Stage::Checking && clock.elapsed() < kWaitMs) {
                QTest::qWait(1);
                out.look(opening + QStringLiteral("while the manifest comes"));
            }
            QCOMPARE(w.stage(), Stage::Available);
            out.look(opening + QStringLiteral("the text grown"));
            QTest::qWait(50);
            out.look(opening + QStringLiteral("after"));
            QVERIFY2(out.places.isEmpty(), qPrintable(out.places.join(QStringLiteral("; "))));
            QVERIFY2(WhyNotWhole(w).isEmpty(), qPrintable(opening + WhyNotWhole(w)));
        }
    }

    // Tab reaches every button, and the text when it must be scrolled; Enter takes the step the
    // wizard offers (Download, then Close); Esc closes it.
    void theKeyboardAloneWorksTheWizard() {
        kw::test::LocalHttpServer server;
        OfferNewerZip(server);
        Run run(server.folder());
        UpdateWizard& w = run.open();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        auto press = [&](Qt::Key key) { QTest::keyClick(w.focusWidget(), key); };
        QCOMPARE(w.focusWidget(), w.downloadButton());
        press(Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.cancelButton());
        press(Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.downloadButton());
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Done, kWaitMs);
        QCOMPARE(w.focusWidget(), w.cancelButton());
        QCOMPARE(w.cancelButton()->text(), QStringLiteral("Close"));
        press(Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.cancelButton());
        press(Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.savedFiles().size(), 1);

        // Esc closes the wizard that offers a download, and downloads nothing.
        Run offered(server.folder());
        UpdateWizard& w2 = offered.open();
        QTRY_COMPARE_WITH_TIMEOUT(w2.stage(), Stage::Available, kWaitMs);
        QTest::keyClick(w2.focusWidget(), Qt::Key_Escape);
        QVERIFY(!w2.isVisible());
        QCOMPARE(w2.stage(), Stage::Available);
        QVERIFY(!QFileInfo::exists(offered.updates()));

        // A text taller than the screen: Tab reaches it, and End scrolls to its end.
        kw::test::LocalHttpServer many;
        LongTexts().back().arrange(many, run);
        Run tall(many.folder());
        UpdateWizard& w3 = tall.open();
        w3.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w3));
        QTRY_COMPARE_WITH_TIMEOUT(w3.stage(), Stage::Available, kWaitMs);
        auto* text = w3.findChild<QTextEdit*>(QStringLiteral("message"));
        QStringList stops;
        for (int i = 0; i < 3; ++i) {
            stops << w3.focusWidget()->objectName();
            QTest::keyClick(w3.focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(stops, (QStringList{"downloadButton", "cancelButton", "message"}));
        QCOMPARE(w3.focusWidget(), w3.downloadButton());
        text->setFocus();
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QTest::keyClick(text, Qt::Key_End);
        QCOMPARE(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!w3.isVisible());
    }

    // What the window system reports as the frame of a window that the window manager is still
    // framing, worked out from a frame not sized yet (seen under a window manager whose frame
    // takes 1, 20, 1 and 5 pixels: nothing, less than nothing, far too much on one side), leaves
    // the wizard no room that the real frame would push out of the work area, before the wizard
    // is on the screen or after. A frame reported once it is on the screen is its frame.
    void aFrameNotToldYetLeavesRoomForTheRealOne() {
        const QMargins real(1, 20, 1, 5);
        const QMargins reports[] = {{}, {0, 0, 412, 0}, {0, 0, -511, -286}, real};
        for (const bool onScreen : {false, true})
            for (const QMargins& reported : reports) {
                if (onScreen && reported == real) continue;
                const QMargins frame = kw::gui::FrameOnScreen(reported, onScreen);
                QVERIFY2(frame.left() >= real.left() && frame.top() >= real.top() &&
                             frame.right() >= real.right() && frame.bottom() >= real.bottom(),
                         qPrintable(QStringLiteral("%1,%2,%3,%4 reported, %5: %6,%7,%8,%9")
                                        .arg(reported.left())
                                        .arg(reported.top())
                                        .arg(reported.right())
                                        .arg(reported.bottom())
                                        .arg(onScreen ? QStringLiteral("on the screen")
                                                      : QStringLiteral("before"))
                                        .arg(frame.left())
                                        .arg(frame.top())
                                        .arg(frame.right())
                                        .arg(frame.bottom())));
            }
        QCOMPARE(kw::gui::FrameOnScreen(real, true), real);
    }

    // The wizard shows where Enter goes from the start: Download, which has the focus once a
    // newer version is offered, and Close, which has it when no server is set, wear the focus
    // frame at once, as they do once Tab and Shift+Tab have moved the focus away and back.
    void theFirstFocusIsFramedFromTheStart() {
        const kw::test::WithFocusStyle focusStyle;
        kw::test::LocalHttpServer server;
        OfferNewerZip(server);
        for (const bool serverSet : {true, false}) {
            Run run(serverSet ? server.folder() : QString());
            UpdateWizard& w = run.open();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const Stage offer = serverSet ? Stage::Available : Stage::NotConfigured;
            QTRY_COMPARE_WITH_TIMEOUT(w.stage(), offer, kWaitMs);
            QCOMPARE(w.focusWidget(), serverSet ? w.downloadButton() : w.cancelButton());
            const QString why = kw::test::WhyFirstFocusNotFramed(w);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }

    // The focus frame that the text wears once Tab reaches it stands clear of the text, the
    // frame's width and its gap away from every letter, at the text's start and scrolled to its
    // end: long names broken over lines, more of them than the screen holds.
    void theFocusFrameStandsClearOfTheText() {
        const kw::test::WithFocusStyle focusStyle;
        kw::test::LocalHttpServer server;
        Run run(server.folder());
        LongTexts().back().arrange(server, run);
        UpdateWizard& w = run.open();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE_WITH_TIMEOUT(w.stage(), Stage::Available, kWaitMs);
        auto* text = w.findChild<QTextEdit*>(QStringLiteral("message"));
        for (int i = 0; i < 3 && w.focusWidget() != text; ++i)
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), text);
        const QRect frame(text->mapTo(&w, QPoint()), text->size());
        const QColor color = kw::gui::FocusFrameColor(text->palette().color(QPalette::Base));
        QString why = kw::test::WhyTextUnderFrame(w, *text, frame, color);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("at the start: ") + why));
        QTest::keyClick(text, Qt::Key_End);
        QVERIFY(text->verticalScrollBar()->value() > 0);
        why = kw::test::WhyTextUnderFrame(w, *text, frame, color);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("at the end: ") + why));
    }

    // The text the wizard ends with names the newest version offered, why no folder could take
    // the download, and why no name could.
    void aBoxSaysWhatItFound_data() { AddRows(Boxes()); }
    void aBoxSaysWhatItFound() {
        QFETCH(int, row);
        const Box& c = Boxes()[static_cast<std::size_t>(row)];
        kw::test::LocalHttpServer server;
        Run run(server.folder());
        c.arrange(server, run);
        if (QTest::currentTestFailed()) return;

        UpdateWizard& w = run.open();
        QTRY_VERIFY_WITH_TIMEOUT(w.stage() != Stage::Checking, kWaitMs);
        if (w.stage() == Stage::Available && c.stage != Stage::Available) {
            w.download();
            QTRY_VERIFY_WITH_TIMEOUT(w.stage() != Stage::Downloading, kWaitMs);
        }
        QCOMPARE(QString(w.message()).replace(run.dir.path(), QStringLiteral("{dir}")), c.message);
        QCOMPARE(w.stage(), c.stage);
    }

    void aHostileServerOrAPlantedLink_data() { AddRows(HostileCases()); }
    void aHostileServerOrAPlantedLink() {
        QFETCH(int, row);
        const Hostile& c = HostileCases()[static_cast<std::size_t>(row)];
        kw::test::LocalHttpServer server;
        QVERIFY(server.listening());
        Run run(server.folder());
        c.arrange(server, run);
        if (QTest::currentTestFailed()) return;

        UpdateWizard& w = run.open();
        QTRY_VERIFY_WITH_TIMEOUT(w.stage() != Stage::Checking, kWaitMs);
        if (w.stage() == Stage::Available) {
            w.download();
            QTRY_VERIFY_WITH_TIMEOUT(w.stage() != Stage::Downloading, kWaitMs);
        }
        // The texts with the run's folder and the server's address as the case writes them.
        auto ours = [&](QString text) {
            return text.replace(server.folder(), QStringLiteral("{server}"))
                .replace(run.dir.path(), QStringLiteral("{dir}"));
        };
        QCOMPARE(ours(w.message()), c.message);
        QCOMPARE(w.stage(), c.stage);
        QCOMPARE(run.tree(), c.tree);
        // The log: one dated line per step; a link at its name is never written through.
        QStringList steps;
        const QString log = QFileInfo(run.path(QStringLiteral("program/WUPDATE.LOG"))).isSymLink()
                                ? QString()
                                : run.log();
        const QRegularExpression stamp(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d "));
        for (const QString& line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
            steps << ours(line.mid(17));
        }
        QCOMPARE(steps, c.log);
    }
};

int main(int argc, char** argv) {
    return kw::test::RunOnScreens<UpdateWizardTest>(argc, argv, R"([
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
}
#include "update_wizard_test.moc"
