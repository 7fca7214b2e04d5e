/*
 * Builds one language's page from the row descriptions in LanguageRows and keeps it in step with
 * the settings. rebuildRows() creates a control per row, tags it with its setting key and records
 * that key; control() later finds it by the tag, and followValue() shows the stored value in it. A
 * settings change takes one of two paths: a key that can add or remove rows schedules a rebuild,
 * and another key that has a row refreshes just that control. The switch and the offline note stay
 * in place, since only the widget inside m_rowsColumn is replaced.
 */
#include "languagesection.h"

#include "appledict.h"
#include "deflangpicker.h"
#include "languagemodes.h"
#include "languagerows.h"
#include "languagerowviews.h"
#include "loc.h"
#include "settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

SettingBase *field(const QString &key)
{
    for (SettingBase *f : Settings::shared().fields())
        if (f->key() == key)
            return f;
    return nullptr;
}

void store(const QString &key, const QVariant &value)
{
    // The field's own type decides the conversion. An unknown key makes every cast null, so
    // nothing is written.
    SettingBase *f = field(key);
    if (auto *b = dynamic_cast<Setting<bool> *>(f))
        b->set(value.toBool());
    else if (auto *i = dynamic_cast<Setting<qint64> *>(f))
        i->set(value.toLongLong());
    else if (auto *s = dynamic_cast<Setting<QString> *>(f))
        s->set(value.toString());
}

QVariant value(const QString &key)
{
    const SettingBase *f = field(key);
    return f ? f->toVariant() : QVariant();
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setEnabled(false);
    return l;
}

// A picker's row showing the stored value; a stored value among none of the
// options shows no option rather than a wrong one.
void select(QComboBox *box, const QVariant &stored)
{
    const QSignalBlocker quiet(box);
    // Values are compared as variants and then as text, so an option holding the number 1 still
    // matches a stored "1". The loop runs to the end, so the last match wins, and no match leaves
    // -1.
    int found = -1;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i) == stored || box->itemData(i).toString() == stored.toString())
            found = i;
    box->setCurrentIndex(found);
}

} // namespace

const QStringList &LanguageSection::dictionaryNames()
{
    // Filled on the first call and kept until the program ends, so a dictionary installed
    // meanwhile is not listed before the next start.
    static const QStringList names = [] {
        QStringList out;
        for (const AppleDict::D &d : AppleDict::preload())
            out << d.name;
        return out;
    }();
    return names;
}

LanguageSection::LanguageSection(const QString &code, QWidget *parent)
    : QWidget(parent), m_code(code), m_switch(new LanguageSwitch(LanguageModes::title(code), code, this)),
      m_rowsColumn(new QVBoxLayout)
{
    setObjectName(QStringLiteral("language-") + code);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(10);

    auto *switchBox = new QGroupBox(this);
    (new QVBoxLayout(switchBox))->addWidget(m_switch);
    column->addWidget(switchBox);

    m_rowsColumn->setSpacing(10);
    column->addLayout(m_rowsColumn);
    auto *offline = new QGroupBox(this);
    (new QVBoxLayout(offline))->addWidget(new OfflineTranslationNote(offline));
    column->addWidget(offline);
    column->addStretch(1);

    rebuildRows();
    // Presence is tested first, because a rebuild refreshes the values of the new rows anyway.
    // Keys without a row here are ignored.
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (LanguageRows::changesPresence(key))
            scheduleRebuild();
        else if (m_rowKeys.contains(key))
            followValue(key);
    });
}

QCheckBox *LanguageSection::languageSwitch() const
{
    return m_switch->toggle();
}

QLabel *LanguageSection::switchCaption() const
{
    return m_switch->note();
}

QWidget *LanguageSection::control(const QString &key) const
{
    if (!m_rows)
        return nullptr;
    // Searching under m_rows alone keeps out replaced rows that still wait for deletion.
    for (QWidget *w : m_rows->findChildren<QWidget *>())
        if (w->property("settingKey").toString() == key)
            return w;
    return nullptr;
}

QStringList LanguageSection::rowKeys() const
{
    return m_rowKeys;
}

void LanguageSection::scheduleRebuild()
{
    // Built again after the change that asked for it has finished: the
    // change may come from a control of the rows being replaced.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // Runs from the event loop, so several changes in a row lead to a single pass. With this as
    // context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_rebuildPending = false;
        QStringList keys;
        for (const LanguageRows::Section &s : LanguageRows::sections(m_code))
            for (const LanguageRows::Row &r : s.rows)
                keys << r.key + r.label;
        // Compares the rows wanted now with the signature left by rebuildRows(). When keys, labels
        // and order are the same, the controls stay, along with the keyboard focus.
        if (keys != property("rowSignature").toStringList())
            rebuildRows();
    });
}

void LanguageSection::rebuildRows()
{
    if (m_rows) {
        m_rowsColumn->removeWidget(m_rows);
        // deleteLater() acts only back in the event loop, so the old rows are hidden now to keep
        // them from showing beside the new ones.
        m_rows->hide();
        m_rows->deleteLater();
    }
    m_rows = new QWidget(this);
    auto *sections = new QVBoxLayout(m_rows);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(10);
    m_rowKeys.clear();
    // The old picker goes away with its rows. Clearing the pointer keeps modePicker() from
    // returning it if the new rows have no mode row.
    m_mode = nullptr;
    QStringList signature;
    const QString code = m_code;
    for (const LanguageRows::Section &s : LanguageRows::sections(code)) {
        auto *box = new QGroupBox(s.title, m_rows);
        auto *form = new QFormLayout(box);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const LanguageRows::Row &r : s.rows) {
            signature << r.key + r.label;
            QWidget *control = nullptr;
            // Copied because the lambdas below outlive the row, which belongs to the list being
            // looped over.
            const QString key = r.key;
            switch (r.kind) {
            case LanguageRows::Kind::Mode:
                m_mode = new ModePicker(code, box);
                control = m_mode;
                form->addRow(Loc::t(r.label), control);
                break;
            case LanguageRows::Kind::Dictionary:
                control = new DictionaryPicker(code, dictionaryNames(), box);
                form->addRow(Loc::t(r.label), control);
                break;
            case LanguageRows::Kind::DefLang:
                control = new DefLangPicker(code, box);
                form->addRow(Loc::t(r.label), control);
                break;
            case LanguageRows::Kind::Toggle: {
                auto *toggle = new QCheckBox(Loc::t(r.label), box);
                // toggled fires for setChecked() as well, so followValue() must block signals when
                // it loads the stored state, or loading would write it back.
                connect(toggle, &QCheckBox::toggled, this, [key](bool on) { store(key, on); });
                control = toggle;
                form->addRow(toggle);
                break;
            }
            case LanguageRows::Kind::Choice: {
                auto *choice = new QComboBox(box);
                for (const auto &[label, stored] : LanguageRows::options(key))
                    choice->addItem(label, stored);
                // activated reports only the user's picks, and what gets stored is the item's
                // data, not its label.
                connect(choice, &QComboBox::activated, this,
                        [key, choice](int index) { store(key, choice->itemData(index)); });
                control = choice;
                form->addRow(Loc::t(r.label), choice);
                break;
            }
            case LanguageRows::Kind::Caption:
                form->addRow(caption(Loc::t(r.label), box));
                break;
            }
            // Captions leave control null and check boxes fail the cast, so both pass through here
            // untouched.
            if (auto *box = qobject_cast<QComboBox *>(control)) {
                // Long options must not widen the page past the window.
                box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                box->setMinimumContentsLength(12);
            }
            // A caption has no setting to show, so it gets no tag and no entry in m_rowKeys.
            if (control) {
                control->setProperty("settingKey", key);
                control->setAccessibleName(Loc::t(r.label));
                m_rowKeys << key;
            }
        }
        sections->addWidget(box);
    }
    setProperty("rowSignature", signature);
    m_rowsColumn->addWidget(m_rows);
    // Must come after the tags are set and m_rows points to the new widget, since followValue()
    // finds its control through both.
    for (const QString &key : std::as_const(m_rowKeys))
        followValue(key);
}

void LanguageSection::followValue(const QString &key)
{
    QWidget *w = control(key);
    // The order of the casts matters. ModePicker and DictionaryPicker are combo boxes too, and
    // ModePicker's items carry no data, so select() would find no match for a stored mode of 1 and
    // blank the box.
    if (auto *toggle = qobject_cast<QCheckBox *>(w)) {
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(value(key).toBool());
    } else if (auto *picker = qobject_cast<DefLangPicker *>(w)) {
        picker->follow();
    } else if (qobject_cast<ModePicker *>(w) || qobject_cast<DictionaryPicker *>(w)) {
        // These follow their settings themselves.
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        select(box, value(key));
    }
}
