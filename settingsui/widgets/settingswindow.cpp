#include "settingswindow.h"

#include "aitab.h"
#include "heaptrim.h"
#include "languagestab.h"
#include "loc.h"
#include "placeholdertab.h"
#include "platform.h"
#include "settingsheader.h"
#include "settingstabs.h"
#include "settingswindowsize.h"
#include "updatebanner.h"
#include "updater.h"
#include "wheelguard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct Shared
{
    SettingsTabViews views;
    const Updater *updater = nullptr;
    QPointer<SettingsWindow> window;
};

Shared &holder()
{
    static Shared s;
    return s;
}

// A tab's own view, scrolled when the screen is too short for it.
QWidget *scrolled(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

} // namespace

SettingsWindow::SettingsWindow(const SettingsTabViews &views, const Updater &updater, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_updater(updater), m_name(new QLabel(this)), m_banner(new UpdateBanner(updater, this)),
      m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("settingsWindow"));
    WheelGuard::install();
    // The title keeps the interface language of its first opening.
    setWindowTitle(Loc::t(QStringLiteral("Réglages de Orlyn")));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 4, 14, 0);
    header->setSpacing(12);
    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(40, 40));
    icon->setFixedSize(40, 40);
    header->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    QFont big = m_name->font();
    big.setPixelSize(19);
    big.setBold(true);
    m_name->setFont(big);
    m_name->setText(SettingsHeader::appName());
    titles->addWidget(m_name);
    auto *version = new QLabel(SettingsHeader::versionLine(), this);
    QFont small = version->font();
    small.setPixelSize(12);
    version->setFont(small);
    version->setEnabled(false);
    titles->addWidget(version);
    header->addLayout(titles);
    header->addStretch(1);
    column->addLayout(header);

    column->addWidget(m_banner);

    const auto own = [](const SettingsTabViews::Factory &factory) {
        return [factory]() -> QWidget * {
            QWidget *view = factory ? factory() : nullptr;
            return scrolled(view ? view : new PlaceholderTab);
        };
    };
    for (const SettingsTabInfo &t : SettingsTabs::all()) {
        std::function<QWidget *()> builder;
        switch (t.tab) {
        case SettingsTab::General: builder = own(views.general); break;
        case SettingsTab::Languages: builder = [] { return static_cast<QWidget *>(new LanguagesTab); }; break;
        case SettingsTab::Words: builder = own(views.words); break;
        case SettingsTab::Highlights: builder = own(views.highlights); break;
        case SettingsTab::AI:
            builder = own(views.ai ? views.ai : SettingsTabViews::Factory([] { return new AiTab; }));
            break;
        case SettingsTab::Account: builder = own(views.account); break;
        }
        auto *page = new QWidget;
        auto *holder = new QVBoxLayout(page);
        holder->setContentsMargins(0, 0, 0, 0);
        page->setProperty("settingsTab", int(t.tab));
        m_builders << builder;
        m_tabs->addTab(page, QIcon::fromTheme(t.icon), Loc::t(t.label));
    }
    column->addWidget(m_tabs, 1);

    const qint64 stored = SettingsTabs::stored(*Platform::get().defaults);
    if (const int index = SettingsTabs::indexOf(stored); index >= 0)
        m_tabs->setCurrentIndex(index);
    build(m_tabs->currentIndex());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        build(index);
        if (QWidget *page = m_tabs->widget(index))
            SettingsTabs::store(*Platform::get().defaults, page->property("settingsTab").toInt());
    });

    m_banner->setVisible(m_updater.updateReady());
    fitHeight();
    QPointer<SettingsWindow> self(this);
    m_timer = Platform::get().clock->every(kRefreshMs, [self] {
        if (self)
            self->refresh();
    });
}

SettingsWindow::~SettingsWindow()
{
    Platform::get().clock->cancel(m_timer);
}

void SettingsWindow::install(SettingsTabViews views, const Updater &updater)
{
    holder().views = std::move(views);
    holder().updater = &updater;
}

void SettingsWindow::open(std::optional<int> tag)
{
    Shared &s = holder();
    if (tag)
        SettingsTabs::store(*Platform::get().defaults, *tag);
    const bool fresh = !s.window;
    if (fresh)
        s.window = new SettingsWindow(s.views, s.updater ? *s.updater : Updater::shared());
    SettingsWindow *w = s.window;
    if (tag)
        w->showTab(*tag);
    if (fresh && w->screen()) {
        // Centred on the screen's free area at the first opening only; later
        // it comes back where the user left it.
        const QRect free = w->screen()->availableGeometry();
        w->move(free.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

void SettingsWindow::openAt(int tag, const QString &section)
{
    open(tag);
    // Once laid out: the tab's view may have been made just now.
    QMetaObject::invokeMethod(
        holder().window, [section] {
            if (SettingsWindow *w = holder().window)
                w->scrollToSection(section);
        },
        Qt::QueuedConnection);
}

bool SettingsWindow::scrollToSection(const QString &section)
{
    QWidget *page = m_tabs->currentWidget();
    QWidget *target = page ? page->findChild<QWidget *>(section) : nullptr;
    if (!target)
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // From the innermost scroll area out, each brings the part (or the
    // area that holds it) to its top.
    QWidget *shown = target;
    for (QWidget *p = target->parentWidget(); p && p != page; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget())
            continue;
        const int top = shown->mapTo(area->widget(), QPoint(0, 0)).y();
        area->verticalScrollBar()->setValue(top);
        shown = area;
    }
    return true;
}

SettingsWindow *SettingsWindow::shared()
{
    return holder().window;
}

void SettingsWindow::showTab(qint64 tag)
{
    if (const int index = SettingsTabs::indexOf(tag); index >= 0) {
        m_tabs->setCurrentIndex(index);
        SettingsTabs::store(*Platform::get().defaults, tag);
    }
}

qint64 SettingsWindow::currentTag() const
{
    const QWidget *page = m_tabs->currentWidget();
    return page ? page->property("settingsTab").toInt() : -1;
}

QWidget *SettingsWindow::tabContent(int index)
{
    build(index);
    QWidget *page = m_tabs->widget(index);
    if (!page || !page->layout() || page->layout()->count() == 0)
        return nullptr;
    QWidget *content = page->layout()->itemAt(0)->widget();
    if (auto *area = qobject_cast<QScrollArea *>(content))
        return area->widget();
    return content;
}

void SettingsWindow::build(int index)
{
    if (index < 0 || index >= m_builders.size() || !m_builders.at(index))
        return;
    const std::function<QWidget *()> builder = std::exchange(m_builders[index], nullptr);
    m_tabs->widget(index)->layout()->addWidget(builder());
}

bool SettingsWindow::isBuilt(int index) const
{
    return index >= 0 && index < m_builders.size() && !m_builders.at(index);
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_prebuildStarted, true))
        return;
    // Late enough that the window's first paint is on screen; each step
    // waits for the events that came meanwhile, so a click is never held
    // longer than one tab's build.
    QTimer::singleShot(kPrebuildDelayMs, this, &SettingsWindow::prebuildNext);
}

void SettingsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Each tab was drawn once off screen and the window's own drawing freed
    // with it: images of a few megabytes each, which the allocator keeps
    // for itself. Once the window has gone, they go back to the system.
    HeapTrim::shared().request();
}

void SettingsWindow::prebuildNext()
{
    // Each step does one thing, so that a click waits for one at most.
    if (QWidget *page = std::exchange(m_toDraw, nullptr)) {
        // Drawn once off screen: fonts, glyphs and style pieces are ready
        // before the tab is first shown.
        if (page != m_tabs->currentWidget())
            page->grab();
        QTimer::singleShot(kPrebuildStepMs, this, &SettingsWindow::prebuildNext);
        return;
    }
    for (int i = 0; i < m_builders.size(); ++i)
        if (m_builders.at(i)) {
            build(i);
            // Styled and laid out at the size it will show at, as far as
            // that can be done before it is shown.
            QWidget *page = m_tabs->widget(i);
            page->ensurePolished();
            if (QWidget *shown = m_tabs->currentWidget())
                page->resize(shown->size());
            page->layout()->activate();
            m_toDraw = page;
            QTimer::singleShot(kPrebuildStepMs, this, &SettingsWindow::prebuildNext);
            return;
        }
}

QString SettingsWindow::headerName() const
{
    return m_name->text();
}

void SettingsWindow::refresh()
{
    const bool ready = m_updater.updateReady();
    if (ready)
        m_banner->refresh();
    if (ready != m_banner->isVisibleTo(this)) {
        m_banner->setVisible(ready);
        fitHeight();
    }
    // Another part of the program may have chosen a tab for the next opening.
    const qint64 stored = SettingsTabs::stored(*Platform::get().defaults);
    if (stored != currentTag())
        if (const int index = SettingsTabs::indexOf(stored); index >= 0)
            m_tabs->setCurrentIndex(index);
}

void SettingsWindow::fitHeight()
{
    std::optional<int> available;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry().height();
    setFixedSize(SettingsWindowSize::kWidth,
                 SettingsWindowSize::height(m_banner->isVisibleTo(this), available));
}
