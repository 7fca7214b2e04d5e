/*
 * Builds the guide window and keeps its tips in step with the user's shortcuts. The first
 * showWindow call makes the window and stores it in a function-local slot; closeWindow only hides
 * it, so later calls bring the same object back. Each show event runs fill, which asks TipsContent
 * for the tips worded with the current keys, renders them as one HTML table and keeps the plain
 * titles and bodies beside it for the accessors.
 */
#include "tipswindow.h"

#include "hotkeyprefs.h"
#include "learnsetupcard.h"
#include "loc.h"
#include "platform.h"
#include "settings.h"
#include "tipscontent.h"
#include "userdefaults.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A guarded pointer: should the window be destroyed, the slot reads as null and showWindow makes
// another instead of using a dangling address.
QPointer<TipsWindow> &slot()
{
    static QPointer<TipsWindow> window;
    return window;
}

// Symbols of the tips as the desktop's fonts can draw them.
QString symbolFor(const QString &name)
{
    static const QHash<QString, QString> symbols{
        {QStringLiteral("hand.point.up.left"), QStringLiteral("👆")},
        {QStringLiteral("hourglass"), QStringLiteral("⏳")},
        {QStringLiteral("text.cursor"), QStringLiteral("🖍")},
        {QStringLiteral("text.viewfinder"), QStringLiteral("🔲")},
        {QStringLiteral("scope"), QStringLiteral("🎯")},
        {QStringLiteral("star"), QStringLiteral("⭐")},
        {QStringLiteral("brain.head.profile"), QStringLiteral("🧠")},
        {QStringLiteral("film"), QStringLiteral("🎬")},
        {QStringLiteral("sparkles"), QStringLiteral("✨")},
        {QStringLiteral("keyboard"), QStringLiteral("⌨")},
    };
    // A name absent from the table gets a plain bullet, so a new tip still draws something.
    return symbols.value(name, QStringLiteral("•"));
}

// Gathers the key names the tips quote. The zone key is given even when its shortcut is switched
// off; only the `on` list leaves out the disabled ones, and it keeps the order of
// HotKeyPrefs::all().
TipsContent::Keys currentKeys()
{
    TipsContent::Keys keys;
    keys.onOff = HotKeyPrefs::prefix() + Settings::shared().toggleLetter();
    keys.zone = HotKeyPrefs::label(HotKey::CaptureRegion);
    for (const HotKeyPrefs::Def &d : HotKeyPrefs::all())
        if (HotKeyPrefs::isOn(d.id))
            keys.on.append({HotKeyPrefs::label(d.id), d.title});
    return keys;
}

} // namespace

TipsWindow::TipsWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("tipsWindow"));
    // Titled once: a later change of the interface language keeps it.
    setWindowTitle(Loc::t(QStringLiteral("Guide et astuces")));
    setFixedSize(kWidth, kHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(14);
    auto *header = new QLabel(QStringLiteral("🫧 ") + Loc::t(QStringLiteral("Bienvenue dans Orlyn")), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    header->setFont(big);
    column->addWidget(header);
    // The languages first: every tip below depends on them.
    column->addWidget(new LearnSetupCard(this));

    // One document: its lines wrap to the window's width and it scrolls.
    m_list = new QTextBrowser(this);
    m_list->setObjectName(QStringLiteral("tipsList"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Left on, a clicked link would make the browser load it in place of the tips.
    m_list->setOpenLinks(false);
    // A permanent bar keeps the text width the same whether or not the tips overflow.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->viewport()->setAutoFillBackground(false);
    column->addWidget(m_list, 1);

    auto *footer = new QHBoxLayout;
    auto *where = new QLabel(Loc::t(QStringLiteral("Ce guide reste dans le menu Orlyn → Aide.")), this);
    where->setEnabled(false);
    footer->addWidget(where, 1);
    auto *go = new QPushButton(Loc::t(QStringLiteral("C'est parti")), this);
    go->setDefault(true);
    go->setAutoDefault(true);
    connect(go, &QPushButton::clicked, this, [] { TipsWindow::closeWindow(); });
    footer->addWidget(go);
    column->addLayout(footer);
    // Needs m_list, so it comes after the list is made. The first show event fills it once more.
    fill();
}

void TipsWindow::fill()
{
    // fill runs at each showing: without these two calls the accessors would return every tip
    // twice after the second run.
    m_titles.clear();
    m_bodies.clear();
    const QColor secondary = palette().color(QPalette::Disabled, QPalette::WindowText);
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\">");
    for (const TipsContent::Tip &tip : TipsContent::tips(currentKeys())) {
        m_titles << tip.title;
        m_bodies << tip.body;
        // One arg() call with four values replaces the markers in a single pass, so a "%1" inside
        // a tip stays as text; chained calls would substitute it. Title and body are escaped
        // because a "<" or "&" in them would otherwise be read as HTML.
        html += QStringLiteral("<tr><td width=\"34\" valign=\"top\" style=\"font-size:15pt; color:#8e44ad\">%1</td>"
                               "<td valign=\"top\" style=\"padding-bottom:12px\"><b>%2</b><br/>"
                               "<span style=\"color:%3\">%4</span></td></tr>")
                    .arg(symbolFor(tip.symbol), tip.title.toHtmlEscaped(), secondary.name(),
                         tip.body.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    m_list->setHtml(html);
}

void TipsWindow::showWindow()
{
    Platform::get().defaults->setBool(QStringLiteral("tipsOpened"), true);
    if (!slot()) {
        auto *window = new TipsWindow;
        slot() = window;
        // Centred once; later openings find it where the user left it.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    TipsWindow *window = slot();
    window->show();
    window->raise();
    window->activateWindow();
}

void TipsWindow::closeWindow()
{
    // Hiding keeps the object, its position and its place in the slot. Before the first opening
    // the slot is null and nothing happens.
    if (TipsWindow *window = slot())
        window->hide();
}

TipsWindow *TipsWindow::window()
{
    return slot();
}

QStringList TipsWindow::titles() const
{
    return m_titles;
}

QStringList TipsWindow::bodies() const
{
    return m_bodies;
}

// Reads the rendered document back, symbols included, whereas titles() and bodies() return the
// strings that went into it.
QString TipsWindow::shownText() const
{
    return m_list->toPlainText();
}

void TipsWindow::showEvent(QShowEvent *event)
{
    // The keys may have changed since the last opening.
    fill();
    QWidget::showEvent(event);
}

void TipsWindow::keyPressEvent(QKeyEvent *event)
{
    // A default button answers Return for a whole QDialog, but this is a plain QWidget, so the
    // window closes itself on the key. Key_Enter is the one on the numeric keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        closeWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}
