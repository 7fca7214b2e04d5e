/*
 * Shows the seen words in a table, joining the journal (WordLog) with the kept words (WordStore).
 * reload() reads both into m_all and rebuilds the language list; shown() derives the filtered and
 * sorted rows from m_all. Both refill() and exportRows() go through shown(), so the file follows
 * the same search, language and order as the table. Typing, choosing a language or clicking a
 * header only refills from m_all; words logged meanwhile appear after reload().
 */
#include "seenwordsview.h"

#include "bubblecolors.h"
#include "definitionforms.h"
#include "exportdesktop.h"
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "wordstore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every row names its language the same way, in the interface's words: the
// journal writes "zh" where other stores write "zh-Hans".
QString languageOf(const QString &code)
{
    return Loc::t(DefinitionForms::languageLabelKey(LangRule::baseCode(code)));
}

// The journal's "yyyy-MM-dd" as the rest of the program writes a day.
QString dayOf(const QString &isoDay)
{
    // A text that is not a valid ISO day is shown unchanged rather than as an empty cell.
    const QDate day = QDate::fromString(isoDay, Qt::ISODate);
    return day.isValid() ? Loc::date(day, "dMMMy") : isoDay;
}

} // namespace

SeenWordsView::SeenWordsView(WordLog &log, WordStore &store, std::shared_ptr<ExportDesktop> desktop, QWidget *parent)
    : QWidget(parent), m_log(log), m_store(store), m_desktop(std::move(desktop))
{
    setObjectName(QStringLiteral("seenWords"));
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setSpacing(8);
    auto *controls = new QHBoxLayout;
    controls->setSpacing(10);
    m_query = new QLineEdit;
    m_query->setObjectName(QStringLiteral("query"));
    m_query->setPlaceholderText(Loc::t(QStringLiteral("Chercher")));
    m_query->setMaximumWidth(220);
    controls->addWidget(m_query);
    m_lang = new QComboBox;
    m_lang->setObjectName(QStringLiteral("language"));
    m_lang->setFixedWidth(150);
    controls->addWidget(m_lang);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colors.secondaryLabel.name()));
    controls->addWidget(m_count);
    auto *exportButton = new QPushButton(Loc::t(QStringLiteral("Exporter CSV")));
    exportButton->setObjectName(QStringLiteral("export"));
    connect(exportButton, &QPushButton::clicked, this, &SeenWordsView::exportRows);
    controls->addWidget(exportButton);
    auto *refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("reload"));
    refresh->setAutoRaise(true);
    refresh->setText(QStringLiteral("⟳"));
    connect(refresh, &QToolButton::clicked, this, &SeenWordsView::reload);
    controls->addWidget(refresh);
    controls->addStretch(1);
    v->addLayout(controls);

    m_table = new QTableWidget(0, 6);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setHorizontalHeaderLabels({Loc::t(QStringLiteral("Mot")), Loc::t(QStringLiteral("Langue")),
                                        Loc::t(QStringLiteral("Jours")), Loc::t(QStringLiteral("Première fois")),
                                        Loc::t(QStringLiteral("Dernière fois")), QStringLiteral("☆")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The word column takes the space left over; the other five get explicit widths below, which
    // is why the loop starts at 1.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Never narrower than a title with the sort mark beside it (« Последний
    // раз » was cut): the table opens sorted by its last column.
    QHeaderView *header = m_table->horizontalHeader();
    // Space beside a title: three header margins and the sort mark. With a margin of 4 and a mark
    // of 12 this is 24 px, so a title 90 px wide gets 114 instead of the minimum 100.
    const int room = 3 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
                     + header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    const int widths[] = {0, 60, 50, 100, 100, 30};
    for (int i = 1; i < 6; ++i)
        m_table->setColumnWidth(
            i, std::max(widths[i], header->fontMetrics().horizontalAdvance(m_table->horizontalHeaderItem(i)->text()) + room));
    // Only draws the mark. The table's own sorting stays off: it would compare the cells as text
    // and put "10" days before "9".
    header->setSortIndicatorShown(true);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The star column does not sort. The cast below needs the values of SeenTable::Column to
        // follow the order of columns 0 to 4.
        if (column > 4)
            return;
        const auto c = SeenTable::Column(column);
        // The same column again reverses the order, another one starts ascending. The table opens
        // on the last day in descending order, so a first click there turns it ascending.
        m_ascending = c == m_sort ? !m_ascending : true;
        m_sort = c;
        refill();
    });
    v->addWidget(m_table, 1);
    auto *note = new QLabel(Loc::t(QStringLiteral(
        "Un mot compte comme « vu » quand sa orlyn est restée affichée au moins 1,2 seconde ; un jour = une fois.")));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colors.secondaryLabel.name()));
    v->addWidget(note);

    connect(m_query, &QLineEdit::textChanged, this, &SeenWordsView::refill);
    connect(m_lang, &QComboBox::currentIndexChanged, this, &SeenWordsView::refill);
    // Comes last, as it needs the list, the count label and the table to exist.
    reload();
}

void SeenWordsView::reload()
{
    m_all = SeenTable::rows(m_log.rows(), m_store.words());
    // Read before the list is cleared, so the user's choice survives a reload.
    const QString chosen = m_lang->currentData().toString();
    // Clearing and filling the list change its current index, and each change would run refill()
    // on a half-built list. The single refill() at the end replaces them.
    QSignalBlocker block(m_lang);
    m_lang->clear();
    m_lang->addItem(Loc::t(QStringLiteral("Toutes les langues")), QString());
    for (const QString &code : SeenTable::languages(m_all))
        m_lang->addItem(languageOf(code), code);
    // findData() gives -1 when the chosen language has no rows any more; max() turns this into 0,
    // the entry for all languages.
    m_lang->setCurrentIndex(std::max(0, m_lang->findData(chosen)));
    refill();
}

// Works on a filtered copy: m_all keeps every row, so a wider search needs no new reading of the
// journal.
QList<SeenRow> SeenWordsView::shown() const
{
    QList<SeenRow> rows = SeenTable::filtered(m_all, m_query->text(), m_lang->currentData().toString());
    SeenTable::sort(rows, m_sort, m_ascending);
    return rows;
}

// Rebuilds every cell from shown(). The table owns its items and deletes the old one when
// setItem() replaces it. The language column can only grow here, so it does not jump while the
// user types.
void SeenWordsView::refill()
{
    const QList<SeenRow> rows = shown();
    // The number goes in after the translation, so the text looked up is the same for every count.
    m_count->setText(Loc::t(QStringLiteral("%d mots vus")).replace(QStringLiteral("%d"), QString::number(rows.size())));
    m_table->setRowCount(int(rows.size()));
    const QColor orange = BubbleColors::current().orange;
    for (int i = 0; i < rows.size(); ++i) {
        const SeenRow &r = rows.at(i);
        auto *word = new QTableWidgetItem(r.word);
        QFont f = word->font();
        // The prefix test catches "zh" as well as longer codes such as "zh-Hans"; these and
        // Japanese are drawn at 15 points, the rest at 13.
        f.setPointSizeF(r.lang.startsWith(QLatin1String("zh")) || r.lang == u"ja" ? 15 : 13);
        word->setFont(f);
        m_table->setItem(i, 0, word);
        m_table->setItem(i, 1, new QTableWidgetItem(languageOf(r.lang)));
        m_table->setItem(i, 2, new QTableWidgetItem(QString::number(r.days)));
        m_table->setItem(i, 3, new QTableWidgetItem(dayOf(r.first)));
        m_table->setItem(i, 4, new QTableWidgetItem(dayOf(r.last)));
        auto *star = new QTableWidgetItem(r.saved ? QStringLiteral("★") : QString());
        star->setForeground(orange);
        m_table->setItem(i, 5, star);
    }
    // Set from the fields that sorted the rows, so the mark agrees with the order shown.
    m_table->horizontalHeader()->setSortIndicator(int(m_sort), m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The languages' names are few and short: their column shows each whole
    // (« Французский » was cut with every language read).
    m_table->setColumnWidth(1, std::max(m_table->columnWidth(1),
                                        static_cast<const QAbstractItemView *>(m_table)->sizeHintForColumn(1)));
}

void SeenWordsView::exportRows()
{
    if (!m_desktop)
        return;
    // Named in the interface language, as the kept words' exports are.
    const QString path = m_desktop->chooseSaveFile(QStringLiteral("Orlyn-") + Loc::t(QStringLiteral("mots-vus"))
                                                       + QStringLiteral(".csv"),
                                                   QStringLiteral("CSV (*.csv);;Texte (*.txt)"));
    // Without a path nothing is written and no toast appears.
    if (path.isEmpty())
        return;
    // Filled by write() and appended to the failure toast, which stays 4 seconds instead of 1.4.
    QString error;
    // A failed write says so: the user must not believe the file is there.
    if (SeenTable::write(path, shown(), &error))
        Platform::get().toasts->show(QStringLiteral("📄 ") + Loc::t(QStringLiteral("Exporté")), 1.4);
    else
        Platform::get().toasts->show(QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("Export impossible :")) + u' ' + error,
                                     4.0);
}
