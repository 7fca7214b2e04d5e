#include "atspidesktop.h"

#include "readercontext.h"
#include "x11windows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <atspi/atspi.h>
#include <unistd.h>

namespace {

// Owns one GObject reference.
template <typename T>
struct Ref
{
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *object) : p(object) {}
    Ref(Ref &&o) noexcept : p(std::exchange(o.p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept
    {
        std::swap(p, o.p);
        return *this;
    }
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    explicit operator bool() const { return p != nullptr; }
};

// True (and the error dropped) when the request failed.
bool failed(GError *&error)
{
    if (!error)
        return false;
    g_clear_error(&error);
    return true;
}

QString takeUtf8(gchar *text)
{
    QString s = QString::fromUtf8(text);
    g_free(text);
    return s;
}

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
    // answer, so that one frozen application costs one time-out.
    Ref<AtspiAccessible> deepestAt(AtspiAccessible *app, int x, int y, bool &ok)
    {
        GError *error = nullptr;
        const gint windows = atspi_accessible_get_child_count(app, &error);
        if (failed(error)) {
            ok = false;
            return {};
        }
        Ref<AtspiAccessible> hit;
        for (gint i = 0; i < windows && !hit; ++i) {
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
        for (int depth = 0; hit && depth < 64; ++depth) {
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

    // The character of `text` at the point: its offset, or none when the
    // point is on no character or the request failed.
    static std::optional<gint> offsetAt(AtspiText *text, int x, int y)
    {
        GError *error = nullptr;
        const gint offset = atspi_text_get_offset_at_point(text, x, y, ATSPI_COORD_TYPE_SCREEN, &error);
        if (failed(error) || offset < 0)
            return std::nullopt;
        return offset;
    }

    static bool holdsObjectAt(AtspiText *text, gint offset)
    {
        GError *error = nullptr;
        gchar *c = atspi_text_get_text(text, offset, offset + 1, &error);
        if (failed(error)) {
            g_free(c);
            return false;
        }
        return takeUtf8(c) == QString(QChar(0xFFFC));
    }

    // The element that an embedded object character of `text` stands for.
    static Ref<AtspiText> embeddedAt(AtspiText *text, gint offset)
    {
        Ref<AtspiHypertext> hypertext(atspi_accessible_get_hypertext_iface(ATSPI_ACCESSIBLE(text)));
        if (!hypertext)
            return {};
        GError *error = nullptr;
        const gint index = atspi_hypertext_get_link_index(hypertext.p, offset, &error);
        if (failed(error) || index < 0)
            return {};
        Ref<AtspiHyperlink> link(atspi_hypertext_get_link(hypertext.p, index, &error));
        if (failed(error) || !link)
            return {};
        Ref<AtspiAccessible> object(atspi_hyperlink_get_object(link.p, 0, &error));
        if (failed(error) || !object)
            return {};
        return Ref<AtspiText>(atspi_accessible_get_text_iface(object.p));
    }

    // The page that holds `element`, found by climbing its ancestors.
    static Ref<AtspiText> documentOf(AtspiAccessible *element)
    {
        Ref<AtspiAccessible> at(element ? ATSPI_ACCESSIBLE(g_object_ref(element)) : nullptr);
        for (int up = 0; at && up < 64; ++up) {
            GError *error = nullptr;
            const AtspiRole role = atspi_accessible_get_role(at.p, &error);
            if (failed(error))
                return {};
            if (role == ATSPI_ROLE_DOCUMENT_WEB || role == ATSPI_ROLE_DOCUMENT_FRAME)
                return Ref<AtspiText>(atspi_accessible_get_text_iface(at.p));
            Ref<AtspiAccessible> parent(atspi_accessible_get_parent(at.p, &error));
            if (failed(error))
                return {};
            at = std::move(parent);
        }
        return {};
    }

    // A browser answers a point with the element its previous hit test found
    // (after a rest on a page's margin: the page itself, or the paragraph
    // rested on before) and finds the right one only for a later request.
    // Its text interface answers at once: on the page or on any element that
    // holds others, the character at the point is an embedded object, which
    // leads down to the element whose own text is there. An element whose
    // text lies elsewhere is climbed out of, up to its page, and the page is
    // descended from.
    static Ref<AtspiText> webTextAt(Ref<AtspiText> text, int x, int y)
    {
        const auto own = offsetAt(text.p, x, y);
        if (own && !holdsObjectAt(text.p, *own))
            return text;
        if (!own) {
            Ref<AtspiText> page = documentOf(ATSPI_ACCESSIBLE(text.p));
            if (!page)
                return text;
            text = std::move(page);
        }
        for (int depth = 0; depth < 64; ++depth) {
            const auto offset = offsetAt(text.p, x, y);
            if (!offset || !holdsObjectAt(text.p, *offset))
                return text;
            Ref<AtspiText> inner = embeddedAt(text.p, *offset);
            if (!inner)
                return text;
            text = std::move(inner);
        }
        return text;
    }

    // The text of the page that a window of the browser `app` shows under
    // the point: what a browser that answers the point with no element at
    // all (Firefox, as its tree catches up with a move) is read from.
    static Ref<AtspiText> pageAt(AtspiAccessible *app, int x, int y)
    {
        GError *error = nullptr;
        const gint windows = atspi_accessible_get_child_count(app, &error);
        if (failed(error))
            return {};
        for (gint i = 0; i < windows; ++i) {
            Ref<AtspiAccessible> window(atspi_accessible_get_child_at_index(app, i, &error));
            if (failed(error) || !window)
                continue;
            Ref<AtspiCollection> collection(atspi_accessible_get_collection_iface(window.p));
            if (!collection)
                continue;
            GArray *roles = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
            const AtspiRole document = ATSPI_ROLE_DOCUMENT_WEB;
            g_array_append_val(roles, document);
            Ref<AtspiMatchRule> rule(atspi_match_rule_new(nullptr, ATSPI_Collection_MATCH_ALL, nullptr,
                                                          ATSPI_Collection_MATCH_ALL, roles,
                                                          ATSPI_Collection_MATCH_ANY, nullptr,
                                                          ATSPI_Collection_MATCH_ALL, FALSE));
            g_array_unref(roles);
            // A window holds its page and, in its other tabs, pages hidden
            // behind it: the one at the point is the page read.
            GArray *pages = atspi_collection_get_matches(collection.p, rule.p, ATSPI_Collection_SORT_ORDER_CANONICAL,
                                                         8, TRUE, &error);
            if (failed(error) || !pages) {
                if (pages)
                    g_array_unref(pages);
                continue;
            }
            Ref<AtspiText> found;
            for (guint k = 0; k < pages->len; ++k) {
                Ref<AtspiAccessible> page(g_array_index(pages, AtspiAccessible *, k));
                if (found || !page)
                    continue;
                Ref<AtspiComponent> component(atspi_accessible_get_component_iface(page.p));
                if (component && atspi_component_contains(component.p, x, y, ATSPI_COORD_TYPE_SCREEN, &error)
                    && !failed(error))
                    found = Ref<AtspiText>(atspi_accessible_get_text_iface(page.p));
                g_clear_error(&error);
            }
            g_array_unref(pages);
            if (found)
                return found;
        }
        return {};
    }

    static bool isBrowser(AtspiAccessible *app)
    {
        GError *error = nullptr;
        gchar *toolkit = atspi_accessible_get_toolkit_name(app, &error);
        const QString name = failed(error) ? QString() : takeUtf8(toolkit);
        return name.compare(QLatin1String("Gecko"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("Chromium"), Qt::CaseInsensitive) == 0;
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
    bool ok = true;
    Ref<AtspiAccessible> hit = d->deepestAt(app.p, int(point.x() / *scale), int(point.y() / *scale), ok);
    const bool firstAsk = !d->asked.contains(*pid);
    d->asked.insert(*pid);
    d->lastFirstContact = firstAsk;
    if (!ok) {
        d->lastMiss = Miss::NoAnswer;
        return nullptr;
    }
    const bool web = Private::isBrowser(app.p);
    const int x = int(point.x() / *scale);
    const int y = int(point.y() / *scale);
    const bool noElement = !hit;
    Ref<AtspiText> text = hit ? d->textOf(std::move(hit)) : Ref<AtspiText>();
    if (!text && web)
        text = Private::pageAt(app.p, x, y);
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
        text = Private::webTextAt(std::move(text), x, y);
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
