#include "app/update_wizard.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>
#include <QVBoxLayout>

#include "app/pictures.h"

namespace kw::gui {

namespace {

constexpr int kBillboardWidth = 126;
constexpr int kBillboardHeight = 267;
constexpr int kBillboardTop = 8;
constexpr int kTransferTimeoutMs = 30000;
// How many numbered names ("name (2).ext", ...) a download tries when its name is taken.
constexpr int kNameTries = 99;

QString Qt(const std::string& s) { return QString::fromStdString(s); }

QString RandomTag() { return QString::number(QRandomGenerator::global()->generate64(), 16); }

// The billboard: the splash picture, stretched.
QPixmap Billboard() {
    QPixmap pixmap(kBillboardWidth, kBillboardHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSplash(painter, pixmap.rect(), QStringLiteral("update"));
    return pixmap;
}

}  // namespace

UpdateWizard::UpdateWizard(UpdateSettings settings, Folders folders, QWidget* parent)
    : QDialog(parent), settings_(std::move(settings)), folders_(std::move(folders)) {
    setObjectName(QStringLiteral("wbpdtwzrd1"));
    setWindowTitle(QStringLiteral("Application update"));
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    setFont(font);

    auto* billboard = new QLabel(this);
    billboard->setObjectName(QStringLiteral("billboard"));
    billboard->setFixedSize(kBillboardWidth, kBillboardHeight);
    billboard->setScaledContents(true);
    billboard->setPixmap(Billboard());
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, kBillboardTop, 0, 0);
    left->addWidget(billboard);
    left->addStretch(1);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("message"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setMinimumWidth(360);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->hide();
    download_ = new QPushButton(QStringLiteral("Download"), this);
    download_->setObjectName(QStringLiteral("downloadButton"));
    download_->setEnabled(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    connect(download_, &QPushButton::clicked, this, &UpdateWizard::download);
    connect(cancel_, &QPushButton::clicked, this, &UpdateWizard::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(download_);
    buttons->addWidget(cancel_);
    auto* right = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Kickwright update"), this);
    QFont big = font;
    big.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(big);
    right->addWidget(title);
    right->addWidget(text_, 1);
    right->addWidget(progress_);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 12, 12);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    setMinimumHeight(kBillboardTop + kBillboardHeight + 12);

    connect(&network_, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateWizard::onAuthentication);
}

UpdateWizard::~UpdateWizard() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    discardPartial();
}

QString UpdateWizard::message() const { return text_->text(); }

void UpdateWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) start();  // the wizard starts at once
}

void UpdateWizard::setStage(Stage stage, const QString& text) {
    stage_ = stage;
    text_->setText(text);
    download_->setEnabled(stage == Stage::Available);
    progress_->setVisible(stage == Stage::Downloading);
    const bool running = stage == Stage::Checking || stage == Stage::Downloading;
    cancel_->setText(running || stage == Stage::Available ? QStringLiteral("Cancel")
                                                          : QStringLiteral("Close"));
    emit stageChanged(stage);
}

void UpdateWizard::fail(const QString& text, const QString& logStep) {
    log(logStep);
    setStage(Stage::Failed, text);
}

void UpdateWizard::log(const QString& step) const {
    if (!settings_.log) return;
    const QDateTime now = QDateTime::currentDateTime();
    const LogTime t{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                    now.time().minute()};
    AppendUpdateLog(*settings_.log, t, step.toStdString());
}

// --- the check --------------------------------------------------------------------------------

void UpdateWizard::start() {
    if (started_) return;
    started_ = true;
    log(QStringLiteral("Update check started; this copy is version %1")
            .arg(Qt(settings_.localVersion)));
    if (settings_.server.empty()) {
        log(QStringLiteral("No update server is set"));
        setStage(Stage::NotConfigured,
                 QStringLiteral("No update server is set.\n\nEnter its address as Server= in the "
                                "[Update] section of the settings file (and UserId= and "
                                "Password= when the server asks for them), then try again."));
        return;
    }
    server_ = CheckServerAddress(settings_.server);
    if (!server_.ok()) {
        fail(QStringLiteral("The update server's address cannot be used: %1.")
                 .arg(Qt(server_.error)),
             QStringLiteral("Server address refused: %1").arg(Qt(server_.error)));
        return;
    }
    setStage(Stage::Checking,
             QStringLiteral("Looking for a newer version on the update server..."));
    log(QStringLiteral("Reading %1").arg(Qt(server_.manifest)));
    manifestText_.clear();
    reply_ = get(Qt(server_.manifest));
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        manifestText_ += reply_->readAll();
        if (manifestText_.size() > static_cast<qsizetype>(kManifestMaxBytes)) reply_->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, &UpdateWizard::manifestFinished);
}

QNetworkReply* UpdateWizard::get(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    // Redirects stay on the server that was set, so the credentials go nowhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Kickwright-Update/%1").arg(Qt(settings_.localVersion)));
    // The bytes as published: the checksum and the length are of the file itself.
    request.setRawHeader("Accept-Encoding", "identity");
    return network_.get(request);
}

// The password goes only into the HTTP authentication, only to the server that was set, and only
// once per request: a second challenge means the server refused it.
void UpdateWizard::onAuthentication(QNetworkReply* reply, QAuthenticator* authenticator) {
    const QUrl url = reply->url();
    const QUrl folder(Qt(server_.folder));
    const bool sameServer = url.scheme() == folder.scheme() && url.host() == folder.host() &&
                            url.port() == folder.port() &&
                            IsAllowedUpdateUrl(url.toString().toStdString());
    if (settings_.userId.empty() || !sameServer || reply->property("kwAsked").toBool()) return;
    reply->setProperty("kwAsked", true);
    authenticator->setUser(Qt(settings_.userId));
    authenticator->setPassword(Qt(settings_.password));
}

QString UpdateWizard::networkProblem(QNetworkReply* reply) const {
    if (reply->error() == QNetworkReply::AuthenticationRequiredError)
        return settings_.userId.empty()
                   ? QStringLiteral(
                         "The update server asks for a user id and password. Set "
                         "UserId= and Password= in the [Update] section of the "
                         "settings file.")
                   : QStringLiteral(
                         "The update server refused the user id or password set in "
                         "the settings file.");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        return QStringLiteral("The update server answered with HTTP status %1.")
            .arg(status.toInt());
    return QStringLiteral("The connection to the update server failed: %1.")
        .arg(reply->errorString());
}

void UpdateWizard::manifestFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (stage_ != Stage::Checking) return;  // cancelled
    manifestText_ += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (manifestText_.size() > static_cast<qsizetype>(kManifestMaxBytes)) {
        fail(QStringLiteral("The update manifest on the server is malformed (it is too long). "
                            "Nothing was downloaded."),
             QStringLiteral("Manifest malformed: too long"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        const QString problem = networkProblem(reply);
        fail(problem + QStringLiteral(" Nothing was downloaded."),
             QStringLiteral("Reading the manifest failed: %1").arg(problem));
        return;
    }
    const Manifest manifest = ParseManifest(manifestText_.toStdString());
    if (!manifest.ok()) {
        fail(QStringLiteral("The update manifest on the server is malformed (%1). Nothing was "
                            "downloaded.")
                 .arg(Qt(manifest.error)),
             QStringLiteral("Manifest malformed: %1").arg(Qt(manifest.error)));
        return;
    }
    log(QStringLiteral("Manifest read: %1 file(s)").arg(manifest.files.size()));
    newer_.clear();
    for (const UpdateFile& f : manifest.files) {
        bool isNew = false;
        FileVersionCheck(f.version, settings_.localVersion, isNew);
        log(QStringLiteral("%1: version %2 on the server, %3 here: %4")
                .arg(Qt(f.fileName), Qt(f.version), Qt(settings_.localVersion),
                     isNew ? QStringLiteral("newer") : QStringLiteral("not newer")));
        if (isNew) newer_.push_back(f);
    }
    if (newer_.empty()) {
        setStage(Stage::UpToDate,
                 QStringLiteral("This copy of Kickwright (version %1) is up to date: the update "
                                "server offers nothing newer.")
                     .arg(Qt(settings_.localVersion)));
        return;
    }
    QStringList names;
    for (const UpdateFile& f : newer_) names << Qt(f.fileName);
    setStage(Stage::Available,
             QStringLiteral("Version %1 of Kickwright is available (this copy is version %2).\n\n"
                            "Press Download to fetch %3. It will be checked and saved, not run "
                            "or unpacked.")
                 .arg(Qt(newer_.front().version), Qt(settings_.localVersion),
                      names.join(QStringLiteral(", "))));
}

// --- the download -----------------------------------------------------------------------------

// The program's folder when a file can be made there, else the user's download folder.
QString UpdateWizard::targetFolder() {
    for (const QString& dir : {folders_.program, folders_.downloads}) {
        if (dir.isEmpty() || !QDir().mkpath(dir)) continue;
        QFile probe(QDir(dir).filePath(QStringLiteral(".kickwright-probe-") + RandomTag()));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) continue;
        probe.close();
        probe.remove();
        return QDir(dir).absolutePath();
    }
    return {};
}

void UpdateWizard::download() {
    if (stage_ != Stage::Available) return;
    folder_ = targetFolder();
    if (folder_.isEmpty()) {
        fail(QStringLiteral("Neither the program's folder nor the download folder can be "
                            "written. Nothing was downloaded."),
             QStringLiteral("No folder to save in"));
        return;
    }
    next_ = 0;
    saved_.clear();
    downloadNext();
}

void UpdateWizard::downloadNext() {
    if (next_ == newer_.size()) {
        QStringList lines;
        for (const QString& path : saved_) lines << QDir::toNativeSeparators(path);
        log(QStringLiteral("Update downloaded"));
        setStage(Stage::Done,
                 QStringLiteral("The new version was downloaded and its SHA-256 sum checked. It "
                                "was saved as:\n\n%1\n\nIt has not been run or unpacked: close "
                                "Kickwright and install it from there.")
                     .arg(lines.join(QLatin1Char('\n'))));
        return;
    }
    const UpdateFile& file = newer_[next_];
    partial_ = std::make_unique<QFile>(QDir(folder_).filePath(
        QLatin1Char('.') + Qt(file.fileName) + QStringLiteral(".part-") + RandomTag()));
    if (!partial_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        partial_.reset();
        fail(QStringLiteral("%1 cannot be written to. Nothing was downloaded.")
                 .arg(QDir::toNativeSeparators(folder_)),
             QStringLiteral("Cannot write in %1").arg(folder_));
        return;
    }
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    received_ = 0;
    const QString url = Qt(server_.folder + file.fileName);
    log(QStringLiteral("Downloading %1 into %2").arg(url, folder_));
    setStage(Stage::Downloading, QStringLiteral("Downloading %1 (%2 of %3)...")
                                     .arg(Qt(file.fileName))
                                     .arg(next_ + 1)
                                     .arg(newer_.size()));
    progress_->setRange(0, 0);
    reply_ = get(url);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateWizard::fileData);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 done, qint64 total) {
        if (total <= 0) return;
        progress_->setRange(0, 1000);
        progress_->setValue(static_cast<int>(done * 1000 / total));
    });
    connect(reply_, &QNetworkReply::finished, this, &UpdateWizard::fileFinished);
}

void UpdateWizard::fileData() {
    if (!reply_ || !partial_) return;
    const QByteArray chunk = reply_->readAll();
    // Only the file's own bytes are kept: an error page is never written.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) return;
    hash_->addData(chunk);
    received_ += chunk.size();
    if (partial_->write(chunk) != chunk.size()) reply_->abort();
}

void UpdateWizard::fileFinished() {
    QNetworkReply* reply = reply_;
    if (stage_ != Stage::Downloading) {  // cancelled
        reply_ = nullptr;
        reply->deleteLater();
        return;
    }
    fileData();
    reply_ = nullptr;
    reply->deleteLater();
    const UpdateFile& file = newer_[next_];
    const QString name = Qt(file.fileName);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool writeFailed = partial_->error() != QFileDevice::NoError;

    QString problem;
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        problem = networkProblem(reply);
    } else if (length.isValid() && length.toLongLong() != received_) {
        problem = QStringLiteral(
                      "The connection to the update server broke off after %1 of %2 "
                      "bytes.")
                      .arg(received_)
                      .arg(length.toLongLong());
    } else if (writeFailed || !partial_->flush()) {
        problem = QStringLiteral("The file could not be written: %1.").arg(partial_->errorString());
    }
    if (!problem.isEmpty()) {
        discardPartial();
        fail(QStringLiteral("The download of %1 failed. %2 Nothing was saved.").arg(name, problem),
             QStringLiteral("Download of %1 failed: %2").arg(name, problem));
        return;
    }
    partial_->close();
    const std::string sum = hash_->result().toHex().toStdString();
    if (!SameSha256(sum, file.sha256)) {
        discardPartial();
        fail(QStringLiteral("The downloaded %1 does not match the SHA-256 sum in the update "
                            "manifest, so it was deleted. Nothing was saved.")
                 .arg(name),
             QStringLiteral("Checksum of %1 wrong: the manifest says %2, the download is %3; "
                            "deleted")
                 .arg(name, Qt(file.sha256), Qt(sum)));
        return;
    }
    log(QStringLiteral("%1: %2 bytes, SHA-256 checked").arg(name).arg(received_));

    // A file of that name is never replaced: the download takes the next free numbered name.
    QString target;
    for (int n = 1; n <= kNameTries && target.isEmpty(); ++n) {
        const QString candidate =
            QDir(folder_).filePath(n == 1 ? name : Qt(NumberedFileName(file.fileName, n)));
        if (QFile::rename(partial_->fileName(), candidate)) target = candidate;
    }
    if (target.isEmpty()) {
        discardPartial();
        fail(QStringLiteral("%1 could not be saved in %2. Nothing was saved.")
                 .arg(name, QDir::toNativeSeparators(folder_)),
             QStringLiteral("Saving %1 in %2 failed").arg(name, folder_));
        return;
    }
    partial_.reset();
    log(QStringLiteral("Saved %1").arg(target));
    saved_ << target;
    ++next_;
    downloadNext();
}

void UpdateWizard::discardPartial() {
    if (!partial_) return;
    partial_->close();
    partial_->remove();
    partial_.reset();
}

void UpdateWizard::reject() {
    if (stage_ == Stage::Checking || stage_ == Stage::Downloading) {
        // Finished handlers that run inside abort() see the wizard cancelled.
        setStage(Stage::Cancelled, QStringLiteral("The update was cancelled. Nothing was saved."));
        if (reply_) reply_->abort();
        discardPartial();
        log(QStringLiteral("Cancelled by the user"));
    }
    QDialog::reject();
}

}  // namespace kw::gui
