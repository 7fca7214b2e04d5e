/*
 * Fills a combo box with the definition languages on offer for one learned language, using the tag
 * as item data. A choice goes straight to DefLangOptions; a settings change rebuilds the list
 * through follow().
 */
#include "deflangpicker.h"

#include "deflangoptions.h"
#include "settings.h"

#include <QSignalBlocker>

DefLangPicker::DefLangPicker(const QString &code, QWidget *parent) : QComboBox(parent), m_code(code)
{
    setObjectName(QStringLiteral("defLang-") + code);
    follow();
    connect(this, &QComboBox::activated, this,
            [this](int index) { DefLangOptions::store(m_code, itemData(index).toString()); });
    // Which languages are offered follows the learned languages and the
    // interface language.
    connect(&Settings::shared(), &Settings::fieldChanged, this, [this](const QString &key) {
        if (key.endsWith(QLatin1String("Mode")) || key == u"uiLang")
            follow();
    });
}

QStringList DefLangPicker::tags() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemData(i).toString();
    return out;
}

void DefLangPicker::follow()
{
    const QSignalBlocker quiet(this);
    const QString stored = DefLangOptions::stored(m_code);
    clear();
    for (const DefLangOptions::Option &o : DefLangOptions::options(stored))
        addItem(o.label, o.tag);
    // Stays blank when the stored tag is not among the options, as findData() then gives -1.
    setCurrentIndex(findData(stored));
}
