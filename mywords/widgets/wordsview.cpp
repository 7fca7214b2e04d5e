/*
 * Builds the Words tab as one disposable form: rebuild() reads the store, the stored options and
 * the two dates, then lays out the sections from them. The controls write to the stored options or
 * to m_from and m_to and leave the form as it is; where a choice alters a count or which fields
 * are shown, they then call scheduleRebuild(), which the store's wordsChanged signal reaches too.
 * Export and deletion read the options again at the click through chosenWords(), so they act on
 * the choice of that moment and not on a list captured when the buttons were built.
 */
#include "wordsview.h"

#include "wordvalues.h"

#include "alertsink.h"
#include "exportchoice.h"
#include "exportdesktop.h"
#include "flowbox.h"
#include "glossarysection.h"
#include "workglossary.h"
#include "loc.h"
#include "mastery.h"
#include "platform.h"
#include "refdate.h"
#include "userdefaults.h"
#include "wordchoice.h"
#include "worddeletion.h"
#include "wordlog.h"
#include "wordssegments.h"
#include "wordstore.h"
#include "wordswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A local static is built at its first use, so setServices() doesn't depend on the order in which
// globals are initialised.
WordsView::Services &services()
{
    static WordsView::Services s;
    return s;
}

UserDefaults &defaults()
{
    return *Platform::get().defaults;
}

// The fallback stands for an absent key alone: a stored empty string comes back as it is and isn't
// replaced by the default.
QString stringOr(const char *key, const QString &fallback)
{
    const QString k = QString::fromLatin1(key);
    return defaults().contains(k) ? defaults().string(k) : fallback;
}

QString langsRaw()
{
    return stringOr(ExportChoice::kLangsKey, ExportChoice::defaultLanguages());
}

QString colsRaw()
{
    return ExportChoice::storedColumns(defaults());
}

// The index of the period box, as its handler stores it. There is no range check here, so callers
// must cope with values that match no entry.
qint64 period()
{
    return defaults().integer(QString::fromLatin1(ExportChoice::kPeriodKey));
}

bool anki()
{
    return defaults().boolean(QString::fromLatin1(ExportChoice::kAnkiKey));
}

// An absent key counts as true, one file per language. Testing contains() first keeps that default
// apart from a stored false.
bool perLang()
{
    const QString k = QString::fromLatin1(ExportChoice::kPerLangKey);
    return defaults().contains(k) ? defaults().boolean(k) : true;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: gray;"));
    l->setWordWrap(true);
    return l;
}

// Like caption() but without word wrap, which suits the single-line rows of recent words.
QLabel *secondary(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText); // readings and translations of kept words
    l->setStyleSheet(QStringLiteral("color: gray;"));
    return l;
}

} // namespace

// A view binds its store in its constructor, so a later call changes the export dialogs and the
// alerts of existing views but not the store they show.
void WordsView::setServices(Services s)
{
    services() = std::move(s);
}

WordsView::WordsView(QWidget *parent)
    : QWidget(parent), m_store(services().store ? *services().store : WordStore::shared()),
      m_from(QDate::currentDate().addDays(-7)), m_to(QDate::currentDate())
{
    setObjectName(QStringLiteral("wordsView"));
    // The program's clock sets the default span, the same source chosenWords() passes to
    // periodBounds(). With the clock on 15 March the dates run from 8 to 15 March.
    const QDateTime now = Platform::get().clock->now().toLocalTime();
    m_from = now.addDays(-7).date();
    m_to = now.date();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // Lets the inner widget follow the viewport's width; otherwise it would keep its own size and
    // the form wouldn't stretch with the window. The scroll area and m_column last as long as the
    // view, while rebuild() swaps the body inside them.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget(scroll);
    m_column = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    // Store changes take the deferred path, so a burst of signals ends in one build. The first
    // build below is direct, which makes exportButton() and deleteButton() non-null as soon as the
    // constructor returns.
    connect(&m_store, &WordStore::wordsChanged, this, &WordsView::scheduleRebuild);
    rebuild();
}

// The pair is held in this object and not in the stored options: it survives rebuilds, but a new
// WordsView starts again from the last seven days.
void WordsView::setPeriodDates(const QDate &from, const QDate &to)
{
    m_from = from;
    m_to = to;
    scheduleRebuild();
}

// Worked out anew at each call from the store, the stored options and the clock. The list is
// returned by value, so deleteChosen() can hold it while the store's own list changes.
QList<SavedWord> WordsView::chosenWords() const
{
    const auto span = WordChoice::periodBounds(period(), Platform::get().clock->now(), m_from, m_to);
    return WordChoice::chosenWords(m_store.words(), ExportChoice::chosenLanguages(langsRaw()), span);
}

void WordsView::scheduleRebuild()
{
    // A control's own signal may lead here: the form is built again after it returns.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // The zero delay runs the build from the event loop, after the current handlers have returned.
    // With this view as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the build, so a change signalled during rebuild() schedules another one
        // instead of being lost.
        m_rebuildPending = false;
        rebuild();
    });
}

// Does nothing when no word is chosen, no column is left or no export dialogs were set. The
// button's enabled state covers the words and columns, but this method is public and the form can
// lag one turn of the event loop behind the options, so the tests are repeated here.
void WordsView::exportChosen()
{
    const QList<SavedWord> words = ExportChoice::exportOrder(chosenWords());
    const QStringList columns = ExportChoice::exportedColumns(colsRaw());
    if (words.isEmpty() || columns.isEmpty() || !services().desktop)
        return;
    WordStore::exportWords(words, columns, anki(), perLang(), *services().desktop);
}

// The form isn't touched here: it follows when the store signals wordsChanged.
void WordsView::deleteChosen()
{
    const QList<SavedWord> chosen = chosenWords();
    if (chosen.isEmpty())
        return;
    AlertSink &alerts = services().alerts ? *services().alerts : *Platform::get().alerts;
    WordDeletion::confirmAndDelete(m_store, chosen, alerts);
}

// Replaces the whole body, and with it the buttons behind m_export and m_delete. A pointer taken
// from exportButton() or deleteButton() must therefore not be kept across a rebuild.
void WordsView::rebuild()
{
    if (m_body) {
        // deleteLater() leaves the old body alive until the event loop runs again. Hidden and out
        // of the layout, it neither shows nor takes room beside the new one in the meantime.
        m_body->hide();
        m_column->removeWidget(m_body);
        m_body->deleteLater();
    }
    m_body = new QWidget(this);
    m_column->addWidget(m_body);
    auto *form = new QVBoxLayout(m_body);
    form->setSpacing(14);
    const QList<SavedWord> &words = m_store.words();
    // The span alone limits the count beside each language, so an unticked language still shows
    // how many words it would add. The list of chosen words obeys both the span and the ticked
    // languages.
    const auto span = WordChoice::periodBounds(period(), Platform::get().clock->now(), m_from, m_to);
    const QList<SavedWord> chosen = chosenWords();

    // 1. The day's review.
    form->addWidget(WordsSegments::makeReviewStartCard(m_store, m_body));

    // 2. The kept words.
    auto *kept = new QGroupBox(QStringLiteral("☆ ") + Loc::t(QStringLiteral("Mes mots")) + QStringLiteral(" (")
                                   + QString::number(words.size()) + u')',
                               m_body);
    kept->setObjectName(QStringLiteral("keptSection"));
    auto *keptColumn = new QVBoxLayout(kept);
    auto *openRow = new QHBoxLayout;
    auto *open = new QPushButton(QStringLiteral("☆ ") + Loc::t(QStringLiteral("Ouvrir le tableau de mes mots…")), kept);
    open->setObjectName(QStringLiteral("openWords"));
    connect(open, &QPushButton::clicked, this, [] { WordsWindow::open(false, false); });
    openRow->addWidget(open);
    openRow->addWidget(caption(Loc::t(QStringLiteral("30 lignes à la fois, tri par colonne, fiche d'un mot en cliquant dessus.")),
                               kept),
                       1);
    keptColumn->addLayout(openRow);
    const QList<SavedWord> recent = WordChoice::recentWords(words);
    // With no recent word the title is left out too, and the box holds just the button and its
    // caption.
    if (!recent.isEmpty()) {
        auto *title = new QLabel(QStringLiteral("★ ") + Loc::t(QStringLiteral("Les 10 derniers mots gardés")), kept);
        QFont f = title->font();
        f.setWeight(QFont::DemiBold);
        title->setFont(f);
        keptColumn->addWidget(title);
        const TranslationPick pick;
        for (const SavedWord &w : recent) {
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            auto *dot = new QLabel(MasteryLevel::emoji(w.mastery()), kept);
            dot->setToolTip(MasteryLevel::label(w.mastery()));
            row->addWidget(dot);
            auto *word = new QLabel(w.word, kept);
            word->setTextFormat(Qt::PlainText);
            word->setObjectName(QStringLiteral("recentWord"));
            QFont wf = word->font();
            wf.setPointSizeF(14);
            wf.setWeight(QFont::DemiBold);
            word->setFont(wf);
            row->addWidget(word);
            if (!w.pinyin.isEmpty())
                row->addWidget(secondary(w.pinyin, kept));
            // The stretch gives the translation the spare width, which pushes the date to the
            // right edge of the row.
            row->addWidget(secondary(pick.text(w), kept), 1);
            row->addWidget(secondary(WordLog::dateText(RefDate::toDateTime(w.date)), kept));
            keptColumn->addLayout(row);
        }
    }
    form->addWidget(kept);

    // 3. Progress, 4. the works' terms (left out while no work is known).
    form->addWidget(WordsSegments::makeProgressSection(m_store, m_body));
    // The section dies with the body at each rebuild. m_openWorks is shared with it and belongs to
    // the view, so the next section can start with the same works opened.
    if (GlossarySection::hasWorks(*WorkGlossary::installed()))
        form->addWidget(
            new GlossarySection(WorkGlossary::installed(), [this] { scheduleRebuild(); }, m_openWorks, m_body));

    // 5. Export and deletion.
    auto *exportBox = new QGroupBox(QStringLiteral("⇪ ") + Loc::t(QStringLiteral("Exporter")) + QStringLiteral(" · ")
                                        + Loc::tf(QStringLiteral("%d mots"), {chosen.size()}),
                                    m_body);
    exportBox->setObjectName(QStringLiteral("exportSection"));
    auto *ex = new QVBoxLayout(exportBox);
    ex->addWidget(new QLabel(Loc::t(QStringLiteral("Quels mots ?")), exportBox));
    // One box per language: with every language read, they wrap onto further
    // rows rather than widen the tab past its window.
    auto *langRow = new FlowBox(FlowBox::Kind::Flow, 14, 6);
    const QSet<QString> chosenLangs = ExportChoice::chosenLanguages(langsRaw());
    for (const QString &code : ExportChoice::languages()) {
        const int count = WordChoice::languageCount(words, code, span);
        // Leaving a language out omits its box and nothing else: the stored string stays as it is,
        // and a tick in another box is applied to that string, not to the set of boxes shown.
        if (!ExportChoice::languageShown(code, count))
            continue;
        auto *box = new QCheckBox(ExportChoice::languageLabel(code, count), exportBox);
        box->setObjectName(QStringLiteral("lang-") + code);
        // The state is set before the signal is connected. The other way round, restoring a tick
        // would emit toggled, store the option and schedule a build, which would restore the tick
        // again, without end.
        box->setChecked(chosenLangs.contains(code));
        connect(box, &QCheckBox::toggled, this, [this, code](bool on) {
            // langsRaw() is read at the moment of the click, not captured, so two boxes toggled
            // before the next build both count.
            defaults().setString(QString::fromLatin1(ExportChoice::kLangsKey), ExportChoice::withLanguage(langsRaw(), code, on));
            scheduleRebuild();
        });
        langRow->addWidget(box);
    }
    ex->addLayout(langRow);

    auto *options = new QFormLayout;
    auto *periodBox = new QComboBox(exportBox);
    periodBox->setObjectName(QStringLiteral("period"));
    // The position in this list is the value stored and later handed to periodBounds(): picking "7
    // derniers jours" stores 2. Reordering the entries would change the meaning of values already
    // stored.
    for (const char *p : {"Tout", "Aujourd'hui", "7 derniers jours", "30 derniers jours", "Choisir les dates…"})
        periodBox->addItem(Loc::t(QString::fromUtf8(p)));
    const qint64 currentPeriod = period();
    // A stored value outside 0 to 4 selects no entry, and it stays stored until the user picks
    // one.
    periodBox->setCurrentIndex(currentPeriod >= 0 && currentPeriod <= 4 ? int(currentPeriod) : -1);
    // Unlike currentIndexChanged, activated comes from a choice by the user and not from
    // setCurrentIndex(), so filling the box stores nothing.
    connect(periodBox, &QComboBox::activated, this, [this](int index) {
        defaults().setInteger(QString::fromLatin1(ExportChoice::kPeriodKey), index);
        scheduleRebuild();
    });
    options->addRow(Loc::t(QStringLiteral("Période")), periodBox);
    if (currentPeriod == WordChoice::Custom) {
        auto *from = new QDateEdit(m_from, exportBox);
        auto *to = new QDateEdit(m_to, exportBox);
        from->setCalendarPopup(true);
        to->setCalendarPopup(true);
        // Each editor passes its own new date and takes the other one from the member when the
        // signal arrives, so the pair stays current even if both change before the next build.
        connect(from, &QDateEdit::dateChanged, this, [this](const QDate &d) { setPeriodDates(d, m_to); });
        connect(to, &QDateEdit::dateChanged, this, [this](const QDate &d) { setPeriodDates(m_from, d); });
        options->addRow(Loc::t(QStringLiteral("Du")), from);
        options->addRow(Loc::t(QStringLiteral("Au")), to);
    }
    auto *format = new QComboBox(exportBox);
    format->setObjectName(QStringLiteral("format"));
    format->addItem(Loc::t(QStringLiteral("CSV (Excel, Numbers, Google Sheets)")));
    format->addItem(Loc::t(QStringLiteral("Anki (texte séparé par tabulations)")));
    format->setCurrentIndex(anki() ? 1 : 0);
    // No rebuild follows, as the format changes no count and no field; exportChosen() reads it at
    // the click. The box for one file per language works the same way.
    connect(format, &QComboBox::activated, this, [](int index) {
        defaults().setBool(QString::fromLatin1(ExportChoice::kAnkiKey), index == 1);
    });
    options->addRow(Loc::t(QStringLiteral("Format")), format);
    ex->addLayout(options);
    auto *split = new QCheckBox(Loc::t(QStringLiteral("Un fichier par langue")), exportBox);
    split->setObjectName(QStringLiteral("perLang"));
    split->setChecked(perLang());
    connect(split, &QCheckBox::toggled, this,
            [](bool on) { defaults().setBool(QString::fromLatin1(ExportChoice::kPerLangKey), on); });
    ex->addWidget(split);

    ex->addWidget(new QLabel(Loc::t(QStringLiteral("Colonnes à exporter :")), exportBox));
    auto *grid = new QGridLayout;
    const QStringList chosenColumns = ExportChoice::chosenColumns(colsRaw());
    // Counts the boxes placed, not the columns gone through, so a column that isn't offered leaves
    // no gap. With three to a row, cell 4 lands in row 1, column 1.
    int cell = 0;
    for (const WordStore::Column &c : WordStore::exportColumns()) {
        if (!ExportChoice::isOffered(c.key))
            continue;
        auto *box = new QCheckBox(Loc::t(c.label), exportBox);
        box->setObjectName(QStringLiteral("col-") + c.key);
        box->setChecked(chosenColumns.contains(c.key));
        // The handler outlives the loop, so it captures its own copy of the key rather than the
        // loop's reference.
        const QString key = c.key;
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            ExportChoice::storeColumns(defaults(), ExportChoice::withColumn(colsRaw(), key, on));
            // The build is needed for the export button, which is disabled once no column is
            // ticked.
            scheduleRebuild();
        });
        grid->addWidget(box, cell / 3, cell % 3);
        ++cell;
    }
    ex->addLayout(grid);

    auto *actions = new QHBoxLayout;
    m_export = new QPushButton(Loc::t(QStringLiteral("Exporter")) + u' ' + QString::number(chosen.size()) + u' '
                                   + Loc::t(QStringLiteral("mot(s)…")),
                               exportBox);
    m_export->setObjectName(QStringLiteral("exportWords"));
    // Export needs at least one word and one ticked column, whereas deletion needs a word alone.
    m_export->setEnabled(!chosen.isEmpty() && !chosenColumns.isEmpty());
    connect(m_export, &QPushButton::clicked, this, &WordsView::exportChosen);
    actions->addWidget(m_export);
    actions->addStretch();
    m_delete = new QPushButton(QStringLiteral("🗑 ") + Loc::t(QStringLiteral("Supprimer ces")) + u' '
                                   + QString::number(chosen.size()) + u' ' + Loc::t(QStringLiteral("mots")),
                               exportBox);
    m_delete->setObjectName(QStringLiteral("deleteWords"));
    m_delete->setEnabled(!chosen.isEmpty());
    connect(m_delete, &QPushButton::clicked, this, &WordsView::deleteChosen);
    actions->addWidget(m_delete);
    ex->addLayout(actions);
    form->addWidget(exportBox);
    // Takes up the spare height, so the sections stay together at the top of a tall window.
    form->addStretch();
}
