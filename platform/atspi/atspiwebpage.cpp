#include "atspiwebpage.h"

#include "webdescent.h"

#include <optional>

using AtspiRef::failed;
using AtspiRef::Ref;
using AtspiRef::takeUtf8;

namespace {

// The character of `text` at the point: its offset, or none when the
// point is on no character or the request failed.
std::optional<gint> offsetAt(AtspiText *text, int x, int y)
{
    GError *error = nullptr;
    const gint offset = atspi_text_get_offset_at_point(text, x, y, ATSPI_COORD_TYPE_SCREEN, &error);
    if (failed(error) || offset < 0)
        return std::nullopt;
    return offset;
}

bool holdsObjectAt(AtspiText *text, gint offset)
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
Ref<AtspiText> embeddedAt(AtspiText *text, gint offset)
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
Ref<AtspiText> documentOf(AtspiAccessible *element, const std::function<bool()> &expired)
{
    Ref<AtspiAccessible> at(element ? ATSPI_ACCESSIBLE(g_object_ref(element)) : nullptr);
    for (int up = 0; at && up < WebDescent::kMaxDepth && !expired(); ++up) {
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

// The page's elements as the descent walks them, at one point.
struct Tree
{
    using Text = Ref<AtspiText>;
    int x;
    int y;

    std::optional<int> offsetAt(const Text &text) const { return ::offsetAt(text.p, x, y); }
    static bool holdsObjectAt(const Text &text, int offset) { return ::holdsObjectAt(text.p, offset); }
    static Text embeddedAt(const Text &text, int offset) { return ::embeddedAt(text.p, offset); }
    static Text documentOf(const Text &text, const std::function<bool()> &expired)
    {
        return ::documentOf(ATSPI_ACCESSIBLE(text.p), expired);
    }
};

} // namespace

// The text of the page that a window of the browser `app` shows under
// the point: what a browser that answers the point with no element at
// all (Firefox, as its tree catches up with a move) is read from.
Ref<AtspiText> AtspiWebPage::pageAt(AtspiAccessible *app, int x, int y, const std::function<bool()> &expired)
{
    GError *error = nullptr;
    const gint windows = atspi_accessible_get_child_count(app, &error);
    if (failed(error))
        return {};
    for (gint i = 0; i < windows && !expired(); ++i) {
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

bool AtspiWebPage::isBrowser(AtspiAccessible *app)
{
    GError *error = nullptr;
    gchar *toolkit = atspi_accessible_get_toolkit_name(app, &error);
    const QString name = failed(error) ? QString() : takeUtf8(toolkit);
    return name.compare(QLatin1String("Gecko"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Chromium"), Qt::CaseInsensitive) == 0;
}

Ref<AtspiText> AtspiWebPage::textAt(Ref<AtspiText> text, int x, int y, const std::function<bool()> &expired)
{
    Tree tree{x, y};
    return WebDescent::textAt(tree, std::move(text), expired);
}
