/*
 * Runs the feedback form and the single window that holds it. ReportView gathers a message, images
 * and an optional log excerpt; send() passes them to Feedback, and handleResult() either empties
 * the form and emits succeeded or keeps it for another try or a mail. Its buttons and labels are
 * derived in refresh() from the sending and failed flags, the images and the texts.
 * ReportWindow::open() reuses the shared window, gives it a fresh form when it was hidden, and
 * closes it by timer after a success. Answers that arrive late check m_alive before touching the
 * form.
 */
#include "reportwindow.h"

#include "bugreport.h"
#include "debuglog.h"
#include "feedbacksender.h"
#include "formparts.h"
#include "loc.h"
#include "platform.h"
#include "reportdesktop.h"
#include "reportimages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Null until install() is called; the form's capture and choose actions then do nothing.
std::shared_ptr<ReportDesktop> &installedDesktop()
{
    static std::shared_ptr<ReportDesktop> desktop;
    return desktop;
}

// A QPointer, so it turns null when the window is destroyed and open() builds another.
QPointer<ReportWindow> &sharedWindow()
{
    static QPointer<ReportWindow> window;
    return window;
}

// Both styles keep a border of 1 px, so the text does not shift when a drag comes over.
QString borderStyle(bool dropOn)
{
    return dropOn ? QStringLiteral("QPlainTextEdit { border: 1px solid palette(highlight); border-radius: 6px; }")
                  : QStringLiteral("QPlainTextEdit { border: 1px solid rgba(128,128,128,80); border-radius: 6px; }");
}

} // namespace

// m_thumbRow takes m_thumbs as its parent, so the class must declare m_thumbs first: members are
// initialised in declaration order, not in the order written here.
ReportView::ReportView(const QString &prefill, std::shared_ptr<ReportDesktop> desktop, QWidget *parent)
    : QWidget(parent), m_desktop(std::move(desktop)), m_message(new QPlainTextEdit(prefill, this)),
      m_capture(new QPushButton(QStringLiteral("📸 ") + Loc::t(QStringLiteral("Capturer une zone")), this)),
      m_choose(new QPushButton(QStringLiteral("🖼 ") + Loc::t(QStringLiteral("Choisir une image…")), this)),
      m_thumbs(new QWidget(this)), m_thumbRow(new QHBoxLayout(m_thumbs)),
      m_attachLog(new QCheckBox(Loc::t(QStringLiteral("Joindre ce que Orlyn a fait ces 3 dernières minutes")), this)),
      m_toggleLog(new QPushButton(this)), m_log(new QPlainTextEdit(this)), m_result(new QLabel(this)),
      m_mail(new QPushButton(Loc::t(QStringLiteral("Préparer un e-mail à la place")), this)),
      m_cancel(new QPushButton(Loc::t(QStringLiteral("Annuler")), this)), m_send(new QPushButton(this))
{
    setObjectName(QStringLiteral("reportView"));
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);

    auto *title = new QLabel(QStringLiteral("💬 ") + Loc::t(QStringLiteral("Une idée, un problème ?")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    column->addWidget(FormParts::caption(Loc::t(QStringLiteral("Dis-nous ce qui ne marche pas ou ce qui pourrait être "
                                                               "mieux. Une phrase suffit ; une capture aide beaucoup.")),
                                         this));
    m_message->setObjectName(QStringLiteral("reportMessage"));
    m_message->setAccessibleName(Loc::t(QStringLiteral("Ton message")));
    m_message->setMinimumHeight(90);
    m_message->setStyleSheet(borderStyle(false));
    column->addWidget(m_message);

    auto *imageRow = new QHBoxLayout;
    imageRow->setSpacing(8);
    imageRow->addWidget(m_capture);
    imageRow->addWidget(m_choose);
    imageRow->addStretch(1);
    imageRow->addWidget(
        FormParts::caption(Loc::t(QStringLiteral("Jusqu'à 3 images. Tu peux aussi les glisser ici.")), this));
    column->addLayout(imageRow);

    m_thumbRow->setContentsMargins(0, 0, 0, 0);
    m_thumbRow->setSpacing(8);
    m_thumbs->hide();
    column->addWidget(m_thumbs);

    // Off until the user asks: the log may hold text read off the screen.
    m_attachLog->setObjectName(QStringLiteral("attachLog"));
    m_attachLog->setChecked(false);
    column->addWidget(m_attachLog);
    auto *logRow = new QHBoxLayout;
    logRow->setSpacing(8);
    logRow->addWidget(FormParts::caption(Loc::t(QStringLiteral("Peut contenir du texte lu à l'écran.")), this));
    m_toggleLog->setFlat(true);
    m_toggleLog->setCursor(Qt::PointingHandCursor);
    logRow->addWidget(m_toggleLog);
    logRow->addStretch(1);
    column->addLayout(logRow);
    m_log->setObjectName(QStringLiteral("logPreview"));
    m_log->setReadOnly(true);
    m_log->setFixedHeight(120);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(10);
    m_log->setFont(mono);
    m_log->hide();
    column->addWidget(m_log);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    m_result->setTextFormat(Qt::PlainText); // the server's words
    m_result->setWordWrap(true);
    m_result->setObjectName(QStringLiteral("reportResult"));
    bottom->addWidget(m_result, 1);
    bottom->addWidget(m_mail);
    bottom->addWidget(m_cancel);
    m_send->setObjectName(QStringLiteral("reportSend"));
    m_send->setDefault(true);
    bottom->addWidget(m_send);
    column->addLayout(bottom);

    connect(m_message, &QPlainTextEdit::textChanged, this, &ReportView::refresh);
    connect(m_capture, &QPushButton::clicked, this, &ReportView::captureZone);
    connect(m_choose, &QPushButton::clicked, this, &ReportView::chooseImages);
    connect(m_toggleLog, &QPushButton::clicked, this, [this] { showLog(m_log->isHidden()); });
    // Attaching the log shows it: nothing leaves unseen.
    connect(m_attachLog, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking leaves the preview as it is; only the toggle button hides it.
        if (on)
            showLog(true);
    });
    connect(m_send, &QPushButton::clicked, this, &ReportView::send);
    connect(m_mail, &QPushButton::clicked, this, &ReportView::mailInstead);
    connect(m_cancel, &QPushButton::clicked, this, &ReportView::cancelRequested);
    // Gives the send and toggle buttons their texts, which they were created without, and hides
    // the mail button and the empty result line.
    refresh();
}

ReportView::~ReportView()
{
    *m_alive = false;
}

// Either a message or an image is enough: blanks alone do not count, but blanks with one image can
// go. While a report is on its way nothing more can be sent.
bool ReportView::canSend() const
{
    return !m_sending && (!m_message->toPlainText().trimmed().isEmpty() || !m_images.isEmpty());
}

// Has to be called after a change to m_sending, m_failed, m_images, the result text or the
// preview's visibility, since none of these updates the controls itself.
void ReportView::refresh()
{
    const bool full = m_images.size() >= ReportImages::kMax;
    m_capture->setEnabled(!full && !m_sending);
    m_choose->setEnabled(!full && !m_sending);
    m_send->setText(m_sending ? Loc::t(QStringLiteral("Envoi…")) : Loc::t(QStringLiteral("Envoyer")));
    m_send->setEnabled(canSend());
    // isHidden() tells whether the preview itself was hidden. isVisible() would also be false
    // while the window is not shown, and the label would come out wrong.
    m_toggleLog->setText(m_log->isHidden() ? Loc::t(QStringLiteral("Voir")) : Loc::t(QStringLiteral("Masquer")));
    m_mail->setVisible(m_failed);
    m_result->setVisible(!m_result->text().isEmpty());
    m_result->setStyleSheet(m_failed ? QStringLiteral("color: #e07000;") : QString());
}

void ReportView::showLog(bool shown)
{
    if (shown) {
        // This copy is what send() and mailInstead() pass on, so it changes only when the preview
        // does. The placeholder for an empty log goes to the widget alone and never into a report.
        m_shownLog = DebugLog::recent(DebugLog::kRecentDefaultSeconds);
        m_log->setPlainText(m_shownLog.isEmpty() ? Loc::t(QStringLiteral("(rien pour l'instant)")) : m_shownLog);
    }
    m_log->setVisible(shown);
    refresh();
}

// Picked, captured and dropped images all enter here, so the limit holds even when several loads
// finish one after another. A null image, from a cancelled capture or an unreadable file, is
// refused with false.
bool ReportView::addImage(const QImage &image)
{
    if (image.isNull() || m_images.size() >= ReportImages::kMax)
        return false;
    m_images.append(image);
    rebuildThumbnails();
    refresh();
    return true;
}

void ReportView::removeImage(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    m_images.removeAt(index);
    rebuildThumbnails();
    refresh();
}

void ReportView::rebuildThumbnails()
{
    // The stretch at the end of the row is an item too, but has no widget.
    while (QLayoutItem *item = m_thumbRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < m_images.size(); ++i) {
        auto *thumb = new QLabel(m_thumbs);
        thumb->setFixedSize(130, 84);
        thumb->setAlignment(Qt::AlignCenter);
        thumb->setStyleSheet(QStringLiteral("background: rgba(128,128,128,20); border-radius: 6px;"));
        // Fits the image in the box without distorting it: 1300 by 420 becomes 130 by 42, centred
        // by the label.
        thumb->setPixmap(QPixmap::fromImage(
            m_images[i].scaled(130, 84, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        auto *remove = new QToolButton(thumb);
        remove->setText(QStringLiteral("✕"));
        remove->setAutoRaise(true);
        remove->setToolTip(Loc::t(QStringLiteral("Retirer")));
        // Places the button 3 px from the top right corner: with a hint 24 px wide, x is 130 - 3 -
        // 24 = 103.
        remove->move(130 - 3 - remove->sizeHint().width(), 3);
        // The index is fixed at creation, so the row is rebuilt after each removal: once image 0
        // goes, the former image 1 needs a button that says 0.
        connect(remove, &QToolButton::clicked, this, [this, i] { removeImage(i); });
        m_thumbRow->addWidget(thumb);
    }
    m_thumbRow->addStretch(1);
    m_thumbs->setVisible(!m_images.isEmpty());
}

void ReportView::chooseImages()
{
    if (!m_desktop)
        return;
    const QStringList files = m_desktop->chooseImageFiles(this);
    // Counted after the dialog returns, since dropped images may have landed while it was open.
    // With a limit of 3 and 2 images held, free is 1: only the first chosen file is tried, even if
    // it fails to load.
    const qsizetype free = std::max<qsizetype>(0, ReportImages::kMax - m_images.size());
    // A file that is not an image keeps its place: only the first free ones count.
    for (const QString &path : files.mid(0, free))
        addImage(ReportImages::load(path));
}

void ReportView::captureZone()
{
    if (!m_desktop)
        return;
    QWidget *w = window();
    // Hidden so that the window neither covers the zone to draw nor appears in the capture.
    w->hide();
    // The answer may come after the form is gone, so alive is read before any member. On a cancel
    // the image is null and addImage() refuses it, but the window still has to come back.
    m_desktop->captureZone([this, alive = m_alive, w = QPointer<QWidget>(w)](QImage image) {
        if (!*alive)
            return;
        addImage(image);
        if (w) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    });
}

void ReportView::dropFiles(const QList<QUrl> &urls)
{
    for (const QString &path : ReportImages::droppedFiles(urls)) {
        // Each file loads in a pool task of its own, so thumbnails appear in the order the loads
        // finish, not the order of the drop. The task only carries this along; it is used on the
        // main thread once alive has been checked.
        QThreadPool::globalInstance()->start([this, alive = m_alive, path] {
            const QImage image = ReportImages::load(path);
            QMetaObject::invokeMethod(
                qApp,
                [this, alive, image] {
                    if (*alive)
                        addImage(image);
                },
                Qt::QueuedConnection);
        });
    }
}

void ReportView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        m_dropOn = true;
        m_message->setStyleSheet(borderStyle(true));
    }
}

void ReportView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    m_dropOn = false;
    m_message->setStyleSheet(borderStyle(false));
}

void ReportView::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a leave event, so the highlight has to be taken off here as well.
    m_dropOn = false;
    m_message->setStyleSheet(borderStyle(false));
    dropFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

void ReportView::send()
{
    if (!canSend())
        return;
    // Set before the request starts: canSend() now refuses a second click until handleResult()
    // clears the flag.
    m_sending = true;
    m_failed = false;
    m_result->clear();
    refresh();
    const QString text = m_message->toPlainText().trimmed();
    QStringList encoded;
    // An image that cannot be encoded is left out, and the rest of the report still goes.
    for (const QImage &image : std::as_const(m_images))
        if (const std::optional<QString> data = Feedback::encodeImage(image))
            encoded << *data;
    // The log the user saw in the preview, and only when attached.
    const QString log = m_attachLog->isChecked() ? m_shownLog : QString();
    // The reply can arrive after setForm() has replaced this form; alive then drops it.
    Feedback::send(text, log, encoded, [this, alive = m_alive](const QJsonObject &reply) {
        if (*alive)
            handleResult(reply);
    });
}

// After a failure the message and images stay, so the user can send again or use the mail button
// that refresh() now shows.
void ReportView::handleResult(const QJsonObject &reply)
{
    m_sending = false;
    const Feedback::Outcome outcome = Feedback::outcome(reply);
    m_result->setText(outcome.line);
    m_failed = !outcome.ok;
    if (outcome.ok) {
        {
            // Keeps clear() from setting off refresh() through textChanged while the images are
            // still there; the call below does it once all is reset.
            const QSignalBlocker quiet(m_message);
            m_message->clear();
        }
        m_images.clear();
        rebuildThumbnails();
    }
    refresh();
    if (outcome.ok)
        emit succeeded();
}

// An unticked box passes nullopt, while a ticked one passes the log even when it is empty.
void ReportView::mailInstead()
{
    // The log as the preview showed it, as Send would have sent it: reading
    // it again would mail lines the user never saw.
    BugReport::compose(m_message->toPlainText(),
                       m_attachLog->isChecked() ? std::optional(m_shownLog) : std::nullopt);
}

// Reaches only forms created afterwards: setForm() hands each form its own pointer to the desktop.
void ReportWindow::install(std::shared_ptr<ReportDesktop> desktop)
{
    installedDesktop() = std::move(desktop);
}

ReportWindow *ReportWindow::shared()
{
    return sharedWindow().data();
}

ReportWindow::ReportWindow() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("reportWindow"));
    setWindowTitle(Loc::t(QStringLiteral("Une idée, un problème ?")));
    setFixedWidth(560);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Makes the window follow its form's size, growing and shrinking as thumbnails and the log
    // preview come and go.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void ReportWindow::setForm(const QString &prefill)
{
    // Discards the old form with its text and images. Its destructor clears m_alive, so a capture,
    // load or reply still under way is ignored.
    delete m_form;
    m_form = new ReportView(prefill, installedDesktop(), this);
    m_form->setFixedWidth(560);
    layout()->addWidget(m_form);
    connect(m_form, &ReportView::cancelRequested, this, &ReportWindow::closeWindow);
    connect(m_form, &ReportView::succeeded, this, [this] {
        cancelPendingClose();
        // The timer may fire after the window is destroyed, hence the QPointer. The id is zeroed
        // before closeWindow(), which would otherwise cancel a timer that has already fired.
        m_closeTimer = Platform::get().clock->after(ReportView::kCloseAfterMs, [self = QPointer<ReportWindow>(this)] {
            if (!self)
                return;
            self->m_closeTimer = 0;
            self->closeWindow();
        });
    });
}

void ReportWindow::cancelPendingClose()
{
    if (m_closeTimer != 0)
        Platform::get().clock->cancel(m_closeTimer);
    m_closeTimer = 0;
}

void ReportWindow::open(const QString &prefill)
{
    ReportWindow *w = sharedWindow();
    if (!w) {
        w = new ReportWindow;
        sharedWindow() = w;
    }
    // A close pending from a success must not close the form the user reopened.
    w->cancelPendingClose();
    // A window still on screen keeps its form and what the user has typed, and prefill is then
    // ignored. A hidden one starts afresh.
    if (!w->m_form || !w->isVisible())
        w->setForm(prefill);
    const bool placed = w->property("placed").toBool();
    w->show();
    // Centred on the first opening only; later ones leave the window where the user put it. This
    // comes after show(), when the layout has given the window its real size. On a free area of
    // 1920 by 1080 at the origin, a window of 560 by 400 goes to (959 - 279, 539 - 199) = (680,
    // 340).
    if (!placed) {
        w->setProperty("placed", true);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - w->rect().center());
    }
    w->raise();
    w->activateWindow();
    w->m_form->editor()->setFocus();
}

// Hides the window without destroying it, so the next open() finds it again and replaces its form.
void ReportWindow::closeWindow()
{
    cancelPendingClose();
    hide();
}
