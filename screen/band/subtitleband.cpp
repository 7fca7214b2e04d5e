#include "subtitleband.h"

#include "bandreader.h"
#include "bandview.h"
#include "buttongrabber.h"
#include "debuglog.h"
#include "entrywatchwindow.h"
#include "floatingwindows.h"
#include "inputmonitor.h"
#include "loc.h"
#include "platform.h"
#include "screenredrawwatch.h"
#include "remoteconfig.h"
#include "usage.h"
#include "userdefaults.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>

namespace {

constexpr double kToastSeconds = 1.4;

// The reads of lines under a band and the loads of their models run here,
// off the main thread, where the program's end can wait for them.
QThreadPool &bandWork()
{
    static QThreadPool pool;
    return pool;
}

// Loading the band's models and giving them back, one after the other: a
// band put away while its models still load gives them back once loaded.
// Given back first, what loaded after would stay for the engines' pause.
QThreadPool &bandModelWork()
{
    static QThreadPool pool;
    static const bool serial = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(serial);
    return pool;
}

QString frameKeyOf(const QScreen *screen)
{
    return BandGeometry::frameKey(screen->name(), screen->geometry().size());
}

// The logged form of a read: its length and its first 10 characters only,
// since subtitles may be private.
QString logExcerpt(const QString &text)
{
    const QString head = text.left(10);
    return QStringLiteral("« %1%2 » (%3 caractères)")
        .arg(head, head.size() < text.size() ? QStringLiteral("…") : QString())
        .arg(text.size());
}

} // namespace

SubtitleBand::SubtitleBand(SubtitleBandServices services, QObject *parent) : QObject(parent), m_s(std::move(services))
{
    if (m_s.grabber)
        m_s.grabber->pressed = [this] { toggle(); };
    if (m_s.entryWatch) {
        m_s.entryWatch->entered = [this] {
            if (m_view)
                m_view->holdEnteredPointer();
        };
        // A click that reached the watch before the band took the pointer
        // (the program busy when the pointer came in) is a click on the band.
        m_s.entryWatch->clicked = [this](QPoint) {
            if (m_view && m_view->isVisible())
                readLineBelow();
        };
    }
}

SubtitleBand::~SubtitleBand()
{
    if (m_s.grabber) {
        m_s.grabber->pressed = nullptr;
        m_s.grabber->release();
    }
    if (m_s.monitor && m_byMonitor)
        m_s.monitor->stop();
    delete m_view.data();
    if (m_s.entryWatch) {
        m_s.entryWatch->entered = nullptr;
        m_s.entryWatch->clicked = nullptr;
        m_s.entryWatch->stop();
    }
}

bool SubtitleBand::endReads(QDeadlineTimer deadline)
{
    const auto left = [&deadline] { return int(std::min<qint64>(deadline.remainingTime(), INT_MAX)); };
    const bool read = bandWork().waitForDone(left());
    return bandModelWork().waitForDone(left()) && read;
}

QString SubtitleBand::shortcutLabel() const
{
    return m_s.shortcutLabel ? m_s.shortcutLabel() : QString();
}

bool SubtitleBand::isShown() const
{
    return m_view && m_view->isVisible();
}

void SubtitleBand::toggle()
{
    if (isShown())
        hide();
    else
        show();
}

void SubtitleBand::build()
{
    const bool translucent = m_s.windows && m_s.windows->compositing();
    m_view = new BandView(this, translucent);
    m_view->resize(600, 90);
    m_view->setWindowTitle(Loc::t(QStringLiteral("Bande sous-titres")));
}

void SubtitleBand::show()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!m_view)
        build();
    const QRect stored = BandGeometry::frameFromString(m_s.defaults->string(frameKeyOf(screen)));
    const QRect frame = BandGeometry::usableStoredFrame(stored) ? stored
                                                                : BandGeometry::defaultFrame(screen->availableGeometry());
    m_view->setGeometry(BandGeometry::clampFrame(screen->geometry(), frame));
    refreshLook();
    m_view->show();
    m_view->raise();
    if (m_s.windows && m_view->windowHandle())
        m_s.windows->showOnAllDesktops(m_view->windowHandle());
    Usage::bump(QStringLiteral("bande sous-titres"));
    // The models of the languages read load while the band waits for its
    // click (a second or two for every language), not after it.
    if (std::shared_ptr<BandReader> reader = m_s.reader)
        bandModelWork().start([reader] { reader->prepare(); });
    const QRect g = m_view->geometry();
    DebugLog::log(QStringLiteral("bande sous-titres affichée (%1, %2, %3, %4)")
                      .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
}

QScreen *SubtitleBand::screenOfBand() const
{
    if (!m_view)
        return nullptr;
    // The screen holding the band's centre, so that a band pushed partly off
    // a display is still kept for it.
    if (QScreen *s = QGuiApplication::screenAt(m_view->geometry().center()))
        return s;
    return m_view->screen();
}

void SubtitleBand::saveFrame()
{
    if (!isShown())
        return;
    if (QScreen *screen = screenOfBand())
        m_s.defaults->setString(frameKeyOf(screen), BandGeometry::frameToString(m_view->geometry()));
}

void SubtitleBand::hide()
{
    if (!isShown())
        return;
    saveFrame();
    m_view->hide();
    // The models the band's reads used are given back: the band is an
    // explicit act, and showing it again loads them while it waits. After
    // the loading the showing started, which the program's end waits for
    // too.
    if (std::shared_ptr<BandReader> reader = m_s.reader)
        bandModelWork().start([reader] { reader->release(); });
}

bool SubtitleBand::hiding() const
{
    const QVariant v = m_s.defaults->object(QLatin1String(kHideKey));
    return UserDefaults::kindOf(v) == UserDefaults::Kind::Bool ? v.toBool() : true;
}

bool SubtitleBand::black() const
{
    return m_s.defaults->boolean(QLatin1String(kBlackKey));
}

void SubtitleBand::setHiding(bool on)
{
    m_s.defaults->setBool(QLatin1String(kHideKey), on);
    refreshLook();
}

void SubtitleBand::setBlack(bool on)
{
    m_s.defaults->setBool(QLatin1String(kBlackKey), on);
    refreshLook();
}

void SubtitleBand::refreshLook()
{
    if (m_view) {
        m_view->refreshShape();
        m_view->update();
    }
    emit lookChanged();
}

void SubtitleBand::preset(int tag)
{
    if (!m_view)
        return;
    QScreen *screen = screenOfBand();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_view->setGeometry(BandGeometry::presetFrame(tag, screen->geometry(), m_view->geometry()));
    saveFrame();
}

void SubtitleBand::resetPlace()
{
    if (!m_view)
        return;
    QScreen *screen = screenOfBand();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_view->setGeometry(BandGeometry::defaultFrame(screen->availableGeometry()));
    saveFrame();
}

void SubtitleBand::watchEntry(const QRect &area)
{
    if (!m_s.entryWatch)
        return;
    if (area.isEmpty() || !m_view)
        m_s.entryWatch->stop();
    else
        m_s.entryWatch->watch(area, quint32(m_view->winId()));
}

bool SubtitleBand::watchingEntry() const
{
    return m_s.entryWatch && m_s.entryWatch->watching();
}

QMenu *SubtitleBand::menu()
{
    auto *m = new QMenu;
    m->setObjectName(QStringLiteral("bandMenu"));
    const auto check = [m](const QString &title, bool on, auto slot) {
        QAction *a = m->addAction(title);
        a->setCheckable(true);
        a->setChecked(on);
        QObject::connect(a, &QAction::triggered, m, slot);
    };
    const bool hidingNow = hiding(), dark = black();
    check(QStringLiteral("🙈 ") + Loc::t(QStringLiteral("Masquer les sous-titres")), hidingNow, [this] { setHiding(true); });
    check(QStringLiteral("👁 ") + Loc::t(QStringLiteral("Révéler (simple cadre)")), !hidingNow, [this] { setHiding(false); });
    m->addSeparator();
    check(Loc::t(QStringLiteral("Verre dépoli")), !dark, [this] { setBlack(false); });
    check(Loc::t(QStringLiteral("Noir")), dark, [this] { setBlack(true); });
    m->addSeparator();
    const QList<std::pair<QString, int>> presets{{QStringLiteral("1 ligne · toute la largeur"), 11},
                                                 {QStringLiteral("2 lignes · toute la largeur"), 12},
                                                 {QStringLiteral("1 ligne · au centre"), 1},
                                                 {QStringLiteral("2 lignes · au centre"), 2}};
    for (const auto &[title, tag] : presets) {
        const int t = tag;
        connect(m->addAction(Loc::t(title)), &QAction::triggered, m, [this, t] { preset(t); });
    }
    connect(m->addAction(Loc::t(QStringLiteral("Remettre à sa place"))), &QAction::triggered, m,
            [this] { resetPlace(); });
    m->addSeparator();
    connect(m->addAction(QStringLiteral("🫧 ") + Loc::t(QStringLiteral("Lire la ligne dessous"))), &QAction::triggered,
            m, [this] { readLineBelow(); });
    QString close = Loc::t(QStringLiteral("Fermer la bande"));
    const QString label = shortcutLabel();
    if (!label.isEmpty())
        close += QStringLiteral("   ") + label;
    connect(m->addAction(close), &QAction::triggered, m, [this] { hide(); });
    return m;
}

void SubtitleBand::readLineBelow()
{
    if (!isShown())
        return;
    if (RemoteConfig::isDisabled(QStringLiteral("ocr"))) {
        Platform::get().toasts->show(QStringLiteral("⏸ ") + Loc::t(QStringLiteral("Fonction en pause pour le moment.")),
                                     kToastSeconds);
        return;
    }
    Usage::bump(QStringLiteral("bande · lecture"));
    const QRect frame = m_view->geometry();
    m_view->setBusy(true);
    // A capture on X11 sees every window, and the capture paints over every
    // mapped window of ours: the band is taken off the screen meanwhile, with
    // or without a compositor (a see-through band would still be painted
    // over). Its frame is kept and given back. Without a compositor its
    // pixels stay on screen until the windows under it repaint, which a
    // busy player does late: the capture waits until they have.
    std::shared_ptr<ScreenRedrawWatch::Departure> departure;
    if (m_s.redraws)
        departure = m_s.redraws->watch(quint32(m_view->winId()), underBand(frame));
    m_view->hide();
    QPointer<SubtitleBand> self(this);
    std::shared_ptr<BandReader> reader = m_s.reader;
    QTimer::singleShot(departure ? 0 : kRevealMs, this, [self, reader, frame, departure] {
        bandWork().start([self, reader, frame, departure] {
            if (departure && !departure->waitRedrawn(QDeadlineTimer(kRedrawLimitMs)))
                DebugLog::log(QStringLiteral("bande sous-titres : l'écran dessous n'est pas redessiné, lu tel quel"));
            const QStringList lines = reader ? reader->readLines(frame) : QStringList();
            QMetaObject::invokeMethod(
                qApp,
                [self, lines, frame] {
                    if (self)
                        self->finishRead(lines, frame);
                },
                Qt::QueuedConnection);
        });
    });
}

QRegion SubtitleBand::underBand(const QRect &frame) const
{
    // What lies on a screen, and under no other window of ours: the capture
    // paints over those, and nothing redraws them.
    QRegion onScreens;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreens += screen->geometry();
    QRegion area = onScreens.intersected(frame);
    for (const QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w != m_view->windowHandle())
            area -= w->frameGeometry();
    return area;
}

void SubtitleBand::finishRead(const QStringList &lines, const QRect &frame)
{
    if (m_view) {
        m_view->setGeometry(frame);
        m_view->show();
        if (m_s.windows && m_view->windowHandle())
            m_s.windows->showOnAllDesktops(m_view->windowHandle());
        m_view->setBusy(false);
    }
    const QString text = lines.join(QLatin1Char('\n')).trimmed();
    if (text.isEmpty()) {
        DebugLog::log(QStringLiteral("bande sous-titres : aucune ligne lue"));
        Platform::get().toasts->show(Loc::t(QStringLiteral("Aucun sous-titre lu sous la bande.")), kToastSeconds);
        return;
    }
    DebugLog::log(QStringLiteral("bande sous-titres : ") + logExcerpt(text));
    if (m_s.openSentence)
        m_s.openSentence(text, BandGeometry::readAnchor(frame));
}

int SubtitleBand::buttonSetting() const
{
    const QVariant v = m_s.defaults->object(QLatin1String(kButtonKey));
    return UserDefaults::kindOf(v) == UserDefaults::Kind::Integer ? int(v.toLongLong()) : 2;
}

bool SubtitleBand::buttonNeedsAlt() const
{
    // The middle button pastes and opens links in new tabs everywhere here:
    // held without a modifier it would break both, so Alt is the default.
    const QVariant v = m_s.defaults->object(QLatin1String(kButtonAltKey));
    return UserDefaults::kindOf(v) == UserDefaults::Kind::Bool ? v.toBool() : true;
}

int SubtitleBand::desktopButton(int stored)
{
    switch (stored) {
    case 2: return 2;
    case 3: return 8;
    case 4: return 9;
    default: return 0;
    }
}

bool SubtitleBand::isTrigger(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const
{
    int number = 0;
    switch (button) {
    case Qt::MiddleButton: number = 2; break;
    case Qt::BackButton: number = 8; break;
    case Qt::ForwardButton: number = 9; break;
    default: return false;
    }
    if (!m_armedButton || number != m_armedButton)
        return false;
    return !buttonNeedsAlt() || modifiers.testFlag(Qt::AltModifier);
}

void SubtitleBand::setButton(int stored)
{
    m_s.defaults->setInteger(QLatin1String(kButtonKey), stored);
    armMouseButton();
}

void SubtitleBand::setButtonNeedsAlt(bool on)
{
    // The Alt requirement is part of the desktop's grab: place it anew.
    m_s.defaults->setBool(QLatin1String(kButtonAltKey), on);
    armMouseButton();
}

void SubtitleBand::armMouseButton()
{
    if (m_s.grabber)
        m_s.grabber->release();
    if (m_s.monitor && m_byMonitor)
        m_s.monitor->stop();
    m_armedButton = 0;
    m_byMonitor = false;
    const int stored = buttonSetting();
    const int button = desktopButton(stored);
    if (!button)
        return;
    const bool withAlt = buttonNeedsAlt();
    if (m_s.grabber && m_s.grabber->grab(button, withAlt)) {
        m_armedButton = button;
        DebugLog::log(QStringLiteral("bande sous-titres : bouton %1 de la souris prêt").arg(stored));
        return;
    }
    if (!m_s.monitor)
        return;
    QPointer<SubtitleBand> self(this);
    const bool started = m_s.monitor->start([self, button, withAlt](const InputEvent &e) {
        if (!self || e.kind != InputEvent::Kind::ButtonDown || e.button != button)
            return;
        if (withAlt && !(e.modifiers & ModifierKey::Alt))
            return;
        self->toggle();
    });
    if (!started)
        return;
    m_armedButton = button;
    m_byMonitor = true;
    DebugLog::log(QStringLiteral("bande sous-titres : écoute simple du bouton %1 (un autre programme le tient)")
                      .arg(stored));
}
