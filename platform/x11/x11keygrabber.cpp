/*
 * Turns letters into X key codes and holds Alt or Control+Alt hot keys as grabs on the root
 * window. loadKeymap() takes a snapshot of the server's keymap, which keyForLetter() and
 * keyAtStandardPlace() search; grab() takes a key in every lock-key variant and records it in
 * m_held. Key events then reach nativeEventFilter(), which matches them against m_held and calls
 * `pressed` from a timer. releaseAll() gives the grabs back and reloads the keymap, so a new
 * layout counts once the letters are looked up again. Without an X11 connection m_c stays null,
 * lookups find nothing and grab() fails.
 */
#include "x11keygrabber.h"

#include "xcbreply.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

constexpr quint16 kAlt = XCB_MOD_MASK_1;
// Modifiers compared when a key event arrives. The lock keys are left out so that they do not
// matter; Shift and Mod4 are in, so Shift+Alt+key is not taken for Alt+key.
constexpr quint16 kRelevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// Where each letter sits on a standard US keyboard, by XKB key name: the
// keys used when the user's layout cannot type the letter.
const QHash<QString, QByteArray> &standardPlaces()
{
    static const QHash<QString, QByteArray> places{
        {QStringLiteral("a"), "AC01"}, {QStringLiteral("b"), "AB05"}, {QStringLiteral("c"), "AB03"},
        {QStringLiteral("d"), "AC03"}, {QStringLiteral("e"), "AD03"}, {QStringLiteral("f"), "AC04"},
        {QStringLiteral("g"), "AC05"}, {QStringLiteral("h"), "AC06"}, {QStringLiteral("i"), "AD08"},
        {QStringLiteral("j"), "AC07"}, {QStringLiteral("k"), "AC08"}, {QStringLiteral("l"), "AC09"},
        {QStringLiteral("m"), "AB07"}, {QStringLiteral("n"), "AB06"}, {QStringLiteral("o"), "AD09"},
        {QStringLiteral("p"), "AD10"}, {QStringLiteral("q"), "AD01"}, {QStringLiteral("r"), "AD04"},
        {QStringLiteral("s"), "AC02"}, {QStringLiteral("t"), "AD05"}, {QStringLiteral("u"), "AD07"},
        {QStringLiteral("v"), "AB04"}, {QStringLiteral("w"), "AD02"}, {QStringLiteral("x"), "AB02"},
        {QStringLiteral("y"), "AD06"}, {QStringLiteral("z"), "AB01"}, {QStringLiteral(","), "AB08"},
    };
    return places;
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    // only_if_exists is 1: a name nobody has interned gives XCB_ATOM_NONE instead of making a new
    // atom.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(qstrlen(name)), name), nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t *toolkitConnection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

struct X11KeyGrabber::Keymap
{
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
    xkb_state *state = nullptr;
    // The unref functions accept null, so a keymap that was only partly built is released the same
    // way.
    ~Keymap()
    {
        xkb_state_unref(state);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
};

X11KeyGrabber::X11KeyGrabber() : m_c(toolkitConnection())
{
    if (!m_c)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    // xkbcommon needs the XKB extension set up on this connection before loadKeymap() can ask for
    // the core keyboard.
    xkb_x11_setup_xkb_extension(m_c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr);
    loadKeymap();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrabber::~X11KeyGrabber()
{
    if (!m_c)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    releaseAll();
}

void X11KeyGrabber::loadKeymap()
{
    auto km = std::make_unique<Keymap>();
    km->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const int32_t device = km->context ? xkb_x11_get_core_keyboard_device_id(m_c) : -1;
    if (device >= 0)
        km->keymap = xkb_x11_keymap_new_from_device(km->context, m_c, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (km->keymap)
        km->state = xkb_x11_state_new_from_device(km->keymap, m_c, device);
    // Each step above runs only if the one before it succeeded, so a missing state stands for any
    // failure. The old keymap is dropped as well: lookups then find nothing instead of giving
    // outdated codes.
    if (!km->state) {
        m_keymap.reset();
        m_numLock = 0;
        return;
    }
    // NumLock's modifier bit is whichever real modifier the Num_Lock key sets.
    m_numLock = 0;
    const XcbReply<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(m_c, xcb_get_modifier_mapping(m_c), nullptr));
    if (map) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
        // The reply holds this many codes for each of the eight modifiers in turn, 0 marking an
        // unused slot. With 4 per modifier, codes 16 to 19 belong to mod 4, and Num_Lock among
        // them gives 1 << 4 = 16, which is Mod2.
        const int perModifier = map->keycodes_per_modifier;
        for (int mod = 0; mod < 8; ++mod)
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[mod * perModifier + i];
                if (code && xkb_state_key_get_one_sym(km->state, code) == XKB_KEY_Num_Lock)
                    m_numLock = quint16(1u << mod);
            }
    }
    // Stays true when the property below cannot be read, so the key is then searched like the
    // others.
    m_lessGreaterKey = true;
    const xcb_atom_t names = internAtom(m_c, "_XKB_RULES_NAMES");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> rules(
        names ? xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, names, XCB_ATOM_STRING, 0, 1024), nullptr)
              : nullptr,
        &free);
    if (rules && rules->format == 8) {
        // rules, model, layouts, variants, options: strings ended by NUL.
        const QByteArray text(static_cast<const char *>(xcb_get_property_value(rules.get())),
                              xcb_get_property_value_length(rules.get()));
        const QList<QByteArray> fields = text.split('\0');
        if (fields.size() >= 3) {
            const QList<QByteArray> layouts = fields.at(2).split(',');
            const xkb_layout_index_t group = xkb_state_serialize_layout(km->state, XKB_STATE_LAYOUT_EFFECTIVE);
            // With model "pc105" and layouts "us,de", group 1 picks "de" and the key counts as
            // present, while group 0 picks "us" and it does not. A group beyond the list falls
            // back to the first layout.
            m_lessGreaterKey = hasLessGreaterKey(fields.at(1), layouts.value(qsizetype(group), layouts.value(0)));
        }
    }
    m_keymap = std::move(km);
}

bool X11KeyGrabber::hasLessGreaterKey(const QByteArray &model, const QByteArray &layout)
{
    static const QList<QByteArray> without{"pc86", "pc101", "pc104", "pc104alt"};
    return !without.contains(model.trimmed()) && layout.trimmed() != "us";
}

// Walks the key codes upwards and returns the first that types the letter without Shift (level 0)
// in the layout active when the keymap was loaded. `letter` must be lower case: only the typed
// character is lowered before the comparison, so "A" matches nothing.
std::optional<KeyGrabber::Key> X11KeyGrabber::keyForLetter(const QString &letter) const
{
    if (!m_keymap || letter.isEmpty())
        return std::nullopt;
    xkb_keymap *keymap = m_keymap->keymap;
    const xkb_layout_index_t layout = xkb_state_serialize_layout(m_keymap->state, XKB_STATE_LAYOUT_EFFECTIVE);
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); ++code) {
        const xkb_keysym_t *syms = nullptr;
        if (!m_lessGreaterKey && xkb_keymap_key_get_name(keymap, code)
            && qstrcmp(xkb_keymap_key_get_name(keymap, code), "LSGT") == 0)
            continue; // mapped, but not on this keyboard
        const int n = xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &syms);
        for (int i = 0; i < n; ++i) {
            // 0 for keys that type no character, such as Shift or F1.
            const char32_t ch = xkb_keysym_to_utf32(syms[i]);
            if (ch && QString::fromUcs4(&ch, 1).toLower() == letter)
                return code;
        }
    }
    return std::nullopt;
}

// Goes by the key's position, whatever it types: "q" gives AD01, which types "a" on a French
// layout. Characters outside the table and key names unknown to the keymap give nothing.
std::optional<KeyGrabber::Key> X11KeyGrabber::keyAtStandardPlace(const QString &letter) const
{
    const auto it = standardPlaces().constFind(letter);
    if (!m_keymap || it == standardPlaces().cend())
        return std::nullopt;
    const xkb_keycode_t code = xkb_keymap_key_by_name(m_keymap->keymap, it->constData());
    return code == XKB_KEYCODE_INVALID ? std::nullopt : std::optional<Key>(code);
}

// A key grab matches the modifier state exactly, so each lock combination needs one of its own.
// With Control, and NumLock on Mod2, the masks are 12, 14, 28 and 30; with no NumLock modifier
// only the first two remain.
QList<quint16> X11KeyGrabber::lockVariants(bool control) const
{
    const quint16 base = kAlt | (control ? XCB_MOD_MASK_CONTROL : 0);
    QList<quint16> variants{base, quint16(base | XCB_MOD_MASK_LOCK)};
    if (m_numLock)
        variants << quint16(base | m_numLock) << quint16(base | XCB_MOD_MASK_LOCK | m_numLock);
    return variants;
}

KeyGrabber::Status X11KeyGrabber::grab(quint32 id, Key key, bool control)
{
    // X key codes fit in one byte. A larger value would be cut by the cast below and grab another
    // key: 300 would become 44.
    if (!m_c || key > 255)
        return Status::Failed;
    const quint16 modifiers = kAlt | (control ? XCB_MOD_MASK_CONTROL : 0);
    // The server lets one client grab a combination twice without a word.
    for (const Held &h : std::as_const(m_held))
        if (h.key == key && h.modifiers == modifiers)
            return Status::AlreadyOurs;

    // All requests are sent before the first is checked, so the variants do not wait for one
    // another.
    QList<xcb_void_cookie_t> cookies;
    for (quint16 variant : lockVariants(control))
        cookies << xcb_grab_key_checked(m_c, 1, m_root, variant, xcb_keycode_t(key), XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC);
    Status status = Status::Grabbed;
    // The loop goes on after a failure because each error must be freed. The first one decides the
    // status; XCB_ACCESS means that another client holds the combination.
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies))
        if (xcb_generic_error_t *error = xcb_request_check(m_c, cookie)) {
            if (status == Status::Grabbed)
                status = error->error_code == XCB_ACCESS ? Status::Taken : Status::Failed;
            free(error);
        }
    if (status != Status::Grabbed) {
        // Never half a hot key: the combinations that were granted go back.
        ungrab(key, modifiers);
        return status;
    }
    m_held.append({id, key, modifiers});
    return status;
}

// `modifiers` is the mask without lock keys, as kept in Held. The variants are worked out again
// from m_numLock, which must still have the value it had in grab(); that is why releaseAll()
// reloads the keymap only after its ungrabs.
void X11KeyGrabber::ungrab(Key key, quint16 modifiers)
{
    for (quint16 variant : lockVariants(modifiers & XCB_MOD_MASK_CONTROL))
        xcb_ungrab_key(m_c, xcb_keycode_t(key), m_root, variant);
    // No reply is awaited here, so the requests could otherwise stay in the output buffer.
    xcb_flush(m_c);
}

void X11KeyGrabber::releaseAll()
{
    if (!m_c)
        return;
    for (const Held &h : std::as_const(m_held))
        ungrab(h.key, h.modifiers);
    m_held.clear();
    // The layout may have changed since the last registration.
    loadKeymap();
}

bool X11KeyGrabber::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client.
    const int type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events share one layout, so this cast serves both.
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    // Grabbed keys are reported to the root window. Keys typed into the program's own windows name
    // that window and go on to the toolkit.
    if (key->event != m_root)
        return false;
    // Alt with CapsLock and NumLock on Mod2 arrives as 8 + 2 + 16 = 26 and becomes 8, the mask
    // held for plain Alt.
    const quint16 modifiers = key->state & kRelevant;
    for (const Held &h : std::as_const(m_held)) {
        if (h.key != key->detail || h.modifiers != modifiers)
            continue;
        if (type == XCB_KEY_PRESS && pressed) {
            // Acted on outside the filter: the action may open a window or an alert.
            const quint32 id = h.id;
            // The id is captured by value because m_held may be cleared before the timer fires;
            // `pressed` is tested again because it may be unset by then.
            QTimer::singleShot(0, &m_context, [this, id] {
                if (pressed)
                    pressed(id);
            });
        }
        // A matching release is swallowed too, though only the press acts.
        return true;
    }
    return false;
}
