#pragma once
// `DownLoad`: a reusable control that downloads one file over HTTP(S) into a local file in chunks,
// with a connection check, an overwrite prompt, pause, cancel and resume, and reports its progress
// through signals (status texts, bytes received, percent, rate and time left).
//
// It has nothing to show, so it is a plain QObject owned by the window that uses it. The methods
// run on the user-interface thread and keep the interface responsive while they wait, so Pause and
// Cancel called from other handlers take effect at the next check.
//
// The local file name never comes from the address: only its extension may, when KeepType is set,
// and only when that extension is one to five letters or digits. Nothing downloaded is ever opened,
// run or marked executable.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

class DownLoad : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Url READ Url WRITE setUrl)
    Q_PROPERTY(QString SaveLocation READ SaveLocation WRITE setSaveLocation)
    Q_PROPERTY(int CHUNK READ CHUNK WRITE setCHUNK)
    Q_PROPERTY(bool KeepType READ KeepType WRITE setKeepType)
    Q_PROPERTY(bool OnlineCheck READ OnlineCheck WRITE setOnlineCheck)
    Q_PROPERTY(bool PromptOverwrite READ PromptOverwrite WRITE setPromptOverwrite)
    Q_PROPERTY(qint64 FileSize READ FileSize)
    Q_PROPERTY(bool FileExists READ FileExists)
    Q_PROPERTY(bool ResumeSupported READ ResumeSupported)
    Q_PROPERTY(bool AResume READ AResume)
    Q_PROPERTY(bool Connected READ Connected)
    Q_PROPERTY(bool InDL READ InDL)
    Q_PROPERTY(bool CPause READ CPause)
    Q_PROPERTY(bool CCancel READ CCancel)

public:
    // Outcome codes of DLECode.
    enum ErrorCode {
        ErrTransferFailed = 1,
        ErrFileNotFound = 2,
        ErrHeaders = 3,
        ErrCancelled = 4,
        ErrNoConnection = 5,
        ErrResumeFileMissing = 6,
        ErrResumeNotSupported = 7,
        ErrUnauthorized = 401,
        ErrAccessDenied = 403,
    };
    // Flags of the connection state.
    enum ConnectionFlag { ConnModem = 1, ConnLan = 2, ConnProxy = 4 };
    // Answers whether the machine is connected and sets the flags of the kinds of connection found.
    using ConnectionQuery = std::function<bool(int& flags)>;

    explicit DownLoad(QObject* parent = nullptr);
    ~DownLoad() override;

    // Read-write properties.
    QString Url() const { return m_url; }
    void setUrl(const QString& v);
    QString SaveLocation() const { return m_saveLocation; }
    void setSaveLocation(const QString& v);
    int CHUNK() const { return m_chunk; }
    void setCHUNK(int v);
    bool KeepType() const { return m_keepType; }
    void setKeepType(bool v);
    bool OnlineCheck() const { return m_onlineCheck; }
    void setOnlineCheck(bool v);
    bool PromptOverwrite() const { return m_promptOverwrite; }
    void setPromptOverwrite(bool v);

    // Read-only properties.
    qint64 FileSize() const { return m_fileSize; }
    bool FileExists() const { return m_fileExists; }
    bool ResumeSupported() const { return m_resumeSupported; }
    bool AResume() const { return m_resumeSupported; }
    bool Connected() const { return m_connected; }
    bool InDL() const { return m_inDL; }
    bool CPause() const { return m_pause; }
    bool CCancel() const { return m_cancel; }

    // The saved state of the control: keys "URL", "SaveLocation", "CHUNK", "KeepType",
    // "OnlineCheck", "PromptOverwrite". A missing key reads as its default.
    // Writing the state (to save it) and reading it clear the changed mark.
    QVariantMap WriteProperties();
    void ReadProperties(const QVariantMap& bag);
    // Whether a read-write property was set since the state was last read or written.
    bool PropertiesChanged() const { return m_propertiesChanged; }

    static QString DefaultUrl();
    static QString DefaultSaveLocation();
    static constexpr int DefaultChunk = 1024;

    // Checks the connection when asked to, requests the file and reads its response headers.
    void GetFileInformation();
    // Writes the whole file to the local path (the body of the request GetFileInformation made).
    // (The control's own name is taken by the class, so the method carries "File".)
    void DownLoadFile();
    // Appends the rest of the file to the local file already there.
    void DLResume();
    // true pauses the running transfer, false lets it go on.
    void Pause(bool blnPause);
    // Asks the running step to stop.
    void Cancel();

    // The local path DownLoadFile writes to before any overwrite question: SaveLocation, with the
    // extension of the address's file name when KeepType is set and that extension is one to five
    // letters or digits.
    static QString KeepTypePath(const QString& saveLocation, const QString& url);
    // The rate text of r bytes per second ("512 Bytes/S", "1.46 KB/S", or empty).
    static QString RateText(double r);
    // The time-left text of t seconds ("42 sec", "1 min 15 sec", "1 hr 0 min").
    static QString TimeLeftText(float t);

    // The system's connection state: a non-loopback interface that is up with an address counts
    // as LAN (a point-to-point one as a modem), and a proxy in use sets the proxy flag.
    static bool SystemConnectionState(const QString& url, int& flags);
    // Replaces the connection query (tests); an empty function restores the system query.
    static void SetConnectionQuery(ConnectionQuery query);

    // No data for this long while a request runs (and is not paused) counts as a failed transfer.
    void setStallTimeout(int ms) { m_stallTimeoutMs = ms; }

signals:
    void DLComplete();
    void DLError(const QString& lpErrorDescription);
    void DLECode(int lErrorCode);
    void RecievedBytes(qint64 lnumBYTES);
    void Percent(int lPercent);
    void StatusChange(const QString& lpStatus);
    void Rate(const QString& lpRate);
    void TimeLeft(const QString& lpTime);
    void ConnectionState(const QString& strState);

private:
    enum class Wait { Ok, Cancelled, Failed, Gone };

    bool checkConnection();
    bool refuseWhenOffline();
    QNetworkReply* startRequest(qint64 rangeFrom);
    Wait waitForHeaders(QNetworkReply* reply);
    Wait waitForData(QNetworkReply* reply);
    void dropRequest();
    bool chooseLocalPath(QString& path);
    double secondsSinceStart() const;
    // The chunk loop: reads the body into the file; `already` bytes were there before.
    enum class Loop { Done, Cancelled, Failed, Gone };
    Loop transfer(QFile& file, qint64 already);
    // Receives the body into `file` from byte `already` on and ends the download as it went.
    void runTransfer(QFile& file, qint64 already, const QPointer<DownLoad>& self);
    void downloadFailed(QFile* file);
    void cancelledInLoop(QFile& file);
    void markChanged() { m_propertiesChanged = true; }

    QString m_url;
    QString m_saveLocation;
    int m_chunk = DefaultChunk;
    bool m_keepType = false;
    bool m_onlineCheck = false;
    bool m_promptOverwrite = false;
    qint64 m_fileSize = 0;
    bool m_fileExists = false;
    bool m_resumeSupported = false;
    bool m_connected = false;
    bool m_inDL = false;
    bool m_pause = false;
    bool m_cancel = false;
    bool m_propertiesChanged = false;
    bool m_busy = false;

    QNetworkAccessManager* m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_replyUrl;          // the address the open request was made for
    QString m_lastPath;          // where the last download wrote, for the resume that follows
    QString m_lastPathFor;       // Url + SaveLocation it was written for
    QElapsedTimer m_clock;
    double m_start = 0;          // seconds on m_clock
    int m_stallTimeoutMs = 60000;
};
