#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QWidget>
#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ReportDesktop;

// The form of the report window: a text, up to three images (chosen, dropped
// or captured), and the last three minutes of the log only if the user
// switches it on and so sees it. What is sent is what the form shows.
class ReportView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCloseAfterMs = 2500;

    ReportView(const QString &prefill, std::shared_ptr<ReportDesktop> desktop, QWidget *parent = nullptr);

    bool canSend() const;
    void send();
    void handleResult(const QJsonObject &reply);
    void chooseImages();
    void captureZone();
    // The dropped items: local image files only, the first three items.
    void dropFiles(const QList<QUrl> &urls);
    void removeImage(int index);
    void mailInstead();
    // Adds an image when fewer than three are attached.
    bool addImage(const QImage &image);

    QPlainTextEdit *editor() const { return m_message; }
    QCheckBox *logSwitch() const { return m_attachLog; }
    QPushButton *sendButton() const { return m_send; }
    QPushButton *captureButton() const { return m_capture; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *mailButton() const { return m_mail; }
    QPlainTextEdit *logPreview() const { return m_log; }
    QLabel *resultLine() const { return m_result; }
    int imageCount() const { return int(m_images.size()); }
    bool sending() const { return m_sending; }
    bool failed() const { return m_failed; }

signals:
    // A send was accepted: the window closes a little later.
    void succeeded();
    void cancelRequested();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showLog(bool shown);
    void refresh();
    void rebuildThumbnails();

    std::shared_ptr<ReportDesktop> m_desktop;
    QPlainTextEdit *m_message;
    QPushButton *m_capture;
    QPushButton *m_choose;
    QWidget *m_thumbs;
    QHBoxLayout *m_thumbRow;
    QCheckBox *m_attachLog;
    QPushButton *m_toggleLog;
    QPlainTextEdit *m_log;
    QLabel *m_result;
    QPushButton *m_mail;
    QPushButton *m_cancel;
    QPushButton *m_send;
    QList<QImage> m_images;
    QString m_shownLog; // the log text the preview shows, which is what goes
    bool m_sending = false;
    bool m_failed = false;
    bool m_dropOn = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

public:
    ~ReportView() override;
};

// The one report window of the session: created at the first opening, then
// only hidden and shown again.
class ReportWindow : public QWidget
{
    Q_OBJECT
public:
    // The desktop side the window uses, set once by the program (tests set theirs).
    static void install(std::shared_ptr<ReportDesktop> desktop);
    // Opens the window or brings it back; a closed window comes back with a
    // new form holding `prefill`, an open one keeps what the user wrote.
    // Cancels a close still pending from an earlier success.
    static void open(const QString &prefill);
    static ReportWindow *shared();
    void closeWindow();
    ReportView *form() const { return m_form; }

private:
    ReportWindow();
    void setForm(const QString &prefill);
    void cancelPendingClose();

    ReportView *m_form = nullptr;
    quint64 m_closeTimer = 0;
};
