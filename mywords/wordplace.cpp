/*
 * Turns the program in front into a short label by a chain of tests in which the first match wins:
 * the window's title for known services, then the program's id and name, and last the name itself.
 * The label is what gets stored, so icon() and label() compare it in the exact spelling from()
 * gives. Translation happens only when it is shown.
 */
#include "wordplace.h"

#include "loc.h"

#include <QStringList>
#include <array>

namespace {

// The sought text must be in lower case, like the title it is compared with; the label keeps the
// spelling that icon() knows.
struct Service
{
    const char16_t *sought;
    const char16_t *label;
};

// Sought in the window's title, first match wins: a video site or a PDF open
// in a browser gets its own label rather than "Web".
constexpr std::array<Service, 16> kServices{{
    {u"youtube", u"YouTube"},
    {u"netflix", u"Netflix"},
    {u"bilibili", u"Bilibili"},
    {u"嗶哩", u"Bilibili"},
    {u"哔哩", u"Bilibili"},
    {u"iqiyi", u"iQIYI"},
    {u"愛奇藝", u"iQIYI"},
    {u"爱奇艺", u"iQIYI"},
    {u"disney", u"Disney+"},
    {u"viki", u"Viki"},
    {u"douyin", u"Douyin"},
    {u"抖音", u"Douyin"},
    {u"tiktok", u"TikTok"},
    {u"xiaohongshu", u"Xiaohongshu"},
    {u"小红书", u"Xiaohongshu"},
    {u"小紅書", u"Xiaohongshu"},
}};

// Compared with the start of the id, so that one with a further part, such as
// "com.google.chrome.beta", still counts as a browser.
constexpr std::array<const char16_t *, 8> kBrowserPrefixes{
    u"com.google.chrome", u"com.apple.safari", u"com.microsoft.edgemac", u"com.brave.browser",
    u"company.thebrowser.browser", u"org.mozilla.firefox", u"com.operasoftware.opera", u"com.vivaldi",
};

// This desktop names its programs by window class, not by bundle: the
// identifiers of the usual readers, document viewers and browsers, compared
// whole with the class and the program's name in lower case.
constexpr std::array<const char16_t *, 3> kLinuxBookReaders{u"calibre", u"foliate", u"koreader"};
// Short common words such as "papers" are why these are compared whole: sought inside, it would
// also match "newspapers".
constexpr std::array<const char16_t *, 6> kLinuxPdfViewers{u"evince", u"okular", u"org.gnome.papers", u"papers",
                                                           u"atril", u"zathura"};
constexpr std::array<const char16_t *, 13> kLinuxBrowsers{
    u"firefox", u"firefox-esr", u"navigator", u"chromium", u"chromium-browser", u"google-chrome",
    u"google-chrome-stable", u"brave-browser", u"microsoft-edge", u"vivaldi-stable", u"opera", u"epiphany",
    u"org.gnome.epiphany"};

template <size_t N>
bool anyContained(const QString &text, const std::array<const char16_t *, N> &parts)
{
    for (const char16_t *p : parts)
        if (text.contains(QStringView(p)))
            return true;
    return false;
}

// One match is enough, in the id or in the name, since a program may be known by only one of them.
template <size_t N>
bool anyEqual(const QString &a, const QString &b, const std::array<const char16_t *, N> &ids)
{
    for (const char16_t *id : ids)
        if (a == QStringView(id) || b == QStringView(id))
            return true;
    return false;
}

// A book reader's class is often longer ("calibre-ebook-viewer",
// "com.github.johnfactotum.foliate"): its name is looked for inside.
bool isLinuxBookReader(const QString &appId, const QString &name)
{
    return anyContained(appId, kLinuxBookReaders) || anyContained(name, kLinuxBookReaders);
}

} // namespace

// The order of the tests decides. Title "youtube - mozilla firefox" with id "firefox" gives
// "YouTube", and title "report.pdf" with the same id gives "PDF"; with the browser test first,
// both would be "Web".
QString WordPlace::from(const QString &name, const QString &appId, const QString &title)
{
    for (const Service &s : kServices)
        if (title.contains(QStringView(s.sought)))
            return QString::fromUtf16(s.label);
    // The name comes with its capitals, and the lists are in lower case. The original is kept for
    // the end, where it may become the label.
    const QString lowerName = name.toLower();
    if (appId.contains(u"kindle") || appId.contains(u"lassen") || appId.contains(u"ibooks"))
        return QStringLiteral("Livre");
    if (lowerName == u"books" || lowerName == u"livres" || isLinuxBookReader(appId, lowerName))
        return QStringLiteral("Livre");
    // Stands after the book readers, so a PDF open in one of them counts as "Livre".
    if (title.contains(u".pdf"))
        return QStringLiteral("PDF");
    if (appId.contains(u"acrobat") || appId.contains(u"pdfexpert") || anyEqual(appId, lowerName, kLinuxPdfViewers))
        return QStringLiteral("PDF");
    if (appId.contains(u"xinwechat") || appId.contains(u"wechat"))
        return QStringLiteral("WeChat");
    if (appId == u"jp.naver.line.mac")
        return QStringLiteral("LINE");
    if (appId.contains(u"telegram"))
        return QStringLiteral("Telegram");
    if (appId == u"com.apple.mobilesms")
        return QStringLiteral("Messages");
    if (appId.contains(u"vlc") || appId.contains(u"iina") || appId == u"com.apple.quicktimeplayerx"
        || appId.contains(u"infuse"))
        return QStringLiteral("Vidéo");
    for (const char16_t *prefix : kBrowserPrefixes)
        if (appId.startsWith(QStringView(prefix)))
            return QStringLiteral("Web");
    if (anyEqual(appId, lowerName, kLinuxBrowsers))
        return QStringLiteral("Web");
    // An unknown program is its own place; the dash keeps the label from being empty when there is
    // no name either.
    if (!name.isEmpty())
        return name;
    return QStringLiteral("—");
}

// A label given by from() but not listed here gets the folder sign, as do the programs' own names
// and the dash. A new label needs its line here to have its own sign.
QString WordPlace::icon(const QString &place)
{
    if (place == u"YouTube")
        return QStringLiteral("▶️");
    if (place == u"Netflix" || place == u"Disney+" || place == u"Viki" || place == u"iQIYI")
        return QStringLiteral("🎬");
    if (place == u"Bilibili" || place == u"Douyin" || place == u"TikTok" || place == u"Vidéo")
        return QStringLiteral("📺");
    if (place == u"Livre")
        return QStringLiteral("📖");
    if (place == u"PDF")
        return QStringLiteral("📄");
    if (place == u"Web")
        return QStringLiteral("🌐");
    if (place == u"WeChat" || place == u"LINE" || place == u"Telegram" || place == u"Messages")
        return QStringLiteral("💬");
    if (place == u"Xiaohongshu")
        return QStringLiteral("📕");
    return QStringLiteral("🗂");
}

// The sign is looked up with the stored French label, before translation: a translated "Livre"
// would no longer be recognised by icon().
QString WordPlace::label(const QString &place)
{
    const bool kind = place == u"Livre" || place == u"Vidéo" || place == u"Web";
    return icon(place) + u' ' + (kind ? Loc::t(place) : place);
}
