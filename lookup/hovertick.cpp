#include "hovertick.h"

#include "bubblepresenter.h"
#include "clock.h"
#include "loc.h"
#include "lookup.h"
#include "settings.h"

#include <QLineF>
#include <algorithm>

namespace {

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

// The hold key's value that means Super, which alone otherwise closes the bubble.
constexpr qint64 kSuperHoldKey = 3;

} // namespace

void HoverTick::tick()
{
    // The wall clock once per pass, and in UTC: every sum with a local time
    // reads the time zone again (a stat of /etc/localtime each time).
    const QDateTime now = m_lookup.services().clock->now().toUTC();
    pass(now);
    m_previousPass = now;
    m_idle = nothingPending(now);
    m_restTimed = !m_idle && onlyRestPending();
}

bool HoverTick::onlyRestPending() const
{
    const LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    // The rest timer must be out to wake the passes, and the pass must learn
    // when the pointer last moved from the monitor, not from itself.
    if (!m_restTimerOut || !m_movesTimed || !m_passWaker)
        return false;
    // A bubble on screen closes as soon as the pointer leaves it: passes.
    if (s.anchor || (s.panel && svc.panels && svc.panels->isVisible(*s.panel)))
        return false;
    if (s.busy || s.selectionHold)
        return false;
    // With no delay to speak of, a pass reads wherever the moving pointer is.
    return svc.settings->delay.get() > 0.02;
}

bool HoverTick::nothingPending(const QDateTime &now) const
{
    const LookupState &s = m_lookup.state();
    // A read that takes long is still waited for, but not by passes: a
    // move wakes them again.
    if (s.busy && s.busySince.msecsTo(now) <= kReadWaitMs)
        return false;
    if (s.selectionHold && s.selectionHoldTime.msecsTo(now) <= kSelectionHoldMs)
        return false;
    // A rest still to be timed and read.
    const qint64 delayMs = qint64(m_lookup.services().settings->delay.get() * 1000);
    return !s.lastMoveTime.isValid() || s.lastMoveTime.msecsTo(now) > delayMs + kIntervalMs;
}

void HoverTick::pass(const QDateTime &now)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    Settings &settings = *svc.settings;

    // A bubble the user closed on the panel itself (Escape, its close button)
    // is gone for the lookup too; a pin must not outlive it.
    if (s.panel && svc.panels && !svc.panels->isVisible(*s.panel))
        m_lookup.closeBubble(true);
    // A bubble pinned by other means than a click suspends reading.
    if (s.pinned && !(s.panel && s.clickLocked == s.panel))
        return;
    if (!svc.pointer)
        return;
    const PointerState pointer = svc.pointer->state();
    const QPointF p = pointer.pos;

    if (s.selectionHold) {
        bool outside = true;
        if (s.panel && svc.panels && svc.panels->isVisible(*s.panel)) {
            const std::optional<QRectF> f = svc.panels->frame(*s.panel);
            if (f && f->adjusted(-120, -120, 120, 120).contains(p))
                outside = false;
        }
        if (s.selectionHoldTime.msecsTo(now) <= kSelectionHoldMs || !outside)
            return;
        s.selectionHold = false;
    }

    if (pointer.anyButton)
        return;

    const Qt::KeyboardModifiers mods = pointer.modifiers & (Qt::ShiftModifier | Qt::ControlModifier
                                                            | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::MetaModifier && settings.modifier.get() != kSuperHoldKey) {
        if (s.panel && s.anchor)
            m_lookup.closeBubble(true);
        return;
    }

    if (ownWindowAtPoint(p))
        return;

    const Qt::KeyboardModifiers holdFlags = settings.modifierFlags();
    const bool holdDown = (pointer.modifiers & holdFlags) == holdFlags;
    if (holdDown != s.lastModifierHeld) {
        s.lastModifierHeld = holdDown;
        if (holdDown)
            s.lastLookupPoint.reset();
    }

    const double delay = settings.delay.get();
    m_movesTimed = pointer.msSinceMove.has_value();
    const qint64 sincePass =
        m_previousPass.isValid() ? std::max<qint64>(kIntervalMs, m_previousPass.msecsTo(now)) : kIntervalMs;
    // After a long gap between passes, a pointer found where the pass
    // before left it may have gone and come back meanwhile: a move the
    // monitor saw since then is the movement's time, and the regular
    // passes that follow tell a movement from a tremor.
    if (distance(p, s.lastMouse) <= kMoveSlop && sincePass > 2 * kIntervalMs && pointer.msSinceMove
        && *pointer.msSinceMove < std::min(sincePass, qint64(delay * 1000)))
        s.lastMoveTime = std::max(s.lastMoveTime, now.addMSecs(-*pointer.msSinceMove));
    if (distance(p, s.lastMouse) > kMoveSlop) {
        s.lastMouse = p;
        // The move as the input monitor timed it, when that was since the
        // previous pass (regular passes, or the rest timer's while they
        // stopped); else this pass is its time.
        const qint64 ago = std::clamp<qint64>(pointer.msSinceMove.value_or(0), 0, sincePass);
        s.lastMoveTime = now.addMSecs(-ago);
        if (s.anchor && distance(p, *s.anchor) > kKeepRadius && !pointerInBubble(p, *s.anchor)
            && !pointerInLineBand(p, *s.anchor))
            m_lookup.closeBubble(false);
        // On its way to a word: what the read there will wait for may start
        // now (recognition models, for a window that is only pixels).
        if (svc.reader && (!m_lastPrepare.isValid() || m_lastPrepare.msecsTo(now) >= kPrepareEveryMs)) {
            m_lastPrepare = now;
            svc.reader->prepare(p, settings.snapshot(holdDown));
        }
        // A move already a rest delay old is read at once.
        if (const qint64 dueInMs = qint64(delay * 1000) - ago; delay > 0.02 && dueInMs > 0) {
            passWhenRestIsDue(now, dueInMs);
            return;
        }
    }

    if (s.anchor && distance(p, *s.anchor) > kKeepRadius && pointerInBubble(p, *s.anchor))
        return;
    if (!svc.dictionary || !svc.dictionary->loaded())
        return;
    if (s.lastMoveTime.msecsTo(now) < qint64(delay * 1000))
        return;
    if (s.lastLookupPoint && distance(p, *s.lastLookupPoint) < kSamePoint)
        return;
    if (s.busy && !setReadAside(p))
        return;
    startRead(p, holdDown, now);
}

bool HoverTick::setReadAside(QPointF p)
{
    LookupState &s = m_lookup.state();
    // Its answer would still be shown here: it is the rest's own read.
    if (distance(p, m_readPoint) < kResultDrift)
        return false;
    // A reader that hangs must not pile up reads: while one read set aside
    // is still out, the current one is waited for instead.
    if (s.abandonedGen)
        return false;
    s.abandonedGen = s.lookupGen;
    s.busy = false;
    if (m_readSuperseded)
        m_readSuperseded->store(true);
    m_lookup.log(QStringLiteral("survol : nouvelle pause avant la fin de la lecture → on repart"));
    return true;
}

void HoverTick::passWhenRestIsDue(const QDateTime &now, qint64 delayMs)
{
    m_restDue = now.addMSecs(delayMs);
    // One timer for a whole movement: a pointer in motion moves the time due
    // on, and the timer follows it when it fires, instead of a new timer at
    // every pass.
    if (!m_restTimerOut)
        armRestTimer(delayMs);
}

void HoverTick::armRestTimer(qint64 ms)
{
    m_restTimerOut = true;
    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    // A pass that comes early reads nothing; the regular ones still follow.
    m_lookup.services().clock->afterExactly(ms + 1, [weak] {
        if (const std::shared_ptr<Lookup> lookup = weak.lock())
            lookup->tick().restTimerFired();
    });
}

void HoverTick::restTimerFired()
{
    m_restTimerOut = false;
    const LookupServices &svc = m_lookup.services();
    const QDateTime now = svc.clock->now().toUTC();
    qint64 left = now.msecsTo(m_restDue);
    // The passes stopped: the monitor's latest move tells whether the
    // pointer moved on, with no round trip to ask where it is. Its position
    // is still asked when waiting for that move's rest would leave it
    // unasked for longer than kRestCheckMs.
    if (left <= 0 && m_restTimed && svc.pointer && m_previousPass.isValid()) {
        const qint64 sincePass = m_previousPass.msecsTo(now);
        if (const std::optional<qint64> sinceMove = svc.pointer->msSinceMove()) {
            const qint64 dueInMs = qint64(svc.settings->delay.get() * 1000) - *sinceMove;
            if (sincePass + dueInMs <= kRestCheckMs)
                left = dueInMs;
        }
    }
    if (left > 0) {
        armRestTimer(left); // a later movement: its rest is due later
        return;
    }
    if (m_passWaker && m_passWaker())
        return;
    tick();
}

void HoverTick::startRead(QPointF p, bool holdDown, const QDateTime &now)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();

    // The next movement, wherever it goes, is prepared for at its start.
    m_lastPrepare = QDateTime();
    ReadRequest request;
    request.point = p;
    request.scale = scaleAt(p);
    request.snapshot = svc.settings->snapshot(holdDown);
    if (!request.snapshot.anyLanguageOn()) {
        if (s.anchor)
            m_lookup.closeBubble(false);
        return;
    }
    if (!svc.reader)
        return;
    s.lastLookupPoint = p;
    s.busy = true;
    s.busySince = now;
    request.generation = ++s.lookupGen;
    m_readPoint = p;
    m_readSuperseded = std::make_shared<std::atomic<bool>>(false);
    request.superseded = m_readSuperseded;
    request.app = svc.stacking ? svc.stacking->frontAppName() : QString();
    if (request.app.isEmpty())
        request.app = QStringLiteral("?");
    // Once per rest read, never per pass: what a session waits on to know
    // that its rest was taken, and where.
    m_lookup.log(QStringLiteral("survol : pause en %1,%2, lecture %3")
                     .arg(qRound(p.x()))
                     .arg(qRound(p.y()))
                     .arg(request.generation));

    const std::weak_ptr<Lookup> weak = m_lookup.weak_from_this();
    const quint64 gen = request.generation;
    svc.reader->read(request, [weak, gen, p](ReadAnswer answer) {
        const std::shared_ptr<Lookup> lookup = weak.lock();
        if (!lookup)
            return;
        LookupState &st = lookup->state();
        if (st.abandonedGen == gen)
            st.abandonedGen.reset();
        if (st.lookupGen == gen)
            lookup->tick().handleResult(answer, p);
        lookup->tick().readEnded();
    });
}

void HoverTick::readEnded()
{
    // A rest made elsewhere while this read was out waited for it, and the
    // passes stopped once they had waited kReadWaitMs: one now reads it.
    if (m_idle && m_passWaker)
        m_passWaker();
}

void HoverTick::handleResult(const ReadAnswer &answer, QPointF readPoint)
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    s.busy = false;
    if (s.selectionHold)
        return;
    if (svc.pointer && distance(svc.pointer->state().pos, readPoint) >= kResultDrift)
        return;
    const bool panelVisible = s.panel && svc.panels && svc.panels->isVisible(*s.panel);
    // A bubble pinned while this read ran (not by a click) stays until closed.
    if (s.pinned && panelVisible && s.clickLocked != s.panel)
        return;

    if (!answer.result) {
        if (s.panel && s.anchor)
            m_lookup.closeBubble(false);
        if (!s.warnedScreen && svc.screens && !svc.screens->captureAllowed()) {
            s.warnedScreen = true;
            m_lookup.toast(Loc::t(QStringLiteral("Orlyn : autorise l'« Enregistrement de l'écran » (Réglages)")));
        }
        showLanguageHint(answer.unlistedLang);
        return;
    }

    const HoverResult &result = *answer.result;
    // The bubble stays only for the same answer: the same word read again
    // at another place of the sentence ("la porte" after "Il porte"), or in
    // another sentence, may be another word there.
    if (s.currentKey && *s.currentKey == result.key() && s.currentResult && *s.currentResult == result
        && panelVisible) {
        s.anchor = readPoint;
        return;
    }
    if (s.pinned && s.panel && s.clickLocked == s.panel)
        s.pinned = false;
    m_lookup.bubbles().showResult(result, false, readPoint);
}

bool HoverTick::ownWindowAtPoint(QPointF p) const
{
    const LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (svc.stacking && svc.stacking->ownWindowAt(p))
        return true;
    if (!s.panel || !svc.panels || !svc.panels->isVisible(*s.panel))
        return false;
    const std::optional<QRectF> f = svc.panels->frame(*s.panel);
    return f && f->adjusted(-kOwnMargin, -kOwnMargin, kOwnMargin, kOwnMargin).contains(p);
}

bool HoverTick::pointerInBubble(QPointF p, QPointF a) const
{
    const std::optional<QRectF> frame = shownFrame();
    return frame && inBubbleZone(p, a, *frame);
}

bool HoverTick::pointerInLineBand(QPointF p, QPointF a) const
{
    const std::optional<QRectF> frame = shownFrame();
    return frame && inLineBand(p, a, *frame);
}

std::optional<QRectF> HoverTick::shownFrame() const
{
    const LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (!s.panel || !svc.panels || !svc.panels->isVisible(*s.panel))
        return std::nullopt;
    return svc.panels->frame(*s.panel);
}

namespace {

// How far the band the zone leaves free along the line being read reaches
// from the point read towards a bubble of frame `f` below it (y downwards)
// or above it; none when the bubble lies over the line.
std::optional<double> lineLimit(QPointF a, const QRectF &f)
{
    if (f.top() >= a.y())
        return a.y() + std::clamp((f.top() - a.y()) / 2, HoverTick::kLineClear, HoverTick::kLineReach);
    if (f.bottom() <= a.y())
        return a.y() - std::clamp((a.y() - f.bottom()) / 2, HoverTick::kLineClear, HoverTick::kLineReach);
    return std::nullopt;
}

QRectF grownFrame(const QRectF &f)
{
    return f.adjusted(-HoverTick::kZoneMargin, -HoverTick::kZoneMargin, HoverTick::kZoneMargin, HoverTick::kZoneMargin);
}

} // namespace

bool HoverTick::inBubbleZone(QPointF p, QPointF a, const QRectF &f)
{
    // The bubble grown on every side, and a corridor as wide as it over the
    // gap from the word, both stopping short of the line being read: the way
    // from the word into the bubble is kept, and the next word along the
    // line is read.
    const std::optional<double> limit = lineLimit(a, f);
    if (!limit)
        return f.contains(p); // over the line itself: only the bubble
    QRectF grown = grownFrame(f);
    QRectF corridor;
    if (f.top() >= a.y()) {
        grown.setTop(std::max(grown.top(), *limit));
        corridor = QRectF(f.left(), *limit, f.width(), f.top() - *limit);
    } else {
        grown.setBottom(std::min(grown.bottom(), *limit));
        corridor = QRectF(f.left(), f.bottom(), f.width(), *limit - f.bottom());
    }
    return grown.contains(p) || corridor.contains(p);
}

bool HoverTick::inLineBand(QPointF p, QPointF a, const QRectF &f)
{
    const std::optional<double> limit = lineLimit(a, f);
    if (!limit)
        return false;
    const QRectF grown = grownFrame(f);
    return p.x() >= grown.left() && p.x() <= grown.right()
           && (f.top() >= a.y() ? p.y() >= a.y() && p.y() <= *limit : p.y() <= a.y() && p.y() >= *limit);
}

double HoverTick::scaleAt(QPointF p) const
{
    const LookupServices &svc = m_lookup.services();
    if (svc.screens)
        if (const std::optional<double> scale = svc.screens->scaleAt(p))
            return *scale;
    return kNoScreenScale;
}

void HoverTick::showLanguageHint(std::optional<QString> lang)
{
    if (!lang)
        return;
    LookupState &s = m_lookup.state();
    if (s.hintedLangs.contains(*lang))
        return;
    Settings &settings = *m_lookup.services().settings;
    const Setting<qint64> *field = settings.modeField(*lang);
    const qint64 mode = field ? field->get() : 2;
    if (*lang == Loc::lang() && mode != 1)
        return;
    s.hintedLangs.insert(*lang);
    static const QHash<QString, QString> names = {
        {QStringLiteral("zh"), QStringLiteral("Le chinois")}, {QStringLiteral("th"), QStringLiteral("Le thaï")},
        {QStringLiteral("ru"), QStringLiteral("Le russe")},   {QStringLiteral("pl"), QStringLiteral("Le polonais")},
        {QStringLiteral("fr"), QStringLiteral("Le français")}, {QStringLiteral("en"), QStringLiteral("L'anglais")},
    };
    const QString name = Loc::t(names.value(*lang, *lang));
    if (mode == 2)
        m_lookup.toast(QStringLiteral("🫧 ") + name + QLatin1Char(' ')
                           + Loc::t(QStringLiteral("n'est pas dans « Tes langues » : Réglages → Langues")),
                       5.0);
    else if (mode == 1)
        m_lookup.toast(QStringLiteral("🫧 ") + name + QLatin1Char(' ')
                           + Loc::t(QStringLiteral("se lit en maintenant la touche")) + QLatin1Char(' ')
                           + settings.modifierSymbol() + QStringLiteral(" · ")
                           + Loc::t(QStringLiteral("Réglages → Langues")),
                       5.0);
}
