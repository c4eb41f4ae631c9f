// The update wizard: reads the manifest "update.inf" from the update server, says whether a newer
// version exists, downloads it with a progress bar, checks its SHA-256 sum and saves it beside the
// program (or in the user's download folder). It never runs or unpacks what it downloaded, never
// leaves a partial file, and writes each step to the update log. The rules (manifest, versions,
// addresses, log lines) are the core's; this class does the network and the dialog.
#pragma once

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <memory>
#include <vector>

#include "program/update.h"

class QLabel;
class QNetworkReply;
class QProgressBar;
class QPushButton;

namespace kw::gui {

class UpdateWizard : public QDialog {
    Q_OBJECT
public:
    enum class Stage {
        Idle,           // not started
        NotConfigured,  // no update server is set
        Checking,       // reading the manifest
        UpToDate,       // nothing newer
        Available,      // a newer version can be downloaded
        Downloading,
        Done,       // every newer file saved and verified
        Failed,     // a clear message says why; nothing partial is left
        Cancelled,  // the user stopped it; nothing partial is left
    };
    Q_ENUM(Stage)

    struct Folders {
        QString program;    // where downloads are saved
        QString downloads;  // where they go when the program's folder cannot be written
    };

    UpdateWizard(UpdateSettings settings, Folders folders, QWidget* parent = nullptr);
    ~UpdateWizard() override;

    Stage stage() const { return stage_; }
    // The text the wizard shows the user.
    QString message() const;
    // Where the downloaded files were saved.
    const QStringList& savedFiles() const { return saved_; }
    QPushButton* downloadButton() const { return download_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Looks for an update; showing the wizard starts this once.
    void start();
    // Downloads every newer file of the manifest.
    void download();

signals:
    void stageChanged(kw::gui::UpdateWizard::Stage stage);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Cancel, Escape and the close button: stop what runs, then close

private:
    void setStage(Stage stage, const QString& text);
    void fail(const QString& text, const QString& logStep);
    void log(const QString& step) const;
    QNetworkReply* get(const QString& url);
    void onAuthentication(QNetworkReply* reply, class QAuthenticator* authenticator);
    void manifestFinished();
    void downloadNext();
    void fileData();
    void fileFinished();
    void discardPartial();
    QString targetFolder();
    QString networkProblem(QNetworkReply* reply) const;

    UpdateSettings settings_;
    Folders folders_;
    ServerAddress server_;
    Stage stage_ = Stage::Idle;
    bool started_ = false;

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QByteArray manifestText_;
    std::vector<UpdateFile> newer_;
    std::size_t next_ = 0;
    QString folder_;
    std::unique_ptr<QFile> partial_;
    std::unique_ptr<QCryptographicHash> hash_;
    qint64 received_ = 0;
    QStringList saved_;

    QLabel* text_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* download_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace kw::gui
