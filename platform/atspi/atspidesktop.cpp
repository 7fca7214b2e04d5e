#include "atspidesktop.h"

#include "atspiref.h"
#include "atspiwebpage.h"
#include "readercontext.h"
#include "webdescent.h"
#include "x11windows.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <atspi/atspi.h>
#include <unistd.h>

using AtspiRef::failed;
using AtspiRef::Ref;
using AtspiRef::takeUtf8;

namespace {

void freeRange(AtspiTextRange *range)
{
    if (range) {
        g_free(range->content);
        g_free(range);
    }
}

// GTK and Qt report and take logical pixels while X11 uses physical ones; the
// factor is set in the application's environment.
double scaleOfProcess(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 1.0;
    double scale = 1.0;
    for (const QByteArray &entry : file.readAll().split('\0')) {
        for (const char *name : {"GDK_SCALE=", "QT_SCALE_FACTOR="}) {
            if (entry.startsWith(name)) {
                bool ok = false;
                const double v = entry.mid(qstrlen(name)).toDouble(&ok);
                if (ok && v > 0)
                    scale *= v;
            }
        }
    }
    return scale;
}

class AtspiTextElement : public AccessibleTextElement
{
public:
    AtspiTextElement(Ref<AtspiText> text, double scale, bool web)
        : m_text(std::move(text)), m_scale(scale), m_web(web)
    {
    }

    bool isWebContent() const override { return m_web; }

    std::optional<int> offsetAtPoint(QPointF point) override
    {
        GError *error = nullptr;
        const gint offset = atspi_text_get_offset_at_point(m_text.p, gint(point.x() / m_scale),
                                                           gint(point.y() / m_scale), ATSPI_COORD_TYPE_SCREEN, &error);
        if (failed(error))
            return std::nullopt;
        return offset < 0 ? -1 : offset;
    }

    std::optional<QRectF> characterExtents(int offset) override
    {
        GError *error = nullptr;
        AtspiRect *r = atspi_text_get_character_extents(m_text.p, offset, ATSPI_COORD_TYPE_SCREEN, &error);
        if (failed(error) || !r) {
            g_free(r);
            return std::nullopt;
        }
        const QRectF rect(r->x * m_scale, r->y * m_scale, r->width * m_scale, r->height * m_scale);
        g_free(r);
        return rect;
    }

    std::optional<int> characterCount() override
    {
        GError *error = nullptr;
        const gint count = atspi_text_get_character_count(m_text.p, &error);
        if (failed(error) || count < 0)
            return std::nullopt;
        return count;
    }

    std::optional<QString> text(int start, int end) override
    {
        GError *error = nullptr;
        gchar *t = atspi_text_get_text(m_text.p, start, end, &error);
        if (failed(error) || !t) {
            g_free(t);
            return std::nullopt;
        }
        return takeUtf8(t);
    }

    std::optional<Line> lineAt(int offset) override
    {
        GError *error = nullptr;
        AtspiTextRange *range = atspi_text_get_string_at_offset(m_text.p, offset, ATSPI_TEXT_GRANULARITY_LINE, &error);
        if (failed(error) || !range || range->start_offset < 0) {
            // Some toolkits (Qt 6.4) answer only the older boundary request.
            freeRange(range);
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            range = atspi_text_get_text_at_offset(m_text.p, offset, ATSPI_TEXT_BOUNDARY_LINE_START, &error);
            G_GNUC_END_IGNORE_DEPRECATIONS
            if (failed(error)) {
                freeRange(range);
                return std::nullopt;
            }
        }
        if (!range || range->start_offset < 0 || range->start_offset > offset || !range->content) {
            freeRange(range);
            return std::nullopt;
        }
        Line line{range->start_offset, QString::fromUtf8(range->content)};
        freeRange(range);
        return line;
    }

    std::optional<QString> selectedText() override
    {
        GError *error = nullptr;
        // What is selected in a password field is never handed on.
        const AtspiRole role = atspi_accessible_get_role(ATSPI_ACCESSIBLE(m_text.p), &error);
        if (failed(error) || role == ATSPI_ROLE_PASSWORD_TEXT)
            return std::nullopt;
        const gint count = atspi_text_get_n_selections(m_text.p, &error);
        if (failed(error) || count <= 0)
            return std::nullopt;
        AtspiRange *range = atspi_text_get_selection(m_text.p, 0, &error);
        if (failed(error) || !range) {
            g_free(range);
            return std::nullopt;
        }
        const int start = range->start_offset;
        const int end = range->end_offset;
        g_free(range);
        if (start < 0 || end <= start)
            return std::nullopt;
        return text(start, end);
    }

private:
    Ref<AtspiText> m_text;
    double m_scale;
    bool m_web;
};

} // namespace

struct AtspiDesktop::Private
{
    bool ready = false;
    bool started = false; // the library was started, or failed to start for good
    X11Windows windows;
    QHash<QByteArray, qint64> pidOfBus;  // applications seen, by bus name
    QHash<qint64, double> scaleOfPid;
    QSet<qint64> asked; // applications asked for an element at least once
    Miss lastMiss = Miss::Other;
    bool lastFirstContact = false;

    // The application registered by the process; none when it has not
    // registered or a request fails.
    Ref<AtspiAccessible> application(qint64 pid)
    {
        Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return {};
        GError *error = nullptr;
        const gint count = atspi_accessible_get_child_count(desktop.p, &error);
        if (failed(error))
            return {};
        for (gint i = 0; i < count; ++i) {
            Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.p, i, &error));
            if (failed(error) || !app)
                continue;
            AtspiApplication *owner = ATSPI_OBJECT(app.p)->app;
            const QByteArray bus = owner && owner->bus_name ? QByteArray(owner->bus_name) : QByteArray();
            auto known = pidOfBus.constFind(bus);
            qint64 appPid = -1;
            if (known != pidOfBus.cend()) {
                appPid = *known;
            } else {
                // Asks the bus, not the application: a frozen one costs nothing.
                appPid = atspi_accessible_get_process_id(app.p, &error);
                if (failed(error))
                    continue;
                if (!bus.isEmpty())
                    pidOfBus.insert(bus, appPid);
            }
            if (appPid == pid) {
                AtspiReaderContext::takeOver(owner ? owner->bus : nullptr);
                return app;
            }
        }
        return {};
    }

    // The deepest element under the (logical) point inside the application,
    // asked window by window. `ok` turns false when the application fails to
    // answer, so that one frozen application costs one time-out; past
    // `expired` the element reached so far is the answer.
    Ref<AtspiAccessible> deepestAt(AtspiAccessible *app, int x, int y, bool &ok, const std::function<bool()> &expired)
    {
        GError *error = nullptr;
        const gint windows = atspi_accessible_get_child_count(app, &error);
        if (failed(error)) {
            ok = false;
            return {};
        }
        Ref<AtspiAccessible> hit;
        for (gint i = 0; i < windows && !hit; ++i) {
            // Windows past the bound with none hit yet: as an application
            // that did not answer in time.
            if (expired()) {
                ok = false;
                return {};
            }
            QElapsedTimer took;
            took.start();
            Ref<AtspiAccessible> window(atspi_accessible_get_child_at_index(app, i, &error));
            if (failed(error) || (!window && timedOut(took))) {
                ok = false;
                return {};
            }
            hit = childAt(window.p, x, y, ok);
            if (!ok)
                return {};
        }
        // Toolkits answer with the direct child only: go down to the leaf.
        for (int depth = 0; hit && depth < WebDescent::kMaxDepth && !expired(); ++depth) {
            Ref<AtspiAccessible> next = childAt(hit.p, x, y, ok);
            if (!ok)
                return {};
            if (!next || next.p == hit.p)
                break;
            hit = std::move(next);
        }
        return hit;
    }

    Ref<AtspiAccessible> childAt(AtspiAccessible *element, int x, int y, bool &ok)
    {
        if (!element)
            return {};
        Ref<AtspiComponent> component(atspi_accessible_get_component_iface(element));
        if (!component)
            return {};
        GError *error = nullptr;
        QElapsedTimer took;
        took.start();
        Ref<AtspiAccessible> child(
            atspi_component_get_accessible_at_point(component.p, x, y, ATSPI_COORD_TYPE_SCREEN, &error));
        if (failed(error) || (!child && timedOut(took))) {
            ok = false;
            return {};
        }
        return child;
    }

    // libatspi answers some requests that time out (a child at a point or
    // at an index) with nothing and no error, as if there were nothing
    // there: an empty answer that took the whole time-out is a time-out.
    static bool timedOut(const QElapsedTimer &took) { return took.elapsed() >= kTimeoutMs; }

    // The element itself or one of its 3 nearest ancestors that has text (a
    // Qt text edit is hit on its viewport).
    Ref<AtspiText> textOf(Ref<AtspiAccessible> element)
    {
        for (int up = 0; element && up <= 3; ++up) {
            if (Ref<AtspiText> text(atspi_accessible_get_text_iface(element.p)); text)
                return text;
            GError *error = nullptr;
            Ref<AtspiAccessible> parent(atspi_accessible_get_parent(element.p, &error));
            if (failed(error))
                return {};
            element = std::move(parent);
        }
        return {};
    }
};

AtspiDesktop::AtspiDesktop() : d(std::make_unique<Private>())
{
    start();
}

void AtspiDesktop::start()
{
    // A main context of the reader's own: libatspi must not hand its bus to
    // the main thread's loop. Replies are read while each request waits;
    // the rest is dispatched before each read. Starting binds the bus to the
    // default context, which the main thread dispatches, before it moves to
    // the reader's: both happen while the main thread waits. A main thread
    // that does not come in time leaves the start to the next read.
    int started = -1;
    if (!AtspiReaderContext::whileMainWaits(
            [&started] {
                started = atspi_init(); // 1: already started in this process
                if (started == 0 || started == 1) {
                    atspi_set_main_context(AtspiReaderContext::context());
                    atspi_set_timeout(kTimeoutMs, kTimeoutMs);
                }
            },
            kWaitForMainAtStart))
        return;
    d->started = true;
    d->ready = started == 0 || started == 1;
}

// libatspi stays connected for the rest of the process: it cannot be started
// again once ended.
AtspiDesktop::~AtspiDesktop() = default;

std::unique_ptr<AccessibleTextElement> AtspiDesktop::textElementAt(QPointF point)
{
    std::unique_ptr<AccessibleTextElement> found = textElementOnBus(point);
    // A panel, a tray host or the desktop's background that gives no text
    // of its own has no page in its pixels either: nothing to read there.
    if (!found && d->lastMiss != Miss::OwnWindow && d->windows.furnitureAt(point.toPoint()))
        d->lastMiss = Miss::Furniture;
    return found;
}

std::unique_ptr<AccessibleTextElement> AtspiDesktop::textElementOnBus(QPointF point)
{
    d->lastMiss = Miss::Other;
    d->lastFirstContact = false;
    const auto pid = d->windows.processAt(point.toPoint());
    // The program's own windows (the bubble, its cards, the chip) explain
    // text; read back, they would replace the bubble with one of its own
    // words. Told apart even without an accessibility bus, so that their
    // pixels are not read either.
    if (pid && *pid == qint64(::getpid())) {
        d->lastMiss = Miss::OwnWindow;
        return nullptr;
    }
    if (!busReady())
        return nullptr;
    if (!pid)
        return nullptr;
    Ref<AtspiAccessible> app = d->application(*pid);
    if (!app)
        return nullptr;
    auto scale = d->scaleOfPid.constFind(*pid);
    if (scale == d->scaleOfPid.cend())
        scale = d->scaleOfPid.insert(*pid, scaleOfProcess(*pid));
    // Each request has its own time-out, and a page nests its elements
    // deeply: the whole walk to the text has one bound too.
    const std::function<bool()> expired = WebDescent::until(QDeadlineTimer(kDescentMs));
    bool ok = true;
    Ref<AtspiAccessible> hit = d->deepestAt(app.p, int(point.x() / *scale), int(point.y() / *scale), ok, expired);
    const bool firstAsk = !d->asked.contains(*pid);
    d->asked.insert(*pid);
    d->lastFirstContact = firstAsk;
    if (!ok) {
        d->lastMiss = Miss::NoAnswer;
        return nullptr;
    }
    const bool web = AtspiWebPage::isBrowser(app.p);
    const int x = int(point.x() / *scale);
    const int y = int(point.y() / *scale);
    const bool noElement = !hit;
    Ref<AtspiText> text = hit ? d->textOf(std::move(hit)) : Ref<AtspiText>();
    if (!text && web)
        text = AtspiWebPage::pageAt(app.p, x, y, expired);
    if (!text && web && noElement) {
        // A browser's window has an element, or at least its page, under
        // every point of it: answering neither, it has not caught up with
        // the page it shows (its tree is being built, or follows the page's
        // layout on a loaded machine). It is asked again as a busy
        // application is, not read from the pixels at once.
        d->lastMiss = Miss::NoAnswer;
        return nullptr;
    }
    if (!text) {
        if (noElement)
            d->lastMiss = firstAsk ? Miss::FirstNoElement : Miss::NoElement;
        return nullptr;
    }
    if (web)
        text = AtspiWebPage::textAt(std::move(text), x, y, expired);
    return std::make_unique<AtspiTextElement>(std::move(text), *scale, web);
}

bool AtspiDesktop::busReady()
{
    if (!d->started)
        start();
    if (!d->ready)
        return false;
    // What the bus told since the last request (applications that came or
    // went, changed children) waits on this thread's context.
    while (g_main_context_iteration(AtspiReaderContext::context(), FALSE)) {
    }
    return true;
}

bool AtspiDesktop::pixelsOnlyAt(QPointF point)
{
    const auto pid = d->windows.processAt(point.toPoint());
    if (!pid || *pid == qint64(::getpid()))
        return false;
    // A tray host, a panel or the desktop's background shows no page to
    // read, whatever bus it is on.
    if (d->windows.furnitureAt(point.toPoint()))
        return false;
    if (!busReady())
        return true;
    // The registry and the bus only, as the reads' own first step.
    return !d->application(*pid);
}

void AtspiDesktop::prepare()
{
    if (!busReady())
        return;
    // No process is -1: every application registered is walked, and the bus
    // tells each one's process, which reads then find known.
    d->application(-1);
}

AccessibleDesktop::Miss AtspiDesktop::lastMiss() const
{
    return d->lastMiss;
}

bool AtspiDesktop::lastWasFirstContact() const
{
    return d->lastFirstContact;
}

QString AtspiDesktop::frontmostApplicationName()
{
    return d->windows.activeWindowName();
}
