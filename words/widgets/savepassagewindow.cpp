/*
 * Takes text selected in another program and keeps it in a KnowledgeStore under a category.
 * SavePassageWindow::show() collects the front window, the pointer and the selection, then
 * present() builds a panel around a SavePassageView, whose keep() stores the passage and closes
 * the panel one event-loop turn later. The cancel button, Escape and keep() all end in
 * SavePassageWindow::close(), which closes the panel and reactivates the remembered window. That
 * window has to be read before the panel is shown, since the panel takes the focus.
 */
#include "savepassagewindow.h"

#include "activewindow.h"
#include "bubblecolors.h"
#include "floatingwindows.h"
#include "flowchips.h"
#include "graphemes.h"
#include "knowledgestore.h"
#include "loc.h"
#include "passageshortcut.h"
#include "platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr double kToastSeconds = 1.4;
// A warning is read, not glanced at.
constexpr double kUnsavedSeconds = 4.0;
constexpr double kHintSeconds = 2.0;

// True when the text ends with a space and holds something other than spaces and tabs: "sport "
// counts, "sport" and a lone " " do not. The view keeps the passage on a true result, so a stray
// leading space must not trigger it.
bool endsACategory(const QString &text)
{
    if (!text.endsWith(u' '))
        return false;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            return true;
    return false;
}

// The panel itself: Escape closes it as the cancel button does.
class SavePanel : public QWidget
{
public:
    explicit SavePanel(std::function<void()> cancel) : m_cancel(std::move(cancel))
    {
        setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        // Closing frees the panel and, as its child, the view. The owner therefore holds the panel
        // in a QPointer, which turns null by itself.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("savePassage"));
        setWindowTitle(Loc::t(QStringLiteral("Garder ce surlignage")));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            m_cancel();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        QWidget::closeEvent(event);
    }

private:
    std::function<void()> m_cancel;
};

} // namespace

SavePassageView::SavePassageView(QString text, QString app, QString title, KnowledgeStore &store,
                                 std::function<void()> close, QWidget *parent)
    : QWidget(parent), m_text(std::move(text)), m_app(std::move(app)), m_title(std::move(title)), m_store(store),
      m_close(std::move(close))
{
    setObjectName(QStringLiteral("savePassageView"));
    setFixedWidth(kWidth);
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(10);

    auto *heading = new QLabel(QStringLiteral("📌 ") + Loc::t(QStringLiteral("Garder ce surlignage")));
    heading->setObjectName(QStringLiteral("heading"));
    QFont hf = heading->font();
    hf.setPointSizeF(15);
    hf.setWeight(QFont::DemiBold);
    heading->setFont(hf);
    v->addWidget(heading);

    // At most four lines of the passage.
    auto *passage = new QLabel(m_text);
    passage->setObjectName(QStringLiteral("passage"));
    passage->setWordWrap(true);
    // The passage is foreign text: as plain text, tags in it are shown literally instead of being
    // rendered.
    passage->setTextFormat(Qt::PlainText);
    QFont pf = passage->font();
    pf.setPointSizeF(13);
    passage->setFont(pf);
    // Four line heights plus the 8 px margins above and below: with a line spacing of 17 this is
    // 17 * 4 + 16 = 84 px.
    passage->setMaximumHeight(QFontMetrics(pf).lineSpacing() * 4 + 16);
    passage->setContentsMargins(8, 8, 8, 8);
    const QColor fill = colors.secondaryLabel;
    passage->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,0.08); border-radius: 8px; }")
                               .arg(colors.secondaryLabel.name())
                               .arg(fill.red())
                               .arg(fill.green())
                               .arg(fill.blue()));
    v->addWidget(passage);

    // Looked up once for two uses: the warning here and the category the field opens with.
    const std::optional<Passage> existing = m_store.existing(m_text);
    if (existing) {
        auto *warning = new QLabel(Loc::t(QStringLiteral("Déjà gardé : la catégorie sera remplacée.")));
        warning->setObjectName(QStringLiteral("alreadyKept"));
        QFont wf = warning->font();
        wf.setPointSizeF(11);
        warning->setFont(wf);
        warning->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colors.orange.name()));
        v->addWidget(warning);
    }

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *hash = new QLabel(QStringLiteral("#"));
    QFont hashFont = hash->font();
    hashFont.setPointSizeF(15);
    hashFont.setWeight(QFont::DemiBold);
    hash->setFont(hashFont);
    hash->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colors.secondaryLabel.name()));
    row->addWidget(hash);
    m_category = new QLineEdit;
    m_category->setObjectName(QStringLiteral("category"));
    m_category->setPlaceholderText(Loc::t(QStringLiteral("catégorie (ex. sport, cuisine, travail)")));
    row->addWidget(m_category, 1);
    v->addLayout(row);

    // At most ten chips. Without categories m_chips stays null, so each later use tests it.
    const QStringList categories = m_store.categories().mid(0, 10);
    if (!categories.isEmpty()) {
        // A chip only fills the field; its text then goes through textChanged like typed text.
        m_chips = new FlowChips(categories, QString(), [this](const QString &item) { m_category->setText(item); });
        v->addWidget(m_chips);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(Loc::t(QStringLiteral("Annuler")));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(cancel, &QPushButton::clicked, this, [this] { m_close(); });
    buttons->addWidget(cancel);
    auto *keepButton = new QPushButton(QStringLiteral("📌 ") + Loc::t(QStringLiteral("Garder")));
    keepButton->setObjectName(QStringLiteral("keep"));
    keepButton->setDefault(true);
    connect(keepButton, &QPushButton::clicked, this, &SavePassageView::keep);
    buttons->addWidget(keepButton);
    v->addLayout(buttons);

    // The category of this passage when it is kept already, else the last one used.
    const QString last = Platform::get().defaults->string(QStringLiteral("passage.lastCategory"));
    // Set before textChanged is connected, so the prefilled text cannot run keep(). That is also
    // why the matching chip is selected by hand just after.
    m_category->setText(existing ? existing->category : last);
    if (m_chips)
        m_chips->setSelected(KnowledgeStore::normalizeCategory(m_category->text()));
    // The panel is not a QDialog, so the default button does not answer Enter; this connection
    // does.
    connect(m_category, &QLineEdit::returnPressed, this, &SavePassageView::keep);
    connect(m_category, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_chips)
            m_chips->setSelected(KnowledgeStore::normalizeCategory(t));
        if (endsACategory(t))
            keep();
    });
}

// Stores the passage, remembers its category for the next form, shows the outcome and schedules
// the closing. Reached from the button, from Enter and from a space typed after a category.
void SavePassageView::keep()
{
    // The view lives on until the timer fires, so a space followed by Enter can call this twice;
    // the flag lets only the first call store anything.
    if (m_kept)
        return;
    m_kept = true;
    const QString typed = m_category->text();
    m_store.add(m_text, typed, m_app, m_title);
    const QString c = KnowledgeStore::normalizeCategory(typed);
    // An empty category is remembered too: the next form for a new passage then opens with an
    // empty field.
    Platform::get().defaults->setString(QStringLiteral("passage.lastCategory"), c);
    // "Kept" only when it is on disk: a passage that waits in memory is
    // lost if the program stops before a write succeeds.
    const bool saved = m_store.lastSaveSucceeded();
    const QString said =
        saved ? QStringLiteral("📌 ") + Loc::t(QStringLiteral("Gardé"))
              : QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("Non enregistré : gardé jusqu'à la fermeture seulement"));
    Platform::get().toasts->show(said + (c.isEmpty() ? QString() : QStringLiteral(" · #") + c),
                                 saved ? kToastSeconds : kUnsavedSeconds);
    // Closing deletes this view: after the signal that called here returns.
    QTimer::singleShot(0, this, [close = m_close] { close(); });
}

// Fills in the store and the pointer, so that they are used without a test later. The other
// services may stay unset and are checked where they are called.
SavePassageWindow::SavePassageWindow(Services services) : m_services(std::move(services))
{
    if (!m_services.store)
        m_services.store = &KnowledgeStore::shared();
    if (!m_services.pointer)
        m_services.pointer = [] { return QPointF(QCursor::pos()); };
}

SavePassageWindow::~SavePassageWindow()
{
    // Deleted directly instead of through close(), so no window is activated here. The panel's
    // callbacks hold this object's address, so the panel must not outlive it.
    delete m_panel.data();
}

void SavePassageWindow::show()
{
    const std::optional<FrontWindow> front = m_services.windows ? m_services.windows->front() : std::nullopt;
    const QString app = front ? front->appName : QString();
    const QString title = front ? Graphemes::firstCharacters(front->title, kMaxTitleChars) : QString();
    const QPointF at = m_services.pointer();
    std::optional<QString> selected;
    if (m_services.primary)
        selected = m_services.primary(at);
    // Accessibility is asked only when PRIMARY gave nothing or mere white space.
    if ((!selected || selected->trimmed().isEmpty()) && m_services.accessible)
        selected = m_services.accessible(at);
    const QString text = selected ? selected->trimmed() : QString();
    // Nothing to keep: only a hint appears, and a panel already open stays as it is.
    if (text.isEmpty()) {
        Platform::get().toasts->show(
            QStringLiteral("📌 ") + PassageShortcut::fill(Loc::t(QStringLiteral("Surligne d'abord un texte, puis ⌥D"))),
            kHintSeconds);
        return;
    }
    // 0 means there is no window to go back to: none was in front, or it belongs to this program.
    m_previous = front && !front->ownProgram ? front->window : 0;
    present(Graphemes::firstCharacters(text, kMaxChars), app, title);
}

// Takes the text as given: the length limits are applied in show(), and m_previous is not touched
// here.
void SavePassageWindow::present(const QString &text, const QString &app, const QString &title)
{
    if (m_panel) {
        // A second opening replaces the panel; the window to go back to stays.
        m_panel->disconnect();
        m_panel->close();
    }
    auto *panel = new SavePanel([this] { close(); });
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new SavePassageView(text, app, title, *m_services.store, [this] { close(); });
    layout->addWidget(view);
    panel->adjustSize();

    // Beside the pointer: its top 16 px under it, or above it near the bottom.
    const QPoint m = m_services.pointer().toPoint();
    // No screen is found when the pointer lies outside all of them; the primary screen, then a
    // fixed rectangle, stand in.
    QScreen *screen = QGuiApplication::screenAt(m);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect vf = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize size = panel->sizeHint();
    // Starts 40 px left of the pointer and stays 8 px inside the screen. QRect::right() is the
    // last pixel inside, hence the + 1. On a 1920 px wide screen with a 420 px panel, a pointer at
    // 1900 gives 1860, which is limited to 1920 - 420 - 8 = 1492.
    int x = std::max(m.x() - 40, vf.left() + 8);
    x = std::min(vf.right() + 1 - size.width() - 8, x);
    int y = m.y() + 16;
    // With a bottom edge at 1080, a 300 px panel and the pointer at 900, 916 + 300 passes the
    // edge, so the panel goes above, at 900 - 16 - 300 = 584.
    if (y + size.height() > vf.bottom() + 1)
        y = std::max(vf.top() + 8, m.y() - 16 - size.height());
    panel->move(x, y);
    m_panel = panel;
    panel->show();
    // The native window handle exists only once the panel has been shown, so this cannot move
    // before show().
    if (m_services.floating && panel->windowHandle())
        m_services.floating->showOnAllDesktops(panel->windowHandle());
    panel->raise();
    panel->activateWindow();
    // A second activation, after the window system has had time to map the panel. The view is the
    // timer's context, so nothing runs if it was deleted meanwhile.
    QTimer::singleShot(100, view, [view] {
        view->window()->activateWindow();
        view->categoryField()->setFocus();
    });
}

void SavePassageWindow::close()
{
    if (m_panel) {
        QWidget *panel = m_panel;
        // Cleared before closing, so a nested call finds no panel left to close.
        m_panel = nullptr;
        panel->close();
    }
    // The focus goes back where the user was, never to this program.
    if (m_previous && m_services.windows)
        m_services.windows->activate(m_previous);
    // Forgotten after use: a further close() must not pull that window to the front again.
    m_previous = 0;
}
